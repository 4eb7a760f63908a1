// The running stage's world: a grid of 8-pixel cells holding every object the
// stage file placed, the background layers, the list of active objects and
// the camera.  The camera never moves the screen; it moves the objects.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"

class Player;

class StageMap {
public:
    static constexpr int32_t kMaxCells = 200000;
    static constexpr int32_t kLayerCount = 32;
    static constexpr int32_t kActiveSlots = 1024;
    static constexpr int32_t kActiveLimit = 1023;  // entries actually used
    static constexpr int32_t kDefaultWidth = 1600;
    static constexpr int32_t kDefaultHeight = 90;
    static constexpr int32_t kCellSize = 8;

    // Fields in this order.
    int32_t widthCells = 0, heightCells = 0;
    std::array<Sprite*, kMaxCells> cells{};  // cell (c, r) at c + widthCells * r
    std::array<Sprite*, kLayerCount> layers{};
    std::array<Sprite*, kActiveSlots> active{};
    int32_t activeCount = 0;
    Player* player = nullptr;
    // The player as the sprite it is; the camera reads and moves it through
    // this.  Set together with `player` (SetPlayer).
    Sprite* playerSprite = nullptr;
    int32_t scrollX = 0, scrollY = 0;
    int32_t viewRight = 0, viewBottom = 0;
    int32_t limitLeft = 0, limitRight = 0, limitTop = 0, limitBottom = 0;  // cells
    double g_scrollRequestX = 0.0;  // pending horizontal camera move, pixels
    double g_scrollRequest = 0.0;   // pending vertical camera move, pixels
    int32_t scrollModX = 0, scrollModY = 0;
    double fracRight = 0.0, fracLeft = 0.0, fracDown = 0.0, fracUp = 0.0;
    int32_t windowLeft = 0, windowRight = 0, windowTop = 0, windowBottom = 0;
    uint8_t cameraOn = 0;
    uint8_t autoScrollX = 0, autoScrollY = 0;
    double autoSpeedX = 0.0, autoSpeedY = 0.0;

    StageMap() { Init(); }

    void Init();
    // 0 when the size is refused (the grid is then 1600 x 90).
    int SetSize(int32_t width, int32_t height);
    void Clear();

    // The object stored in a cell; null for an empty cell and outside the grid.
    Sprite* GetCell(int32_t column, int32_t row) const;
    int32_t GetWidth() const { return widthCells; }
    int32_t GetHeight() const { return heightCells; }
    // Stores an object in the first free cell from (column, row) down the
    // column; a null object empties the cell.  0 when nothing was stored.
    int PutCell(int32_t column, int32_t row, Sprite* object);

    // Binds the player (any class derived from Sprite).
    template <class P>
    void SetPlayer(P* p) {
        player = p;
        playerSprite = p;
    }

    int Activate(SpriteList& list, int32_t left, int32_t top, int32_t right, int32_t bottom);
    int ScrollX(SpriteList& list, double dx, int movePlayer);
    int ScrollY(SpriteList& list, double dy, int movePlayer);
    int Update(SpriteList& list);

    int AddActive(Sprite* object);
    void RemoveActive(Sprite* object);
    void RemoveActiveAt(int32_t index);
    void ClearActive();
    void PurgeDeadActive();

private:
    struct Axis;
    Axis HorizontalAxis();
    Axis VerticalAxis();
    int Scroll(const Axis& axis, SpriteList& list, double delta, int movePlayer);
    void ShiftObjects(const Axis& axis, int64_t d, int movePlayer);
    int EnterLine(const Axis& axis, SpriteList& list, int32_t line);
    int ActivateEntering(SpriteList& list, Sprite* object, int32_t column, int32_t row);
    void PlaceObject(Sprite* object, int32_t column, int32_t row) const;
    int UpdateHorizontal(SpriteList& list, Sprite& p);
    bool InGridX(int64_t worldX) const;
    bool InGridY(int64_t worldY) const;

    // Calls f(object, column, row) for every object stored in a cell of the
    // activation window around the scroll position.
    template <class F>
    int ForEachWindowCell(F f);
};

extern StageMap g_stageMap;
