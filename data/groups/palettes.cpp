// Screen palettes and the seven translucency tables of each.
#include <string>

#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/translucency.h"
#include "data/write/image_files.h"

namespace zkdata {

namespace {

// The base is a path without its extension, and every file name is built from it:
// "system/palette/default" gives default.act, then default0.img, default1.img and so on, one for
// each level.
void AddPalette(DataSet& set, const std::string& base, const Palette& palette,
                const std::string& loader, const std::string& tablesLoader) {
    set.Add(base + ".act", loader,
            "768 bytes (256 x red, green, blue), no header; the desktop's 20 static colours "
            "at 0-9 and 246-255, static magenta 253 as every picture's transparent colour, "
            "no colour twice",
            EncodeAct(palette));
    // The level's number in the file name is the one the table is computed with, counted from 0.
    // At level 3 the sprite has 4/8 of the blend. In each table the back-buffer colour picks the
    // row: sprite colour 5 over colour 2 is byte 2 x 256 + 5 = 517.
    for (int level = 0; level < kTranLevels; ++level) {
        const std::vector<uint8_t> table = TranslucencyTable(palette, level);
        set.Add(base + std::to_string(level) + ".img", tablesLoader,
                "256 x 256, 8 bits: byte d x 256 + s of the stored pixel array is the entry "
                "nearest to " +
                    std::to_string(TranSpriteEighths(level)) +
                    "/8 of sprite colour s over back-buffer colour d (level n blends (n + 1)/8 "
                    "of the sprite); stored order as the game indexes it, not flipped",
                EncodeImgStored(256, 256, table, palette));
    }
}

}  // namespace

// Both palettes go through AddPalette, so a palette added here gets its tables without further
// code.
void BuildPalettes(DataSet& set) {
    AddPalette(set, "system/palette/default", StagePalette(),
               "the game scene for stages that name no palette, the game-over scene, the "
               "title and ending backgrounds, the stage editor's preview",
               "the translucency set-up of every scene that loads the default palette "
               "(named after it: its path less \".act\", then the level): afterimages, the "
               "title picture's fly-in, the explanation window");
    AddPalette(set, "system/palette/logo", LogoPalette(),
               "the logo scene at start-up (a missing file ends the start-up); entry 240 is "
               "its background",
               "nobody yet: the logo scene draws nothing translucent; there so that every "
               "palette of the set has its seven tables beside it");
}

}  // namespace zkdata
