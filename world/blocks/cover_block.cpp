/*
 * Keeps up to two hidden sprites behind an item and swaps them in when command -2 arrives.
 * SetCommand drives it: the flash is shown, the cover leaves its cell, the hidden sprites go into
 * the grid and the lists, and the cover is parked elsewhere as dead. The hidden pointers are raw
 * and shared with the template on cloning; Release follows them only until the reveal clears them.
 */
#include "world/blocks/cover_block.h"

#include <algorithm>

#include "engine/sprite/sprite_list.h"
#include "world/stage/stage_map.h"

CoverMildaHook g_coverMildaHook = nullptr;

int CoverBlock::LoadTemplate(std::string_view aniName, int32_t z, uint32_t spriteFlags,
                             int32_t attr, Sprite* object) {
    if (!Item::LoadTemplate("", aniName, z, spriteFlags, attr)) return 0;
    hidden = object;
    hidden2 = nullptr;
    hidden2Dx = hidden2Dy = 0;
    revealed = 0;
    return 1;
}

int CoverBlock::InitFrom(const CoverBlock& tmpl) {
    Item::InitFrom(tmpl);
    hidden = tmpl.hidden;
    hidden2 = tmpl.hidden2;
    hidden2Dx = tmpl.hidden2Dx;
    hidden2Dy = tmpl.hidden2Dy;
    revealed = 0;
    return 1;
}

void CoverBlock::FitToContent() {
    // The box starts inside out, so the first rectangle replaces all four edges: {0, 0, 32, 32}
    // gives min(100000, 0) = 0 and max(-100000, 32) = 32. Without rectangles it stays inverted.
    IntRect box{kEmptyBoxEdge, kEmptyBoxEdge, -kEmptyBoxEdge, -kEmptyBoxEdge};
    const AniInit* content = hidden ? hidden->ani : nullptr;
    const IntRect* rects = content ? content->HitRectsOf(0) : nullptr;
    if (rects) {
        const int32_t n = std::clamp(content->hitsPerFrame, 0, AniInit::kHitSlots);
        for (int32_t i = 0; i < n; ++i) {
            box.left = std::min(box.left, rects[i].left);
            box.top = std::min(box.top, rects[i].top);
            box.right = std::max(box.right, rects[i].right);
            box.bottom = std::max(box.bottom, rects[i].bottom);
        }
    }
    for (int32_t f = 0; f < animation.frameCount; ++f) {
        const size_t at = size_t(f) * AniInit::kHitSlots;
        if (at < animation.all_hitRect.size()) animation.all_hitRect[at] = box;
    }
}

void CoverBlock::SetSecondPart(Sprite* object, int32_t dx, int32_t dy) {
    hidden2 = object;
    hidden2Dx = dx;
    hidden2Dy = dy;
}

bool CoverBlock::BreaksFrom(uint32_t revealMask, double vx, double vy) {
    // A diagonal or resting milda leaves side at 0 and breaks nothing. Falling straight down gives
    // 1, so a mask of 5 (top and right) breaks.
    uint32_t side = 0;
    if (vx == 0.0 && vy > 0.0) side = 1;
    if (vx == 0.0 && vy < 0.0) side = 2;
    if (vy == 0.0 && vx < 0.0) side = 4;
    if (vy == 0.0 && vx > 0.0) side = 8;
    return (revealMask & side) != 0;
}

void CoverBlock::Release() {
    Item::Release();
    if (hidden) hidden->Release();
    if (hidden2) hidden2->Release();
}

void CoverBlock::CentreFlash() {
    const Sprite* milda = g_coverMildaHook ? g_coverMildaHook() : nullptr;
    const Sprite& centre = milda ? *milda : *this;
    const double x = centre.posX + centre.frameWidth / 2 - pickupEffect.frameWidth / 2;
    const double y = centre.posY + centre.frameHeight / 2 - pickupEffect.frameHeight / 2;
    ShowPickup(x, y);
}

void CoverBlock::Uncover(Sprite& object, int32_t column, int32_t row, double x, double y) {
    g_stageMap.PutCell(column, row, &object);
    object.posX = x;
    object.posY = y;
    // The command comes after the position, so whatever the object does on -1 already sees its
    // final place.
    object.SetCommand(-1);
    if (!object.inList) g_spriteList.Add(&object);
    if (object.gridFlag) g_stageMap.AddActive(&object);
}

void CoverBlock::Park() {
    for (int32_t r = 0; r < g_stageMap.GetHeight(); ++r)
        for (int32_t c = 0; c < g_stageMap.GetWidth(); ++c)
            if (!g_stageMap.GetCell(c, r)) {
                g_stageMap.PutCell(c, r, this);
                return;
            }
}

void CoverBlock::SetCommand(int32_t value) {
    Sprite::SetCommand(value);
    // Repeated -2 commands stop here, since the hidden pointers are spent after the first.
    if (command != -2 || revealed) return;
    CentreFlash();
    const int32_t column = gridX, row = gridY;
    // The hidden object takes the cover's own cell: the cover leaves it first,
    // so that neither is stored twice.
    if (g_stageMap.GetCell(column, row) == this) g_stageMap.PutCell(column, row, nullptr);
    if (hidden) Uncover(*hidden, column, row, posX, posY);
    // A cell is 8 pixels wide: a second part 4 cells to the right lands 32 pixels from the cover,
    // plus its own reference offset.
    if (hidden2)
        Uncover(*hidden2, column + hidden2Dx, row + hidden2Dy,
                posX + 8.0 * hidden2Dx + hidden2->refX, posY + 8.0 * hidden2Dy + hidden2->refY);
    hidden = hidden2 = nullptr;
    revealed = 1;
    // Parking waits until the hidden objects are stored; earlier, the cover could take a cell that
    // one of them needs.
    Park();
    dead = 1;
}
