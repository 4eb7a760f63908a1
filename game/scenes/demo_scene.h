// The attract mode: a game scene that plays a stage's recorded attempt
// ("demo.bin" beside a course stage) instead of the player's input, with a
// blinking caption.  Any button or the end of the record leaves it for the
// logo; with the DEMOVER setting another random demo follows instead.
#pragma once

#include <optional>
#include <string>

#include "engine/sprite/sprite.h"
#include "game/scenes/game_scene.h"

class DemoScene : public GameScene {
public:
    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;
    // A miss with lives left: the next demo, or (without DEMOVER) the logo.
    void StartStage() override;

    // Loads and starts another random demo within the entered scene; 0 when
    // its record could not be loaded (the logo follows then).
    int NextDemo();

    // Draws a course by the course progress and one of its stages (into
    // g_courseNo, g_stageNo and the stage list): the path of the stage's
    // record, or nullopt for a course without stages.  `exists` tells whether
    // the record is there.
    std::optional<std::string> DrawDemo(bool* exists);

    // Plays the record at `path` on course g_courseNo, stage g_stageNo from
    // the scene's start, as Enter does once it has drawn them: 1, or 0 when
    // the record could not be loaded (nothing is entered then).
    int PlayDemo(const std::string& path);

    Sprite caption;

private:
    // Enters the logo instead of the demo (the demo was not entered).
    int LogoInstead();
    void ShowCaption();
};

extern DemoScene g_demoScene;
