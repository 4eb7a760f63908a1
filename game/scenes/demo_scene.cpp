/*
 * Picks a random course stage that has a demo record, plays it through the ordinary game scene and
 * hands over to the next scene on a button or at the end. DrawDemo sets the stage list and the
 * course and stage globals for first and later demos alike. Enter loads the record before the game
 * scene is entered, while NextDemo exchanges stage and record inside the running scene.
 * StopPlayback comes before each load.
 */
#include "game/scenes/demo_scene.h"

#include <algorithm>

#include "engine/input/input_device.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sprite/sprite_place.h"
#include "engine/video/screen.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/play/play_record.h"
#include "platform/base/path.h"
#include "platform/base/random.h"
#include "world/play_globals.h"

DemoScene g_demoScene;

namespace {

constexpr std::string_view kCaption = "image\\system\\demo01.img";
constexpr uint8_t kButtons = KEY_A | KEY_B | KEY_C | KEY_D;
// Draws of NextDemo before it gives up finding a record.
constexpr int kMaxDraws = 64;

}  // namespace

std::optional<std::string> DemoScene::DrawDemo(bool* exists) {
    *exists = false;
    const int32_t progress = std::min<int32_t>(g_config.progress, formats::kProgressAllCourses);
    // With a progress of 3 the remainder plus one gives course 1, 2 or 3; below 2 it is course 1
    // without a draw.
    const int32_t course = progress < 2 ? 1 : platform::Random() % progress + 1;
    g_courseNo = course;
    // Emptied first, so that a stage set that adds nothing leaves the list empty for the test
    // below instead of holding the previous course's stages.
    stageList.clear();
    LoadStageSet("system/stageset/stageset" + std::to_string(course) + ".sts", 0);
    // A course without a stage has no demo.
    if (stageList.empty()) return std::nullopt;
    g_stageNo = platform::Random() % stageCount();
    const std::string path = platform::DirectoryOf(stageList[size_t(g_stageNo)]) + "demo.bin";
    *exists = platform::FileExists(path);
    return path;
}

int DemoScene::PlayDemo(const std::string& path) {
    StopPlayback();
    // Loading comes first, so that after a failure the game scene is still not entered and
    // LogoInstead has nothing to leave.
    if (!LoadPlayRecord(path)) return 0;
    GameScene::Enter();
    ResetPlayGlobals();
    ShowCaption();
    return 1;
}

void DemoScene::ShowCaption() {
    caption.Load(kCaption, 240, SP_COLORKEY | SP_MOVE);
    PlaceAt(caption, 140, 120);
    caption.blinking = 1;
    caption.blinkInterval = 30;
    ListOnce(caption);
}

int DemoScene::LogoInstead() {
    // The next scene becomes current only once its Enter has worked; otherwise g_currentScene
    // stays as it was and the caller gets 0.
    if (!next || !next->Enter()) return 0;
    g_currentScene = next;
    return 1;
}

int DemoScene::Enter() {
    bool exists = false;
    const std::optional<std::string> path = DrawDemo(&exists);
    if (!path || !exists) return LogoInstead();
    // A record that cannot be read: the logo as for a missing one.
    if (!PlayDemo(*path)) return LogoInstead();
    return 1;
}

int DemoScene::Frame() {
    if (!GameScene::Frame()) return 0;
    // The game scene's frame can switch scenes, for instance through StartStage; the buttons and
    // the playback are then no longer this scene's concern.
    if (g_currentScene != this) return 1;
    if (!g_keyboard.Poll()) return 0;
    if (JoystickPresent && !g_joystick.Poll()) return 0;
    const uint8_t pressed = g_keyboard.pressed | (JoystickPresent ? g_joystick.pressed : 0);
    if (pressed & kButtons) return SwitchScene(*this, next, HandOver::kStrict);
    if (g_playbackPos >= g_playbackFrames) {
        StopPlayback();
        if (!g_demoVer) return SwitchScene(*this, next, HandOver::kStrict);
        FillScreen(0);
        UpdateScreen();
        // The result can be dropped, since on failure NextDemo has already switched to the next
        // scene.
        NextDemo();
    }
    return 1;
}

void DemoScene::StartStage() {
    if (!g_demoVer) {
        SwitchScene(*this, next, HandOver::kLenient);
        return;
    }
    StopPlayback();
    NextDemo();
}

int DemoScene::NextDemo() {
    g_lives = 5;
    bool exists = false;
    std::optional<std::string> path;
    // Ends at the first draw whose record is there, so path holds a value whenever exists is true.
    // A course without stages uses up a draw like a missing record does.
    for (int draw = 0; draw < kMaxDraws && !exists; ++draw) path = DrawDemo(&exists);
    if (!exists) {
        SwitchScene(*this, next, HandOver::kLenient);
        return 0;
    }
    ClearStage();
    StopPlayback();
    if (!LoadPlayRecord(*path)) {
        SwitchScene(*this, next, HandOver::kLenient);
        return 0;
    }
    // The drawn list stays the scene's, so that a surface loss reloads the
    // stage shown.
    stageIndex = g_stageNo;
    LoadStage(stageList[size_t(stageIndex)]);
    // Named with its class on purpose: this class's own StartStage would call NextDemo again.
    GameScene::StartStage();
    // Every demo runs silent, as the first, which the title entered with the
    // music off.
    stage.StopMusic();
    ShowCaption();
    return 1;
}

void DemoScene::Leave() {
    GameScene::Leave();
    StopPlayback();
    caption.Release();
}

int DemoScene::Restore() {
    if (!GameScene::Restore()) return 0;
    return caption.Restore(kCaption);
}
