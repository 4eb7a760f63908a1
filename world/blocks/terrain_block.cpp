/*
 * Terrain blocks choose their tile and their open hit sides from the neighbours in the stage grid,
 * again on each Move, so a vanished neighbour needs no notice. Templates load the files; clones
 * share the tile set and break animation through shared pointers but hold their own break sound.
 * On command -2 a soil block leaves the grid and hands over to its break effect, a sprite stored
 * inside the block.
 */
#include "world/blocks/terrain_block.h"

#include "engine/sprite/sprite_list.h"
#include "engine/video/image.h"
#include "world/blocks/tiling.h"
#include "world/effects/shared_sounds.h"
#include "world/stage/stage_map.h"

namespace {

constexpr int32_t kBreakEffectZ = 165;
constexpr uint32_t kBreakEffectFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE;
constexpr double kBreakEffectDx = -15.0;
constexpr double kBreakEffectDy = -5.0;

// The sound is held by address, so what counts is its state when LoadFrom duplicates it, not when
// this table is built.
const SoilBlock::Files kSoilFiles{"image\\st1_bg\\soil_block01.img",
                                  "image\\st1_bg\\soil_block_break01.img",
                                  "image\\st1_bg\\fai\\soil_block_break01.fai",
                                  "image\\st1_bg\\fai\\soil_block01.fai",
                                  &g_blockBreakSound,
                                  TILING_SOIL};
const SoilBlock::Files kHardSoilFiles{"image\\st1_bg\\hard_soil01.img",
                                      "image\\st1_bg\\hard_soil_break01.img",
                                      "image\\st1_bg\\fai\\hard_soil_break01.fai",
                                      "image\\st1_bg\\fai\\hard_soil01.fai",
                                      &g_hardSoilBreakSound,
                                      TILING_HARD_SOIL};
constexpr std::string_view kIceImage = "image\\st1_bg\\ice_block01.img";
constexpr std::string_view kIceFai = "image\\st1_bg\\fai\\ice_block01.fai";

// A clone's own duplicate of the template's sound; none when that is absent.
void DuplicateIfLoaded(StaticSound& own, const StaticSound& shared) {
    // Released even when the template has no sound, so a reused clone does not keep an earlier
    // one.
    own.Release();
    if (shared.loaded()) own.Duplicate(shared);
}

}  // namespace

// --- TerrainBlock ---

void TerrainBlock::Release() {
    Sprite::Release();
    // The current animation points into the tile set, which the reset below may free.
    ani = nullptr;
    tiles.reset();
}

void TerrainBlock::Move() {
    // Retiling comes first so that the sprite's own move already works with the tile and hit sides
    // of the present neighbours.
    Retile();
    Sprite::Move();
}

void TerrainBlock::DieAtAniEnd() {
    EmptyMethod();
}

int TerrainBlock::SetTiles(const AniInit& sheet) {
    // Each mask gets a full copy of the sheet's animation that differs only in its frame
    // rectangle, so changing tile is just a change of animation pointer.
    auto set = std::make_shared<TileSet>();
    for (uint32_t mask = 0; mask < set->size(); ++mask) {
        (*set)[mask].CopyFrom(sheet);
        (*set)[mask].rect = tiling::TileRect(mask);
    }
    tiles = std::move(set);
    neighbourMask = 0;
    // The old animation may lie in the set just replaced, so the pointer is cleared before SetAni
    // runs.
    ani = nullptr;
    return SetAni(&(*tiles)[0]);
}

int TerrainBlock::LoadTiles(std::string_view faiName) {
    AniInit sheet;
    if (!sheet.Load(faiName)) return 0;
    return SetTiles(sheet);
}

void TerrainBlock::Retile() {
    neighbourMask = tiling::SameKindMask(g_stageMap, *this);
    if (tiles) SetAni(&(*tiles)[neighbourMask]);
    // Sides facing a block of the same kind are closed. With neighbours above and to the right the
    // mask is 1 + 4 = 5, which leaves 10: below and left.
    hitSideMask = 15u - neighbourMask;
}

void TerrainBlock::CopyBlock(const TerrainBlock& tmpl) {
    Copy(tmpl);
    // Holding the set keeps the tiles alive for the clone even if the template is released first.
    tiles = tmpl.tiles;
    neighbourMask = 0;
}

// --- SoilBlock ---

const SoilBlock::Files& SoilBlock::TemplateFiles() const {
    return kSoilFiles;
}

int SoilBlock::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    return LoadFrom(kSoilFiles, z, spriteFlags);
}

int SoilBlock::LoadFrom(const Files& files, int32_t z, uint32_t spriteFlags) {
    // Loading stops at the first failure and keeps the parts loaded so far, so a caller that gets
    // 0 has an incomplete block.
    if (!Load(files.image, z, spriteFlags)) return 0;
    spareKind = files.kind;
    if (!breakEffect.Load(files.breakImage, kBreakEffectZ, kBreakEffectFlags)) return 0;
    auto animation = std::make_shared<AniInit>();
    if (!animation->Load(files.breakFai)) return 0;
    breakAnimation = std::move(animation);
    breakEffect.SetAni(breakAnimation.get());
    breakEffect.command = -2;
    if (!breakSound.Duplicate(*files.sound)) return 0;
    return LoadTiles(files.tileFai);
}

int SoilBlock::InitFrom(const SoilBlock& tmpl) {
    CopyBlock(tmpl);
    breakEffect.Copy(tmpl.breakEffect);
    // The clone's effect plays this animation through a raw pointer, so the clone needs its own
    // share of it.
    breakAnimation = tmpl.breakAnimation;
    DuplicateIfLoaded(breakSound, tmpl.breakSound);
    return 1;
}

int SoilBlock::Restore(std::string_view) {
    // The virtual call gives hard soil its own image names, so this one Restore serves both kinds.
    const Files& files = TemplateFiles();
    if (!RestoreSurface(surface.get(), files.image)) return 0;
    return RestoreSurface(breakEffect.surface.get(), files.breakImage);
}

void SoilBlock::Release() {
    TerrainBlock::Release();
    breakEffect.Release();
    breakEffect.ani = nullptr;
    breakAnimation.reset();
    breakSound.Release();
}

void SoilBlock::SetCommand(int32_t value) {
    // Only the first -2 breaks: a block already broken keeps its (emptied or
    // reused) cell, and its crumbling is listed once.
    const bool broken = dead != 0;
    Sprite::SetCommand(value);
    if (command != -2 || broken) return;
    // The cell is emptied only while it still holds this block; another object stored there is
    // left alone.
    if (g_stageMap.GetCell(gridX, gridY) == this) g_stageMap.PutCell(gridX, gridY, nullptr);
    breakEffect.posX = posX + kBreakEffectDx;
    breakEffect.posY = posY + kBreakEffectDy;
    dead = 1;
    breakEffect.ResetAni();
    // The list and the grid take the address of a member, so the block must outlive its crumbling.
    if (!breakEffect.inList) g_spriteList.Add(&breakEffect);
    g_stageMap.AddActive(&breakEffect);
    breakSound.Play(0);
}

// --- HardSoilBlock ---

const SoilBlock::Files& HardSoilBlock::TemplateFiles() const {
    return kHardSoilFiles;
}

int HardSoilBlock::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    return LoadFrom(kHardSoilFiles, z, spriteFlags);
}

// --- IceBlock ---

int IceBlock::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    if (!Load(kIceImage, z, spriteFlags)) return 0;
    // Ice joins only ice, and it has no break parts to load.
    spareKind = TILING_ICE;
    return LoadTiles(kIceFai);
}

int IceBlock::InitFrom(const IceBlock& tmpl) {
    CopyBlock(tmpl);
    return 1;
}

int IceBlock::Restore(std::string_view) {
    return RestoreSurface(surface.get(), kIceImage);
}
