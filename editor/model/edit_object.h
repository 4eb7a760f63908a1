// One placed object of the stage being edited, and the terrain pieces that
// join with their neighbours.  Objects are made by NewEditObject
// (edit_object_factory.h); the grid owns those it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/edit_geometry.h"
#include "formats/movement_file.h"
#include "formats/stage_records.h"

class EditCanvas;

// `AppearMethod` of a numbered enemy.
enum : uint8_t { APPEAR_NORMAL = 0, APPEAR_COORDINATE = 1, APPEAR_TIME = 2 };

// Carried items.
enum : int32_t {
    ITEM_NONE = 0,
    ITEM_SMALL_COIN = 1,
    ITEM_MEDIUM_COIN = 2,
    ITEM_RIBBON = 3,
    ITEM_ONE_UP = 4
};

class EditObject {
public:
    EditObject() = default;
    virtual ~EditObject() = default;
    EditObject(const EditObject&) = delete;
    EditObject& operator=(const EditObject&) = delete;

    // Every field of `source` but the path points (none in the copy), movable
    // and has-facing-rects (the factory sets both from the kind).
    virtual void Assign(const EditObject& source);
    // The fields of a stage-file record and its movement-file name.
    virtual void LoadRecord(const formats::ObjectRecord& record, std::string_view movePath);
    // A new object of `kind` at view position (x, y), with the kind's defaults.
    virtual void Init(int32_t kind, int32_t x, int32_t y);
    // The image rect follows the facing for objects with facing rects.
    virtual void UpdateRect();
    // Draws the object, its item icon, hidden mark and enemy number.  0 after
    // a reported failure.
    virtual int Draw(EditCanvas& canvas);

    // The record the stage writer stores (reserved fields 0).
    formats::StageObject ToRecord() const;

    // Stage-pixel position of the top-left corner.
    int32_t StageX() const { return cellX * 8 + offsetX; }
    int32_t StageY() const { return cellY * 8 + offsetY; }

    int32_t type = 0;  // `ObjectType`
    int32_t reserved04 = 0;
    int32_t cellX = 0;
    int32_t cellY = 0;
    int32_t offsetX = 0;  // pixels from the cell's top-left corner
    int32_t offsetY = 0;
    int32_t z = 0;
    int32_t reserved1c = 0;
    int32_t enemyNumber = 0;
    int32_t appearValue = 0;
    uint8_t appearMethod = APPEAR_NORMAL;
    uint8_t facingRight = 0;
    uint8_t reserved2a[2] = {0, 0};
    int32_t numbered = 0;
    int32_t item = ITEM_NONE;
    int32_t viewX = 0;  // position in the view's client area
    int32_t viewY = 0;
    EditRect imageRect;  // part of the type's picture; its size is the object's
    EditRect facingRightRect;
    EditRect facingLeftRect;
    int32_t dragX = 0;  // unsnapped view position while dragged
    int32_t dragY = 0;
    int32_t kind = 0;  // the type of the family's base piece
    uint8_t noAutoJoin = 0;
    uint8_t hidden = 0;
    int32_t revealDir = 0;  // `RevealDir`: 1 up, 2 down, 4 right, 8 left
    uint8_t movable = 0;
    uint8_t hasFacingRects = 0;
    int32_t reserved4c = 0;
    int32_t hitSideMask = 0;  // `HitSideMask`: 1 top, 2 bottom, 4 right, 8 left
    uint16_t param1 = 0;
    uint16_t param2 = 0;
    // Filled while a movement track is recorded or previewed; the count is
    // their number.
    std::vector<formats::MovePatPoint> pathPoints;
    std::string movePath;  // movement-file name, "" for none
    uint8_t pathRepeat = 0;
    uint8_t pathRoundTrip = 0;
    uint8_t pathStartWhenRidden = 0;
    uint8_t pathVanishAtEnd = 0;
    uint8_t pathStaysOffScreen = 0;
    int32_t previewOffsetX = 0;  // displacement along its path in the preview
    int32_t previewOffsetY = 0;
    int32_t retryX = 0;
    int32_t retryY = 0;
};

class EditJoinObject;

// The rule by which a terrain piece joins its neighbours (JoinTerrainPiece
// of terrain_join.h unless another is set); without one a piece keeps its type.
using AutoJoinRule = void (*)(EditJoinObject& object);
void SetAutoJoinRule(AutoJoinRule rule);

class EditJoinObject : public EditObject {
public:
    // Kinds 20, 82 and 83 start with frame 15 of the block sheet.
    void Init(int32_t kind, int32_t x, int32_t y) override;
    void UpdateRect() override { AutoJoin(); }
    // EditObject::UpdateRect, then the installed join rule.
    void AutoJoin();
};
