// The 32 x 32 terrain blocks that join their own kind: soil and hard soil,
// which the thrown milda breaks, and slippery ice, which it does not.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

// Tiles and tiling shared by the three kinds.  Clones share the template's
// tiles; the last holder frees them.
class TerrainBlock : public Sprite {
public:
    using TileSet = std::array<AniInit, 16>;

    std::shared_ptr<TileSet> tiles;  // indexed by neighbour mask
    uint32_t neighbourMask = 0;

    void Release() override;
    // Picks the tile by its neighbours, then moves as every sprite does.
    void Move() override;
    void DieAtAniEnd() override;

    // The sixteen tiles from one animation of the sheet, each with the frame
    // rectangle of its mask; the current animation becomes the tile of mask 0.
    int SetTiles(const AniInit& sheet);
    // Reads the tile sheet's animation and makes the tiles of it.
    int LoadTiles(std::string_view faiName);
    // The tiling step of Move: mask, tile and the sides others may meet.
    void Retile();

protected:
    // Sprite::Copy plus the template's tiles.
    void CopyBlock(const TerrainBlock& tmpl);
};

// The breakable soil block; the hard-soil block has the same parts.
class SoilBlock : public TerrainBlock {
public:
    struct Files {
        std::string_view image, breakImage, breakFai, tileFai;
        const StaticSound* sound;
        int32_t kind;
    };

    Sprite breakEffect;
    std::shared_ptr<AniInit> breakAnimation;
    StaticSound breakSound;

    // Loads the block and its break parts; 0 when one of them fails.
    virtual int LoadTemplate(int32_t z, uint32_t spriteFlags);
    int InitFrom(const SoilBlock& tmpl);
    int Restore(std::string_view name) override;
    void Release() override;
    // Breaks on -2: the cell empties, the crumbling shows and sounds.
    void SetCommand(int32_t command) override;

protected:
    int LoadFrom(const Files& files, int32_t z, uint32_t spriteFlags);
    virtual const Files& TemplateFiles() const;
};

class HardSoilBlock : public SoilBlock {
public:
    int LoadTemplate(int32_t z, uint32_t spriteFlags) override;

protected:
    const Files& TemplateFiles() const override;
};

class IceBlock : public TerrainBlock {
public:
    int LoadTemplate(int32_t z, uint32_t spriteFlags);
    int InitFrom(const IceBlock& tmpl);
    int Restore(std::string_view name) override;
};
