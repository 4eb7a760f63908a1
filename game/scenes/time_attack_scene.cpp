/*
 * Plays one stage against its best time, with the recorded best run moving along as a ghost. Enter
 * loads the record and the run buffer, then lets the game scene set up the player that the ghost
 * is cloned from. A world step moves the player first, then records that frame and places the
 * ghost with the same scroll values. StartStage sets both the run and the ghost back to their
 * first frame, and a faster clear saves the run through SaveBestTime.
 */
#include "game/scenes/time_attack_scene.h"

#include <cstdio>
#include <string>

#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "formats/profile_keys.h"
#include "game/app/game_globals.h"
#include "game/play/play_record.h"
#include "game/scenes/frame_input.h"
#include "platform/base/path.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace {

constexpr std::string_view kDigits = "image\\system\\number02.img";
constexpr std::string_view kDigitAni = "image\\system\\fai\\number02.fai";
constexpr std::string_view kSeparator = "image\\system\\number_time02.img";
constexpr int32_t kDisplayZ = 1024;
constexpr int32_t kDisplayY = 40;

}  // namespace

TimeAttackScene& TheTimeAttackScene() {
    static TimeAttackScene scene;
    return scene;
}

TimeAttackScene::TimeAttackScene() {
    // A pause stops the miss and clear sequences like the rest of the play.
    pauseHoldsSequences = 1;
}

// Has to run before GameScene::Enter, as it fills stageList for its own lookup and empties it
// again. found separates a missing stage from a path whose folder is empty; without a stage the
// result is empty and Enter goes on with no record.
std::string TimeAttackScene::RecordPathOfStage() {
    std::string folder;
    bool found = false;
    if (userStage) {
        MakeUserStageList();
        folder = platform::DirectoryOf(userStagePath);
        found = true;
    } else {
        char set[64];
        std::snprintf(set, sizeof set, "system/stageset/stageset%d.sts", g_courseNo);
        LoadStageSet(set, 0);
        if (g_stageNo >= 0 && g_stageNo < stageCount()) {
            folder = platform::DirectoryOf(stageList[size_t(g_stageNo)]);
            found = true;
        }
    }
    // The game scene's Enter builds the list anew.
    stageList.clear();
    return found ? folder + "timeattack.bin" : std::string();
}

int TimeAttackScene::Enter() {
    FreeBuffers();
    timeAttackPath = RecordPathOfStage();
    // Read before the record is loaded, since LoadBestTime sets ghostOn to 0 on a file it cannot
    // read; the other order would undo that.
    ghostOn = formats::ReadProfileInt(formats::profile_keys::kGhostOn, formats::ProfilePath());
    if (timeAttackPath.empty() || !platform::FileExists(timeAttackPath)) {
        ForgetBest();
        ghostOn = 0;
    } else {
        LoadBestTime(timeAttackPath);
    }
    AllocGhostBuffer();
    GameScene::Enter();

    if (ghostOn) {
        ghost.Clone(player);
        ghost.id = -1;
        ghost.milda.ownerId = -1;
        ghost.effects = SP_EFFECT_TRANSLUCENT;
        ghost.tranLevel = 3;
    }
    // Set after GameScene::Enter, so that these values override whatever it left.
    g_pause = g_miss = g_goal = g_checkpoint = 0;
    g_coins = g_ribbons = 0;
    g_mildaOut = 0;
    g_lives = 5;
    g_frameCount = 0;
    g_checkpointFrame = 0;

    minutesDigits.Create(kDigits, kDigitAni, kDisplayZ, SP_COLORKEY);
    // Only minutesDigits and separators[0] load pictures; the rest are made from them, and so
    // Leave and Restore handle just these two.
    secondsDigits.Clone(minutesDigits);
    hundredthsDigits.Clone(minutesDigits);
    separators[0].Load(kSeparator, kDisplayZ, SP_COLORKEY);
    separators[1].Copy(separators[0]);
    for (NumberSprite* n : {&minutesDigits, &secondsDigits, &hundredthsDigits}) {
        n->alignLeft = 0;
        n->minDigits = 2;
    }
    PlaceAt(minutesDigits, 10, kDisplayY);
    PlaceAt(separators[0], 17, kDisplayY);
    PlaceAt(secondsDigits, 32, kDisplayY);
    PlaceAt(separators[1], 39, kDisplayY);
    PlaceAt(hundredthsDigits, 54, kDisplayY);
    return 1;
}

void TimeAttackScene::Leave() {
    GameScene::Leave();
    ghost.Release();
    minutesDigits.Release();
    separators[0].Release();
    FreeBuffers();
}

int TimeAttackScene::Restore() {
    if (!GameScene::Restore()) return 0;
    if (!minutesDigits.Restore(kDigits)) return 0;
    return separators[0].Restore(kSeparator);
}

// Wipes the checkpoint so that the attempt begins from the stage's own start, and reloads the
// stage to undo what the last run changed.
void TimeAttackScene::StartStage() {
    checkpointPassed = 0;
    g_lives = 5;
    stage.restartX = stage.stageStartX;
    stage.restartY = stage.stageStartY;
    ClearStage();
    if (const std::string* path = CurrentStagePath()) LoadStage(*path);
    GameScene::StartStage();
    runCount = 0;
    ghostPos = 0;
}

void TimeAttackScene::StageClearStep() {
    clockStopped = 1;
    switch (subState) {
        case 0:
            if (++stepCounter <= 200) return;
            // An equal time does not replace the record. Without a record bestTime is 36000, so a
            // first clear must also take under ten minutes. bestTime is set first because
            // SaveBestTime writes it to the file.
            if (g_frameCount < bestTime) {
                bestTime = g_frameCount;
                if (!timeAttackPath.empty()) SaveBestTime();
            }
            subState = 1;
            if (g_recording) {
                if (g_config.askAfterClear || CtrlKeyHeld()) {
                    ShowPrompt();
                    subState = 8;
                } else {
                    DropRecording();
                }
            }
            return;
        case 1:
            HandOverTo(titleScene);
            return;
        case 5:
            subState = 1;
            return;
        default:
            return;  // 8: the prompt
    }
}

bool TimeAttackScene::GhostShows() const {
    return ghostOn && player.state < PLAYER_ENTER && ghostPos < ghostCount;
}

void TimeAttackScene::MoveGhost() {
    if (!GhostShows()) return;
    const int32_t cx = g_stageMap.scrollX, cy = g_stageMap.scrollY;
    if (!g_pause) {
        ShowGhostFrame(ghost, ghostPos, cx, cy);
        ghostPos += 1;
    } else if (ghostPos > 0) {
        // ghostPos already points at the next frame, so the one on show is ghostPos - 1; it is
        // placed anew to follow the scroll.
        ShowGhostFrame(ghost, ghostPos - 1, cx, cy);  // it holds still
    }
}

int TimeAttackScene::StepWorld() {
    if (!GameScene::StepWorld()) return 0;
    RecordRun(player, g_stageMap.scrollX, g_stageMap.scrollY);
    MoveGhost();
    return 1;
}

int TimeAttackScene::DrawBestTime() {
    const ClockDigits d = ClockDigitsOf(bestTime);
    minutesDigits.value = d.minutes;
    secondsDigits.value = d.seconds;
    hundredthsDigits.value = d.hundredths;
    return minutesDigits.Draw() && separators[0].Draw() && secondsDigits.Draw() &&
           separators[1].Draw() && hundredthsDigits.Draw();
}

int TimeAttackScene::DrawWorld() {
    bool drawn = false;
    if (!DrawList(&drawn)) return 0;
    if (drawn && GhostShows() && !ghost.Draw()) return 0;
    return DrawBestTime();
}
