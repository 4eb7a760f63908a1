// The sprite's life: creation, loading, copies, colour keys and release.
#include "engine/sprite/sprite.h"

#include <cstdint>

#include "engine/base/error.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "platform/gdi/device_context.h"

// Resets every drawing and motion field, then allocates the surface. It overwrites `ani` without
// freeing it, even when `ownsAni` was set, so a sprite that owns its animation needs `Release`
// before being created again.
int Sprite::Create(int32_t width, int32_t height, int32_t z, uint32_t spriteFlags) {
    surface.reset();
    flags = spriteFlags;
    dead = 0;
    x = y = 0;
    // The widest possible range, so no y counts as outside until a caller narrows it.
    maxY = INT32_MAX;
    minY = INT32_MIN;
    posX = posY = 0.0;
    vx = vy = 0.0;
    aniColumn = aniRow = 0;
    drawWidth = width;
    drawHeight = height;
    frameIndex = 0;
    killOffscreen = 1;
    gridX = gridY = gridState = 0;
    pathIndex = 0;
    ownsAni = 0;
    pathBackward = pathSteps = pathActive = pathAutoStart = pathDieAtEnd = 0;
    skipMove = 0;
    ani = nullptr;
    srcRect = {0, 0, width, height};
    frameWidth = width;
    frameHeight = height;
    frameTick = 0;
    aniDirection = 0;
    aniFinished = 0;
    hitAttrs = nullptr;
    hitRects = nullptr;
    hitCount = 0;
    for (uint8_t& mark : hitMarks) mark = 0;
    hitSideMask = 15;
    scrollFactorX = scrollFactorY = 1.0;
    repeatGapX = 0;
    command = 0;
    spareA = spareB = 1;
    z_order = z;
    colorKey = 0;
    // inList stays: it tells the display list's truth even across a Create.
    refX = refY = 0;
    gridFlag = 0;
    spareKind = 0;
    ownsSurface = 1;
    spareBits = spareCount = 0;
    effects = 0;
    blinking = 0;
    blinkInterval = blinkCount = 0;
    blinkHidden = 0;
    tranLevel = 3;
    afterCount = afterInterval = 0;
    afterRing = {};
    afterIndex = 0;
    afterStopping = 0;
    spareD1 = spareD2 = 0.0;

    // A size of zero is a success without a surface. `Load` with an empty name and `Copy` both
    // rely on this to get the defaults alone.
    if (width == 0 || height == 0) return 1;
    const bool systemMemory = (flags & SP_SYSMEM) || g_screenSettings.noVideoMemory;
    surface = platform::Surface::Create(
        width, height,
        systemMemory ? platform::SurfaceMemory::kSystem : platform::SurfaceMemory::kVideo);
    if (!surface) {
        ErrorBox(platform::ResultCode(platform::SurfaceResult::kFailed),
                 "スプライト用サーフェイスの生成に失敗");
        return 0;
    }
    return 1;
}

int Sprite::Load(std::string_view imageName, int32_t z, uint32_t spriteFlags) {
    if (imageName.empty()) return Create(0, 0, z, spriteFlags);
    int32_t width = 0, height = 0;
    platform::DibPtr bitmap = LoadBmpImage(imageName, &width, &height);
    if (!bitmap) return 0;
    // The surface has to exist before `CopyBitmap`, which silently succeeds when there is none.
    if (!Create(width, height, z, spriteFlags)) return 0;
    return CopyBitmap(std::move(bitmap), 0, 0, width, height, 0, 0);
}

int Sprite::CopyBitmap(platform::DibPtr bitmap, int32_t px, int32_t py, int32_t width,
                       int32_t height, int32_t sourceX, int32_t sourceY) {
    if (!surface || !bitmap) return 1;
    {
        // The inner block ends the device context's life before the colour key is read, because
        // that read locks the same surface and a lock cannot be taken while its context is held.
        platform::DeviceContext dc;
        platform::SurfaceResult r = dc.Open(*surface);
        if (r != platform::SurfaceResult::kOk)
            return SurfaceCallResult(r, *surface, "スプライト用サーフェイスのDCの取得に失敗");
        dc.CopyBitmap(px, py, width, height, *bitmap, sourceX, sourceY);
    }
    bitmap.reset();
    return SetColorKeyFromPixel(0, 0);
}

int Sprite::SetColorKeyFromPixel(int32_t px, int32_t py) {
    if (!surface) return 1;
    // Locks just the one pixel asked for, so the first byte of the locked memory is that pixel.
    // The lock's block closes before the key is set on the surface.
    const platform::Rect pixel{px, py, px + 1, py + 1};
    {
        SurfaceLock lock(surface.get(), "カラキー取得時のロックに失敗", &pixel);
        if (!lock.ok()) return 0;
        // A lock that succeeds but offers no memory leaves the present key as it was and still
        // counts as success.
        if (!lock.pixels()) return 1;
        colorKey = lock.pixels()[0];
    }
    surface->SetColorKey(uint8_t(colorKey));
    return 1;
}

// The corners come from the frame size, not the surface size: with a 64 x 32 frame, corner 3 reads
// pixel (63, 31).
int Sprite::ChangeColorkey(int32_t corner) {
    switch (corner) {
        case 1:
            return SetColorKeyFromPixel(0, 0);
        case 2:
            return SetColorKeyFromPixel(frameWidth - 1, 0);
        case 3:
            return SetColorKeyFromPixel(frameWidth - 1, frameHeight - 1);
        case 4:
            return SetColorKeyFromPixel(0, frameHeight - 1);
        default:
            // An unknown corner is reported as a failure, yet the key is still changed to 0, both
            // here and on the surface.
            ErrorBoxLastError("ChangeColorkeyのパラメータの指定が間違っています。");
            colorKey = 0;
            if (surface) surface->SetColorKey(0);
            return 0;
    }
}

int Sprite::SetColorkeyAt(int32_t px, int32_t py) {
    return SetColorKeyFromPixel(px, py);
}

// Swaps the surface before setting the animation and hands the old one to the caller, whose
// pointer keeps it alive. The result of `SetAni` is not passed on.
SurfacePtr Sprite::SetSurfaceAni(SurfacePtr newSurface, AniInit* animation) {
    SurfacePtr previous = std::move(surface);
    surface = std::move(newSurface);
    SetAni(animation);
    return previous;
}

// Makes this sprite share the other's surface and animation. The zero-size `Create` first puts
// every field at its default without allocating pixels, so whatever is not copied below, such as
// blinking, hit marks and the position on a path, starts afresh. List membership is left alone.
int Sprite::Copy(const Sprite& other) {
    Create(0, 0, other.z_order, other.flags);
    surface = other.surface;
    dead = other.dead;
    srcRect = other.srcRect;
    aniFinished = other.aniFinished;
    frameWidth = other.frameWidth;
    frameHeight = other.frameHeight;
    drawWidth = other.drawWidth;
    drawHeight = other.drawHeight;
    scrollFactorX = other.scrollFactorX;
    scrollFactorY = other.scrollFactorY;
    repeatGapX = other.repeatGapX;
    command = other.command;
    frameIndex = other.frameIndex;
    aniColumn = other.aniColumn;
    aniRow = other.aniRow;
    effects = other.effects;
    spareA = other.spareA;
    spareB = other.spareB;
    spareBits = other.spareBits;
    x = other.x;
    y = other.y;
    posX = other.posX;
    posY = other.posY;
    maxY = other.maxY;
    minY = other.minY;
    vx = other.vx;
    vy = other.vy;
    killOffscreen = other.killOffscreen;
    refX = other.refX;
    refY = other.refY;
    gridFlag = other.gridFlag;
    spareKind = other.spareKind;
    // The path settings are taken over but not its progress: `pathActive`, `pathSteps` and
    // `pathIndex` stay 0 from `Create`.
    pathAutoStart = other.pathAutoStart;
    pathDieAtEnd = other.pathDieAtEnd;
    tranLevel = other.tranLevel;
    afterCount = other.afterCount;
    afterInterval = other.afterInterval;
    // The ring is copied by value, so each sprite records its own trail from here on.
    afterRing = other.afterRing;
    afterIndex = other.afterIndex;
    afterStopping = other.afterStopping;
    hitSideMask = other.hitSideMask;
    if (other.ani) ani = other.ani;
    hitCount = other.hitCount;
    // These point into the animation's tables and are not duplicated. Without the flag they stay
    // null, although `hitCount` has been copied.
    if (other.flags & SP_HITRECT) {
        hitRects = other.hitRects;
        hitAttrs = other.hitAttrs;
    }
    z_order = other.z_order;
    colorKey = other.colorKey;
    spareD1 = other.spareD1;
    spareD2 = other.spareD2;
    // The copy borrows the animation, so its `Release` must not free it, and the animation has to
    // outlive the copy. Clearing `ownsSurface` likewise keeps a cloned `NumberSprite` from freeing
    // its digit animation.
    ownsAni = 0;
    frameTick = 0;
    ownsSurface = 0;
    return 1;
}

// Frees the animation only when this sprite owns it. The surface is merely dereferenced, so copies
// sharing it can go on drawing.
void Sprite::Release() {
    FreeAfterImage();
    if (ownsAni && ani) ani->Free();
    surface.reset();
}

int Sprite::Restore(std::string_view name) {
    return RestoreSurface(surface.get(), name);
}

void Sprite::SetCommand(int32_t value) {
    command = value;
}

int Sprite::Query(int32_t) {
    return 0;
}

// This and the numbered actions are hooks with empty bodies, there for derived sprites to
// override.
void Sprite::OnPathStep() {
    EmptyMethod();
}
void Sprite::Action1() {
    EmptyMethod();
}
void Sprite::Action2() {
    EmptyMethod();
}
void Sprite::Action3() {
    EmptyMethod();
}
void Sprite::Action4() {
    EmptyMethod();
}
void Sprite::Action5() {
    EmptyMethod();
}
void Sprite::Action6() {
    EmptyMethod();
}
void Sprite::Action7() {
    EmptyMethod();
}
void Sprite::Action8() {
    EmptyMethod();
}
void Sprite::Action9() {
    EmptyMethod();
}
void Sprite::Action10() {
    EmptyMethod();
}

// Dispatches virtually, so a derived `Action1` runs. It runs again on each call for as long as
// `aniFinished` stays set.
void Sprite::OnAniEndAction() {
    if (aniFinished) Action1();
}

// Only marks the sprite; the display list takes it out in `PurgeDead`, after all sprites have
// moved, and tests for exactly 1.
void Sprite::DieAtAniEnd() {
    if (aniFinished) dead = 1;
}

void Sprite::OnCommand3(int32_t) {
    EmptyMethod();
}
