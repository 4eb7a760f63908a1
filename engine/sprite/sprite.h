// The base of everything drawn: an image, an animation that picks the frame
// shown, a position in doubles with integer copies, a velocity, a drawing
// order and a per-frame command that picks one of ten action handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/int_rect.h"

#include "platform/gdi/dib.h"
#include "platform/video/surface.h"

using SurfacePtr = std::shared_ptr<platform::Surface>;

// Sprite flags (`Sprite::flags`).
enum : uint32_t {
    SP_COLORKEY = 0x1,
    SP_ANIMATE = 0x2,
    SP_MOVE = 0x4,
    SP_PATH = 0x8,
    SP_HITRECT = 0x10,
    SP_REPEAT_X = 0x20,
    SP_REPEAT_Y = 0x80,
    SP_SYSMEM = 0x100,
};

// `Sprite::effects` bits.
enum : uint32_t {
    SP_EFFECT_TRANSLUCENT = 0x1,
    SP_EFFECT_AFTERIMAGE = 0x2,
};

// The screen the sprites are drawn on.
constexpr int32_t kScreenWidth = 320;
constexpr int32_t kScreenHeight = 240;

class Sprite {
public:
    // Fields in declaration order; `Create` sets the defaults.
    SurfacePtr surface;
    uint32_t flags = 0;
    uint8_t dead = 0;
    int32_t x = 0, y = 0;
    int32_t maxY = 0;
    int32_t minY = 0;
    double posX = 0.0, posY = 0.0;
    double vx = 0.0, vy = 0.0;
    int32_t aniColumn = 0, aniRow = 0;  // the current frame in the sheet
    int32_t drawWidth = 0, drawHeight = 0;
    int32_t frameIndex = 0;
    uint8_t killOffscreen = 0;
    int32_t gridX = 0, gridY = 0, gridState = 0;
    int32_t pathIndex = 0;
    uint8_t ownsAni = 0;
    uint32_t pathBackward = 0;
    uint32_t pathSteps = 0;
    uint32_t pathActive = 0;
    uint32_t pathAutoStart = 0;
    uint32_t pathDieAtEnd = 0;
    uint32_t skipMove = 0;
    AniInit* ani = nullptr;
    IntRect srcRect;
    int32_t frameWidth = 0, frameHeight = 0;
    uint32_t frameTick = 0;
    uint8_t aniDirection = 0;
    uint8_t aniFinished = 0;
    const uint32_t* hitAttrs = nullptr;  // the animation's, kHitSlots a frame
    const IntRect* hitRects = nullptr;   // the animation's, kHitSlots a frame
    uint32_t hitCount = 0;
    uint8_t hitMarks[AniInit::kHitSlots] = {};
    uint32_t hitSideMask = 0;
    double scrollFactorX = 0.0, scrollFactorY = 0.0;
    int32_t repeatGapX = 0;
    int32_t command = 0;
    int32_t spareA = 0, spareB = 0;
    int32_t z_order = 0;
    uint32_t colorKey = 0;
    uint8_t inList = 0;
    int32_t refX = 0, refY = 0;
    uint8_t gridFlag = 0;
    int32_t spareKind = 0;
    uint8_t ownsSurface = 0;
    uint32_t spareBits = 0;
    uint32_t spareCount = 0;
    uint32_t effects = 0;
    uint8_t blinking = 0;
    uint32_t blinkInterval = 0;
    uint32_t blinkCount = 0;
    uint8_t blinkHidden = 0;
    uint8_t tranLevel = 0;
    int32_t afterCount = 0, afterInterval = 0;
    std::vector<IntPoint> afterRing;
    int32_t afterIndex = 0;
    uint32_t afterStopping = 0;
    double spareD1 = 0.0, spareD2 = 0.0;
    // Where the display list holding it has it (kept by SpriteList; only
    // meaningful while that list's entry there is this sprite).
    int32_t listIndex = -1;

    Sprite() = default;

    // The virtual operations, in slot order.
    virtual int Copy(const Sprite& other);
    virtual void Release();
    virtual int Restore(std::string_view name);
    virtual int Blit(int32_t x, int32_t y);
    virtual void SetCommand(int32_t command);
    virtual void Move();
    virtual int Draw();
    virtual int Query(int32_t value);
    virtual void OnPathStep();
    virtual int AllocAfterImage(int32_t count, int32_t interval);
    virtual void FreeAfterImage();
    virtual void StartAfterImage();
    virtual void StopAfterImage();
    virtual void RecordAfterImage();
    virtual int DrawAfterImage();
    virtual void Action1();
    virtual void Action2();
    virtual void Action3();
    virtual void Action4();
    virtual void Action5();
    virtual void Action6();
    virtual void Action7();
    virtual void Action8();
    virtual void Action9();
    virtual void Action10();
    virtual void OnAniEndAction();
    virtual void DieAtAniEnd();
    virtual void OnCommand3(int32_t value);

    // Destruction frees nothing the game manages by hand; `Release` does that.
    virtual ~Sprite() = default;

    int Create(int32_t width, int32_t height, int32_t z_order, uint32_t flags);
    int Load(std::string_view imageName, int32_t z_order, uint32_t flags);
    // Copies a rectangle of the bitmap to (x, y) of the surface, deletes the
    // bitmap and takes the surface's top-left pixel as the colour key.
    int CopyBitmap(platform::DibPtr bitmap, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t sourceX, int32_t sourceY);
    // 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left of the first frame.
    int ChangeColorkey(int32_t corner);
    int SetColorkeyAt(int32_t x, int32_t y);

    int SetAni(AniInit* animation);
    void ResetAni();
    void SetFrame(int32_t n);
    SurfacePtr SetSurfaceAni(SurfacePtr surface, AniInit* animation);

    // The whole-pixel step the path gives at the next move (riders use it).
    void GetPathDelta(int32_t* dx, int32_t* dy, int32_t ahead) const;

    // Clips `rect` drawn at (x, y) to the screen; 0 when nothing is left.
    static int ClipRect(int32_t& x, int32_t& y, IntRect& rect);

    // The translucent blit of `rect` at (x, y) through the table of `tranLevel`.
    int TranBlit(int32_t x, int32_t y, const IntRect& rect);

    // The current frame's hit rectangles and attributes (kHitSlots of them),
    // or null when the sprite has none.
    const IntRect* FrameHitRects() const;
    const uint32_t* FrameHitAttrs() const;

protected:
    // The one body of every operation that does nothing.
    void EmptyMethod() {}

private:
    void StepAnimation();
    void StepPath();
    void StepMotion();
    void ForwardFrame();
    void BackwardFrame();
    int SetColorKeyFromPixel(int32_t px, int32_t py);
};
