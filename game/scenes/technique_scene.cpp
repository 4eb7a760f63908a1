/*
 * Runs the frame-by-frame sequences after a miss or a clear in technique practice. PlayerDeadStep
 * and StageClearStep move subState forward on stepCounter and put up the prompts; while a prompt
 * waits they leave subState alone, and InputStep reads the keys that answer it. The same subState
 * number means different things in the two sequences: 4 is the save question after a miss but the
 * wait for a button after a clear, so InputStep tests playState together with it.
 */
#include "game/scenes/technique_scene.h"

#include "engine/sprite/sprite_list.h"
#include "formats/config_record.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/play/play_record.h"
#include "game/scenes/frame_input.h"
#include "world/play_globals.h"

namespace {

constexpr uint8_t kButtons = KEY_A | KEY_B | KEY_C | KEY_D;
constexpr int32_t kPromptHeight = 18, kLearnedHeight = 24;
constexpr char kSaveQuestion[] = "リプレイ保存しますか？";

}  // namespace

TechniqueScene& TheTechniqueScene() {
    static TechniqueScene scene;
    return scene;
}

void TechniqueScene::ShowSavePrompt(int32_t height) {
    PutCursorAtChoice();
    promptText.SetText(kSaveQuestion);
    promptText.fontHeight = height;
}

void TechniqueScene::ShowTryAgain() {
    promptText.SetText("もう一度チャレンジしますか？");
    promptText.posX = 30;
    promptText.x = 30;
    ShowPrompt();
    irisOn = 0;
    subState = 3;
}

// The base class runs subStates 0 and 1. In 2 the counter, started from 0, lets 150 calls pass and
// the 151st goes on; 3 and 4 are prompts, for which this step returns at once.
void TechniqueScene::PlayerDeadStep() {
    if (subState < 2) {
        GameScene::PlayerDeadStep();
        return;
    }
    if (subState != 2 || ++stepCounter <= 150) return;
    if (g_recording) {
        // Cleared before the question, so that another pass in subState 2 skips it and goes
        // straight to the try-again prompt.
        g_recording = 0;
        if (g_config.askAfterMiss || CtrlKeyHeld()) {
            ShowSavePrompt(kPromptHeight);
            ShowPrompt();
            irisOn = 0;
            subState = 4;
            stepCounter = 0;
            return;
        }
        DropRecording();
    }
    ShowTryAgain();
}

void TechniqueScene::StageClearStep() {
    clockStopped = 1;
    switch (subState) {
        case 0:
            if (++stepCounter > 200) {
                subState = 1;
                stepCounter = 0;
            }
            return;
        case 1:
            // A replay ends here: it returns to the title without reaching subState 7, so it marks
            // nothing as learned.
            if (g_playbackMode) {
                HandOverTo(titleScene);
                return;
            }
            PutCursorAtChoice();
            promptText.SetText("テクニック修得!!");
            promptText.fontHeight = kLearnedHeight;
            g_spriteList.Add(&promptText);
            resultCompleteSound.Play(0);
            player.SetState(PLAYER_COMPLETE);
            subState = 4;
            stepCounter = 0;
            return;
        case 5:
            if (g_recording) {
                if (g_config.askAfterClear || CtrlKeyHeld()) {
                    ShowSavePrompt(kPromptHeight);
                    g_spriteList.Add(&promptYes);
                    g_spriteList.Add(&promptNo);
                    g_spriteList.Add(&promptCursor);
                    subState = 8;
                    stepCounter = 0;
                    return;
                }
                DropRecording();
            }
            CloseIrisOnPlayer();
            return;
        case 6:
            GameScene::StageClearStep();
            return;
        case 7:
            if (++stepCounter <= 120) return;
            // Only the 32 flags of "config.bin" can be learned.
            if (g_stageNo >= 0 && g_stageNo < formats::kTechniqueCount)
                g_config.techLearned[size_t(g_stageNo)] = 1;
            SaveConfig();
            HandOverTo(titleScene);
            return;
        default:
            return;  // 4 and 8: the input step goes on
    }
}

bool TechniqueScene::AnswerTryAgain(uint8_t& held, uint8_t& pressed, uint8_t& released) {
    if (promptChoice == 0) {
        StartStage();
        // The KEY_A that chose the restart is wiped, since InputStep still passes these keys to
        // the player in the same frame.
        held = pressed = released = 0;
        return false;
    }
    HandOverTo(titleScene);
    return true;
}

int TechniqueScene::InputStep() {
    FrameInput in;
    // A failed poll loses the frame's input only: the frame does not look
    // at the result.
    if (g_playbackMode == 0 && !PollFrameInput(in)) return 0;
    if (g_pause && !PauseStep(in.pressed, in.released)) return 1;

    const bool miss = playState == PLAY_MISS, clear = playState == PLAY_CLEAR;
    if (clear && subState == 4) {
        // Held keys count, not just fresh presses, so a button kept down from the run passes this
        // wait on its first frame.
        if (in.held & kButtons) {
            subState = 5;
            stepCounter = 0;
        }
    } else if ((clear && subState == 8) || (miss && subState == 4)) {
        // Saved or dropped, then back to the sequence: the clear's iris, or
        // the try-again prompt after the miss.
        if (in.pressed & KEY_A) AnswerPrompt();
        if (in.pressed & (KEY_UP | KEY_DOWN)) TogglePromptChoice();
    } else if (miss && subState == 3) {
        if ((in.pressed & KEY_A) && AnswerTryAgain(in.held, in.pressed, in.released)) return 1;
        if (in.pressed & (KEY_UP | KEY_DOWN)) TogglePromptChoice();
    }
    player.KeyInput(in.held, in.pressed, in.released);
    return 1;
}
