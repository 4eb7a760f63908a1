/*
 * Builds the playable world from a stage file and takes it down again. Load makes music, title,
 * palette, map settings, layers and objects in that order, then activates the start view;
 * PlaceLayers sets the layers for a camera position. This class owns the layers and, through its
 * factory, the objects, while g_stageMap, g_spriteList and g_appearTable hold bare pointers to
 * them. Clear therefore empties those three before anything is freed, and has to run before
 * another Load.
 */
#include "game/stage/game_stage.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "game/app/game_settings.h"
#include "game/stage/stage_reader.h"
#include "platform/base/ascii.h"
#include "world/objects/object_types.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace {

constexpr int32_t kTitleX = 300, kTitleY = 70, kTitleZ = 230;

}  // namespace

// The last three characters decide, without a look at the dot: "song.MID" becomes "mid". The
// length test comes first because size() - 3 would wrap around for a shorter name and substr would
// throw.
StageMusicKind ChooseStageMusic(std::string_view name, bool musicOn, bool noDirectMidi) {
    if (!musicOn || name.size() < 3) return StageMusicKind::Silent;
    std::string ending(name.substr(name.size() - 3));
    for (char& c : ending) c = platform::AsciiLower(c);
    if (ending == "wav") return StageMusicKind::Stream;
    if (ending == "mid") return noDirectMidi ? StageMusicKind::Midi : StageMusicKind::Segment;
    return StageMusicKind::Silent;
}

// Makes one player and leaves the other two pointers as they are. No result is looked at, so music
// that does not open does not fail the stage; a silent stage still gets a segment, loaded with an
// empty name.
void GameStage::MakeMusic(std::string_view name) {
    switch (ChooseStageMusic(name, g_config.bgmOn != 0, g_noDMidi != 0)) {
        case StageMusicKind::Stream:
            musicStream = std::make_unique<StreamSound>();
            musicStream->Open(name, 2);
            return;
        case StageMusicKind::Midi:
            musicMidi = std::make_unique<MidiPlayer>();
            musicMidi->Load(name);
            return;
        case StageMusicKind::Segment:
            musicSegment = std::make_unique<MusicSegment>();
            musicSegment->Load(name, 0, 0, -1);
            return;
        case StageMusicKind::Silent:
            musicSegment = std::make_unique<MusicSegment>();
            musicSegment->Load("", 0, 0, 0);
            return;
    }
}

int GameStage::LoadPalette(std::string_view path) {
    return LoadStagePalette(path, tranBase);
}

int GameStage::Load(std::string_view path) {
    std::optional<formats::StageFile> read = ReadGameStage(path, StageExtent::All);
    if (!read) return 0;
    formats::StageFile& stage = *read;

    MakeMusic(stage.music);
    hasTitle_ = !stage.titleImage.empty();
    if (hasTitle_) {
        // A title image that does not load is replaced by an empty 0 by 0 sprite, so the stage
        // goes on and hasTitle_ stays true.
        if (!titleImage.Load(stage.titleImage, kTitleZ, SP_COLORKEY | SP_MOVE))
            titleImage.Create(0, 0, kTitleZ, SP_COLORKEY | SP_MOVE);
        titleImage.x = kTitleX;
        titleImage.y = kTitleY;
        titleImage.posX = kTitleX;
        titleImage.posY = kTitleY;
        g_spriteList.Add(&titleImage);
    }
    const std::string palette = StagePalettePath(stage);
    // The :: is needed: a plain LoadPalette would find the member, which takes a stage path and
    // not a palette path.
    if (!::LoadPalette(palette)) return 0;
    tranBase = TranBaseOf(palette);

    const formats::StageHeader& h = stage.header;
    StageMap& map = g_stageMap;
    if (!map.SetSize(h.mapWidth, h.mapHeight)) {
        // The grid kept its own size: records outside it are left out.
        // (The reader checked no cells against a size it could not take.)
        formats::RefuseObjectsOutside(stage, formats::MapBounds{map.widthCells, map.heightCells});
        for (const formats::RefusedObject& refused : stage.refused)
            if (refused.reason == formats::RecordRefusal::CellOutsideMap)
                WriteErrorLog(0, std::string(path) + ": " + formats::RefusalText(refused));
    }
    map.limitRight = h.stageWidth;
    map.autoScrollX = h.autoScrollX;
    map.autoSpeedX = h.autoSpeedX;
    map.autoScrollY = h.autoScrollY;
    map.autoSpeedY = h.autoSpeedY;
    stageStartX = restartX = h.startX;
    stageStartY = restartY = h.startY;

    for (int32_t i = 0; i < 32; ++i) {
        const formats::StageLayer& layer = stage.layers[size_t(i)];
        if (layer.image.empty()) continue;
        std::unique_ptr<Sprite> made;
        if (layer.record.kind == formats::kLayerPicture) {
            made = MakePictureLayer(layer, GameLayerZ(i));
            // PlaceLayers starts from this position on each call, so no rounding builds up as the
            // camera moves.
            layerBase_[size_t(i)] = {layer.record.x, layer.record.y};
        } else if (layer.record.kind == formats::kLayerLandscape) {
            made = MakeLandscapeLayer(layer, i);
            landscape_[size_t(i)] = made != nullptr;
        }
        if (!made) continue;
        // The map's bare pointer has to be taken before the move below leaves made empty.
        map.layers[size_t(i)] = made.get();
        layers_[size_t(i)] = std::move(made);
    }

    for (const formats::StageObject& object : stage.objects) {
        // A copy, as the wheel's cell is changed below. Create takes its own copy too, so neither
        // the factory's changes nor these reach the other.
        formats::ObjectRecord record = object.record;
        Sprite* made = factory.Create(object.movePath, record);
        // Shifted after Create, since the factory places the wheel's second part from the record's
        // own cell. A wheel recorded at (10, 4) has its first part put at (13, 10).
        if (record.type == OBJ_ROTATING_WHEEL) {
            record.cellX += 3;
            record.cellY += 6;
        }
        // A numbered object waits in the appearance queue.
        if (made && record.numbered == 0) map.PutCell(record.cellX, record.cellY, made);
    }

    // Runs once the layers and grid cells are in place; the rectangle is one screen from the start
    // point.
    map.Activate(g_spriteList, h.startX, h.startY, h.startX + kScreenWidth,
                 h.startY + kScreenHeight);
    LoadTranTables(tranBase);
    return 1;
}

// The path has to be that of the loaded stage, since layers are matched by index. The first
// failure returns 0 and leaves the images after it unrestored.
int GameStage::ReloadImages(std::string_view path) {
    std::optional<formats::StageFile> stage = ReadGameStage(path, StageExtent::Layers);
    if (!stage) return 0;
    if (!stage->titleImage.empty() && !titleImage.Restore(stage->titleImage)) return 0;
    if (!::LoadPalette(StagePalettePath(*stage))) return 0;
    for (size_t i = 0; i < 32; ++i) {
        const formats::StageLayer& layer = stage->layers[i];
        Sprite* s = layers_[i].get();
        if (layer.image.empty() || !s) continue;
        // A plane renders its picture again from its own copy of the texture.
        const int ok = landscape_[i] ? s->Restore("") : s->Restore(layer.image);
        if (!ok) return 0;
    }
    return 1;
}

void GameStage::PlaceLayers(int32_t cx, int32_t cy) {
    const int32_t mapBottom = g_stageMap.heightCells * StageMap::kCellSize;
    for (size_t i = 0; i < 32; ++i) {
        Sprite* s = layers_[i].get();
        if (!s) continue;
        if (landscape_[i]) {
            s->posY = 0.0;
            s->y = 0;
            continue;
        }
        s->posX = layerBase_[i].x;
        s->posY = layerBase_[i].y;
        // With the camera at the map's bottom, cy = mapBottom - kScreenHeight, this term is 0 and
        // the layer stands at its recorded y; higher up it moves down by its factor.
        s->posY += double(mapBottom - kScreenHeight - cy) * s->scrollFactorY;
        // Repeating layers are shifted the other way (their phase only).
        if (s->flags & SP_REPEAT_X)
            s->posX += double(cx) * s->scrollFactorX;
        else
            s->posX -= double(cx) * s->scrollFactorX;
        s->x = int32_t(s->posX);
        s->y = int32_t(s->posY);
    }
}

void GameStage::StartMusic() {
    if (musicSegment) musicSegment->Play();
    if (musicMidi) musicMidi->Play();
    if (musicStream) musicStream->Start();
}

void GameStage::StopMusic() {
    if (musicStream) musicStream->Rewind();
    if (musicSegment) musicSegment->Stop();
    if (musicMidi) musicMidi->Stop();
}

void GameStage::ReleaseLayers() {
    for (size_t i = 0; i < 32; ++i) {
        if (layers_[i]) layers_[i]->Release();
        layers_[i].reset();
        g_stageMap.layers[i] = nullptr;
        // Load sets this flag for landscapes and does not clear it for pictures, so a flag left
        // over would make PlaceLayers hold a later picture at y 0.
        landscape_[i] = false;
        layerBase_[i] = {};
    }
}

void GameStage::Clear() {
    // The display list, the grid and the queue point at the stage's objects
    // and layers: they are emptied before these go.
    g_spriteList.Clear();
    g_stageMap.Clear();
    g_appearTable.Clear();
    // The factory owns every object it made, taken or not: each is released
    // once, so nothing needs putting back first.
    ReleaseLayers();
    factory.ReleaseAll();
    if (musicStream) {
        musicStream->Rewind();
        musicStream->Close();
        musicStream.reset();
    }
    if (musicSegment) {
        musicSegment->Stop();
        musicSegment->Unload();
        musicSegment.reset();
    }
    if (musicMidi) {
        musicMidi->Stop();
        musicMidi->Close();
        musicMidi.reset();
    }
    // The title is a member, not a heap object: it is released but stays there for the next Load.
    titleImage.Release();
    hasTitle_ = false;
    stageStartX = stageStartY = restartX = restartY = 0;
}
