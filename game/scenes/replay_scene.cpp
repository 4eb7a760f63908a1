/*
 * Lets the base game scene run its frame, then decides whether the playback is over and hands over
 * to the next scene.
 */
#include "game/scenes/replay_scene.h"

#include "game/play/play_record.h"
#include "game/scenes/frame_input.h"
#include "world/play_globals.h"

namespace {

constexpr uint8_t kButtons = KEY_A | KEY_B | KEY_C | KEY_D;

}  // namespace

ReplayScene& TheReplayScene() {
    static ReplayScene scene;
    return scene;
}

int ReplayScene::Enter() {
    GameScene::Enter();
    g_lives = 5;
    g_pause = g_miss = g_goal = g_checkpoint = 0;
    g_coins = g_ribbons = 0;
    g_mildaOut = 0;
    g_frameCount = 0;
    g_checkpointFrame = 0;
    return 1;
}

void ReplayScene::Leave() {
    GameScene::Leave();
    StopPlayback();
}

int ReplayScene::Frame() {
    if (!GameScene::Frame()) return 0;
    // The base frame may already have switched through StartStage; switching again would leave
    // this scene twice and enter the successor twice.
    if (g_currentScene != this) return 1;
    FrameInput in;
    if (!PollFrameInput(in)) return 0;
    if (in.pressed & kButtons) return SwitchScene(*this, next, HandOver::kStrict);
    if (g_playbackPos < g_playbackFrames) return 1;
    // A miss or a clear is played out even after the record has run out.
    if (playState == PLAY_MISS || playState == PLAY_CLEAR) return 1;
    StopPlayback();
    return SwitchScene(*this, next, HandOver::kStrict);
}

void ReplayScene::StartStage() {
    SwitchScene(*this, next, HandOver::kLenient);
}
