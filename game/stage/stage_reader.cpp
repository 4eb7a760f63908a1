/*
 * Reads a stage file as far as the caller needs and turns its records into a palette, translucency
 * tables and background sprites. LoadStagePalette needs only the head of the file and yields the
 * base name that LoadTranTables takes, so it runs first. Read errors are shown or logged here, and
 * callers only test for an empty or zero result. The layer makers give the new sprite to the
 * caller, who owns it.
 */
#include "game/stage/stage_reader.h"

#include "engine/base/error.h"
#include "engine/sprite/landscape.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"

void ReportStageReadError(formats::FormatError error) {
    switch (error) {
        case formats::FormatError::OldVersion:
            ErrorBox(0, "このファイルはバージョンが古いです（ステージファイル）");
            break;
        case formats::FormatError::BadMagic:
            ErrorBox(0, "このファイル形式には対応していません（ステージファイル）");
            break;
        default:
            ErrorBox(0, "ファイルの読み込みに失敗");
            break;
    }
}

std::optional<formats::StageFile> ReadGameStage(std::string_view path, StageExtent extent) {
    const std::string name(path);
    std::optional<std::vector<uint8_t>> bytes = platform::ReadFileBytes(name);
    if (!bytes) {
        ErrorBoxLastError(name + "のOPENに失敗");
        return std::nullopt;
    }
    // The lambda is called on the spot so that one initialiser can choose among three readers. All
    // leaves the switch and reaches the full read below it, which also serves as the return for
    // any other value.
    formats::Result<formats::StageFile> read = [&] {
        switch (extent) {
            case StageExtent::Head:
                return formats::ReadStageHead(*bytes);
            case StageExtent::Layers:
                return formats::ReadStageLayers(*bytes);
            case StageExtent::All:
                break;
        }
        return formats::ReadStage(*bytes);
    }();
    if (!read) {
        ReportStageReadError(read.error());
        return std::nullopt;
    }
    // A refused object does not fail the read: it is logged, and the stage is still returned.
    for (const formats::RefusedObject& refused : read->refused)
        WriteErrorLog(0, name + ": " + formats::RefusalText(refused));
    return std::move(*read);
}

std::string StagePalettePath(const formats::StageFile& stage) {
    return stage.palette.empty() ? std::string(kDefaultPalette) : stage.palette;
}

// Cuts four characters whatever they are, without looking for a dot. "system/palette/default.act"
// gives "system/palette/default", from which LoadTranTables builds "system/palette/default0.img"
// and so on.
std::string TranBaseOf(std::string_view palettePath) {
    if (palettePath.size() <= 4) return {};
    return std::string(palettePath.substr(0, palettePath.size() - 4));
}

// `tranBase` is written only after the palette has loaded; on failure it keeps its earlier value.
int LoadStagePalette(std::string_view path, std::string& tranBase) {
    std::optional<formats::StageFile> stage = ReadGameStage(path, StageExtent::Head);
    if (!stage) return 0;
    const std::string palette = StagePalettePath(*stage);
    if (!LoadPalette(palette)) return 0;
    tranBase = TranBaseOf(palette);
    return 1;
}

void LoadTranTables(std::string_view tranBase) {
    // The old tables must go first, because the test in the loop takes any table present for a
    // freshly loaded one.
    FreeTran();
    for (int32_t n = 0; n < kTranLevels; ++n) {
        InitTran(std::string(tranBase) + std::to_string(n) + ".img", n);
        if (g_tranTables[size_t(n)]) continue;
        // Opaque: every blend is the sprite's own colour.
        auto opaque = std::make_unique<TranTable>();
        // The row is the colour already on the screen and the column the sprite's colour. Sprite
        // colour 7 over colour 200 looks up entry 200 * 256 + 7 = 51207 and finds 7.
        for (size_t d = 0; d < 256; ++d)
            for (size_t s = 0; s < 256; ++s) (*opaque)[d * 256 + s] = uint8_t(s);
        g_tranTables[size_t(n)] = std::move(opaque);
    }
}

int32_t GameLayerZ(int32_t index) {
    // Index 15 stays 15, while 16 becomes 1008 and 31 becomes 1023. The gap leaves room for
    // objects, whose z orders lie between.
    return index < 16 ? index : index + 992;
}

namespace {

// Corners are numbered 1 to 4. Another nonzero value changes no key, though the callers have
// already set SP_COLORKEY for it.
void ApplyCorner(Sprite& s, int32_t corner) {
    if (corner >= 1 && corner <= 4) s.ChangeColorkey(corner);
}

}  // namespace

std::unique_ptr<Sprite> MakePictureLayer(const formats::StageLayer& layer, int32_t z_order) {
    const formats::LayerRecord& r = layer.record;
    uint32_t flags = SP_MOVE;
    if (r.transparentCorner != 0) flags |= SP_COLORKEY;
    if (r.repeat) flags |= SP_REPEAT_X;
    auto s = std::make_unique<Sprite>();
    // If the image fails, an empty sprite with the same z order and flags takes its place, so the
    // caller never gets null and the settings below still apply.
    if (!s->Load(layer.image, z_order, flags)) s->Create(0, 0, z_order, flags);
    if (r.transparentCorner != 0) ApplyCorner(*s, r.transparentCorner);
    s->repeatGapX = r.gap;
    s->x = r.x;
    s->y = r.y;
    s->posX = r.x;
    s->posY = r.y;
    s->scrollFactorX = r.scrollFactorX;
    s->scrollFactorY = r.scrollFactorY;
    s->vx = r.autoScrollX;
    s->vy = r.autoScrollY;
    s->killOffscreen = 0;
    return s;
}

std::unique_ptr<Sprite> MakeLandscapeLayer(const formats::StageLayer& layer, int32_t z_order) {
    if (!layer.landscape) return nullptr;
    const formats::LandscapeRecord& r = *layer.landscape;
    auto plane = std::make_unique<Landscape>();
    const uint32_t flags = layer.record.transparentCorner != 0 ? uint32_t(SP_COLORKEY) : 0u;
    plane->Create(layer.image, z_order, flags);
    if (flags) ApplyCorner(*plane, layer.record.transparentCorner);
    plane->depthK = r.angle;
    plane->planeHeight = r.y;
    plane->cameraFactor = r.scrollFactorX;
    plane->drift = r.autoScrollX;
    plane->vSpeed = r.autoScrollY;
    plane->horizonGap = r.depth;
    plane->planeMode = r.drawType;
    // Takes no arguments and works from the plane's own fields, so the values above have to be in
    // place first.
    plane->BuildTables();
    plane->killOffscreen = 0;
    return plane;
}
