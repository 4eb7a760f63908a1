/*
 * Plays a record together with a scripted explanation window. While the window is shown the world
 * stands still and the player gets no input; KEY_A closes it and playback goes on. Frame takes
 * input first, then plays the frame, and last checks whether the record has ended. The window sits
 * in the shared sprite list from Enter to Leave.
 */
#include "game/scenes/technique_explain_scene.h"

#include <string>

#include "engine/sprite/sprite_list.h"
#include "game/play/play_record.h"
#include "game/scenes/frame_input.h"
#include "world/play_globals.h"

namespace {

// KEY_A is left out because it closes the window here, while in the plain replay it ends the
// scene.
constexpr uint8_t kLeaveButtons = KEY_B | KEY_C | KEY_D;
constexpr uint8_t kDirections = KEY_UP | KEY_DOWN | KEY_LEFT | KEY_RIGHT;

}  // namespace

TechniqueExplainScene& TheTechniqueExplainScene() {
    static TechniqueExplainScene scene;
    return scene;
}

std::string ScriptPathOf(std::string_view stagePath) {
    if (stagePath.size() < 3) return {};
    // Swaps the last three characters, whatever they are: "a/b.dat" gives "a/b.txt". A shorter
    // path gives an empty result, and Enter then loads no script.
    return std::string(stagePath.substr(0, stagePath.size() - 3)) + "txt";
}

int TechniqueExplainScene::Enter() {
    if (!ReplayScene::Enter()) return 0;
    window.Init();
    // Without a stage there is no script either; the stage's reader has
    // reported it.
    if (const std::string* stage = CurrentStagePath()) {
        const std::string script = ScriptPathOf(*stage);
        if (!script.empty()) window.LoadScript(script);
    }
    g_spriteList.Add(&window);
    return 1;
}

void TechniqueExplainScene::Leave() {
    ReplayScene::Leave();
    window.Release();
}

int TechniqueExplainScene::Restore() {
    if (!GameScene::Restore()) return 0;
    return window.Restore();
}

uint8_t TechniqueExplainScene::KeysAhead(uint8_t held, uint8_t pressed) const {
    if (g_playbackPos < g_playbackFrames) {
        const std::vector<uint8_t>& record =
            g_playbackMode == 2 ? g_playbackBuffer2 : g_playbackBuffer;
        const size_t size = g_playbackMode == 2 ? kPlayback2FrameBytes : kRecordFrameBytes;
        const size_t at = size_t(g_playbackPos) * size;
        // Both bytes of the frame must lie inside the record; otherwise the live input passed in
        // is used.
        if (at + 1 < record.size()) {
            held = record[at];
            pressed = record[at + 1];
        }
    }
    // Directions show for as long as they are held, buttons only on the frame they go down: right
    // and KEY_A both held, with nothing newly pressed, gives right alone.
    return uint8_t((held & kDirections) | (pressed & ~kDirections));
}

int TechniqueExplainScene::InputStep() {
    FrameInput in;
    if (!PollFrameInput(in)) return 1;
    if (window.IsShown()) {
        if (in.pressed & KEY_A) {
            window.Hide();
            // The closing press is used up, so the pause, prompt and player steps below do not act
            // on it too.
            in.pressed = 0;
        } else if (in.pressed & kLeaveButtons) {
            window.Hide();
            return SwitchScene(*this, next, HandOver::kStrict);
        }
    }
    if (g_pause && !PauseStep(in.pressed, in.released)) return 1;
    ResultAndPromptStep(in.pressed);
    if (window.IsShown()) return 1;
    player.KeyInput(in.held, in.pressed, in.released);
    if (in.pressed & kLeaveButtons) return SwitchScene(*this, next, HandOver::kStrict);
    window.SetPressedKeys(KeysAhead(in.held, in.pressed));
    return 1;
}

int TechniqueExplainScene::StepWorld() {
    if (!window.IsShown()) return GameScene::StepWorld();
    window.UpdateParts();
    return 1;
}

int TechniqueExplainScene::Frame() {
    if (!RestoreIfLost()) return 0;
    if (!InputStep()) return 0;
    if (g_currentScene != this) return 1;
    if (!PlayFrame()) return 0;
    // An open window delays the end of the scene even when the record has run out, so its text can
    // still be read.
    if (g_currentScene != this || window.IsShown() || g_playbackPos < g_playbackFrames ||
        playState == PLAY_MISS || playState == PLAY_CLEAR)
        return 1;
    StopPlayback();
    return SwitchScene(*this, next, HandOver::kStrict);
}
