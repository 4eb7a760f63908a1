// The game's reading of stage files, shared by the game scene and the
// scenes that draw a stage's background (title, ending): the common start
// with its messages, the palette and translucency tables, and the layers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite/sprite.h"
#include "formats/stage_file.h"

inline constexpr char kDefaultPalette[] = "system/palette/default.act";

enum class StageExtent : uint8_t {
    Head,    // the header and the five texts
    Layers,  // and the 32 layers
    All,     // and the object records
};

// The message of a stage file that could not be read: the old-version or
// unknown-format message for another magic, else "ファイルの読み込みに失敗".
void ReportStageReadError(formats::FormatError error);

// Reads a stage file with the game's messages: "%sのOPENに失敗" when it
// cannot be opened, the
// old-version and unknown-format messages for another magic, and
// "ファイルの読み込みに失敗" for a file too short or damaged to read.  Each
// object record left out gets a line in "error.txt".
std::optional<formats::StageFile> ReadGameStage(std::string_view path, StageExtent extent);

// The palette a stage names, or the default one for an empty text.
std::string StagePalettePath(const formats::StageFile& stage);
// The palette path without its last four characters: the base name of its
// translucency tables ("" for a path of four characters or fewer).
std::string TranBaseOf(std::string_view palettePath);
// The palette of the stage at `path` as the screen palette (LoadStagePalette
// of the game, the title and the ending); its translucency base name goes to
// `tranBase`.  0 after the reader's or the palette loader's message.
int LoadStagePalette(std::string_view path, std::string& tranBase);
// Frees the tables, then loads "<base><n>.img" as table n for n = 0 to 6.
// A table that is missing has been reported by its loader; its level then
// draws opaque instead of failing every translucent draw.
void LoadTranTables(std::string_view tranBase);

// Layer z orders in the game: 0-15 behind the objects, 16-31 in front.
int32_t GameLayerZ(int32_t index);

// A picture layer of the layer entry (kind 0): its image, colour key,
// repeat, position, scroll factors and auto-scroll speed; it stays in the
// display list off the screen.  An image that does not load leaves a
// sprite without a surface.
std::unique_ptr<Sprite> MakePictureLayer(const formats::StageLayer& layer, int32_t z_order);
// A landscape plane of the layer entry (kind 1), its values from the
// landscape record; null when the entry has none.
std::unique_ptr<Sprite> MakeLandscapeLayer(const formats::StageLayer& layer, int32_t z_order);
