/*
 * Puts the play globals and the menu state to their starting values and sets up input, the sprite
 * list, the stage map and the appear table. It runs between the two LoadConfig calls of WinMain.
 */
#include "game/app/init_game.h"

#include <ctime>

#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/tran_table.h"
#include "game/app/game_globals.h"
#include "platform/base/random.h"
#include "world/items/item.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

int InitGame() {
    for (auto& table : g_tranTables) table.reset();

    g_pause = 0;
    g_miss = 0;
    g_goal = 0;
    g_checkpoint = 0;
    g_coins = 0;
    g_ribbons = 0;
    g_mildaOut = 0;
    g_lives = 5;
    g_frameCount = 0;
    g_checkpointFrame = 0;
    g_playbackMode = 0;
    g_recording = 0;
    g_stageNo = 0;
    g_allComplete = 1;
    g_switchState.fill(0);

    // On failure the lists and the menu state are left untouched, and WinMain ends with 0.
    if (!g_keyboard.Init()) return 0;
    g_joystick.Init();

    g_spriteList.Init();
    g_stageMap.Init();
    g_appearTable.Init(&g_stageMap);
    InstallItemCarrier();

    // The seed counts whole seconds, so two starts within the same second get the same one.
    platform::SeedRandom(static_cast<uint32_t>(std::time(nullptr)));

    g_menuSubChoice = 0;
    g_menuCursor = 0;
    g_menuState = -1;
    return 1;
}
