/*
 * Supplies the default scene operations and the hand-over between scenes. Leave clears the sprite
 * list, stage map and appear table that all scenes share, so a hand-over has to finish Leave
 * before the successor's Enter fills them.
 */
#include "game/scenes/scene.h"

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "game/app/window_proc.h"
#include "platform/base/clock.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

Scene* g_currentScene = nullptr;

int Scene::Enter() {
    if (g_screenSettings.windowed) return 1;
    return FillScreen(0);
}

void Scene::Leave() {
    ClearScreen();
    g_spriteList.Clear();
    g_stageMap.Clear();
    g_appearTable.Clear();
    g_player = nullptr;
}

int Scene::Frame() {
    if (SurfaceLost) {
        if (!Restore()) return 0;
        SurfaceLost = 0;
    }
    g_spriteList.MoveAll();
    if (!g_spriteList.DrawAll()) return 0;
    CountFrames();
    UpdateScreen();
    return 1;
}

int Scene::Restore() {
    platform::SurfaceResult result = platform::SurfaceResult::kOk;
    if (PrimarySurface) result = PrimarySurface->Restore();
    if (result == platform::SurfaceResult::kOk && BackBuffer) result = BackBuffer->Restore();
    if (result != platform::SurfaceResult::kOk) {
        ErrorBox(platform::ResultCode(result), "プライマリのリストアに失敗");
        return 0;
    }
    return 1;
}

void Scene::CountFrames() {
    frameTime = platform::TickCount();
    // The unsigned difference stays right when the tick count wraps: from 4294967000 to 704 it
    // gives 1000, and a new second starts.
    if (frameTime - secondStart > 999) {
        FramesPerSecond = FrameCount;
        FrameCount = 0;
        secondStart = frameTime;
    }
}

void ResetPlayGlobals() {
    g_pause = g_miss = g_goal = g_checkpoint = g_mildaOut = 0;
    g_coins = 0;
    g_ribbons = 0;
    g_frameCount = 0;
    g_checkpointFrame = 0;
    g_lives = 5;
}

int SwitchScene(Scene& from, Scene* to, HandOver form) {
    from.Leave();
    if (!to) {
        g_currentScene = nullptr;
        PostQuitMessage(0);
        return 1;
    }
    // On a strict failure g_currentScene still points to the scene that has already left, so the
    // caller must pass the 0 on and run no further frame.
    if (!to->Enter() && form == HandOver::kStrict) return 0;
    g_currentScene = to;
    return 1;
}

void SwitchSceneWithoutMusic(Scene& from, Scene* to) {
    from.Leave();
    // Set before Enter, so a switch made inside Enter would stand; SwitchScene would overwrite it.
    g_currentScene = to;
    if (!to) {
        PostQuitMessage(0);
        return;
    }
    const uint8_t music = g_config.bgmOn;
    g_config.bgmOn = 0;
    to->Enter();
    g_config.bgmOn = music;
}
