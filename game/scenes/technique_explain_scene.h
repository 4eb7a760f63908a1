// The explanation of a technique: its model run replayed with the message
// window, which stops the world at scripted moments.  KEY_A closes a message
// and the run goes on; KEY_B, KEY_C or KEY_D ends the explanation.
#pragma once

#include "game/scenes/replay_scene.h"
#include "game/scenes/tutorial_window.h"

class TechniqueExplainScene : public ReplayScene {
public:
    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;
    // 0 when the title's Enter failed at one of its exits.
    int InputStep() override;

    TutorialWindow window;

protected:
    // While a message shows only the window's pictures move.
    int StepWorld() override;

private:
    // The model run's held directions and pressed buttons of the frame the
    // next frame plays, or these live ones after the record's end.
    uint8_t KeysAhead(uint8_t held, uint8_t pressed) const;
};

TechniqueExplainScene& TheTechniqueExplainScene();

// The explanation script beside a stage file: its last three characters
// replaced by "txt"; empty for a path too short to have them.
std::string ScriptPathOf(std::string_view stagePath);
