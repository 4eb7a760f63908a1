// The ending after the last stage of a course: it opens the next course when
// the course was completed fully, plays the ending music, scrolls a sky
// stage to the left while the player flies across it on her milda, and rolls
// 24 lines of credits upwards.  The roll ends with "おしまい" or with the
// notice of what the course opened; then any action button returns to the
// logo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/sound/midi_player.h"
#include "engine/sound/music_segment.h"
#include "engine/sprite/text_sprite.h"
#include "game/scenes/scene.h"
#include "game/stage/background_layers.h"
#include "world/player/player.h"

class EndingScene : public Scene {
public:
    static constexpr int kLines = 24;
    static constexpr int kEndStep = 14;  // the roll is over: a button leaves

    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;

    enum class InputResult : uint8_t { kGoOn, kSkipFrame, kEndProgram };
    InputResult Input();

    // One step of the credit script: the current step's condition tested
    // once, and when it holds its actions and the next step.
    void StepCredits();
    // The lines that passed y -20 go 480 lower, without their text.
    void WrapLines();

    BackgroundLayers layers;
    std::string bgStagePath;
    std::string tranBase;
    Player player;
    std::array<TextSprite, kLines> creditLines;
    MusicSegment musicSegment;
    MidiPlayer musicMidi;
    int32_t creditStep = 0;
    int32_t stepCounter = 0;
    uint32_t showNotice = 0;
    uint8_t held = 0, pressed = 0, released = 0;

private:
    int DrawCredits();
    // The notice of what the completed course opened (step 15).
    void ShowNotice();

    uint8_t entered_ = 0;  // Enter got to its end
    uint8_t musicLoaded_ = 0;
};

EndingScene& TheEndingScene();

// The staff roll's names: the people and the group credited in steps 2 to 6
// (the data of the game, as the roll shows them).
struct EndingCredits {
    const char* programmer;
    const char* artist;
    const char* voice;
    const char* soundGroup;
    std::array<const char*, 11> contributors;
};
const EndingCredits& TheEndingCredits();
