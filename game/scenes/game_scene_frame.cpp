// The running half of the game scene: the frame, the play states (stage
// title, play, miss, clear and result), the stage start, the input step with
// the pause menu and the replay-save prompt, and the clear mark.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/sprite/sprite_list.h"
#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "game/app/game_globals.h"
#include "game/play/play_record.h"
#include "game/scenes/frame_input.h"
#include "game/scenes/game_scene.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "world/devices/torii_gate.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace {

constexpr int32_t kTitleX = 300, kTitleY = 70;
constexpr uint8_t kActionKeys = KEY_A | KEY_B | KEY_C | KEY_D;

void Place(Sprite& s, double x, double y) {
    s.posX = x;
    s.posY = y;
    s.x = int32_t(x);
    s.y = int32_t(y);
}

}  // namespace

// Callers return right after this, because the scene may already have been left.
void GameScene::HandOverTo(Scene* to) {
    SwitchScene(*this, to, HandOver::kLenient);
}

// Starts the circle closing from the given radius. The speed begins at zero and the negative
// acceleration builds it up, so the closing starts gently; minRadius is where it rests until a
// sequence lowers it.
void GameScene::StartIris(int32_t cx, int32_t cy, double radius, int32_t minRadius) {
    irisOn = 1;
    iris.centerX = cx;
    iris.centerY = cy;
    iris.radius = radius;
    iris.radiusInt = int32_t(radius);
    iris.speed = 0.0;
    iris.acceleration = -0.1;
    iris.minRadius = minRadius;
}

// The input step can hand over to another scene, for example from the pause menu. The test after
// it keeps the world from being stepped and drawn for a scene that is no longer current.
int GameScene::Frame() {
    if (!RestoreIfLost()) return 0;
    InputStep();
    if (g_currentScene != this) return 1;
    return PlayFrame();
}

int GameScene::RestoreIfLost() {
    if (SurfaceLost) {
        // When the restore fails the flag stays set, so the loss is not forgotten.
        if (!Restore()) return 0;
        SurfaceLost = 0;
    }
    return 1;
}

// Steps the world, draws it and presents it, and only then reacts to what the world reported. A
// miss or goal raised in this frame therefore changes the picture from the next frame on. The iris
// works on the finished drawing, so it must come after DrawWorld and before UpdateScreen.
int GameScene::PlayFrame() {
    if (!StepWorld()) return 0;
    if (!DrawWorld()) return 0;
    if (irisOn) iris.Step();
    CountFrames();
    UpdateScreen();

    TakeWorldFlags();
    // Worked out after the flags are taken, so a sequence that starts in this very frame already
    // cancels a pause. Outside the sequences a pause returns early, which holds the stage title
    // too.
    const bool sequence = playState == PLAY_MISS || playState == PLAY_CLEAR;
    if (sequence && !pauseHoldsSequences)
        g_pause = 0;
    else if (g_pause)
        return 1;
    StepPlayState();
    return 1;
}

int GameScene::StepWorld() {
    if (g_pause) return 1;
    // Only the clock stops during the clear sequence; the sprites and the map go on moving.
    if (!clockStopped) ++g_frameCount;
    g_spriteList.MoveAll();
    if (!g_appearTable.Step(g_spriteList)) return 0;
    return g_stageMap.Update(g_spriteList);
}

int GameScene::DrawList(bool* drawn) {
    bool draw = true;
    if (g_config.halfFrameDraw) {
        // With the setting on, calls alternate: the first draws and sets drawSkip, the second
        // skips and clears it. A skipped draw counts as success.
        draw = !drawSkip;
        drawSkip = drawSkip ? 0 : 1;
    }
    if (drawn) *drawn = draw;
    return !draw || g_spriteList.DrawAll();
}

int GameScene::DrawWorld() {
    return DrawList(nullptr);
}

// Turns the world's one-shot flags into play states and clears them, so each is acted on once. The
// goal is handled after the miss, so if both are raised in one frame the goal decides playState.
void GameScene::TakeWorldFlags() {
    tookMiss = g_miss;
    tookGoal = g_goal;
    tookCheckpoint = g_checkpoint;
    if (g_miss) {
        playState = PLAY_MISS;
        stepCounter = 0;
        subState = 0;
        g_miss = 0;
        // The circle first closes to radius 30 around her and rests there; PlayerDeadStep closes
        // it fully later.
        StartIris(player.x + 15, player.y + 20, 300.0, 30);
        stage.StopMusic();
        missSound.Play(0);
    }
    if (g_goal) {
        playState = PLAY_CLEAR;
        stepCounter = 0;
        subState = 0;
        g_goal = 0;
        player.SetState(PLAYER_GOAL);
        stage.StopMusic();
        clearSound.Play(0);
    }
    if (g_checkpoint) {
        // A checkpoint object that is null or no ToriiGate leaves the restart point alone, but the
        // flag is cleared all the same.
        if (auto* gate = dynamic_cast<ToriiGate*>(g_checkpointObject)) {
            stage.restartX = gate->retryX;
            stage.restartY = gate->retryY;
            checkpointPassed = 1;
        }
        g_checkpoint = 0;
    }
}

void GameScene::StepTitle() {
    Sprite& title = stage.titleImage;
    if (playState == PLAY_TITLE_SLIDE) {
        // The title is pulled left a little faster each frame. At the left edge it is put back to
        // 0 and rebounds with half its speed: a vx of -8 becomes 4.
        title.vx -= 0.2;
        ++slideFrames;
        if (title.posX < 0) {
            title.posX = 0;
            title.x = 0;
            title.vx *= -0.5;
        }
        // Counts frames rather than waiting for the title to come to rest, so the cut starts on
        // the 201st step however it bounced.
        if (slideFrames > 200) playState = PLAY_TITLE_CUT;
        return;
    }
    // Cut away from the right; a title of no width (or none) is gone at once.
    title.srcRect.right -= 4;
    title.posX = 0;
    title.x = 0;
    // Four columns go per frame: a title 200 wide is gone after 50 steps.
    if (title.srcRect.right <= title.srcRect.left) {
        title.dead = 1;
        playState = PLAY_RUN;
    }
}

void GameScene::StepPlayState() {
    switch (playState) {
        case PLAY_TITLE_SLIDE:
        case PLAY_TITLE_CUT:
            StepTitle();
            return;
        case PLAY_MISS:
            PlayerDeadStep();
            return;
        case PLAY_CLEAR:
            StageClearStep();
            return;
        default:
            return;
    }
}

// Starts step 6 of the clear with a circle from radius 320 that rests at 40, centred on the middle
// of her current frame.
void GameScene::CloseIrisOnPlayer() {
    StartIris(player.x + player.frameWidth / 2, player.y + player.frameHeight / 2, 320.0, 40);
    stepCounter = 0;
    subState = 6;
}

void GameScene::PutCursorAtChoice() {
    Place(promptCursor, 75, 25 * (promptChoice + 4));
}

void GameScene::ShowPrompt() {
    PutCursorAtChoice();
    g_spriteList.Add(&promptText);
    g_spriteList.Add(&promptYes);
    g_spriteList.Add(&promptNo);
    g_spriteList.Add(&promptCursor);
}

// Only takes the sprites off the list; they stay loaded for the next prompt.
void GameScene::HidePrompt() {
    g_spriteList.Remove(&promptText);
    g_spriteList.Remove(&promptYes);
    g_spriteList.Remove(&promptNo);
    g_spriteList.Remove(&promptCursor);
}

void GameScene::DropRecording() {
    DropRecordBuffer();
}

int GameScene::SaveRecording() {
    if (!userStage) return SavePlayRecord();
    // A user stage's records go to the "playsave" folder beside it.
    const std::string folder = GetDirectory(userStagePath);
    // An empty folder is passed on as it is instead of being resolved.
    return SavePlayRecord(folder.empty() ? std::string() : platform::ResolveExisting(folder));
}

// Acts on the choice and resumes the sequence that was waiting. The counters are set to the last
// value of the step's wait, so the next increment (30 to 31, or 150 to 151) passes it at once. The
// result of saving is not looked at: the sequence goes on either way.
void GameScene::AnswerPrompt() {
    if (promptChoice == 0)
        SaveRecording();
    else
        DropRecording();
    HidePrompt();
    if (playState == PLAY_CLEAR) {
        subState = 5;
        stepCounter = 30;
    } else {
        subState = 2;
        stepCounter = 150;
    }
}

// The miss sequence: 0 waits for the circle to reach its rest, 1 holds it, 2 closes it and decides
// what follows, 3 is the replay prompt.
void GameScene::PlayerDeadStep() {
    switch (subState) {
        case 0:
            if (iris.radius <= iris.minRadius) subState = 1;
            return;
        case 1:
            if (++stepCounter > 60) {
                // From here the circle shrinks evenly to nothing. The counter is not reset: it
                // stands at 61 and runs on to 151, so step 2 lasts another 90 frames.
                iris.acceleration = 0.0;
                iris.speed = -1.0;
                iris.minRadius = 0;
                subState = 2;
            }
            return;
        case 2:
            if (++stepCounter <= 150) return;
            if (g_recording) {
                // Cleared before asking, so that coming back to this step after the prompt does
                // not ask again.
                g_recording = 0;
                if (g_config.askAfterMiss || CtrlKeyHeld()) {
                    ShowPrompt();
                    subState = 3;
                    stepCounter = 0;
                    // The closed circle would otherwise cover the prompt.
                    irisOn = 0;
                    return;
                }
                DropRecording();
            }
            stepCounter = 0;
            // Tested before the decrement: the last life, 1 going to 0, still gives another try.
            // Five lives with none gained allow six attempts.
            if (g_lives == 0) {
                HandOverTo(gameOverScene);
                return;
            }
            --g_lives;
            StartStage();
            return;
        default:
            return;  // the prompt: InputStep answers it
    }
}

// The clear sequence. The sub-states do not run in numeric order: 0 waits, 9 centres the view, 1
// puts up the result screen, 2 and 3 count hearts and ribbons, 4 judges them, 5 waits and may go
// to the prompt in 8, 6 closes the circle and 7 moves on.
void GameScene::StageClearStep() {
    clockStopped = 1;
    const int32_t hearts = player.Hearts();
    switch (subState) {
        case 0:
            if (++stepCounter > 200) {
                const int32_t px = player.x + (player.ani ? player.ani->anchorX : 0);
                // During step 9 stepCounter is no count but the scroll per frame: 2 when she
                // stands right of the screen's middle at 160, -2 when left of it, 0 when there is
                // nothing to do.
                stepCounter = px > 160 ? 2 : px < 160 ? -2 : 0;
                subState = 9;
            }
            return;
        case 9: {
            if (stepCounter == 0) {
                subState = 1;
                return;
            }
            const int32_t px = player.x + (player.ani ? player.ani->anchorX : 0);
            const StageMap& map = g_stageMap;
            // Centring ends near either edge of the map or once she has crossed the middle. The
            // limits are in units of 8 pixels: a limitRight of 100 means 800, so a viewRight of
            // 798 stops it. With a step of 2 and px at 158 the product is -4, which also stops it.
            if (map.viewRight + 2 >= map.limitRight * 8 || !(map.scrollX - 2 > map.limitLeft * 8) ||
                (px - 160) * stepCounter < 0) {
                subState = 1;
                stepCounter = 0;
                return;
            }
            g_stageMap.g_scrollRequestX = stepCounter;
            return;
        }
        case 1:
            // A playback or test play shows no results and goes straight back to the title.
            if (g_playbackMode || testPlay) {
                HandOverTo(titleScene);
                return;
            }
            // The first pass sets up the screen; the passes after it only hold it for 30 frames
            // before the counting.
            if (stepCounter == 0) {
                g_spriteList.Add(&resultTitle);
                for (size_t i = 0; i < resultHearts.size(); ++i) {
                    Place(resultHearts[i], 60 + 20 * double(i), 80);
                    resultHearts[i].SetFrame(1);
                    g_spriteList.Add(&resultHearts[i]);
                }
                for (size_t i = 0; i < resultRibbons.size(); ++i) {
                    Place(resultRibbons[i], 60 + 25 * double(i), 110);
                    resultRibbons[i].SetFrame(1);
                    g_spriteList.Add(&resultRibbons[i]);
                }
                stepCounter = 1;
                return;
            }
            if (++stepCounter > 30) {
                stepCounter = 0;
                shownCount = 0;
                subState = 2;
            }
            return;
        case 2:
        case 3: {
            // Hearts and ribbons share this code. Each place waits 31 frames and is filled on the
            // 32nd: three hearts fill on frames 32, 64 and 96 of the step, and frame 128 moves on
            // to the ribbons.
            if (stepCounter <= 30) {
                ++stepCounter;
                return;
            }
            const bool heartsStep = subState == 2;
            const int32_t reached = heartsStep ? hearts : g_ribbons;
            const int32_t places =
                heartsStep ? int32_t(resultHearts.size()) : int32_t(resultRibbons.size());
            stepCounter = 0;
            // More ribbons than places: the places fill and the count stops.
            if (shownCount < std::min(reached, places)) {
                (heartsStep ? resultHearts[size_t(shownCount)] : resultRibbons[size_t(shownCount)])
                    .SetFrame(0);
                ++shownCount;
                resultNumSound.Play(0);
            } else {
                shownCount = 0;
                subState = heartsStep ? 3 : 4;
            }
            return;
        }
        case 4:
            if (stepCounter == 0) {
                // A complete stage needs all three hearts and at least five ribbons; SaveClearMark
                // uses the same test.
                if (hearts >= 3 && g_ribbons >= 5) {
                    Place(completeMark, 320, 155);
                    completeMark.vx = -3.0;
                    // The same sprite serves every stage, so a mark that died earlier has to be
                    // revived before it is added.
                    completeMark.dead = 0;
                    g_spriteList.Add(&completeMark);
                    resultCompleteSound.Play(0);
                    player.SetState(PLAYER_COMPLETE);
                    stepCounter = 1;
                } else {
                    // One incomplete stage is enough to clear this, and nothing in the sequence
                    // sets it again.
                    g_allComplete = 0;
                    player.SetState(player.MildaHeld() ? PLAYER_HPISU : PLAYER_PISU);
                    subState = 5;
                }
                return;
            }
            if (++stepCounter > 120) {
                stepCounter = 0;
                subState = 5;
            }
            return;
        case 5:
            if (++stepCounter <= 30) return;
            if (g_recording && (g_config.askAfterClear || CtrlKeyHeld())) {
                ShowPrompt();
                // The prompt takes up the same part of the screen as the results, so they are
                // removed first.
                g_spriteList.Remove(&resultTitle);
                for (Sprite& s : resultHearts) g_spriteList.Remove(&s);
                for (Sprite& s : resultRibbons) g_spriteList.Remove(&s);
                stepCounter = 0;
                subState = 8;
                return;
            }
            if (g_recording) DropRecording();
            CloseIrisOnPlayer();
            return;
        case 6:
            ++stepCounter;
            // Once: from here the circle closes completely.
            if (stepCounter == 91) {
                // The acceleration is still negative, so with its speed reset the circle starts
                // off gently again from its rest at 40.
                iris.speed = 0.0;
                iris.minRadius = 0;
            }
            if (stepCounter > 150) {
                stepCounter = 0;
                subState = 7;
            }
            return;
        case 7:
            if (++stepCounter <= 120) return;
            stepCounter = 0;
            if (userStage) {
                // Must come before the hand-over: the mark depends on the ribbon count, which
                // ClearStage zeroes when the scene is left.
                SaveClearMark();
                HandOverTo(titleScene);
            } else if (stageIndex + 1 < stageCount()) {
                // Both numbers advance together, because a later Enter takes its stage index from
                // g_stageNo.
                ++stageIndex;
                ++g_stageNo;
                ClearStage();
                LoadStage(stageList[size_t(stageIndex)]);
                StartStage();
            } else {
                HandOverTo(next);
            }
            return;
        default:
            return;  // 8: the prompt
    }
}

// Starts a try at the loaded stage, after a miss as well as for the next stage; it does not read
// the stage file again. The display list is rebuilt from nothing, and checkpointPassed decides
// between walking in at the gate with the clock resumed and a full start with the title.
void GameScene::StartStage() {
    g_spriteList.Clear();
    g_stageMap.ClearActive();
    keyView.Reset();
    player.blinking = 0;
    g_spriteList.Add(&player);
    g_spriteList.Add(&player.milda);
    g_spriteList.Add(&status);
    g_spriteList.Add(&player.balloon);
    g_stageMap.AddActive(&player.milda);
    player.milda.SetMode(MILDA_NOTLIVE);
    irisOn = 0;
    missSound.Stop();
    if (checkpointPassed) {
        player.StartWalkIn();
        g_stageMap.cameraOn = 1;
    } else {
        player.StartFlyIn();
    }
    stage.PlaceLayers(stage.restartX, stage.restartY);
    g_appearTable.Rewind();
    stage.StartMusic();
    if (checkpointPassed) {
        playState = PLAY_RUN;
        // The time already used up to the checkpoint counts again.
        g_frameCount = g_checkpointFrame;
    } else {
        Sprite& title = stage.titleImage;
        // Undoes everything StepTitle did to the sprite: position, speed, the dead mark and the
        // cut-away right edge.
        Place(title, kTitleX, kTitleY);
        title.vx = 0.0;
        title.dead = 0;
        title.srcRect.right = title.srcRect.left + title.frameWidth;
        if (stage.hasTitle()) g_spriteList.Add(&title);
        slideFrames = 0;
        playState = PLAY_TITLE_SLIDE;
        g_frameCount = 0;
        // A recording begins only with a full start, not with a restart from a checkpoint.
        if (g_config.recordPlay && g_playbackMode == 0) AllocRecordBuffer();
    }
    // Put back before Activate looks at the opening view, so that returned objects can be among
    // those activated.
    stage.factory.restoreList().PutBack(g_stageMap);
    g_stageMap.Activate(g_spriteList, stage.restartX, stage.restartY, stage.restartX + kScreenWidth,
                        stage.restartY + kScreenHeight);
    promptChoice = 0;
    g_switchState = {0, 0, 0};
}

// The page and cursor are references into the status display, so each change here is what it
// shows. Directions are handled before the buttons, so a confirmation in the same frame applies to
// the moved cursor.
bool GameScene::PauseStep(uint8_t& pressed, uint8_t& released) {
    int8_t& page = status.pausePage;
    int8_t& cursor = status.pauseCursor;
    const bool question = page == PAUSE_ASK_TITLE || page == PAUSE_ASK_GIVE_UP;
    if (pressed & KEY_UP) {
        // The cursor wraps around: up from 0 goes to 4 in the menu, and to 1 in a question.
        if (page == PAUSE_MENU) cursor = cursor - 1 < 0 ? 4 : int8_t(cursor - 1);
        if (question) cursor = cursor - 1 < 0 ? 1 : int8_t(cursor - 1);
    }
    if (pressed & KEY_DOWN) {
        if (page == PAUSE_MENU) cursor = cursor + 1 > 4 ? 0 : int8_t(cursor + 1);
        if (question) cursor = cursor + 1 > 1 ? 0 : int8_t(cursor + 1);
    }
    if (pressed & KEY_A) {
        switch (page) {
            case PAUSE_HIDDEN:
            case PAUSE_SHOT_SAVED:
                page = PAUSE_MENU;
                break;
            case PAUSE_MENU:
                switch (cursor) {
                    case PAUSE_ITEM_HIDE_TEXT:
                        page = PAUSE_HIDDEN;
                        break;
                    case PAUSE_ITEM_SCREENSHOT:
                        page = PAUSE_SHOT_HIDE;
                        break;
                    case PAUSE_ITEM_GIVE_UP:
                        page = PAUSE_ASK_GIVE_UP;
                        // Questions open on the second answer, since 0 is the one that confirms;
                        // pressing KEY_A twice does not leave by accident.
                        cursor = 1;
                        break;
                    case PAUSE_ITEM_TITLE:
                        page = PAUSE_ASK_TITLE;
                        cursor = 1;
                        break;
                    default:
                        g_pause = 0;
                        // The press that ends the pause is swallowed, so that the player does not
                        // act on it in the same frame.
                        pressed = released = 0;
                        break;
                }
                break;
            case PAUSE_ASK_TITLE:
                if (cursor == 0) {
                    HandOverTo(titleScene);
                    return false;
                }
                page = PAUSE_MENU;
                // Going back puts the cursor on the item that opened the question.
                cursor = PAUSE_ITEM_TITLE;
                break;
            case PAUSE_ASK_GIVE_UP:
                if (cursor == 0) {
                    player.DieAtAniEnd();
                    g_pause = 0;
                    // False ends the input step, so she gets no key input in this frame.
                    return false;
                }
                page = PAUSE_MENU;
                cursor = PAUSE_ITEM_GIVE_UP;
                break;
            default:
                break;
        }
    }
    if (pressed & (KEY_B | KEY_C)) {
        switch (page) {
            case PAUSE_HIDDEN:
            case PAUSE_SHOT_SAVED:
                page = PAUSE_MENU;
                break;
            case PAUSE_ASK_TITLE:
                page = PAUSE_MENU;
                cursor = PAUSE_ITEM_TITLE;
                break;
            case PAUSE_ASK_GIVE_UP:
                page = PAUSE_MENU;
                cursor = PAUSE_ITEM_GIVE_UP;
                break;
            default:
                break;
        }
    }
    return true;
}

// Fills a row at once when the player does not wait for the counting. A count above the number of
// places is cut to it, and the sound plays once, only if a place was still empty. The counters are
// reset for the next step.
void GameScene::ShowAllResults(int count, std::span<Sprite> places) {
    bool anyEmpty = false;
    const int shown = std::min<int>(count, int(places.size()));
    for (int i = 0; i < shown; ++i) {
        if (places[size_t(i)].frameIndex != 0) anyEmpty = true;
        places[size_t(i)].SetFrame(0);
    }
    if (anyEmpty) resultNumSound.Play(0);
    stepCounter = 0;
    shownCount = 0;
}

int GameScene::InputStep() {
    FrameInput in;
    // In playback the devices are not polled and the bytes stay zero. After a failed poll the step
    // ends without any input to the player.
    if (g_playbackMode == 0 && !PollFrameInput(in)) return 1;
    if (g_pause && !PauseStep(in.pressed, in.released)) return 1;
    ResultAndPromptStep(in.pressed);
    player.KeyInput(in.held, in.pressed, in.released);
    return 1;
}

void GameScene::ResultAndPromptStep(uint8_t pressed) {
    if (playState == PLAY_CLEAR && subState == 2 && (pressed & kActionKeys)) {
        ShowAllResults(player.Hearts(), resultHearts);
        // The two rows are in one if-else chain, so a press finishes only the row being counted;
        // the ribbons need a press of their own.
        subState = 3;
    } else if (playState == PLAY_CLEAR && subState == 3 && (pressed & kActionKeys)) {
        ShowAllResults(g_ribbons, resultRibbons);
        subState = 4;
    }
    const bool prompt =
        (playState == PLAY_CLEAR && subState == 8) || (playState == PLAY_MISS && subState == 3);
    if (prompt) {
        // The answer uses the choice as it stood before this frame, because the toggle comes after
        // it. Up and down do the same, as there are only two entries.
        if (pressed & KEY_A) AnswerPrompt();
        if (pressed & (KEY_UP | KEY_DOWN)) TogglePromptChoice();
    }
}

void GameScene::TogglePromptChoice() {
    promptChoice = promptChoice ? 0 : 1;
    Place(promptCursor, promptCursor.posX, 25 * (promptChoice + 4));
}

// Keeps the best result for a user stage: 1 for cleared, 2 for complete. A file that is missing or
// holds no number counts as 0.
int GameScene::SaveClearMark() {
    const std::string path = GetDirectory(userStagePath) + "info.bin";
    int stored = 0;
    if (std::optional<std::string> text = platform::ReadTextFile(platform::ResolveExisting(path))) {
        // Without a newline find returns the largest size_t, and the minimum then limits the line
        // to 256 characters.
        const std::string line = text->substr(0, std::min<size_t>(text->find('\n'), 256));
        std::sscanf(line.c_str(), "%d", &stored);
    }
    const int mark = player.Hearts() >= 3 && g_ribbons >= 5 ? 2 : 1;
    // The mark only rises: a plain clear after a stored 2 writes nothing.
    if (mark > stored) {
        const std::string digits = std::to_string(mark);
        platform::WriteFileAtomically(
            platform::ResolveExisting(path),
            std::span(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()));
    }
    return 1;
}
