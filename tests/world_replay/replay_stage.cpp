/*
 * Builds blocks, pickups and torii in code and puts their addresses into the global stage grid.
 * The objects and their animations live in deques, so adding more leaves earlier references and
 * pointers valid. The grid is sized by Create first; Release comes after the display list and grid
 * have been emptied, as ReplayWorld::Release does it.
 */
#include "tests/world_replay/replay_stage.h"

#include "world/objects/hit_attr.h"
#include "world/stage/stage_map.h"

namespace replay {

namespace {

constexpr int32_t kCell = StageMap::kCellSize;

// Stores an object the way the stage loader does: its cell and its pixel
// offset inside it.
void Store(Sprite& s, int32_t column, int32_t row) {
    s.refX = 0;
    s.refY = 0;
    g_stageMap.PutCell(column, row, &s);
}

}  // namespace

void ReplayStage::Create(int32_t widthCells, int32_t heightCells) {
    g_stageMap.SetSize(widthCells, heightCells);
}

// The sprites point into anis_, so the animations go last.
void ReplayStage::Release() {
    for (Item& it : items) it.Release();
    for (Item& it : itemTemplates_) it.Release();
    for (ToriiGate& t : torii) t.Release();
    items.clear();
    itemTemplates_.clear();
    torii.clear();
    blocks.clear();
    anis_.clear();
}

AniInit& ReplayStage::NewAni(int32_t w, int32_t h, int32_t attr, bool withRect) {
    AniInit& a = anis_.emplace_back();
    a.rect = {0, 0, w, h};
    a.framesPerRow = 1;
    a.frameCount = 1;
    a.playFlags = ANI_LOOP;
    a.durations.assign(1, 1);
    a.hitsPerFrame = withRect ? 1 : 0;
    a.all_hitRect.assign(AniInit::kHitSlots, IntRect{});
    a.rectAttrs.assign(AniInit::kHitSlots, 0);
    a.all_hitRect[0] = {0, 0, w, h};
    a.rectAttrs[0] = uint32_t(attr);
    return a;
}

// Sizes are in cells here and in pixels in the animation: with 8-pixel cells a floor of 40 x 4
// cells gets a rectangle of 320 x 32.
Sprite& ReplayStage::Block(int32_t column, int32_t row, int32_t w, int32_t h, int32_t attr,
                           uint32_t sideMask) {
    Sprite& b = blocks.emplace_back();
    b.Create(0, 0, 140, SP_COLORKEY | SP_MOVE | SP_HITRECT);
    b.SetAni(&NewAni(w * kCell, h * kCell, attr));
    b.hitSideMask = sideMask;
    Store(b, column, row);
    return b;
}

Item& ReplayStage::Pickup(int32_t column, int32_t row, int32_t attr) {
    Item& tmpl = itemTemplates_.emplace_back();
    tmpl.LoadTemplate("", "", 130, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT, attr);
    tmpl.animation = NewAni(16, 16, attr);
    tmpl.ani = nullptr;
    tmpl.SetAni(&tmpl.animation);
    Item& it = items.emplace_back();
    it.InitFrom(tmpl);
    Store(it, column, row);
    return it;
}

ToriiGate& ReplayStage::Torii(int32_t column, int32_t row) {
    ToriiGate& first = torii.emplace_back();
    ToriiGate& second = torii.emplace_back();
    first.Create(0, 0, 110, SP_COLORKEY | SP_MOVE | SP_HITRECT);
    first.SetAni(&NewAni(32, 48, HIT_CHECKPOINT));
    first.breakSound.Load("sound\\s_torii\\break01.wav");
    second.Create(0, 0, 158, SP_COLORKEY | SP_MOVE);
    second.SetAni(&NewAni(32, 48, 0, false));
    first.partner = &second;
    second.partner = &first;
    Store(first, column, row);
    Store(second, column + 1, row);
    // Cancels the extra column, so both halves stand at the same x: for column 10 the second is in
    // cell 11, and 88 - 8 = 80. This must follow Store, which zeroes refX.
    second.refX = -kCell;
    return first;
}

}  // namespace replay
