// The stage in play: what the game scene builds from a stage file into the
// world (grid, appearance queue, layers) and what it keeps of it (music,
// title image, palette base name, start point), until it is cleared.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sound/midi_player.h"
#include "engine/sound/music_segment.h"
#include "engine/sound/stream_sound.h"
#include "engine/sprite/int_rect.h"
#include "engine/sprite/sprite.h"
#include "game/stage/object_factory.h"

class ObjectTemplates;

// What the music text of a stage makes (the last three characters, any case).
enum class StageMusicKind : uint8_t { Stream, Midi, Segment, Silent };
StageMusicKind ChooseStageMusic(std::string_view musicName, bool musicOn, bool noDirectMidi);

class GameStage {
public:
    explicit GameStage(ObjectTemplates& templates) : factory(templates) {}
    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;
    // At exit nothing is emptied: the lists may still point at other parts
    // of the scene.  The objects go with the factory.
    ~GameStage() = default;

    // LoadStagePalette: the stage's palette and `tranBase`.
    int LoadPalette(std::string_view path);
    // LoadStage: the whole stage into the world, which the caller has
    // emptied.  0 after the reader's message; what was made before the
    // failure (music, title) stays.
    int Load(std::string_view path);
    // ReloadStageImages: title image, palette and layer images again.
    int ReloadImages(std::string_view path);

    // Places the layers for the camera at (cx, cy).
    void PlaceLayers(int32_t cx, int32_t cy);
    void StartMusic();
    // At a miss or the goal: a stream rewinds, a segment or MIDI player stops.
    void StopMusic();
    // Empties the display list, the grid and the appearance queue, then
    // releases the layers, every object, the music and the title image.
    void Clear();

    bool hasTitle() const { return hasTitle_; }

    std::unique_ptr<StreamSound> musicStream;
    std::unique_ptr<MusicSegment> musicSegment;
    std::unique_ptr<MidiPlayer> musicMidi;
    Sprite titleImage;
    std::string tranBase;
    int32_t stageStartX = 0, stageStartY = 0;
    int32_t restartX = 0, restartY = 0;
    ObjectFactory factory;

private:
    void MakeMusic(std::string_view name);
    void ReleaseLayers();

    bool hasTitle_ = false;
    std::array<std::unique_ptr<Sprite>, 32> layers_;
    std::array<IntPoint, 32> layerBase_{};
    std::array<bool, 32> landscape_{};
};
