/*
 * Checks that the world's globals are put back on two paths: when a scene is left and when the
 * game starts. FillWorld first gives the stage map, appear queue, player pointer and sprite list
 * values that differ from the expected ones, all built around one sprite. Each test then takes one
 * path and reads those globals back. Leaving keeps the map's size, while start-up sets a new one.
 */
#include <gtest/gtest.h>

#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sprite/sprite_list.h"
#include "game/app/init_game.h"
#include "game/scenes/scene.h"
#include "platform/input/scripted_input.h"
#include "tests/game/game_fixture.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace game_test {
namespace {

class WorldResetTest : public FolderTest {
protected:
    // A stage in play: a cell, an active object, a pending move, a queue entry
    // and a player.
    void FillWorld() {
        object_.Create(0, 0, 100, 0);
        ASSERT_EQ(g_stageMap.SetSize(100, 50), 1);
        g_stageMap.PutCell(3, 4, &object_);
        g_stageMap.AddActive(&object_);
        g_stageMap.g_scrollRequest = 1.0;
        g_stageMap.scrollModX = 5;
        g_stageMap.cameraOn = 0;
        // No map is given here, so the start-up test's check of map shows InitGame's own binding.
        g_appearTable.Init(nullptr);
        g_appearTable.Add(&object_, 2, 10, 1, 0, 0);
        g_appearTable.current = 2;
        // object_ is a Sprite, so the cast only supplies a non-null pointer to be cleared.
        g_player = static_cast<Player*>(static_cast<void*>(&object_));
        g_spriteList.Add(&object_);
    }

    Sprite object_;
};

TEST_F(WorldResetTest, LeavingASceneEmptiesTheWorld) {
    FillWorld();
    Scene scene;
    scene.Leave();
    EXPECT_EQ(object_.inList, 0);
    EXPECT_EQ(g_stageMap.GetCell(3, 4), nullptr);
    EXPECT_EQ(g_stageMap.activeCount, 0);
    EXPECT_EQ(g_stageMap.g_scrollRequest, 0.0);
    EXPECT_EQ(g_stageMap.cameraOn, 1);
    EXPECT_EQ(g_stageMap.widthCells, 100);  // the size stays until the next stage
    EXPECT_EQ(g_appearTable.objects[2], nullptr);
    EXPECT_EQ(g_appearTable.current, 0);
    EXPECT_EQ(g_player, nullptr);
}

TEST_F(WorldResetTest, StartUpSetsUpTheGridAndBindsTheQueueToIt) {
    FillWorld();
    platform::ScriptedInput input;
    ASSERT_EQ(InitGame(), 1);
    // FillWorld sized the map 100 by 50, so 1600 and 90 cannot be left over from it.
    EXPECT_EQ(g_stageMap.widthCells, 1600);
    EXPECT_EQ(g_stageMap.heightCells, 90);
    EXPECT_EQ(g_stageMap.GetCell(3, 4), nullptr);
    EXPECT_EQ(g_stageMap.activeCount, 0);
    EXPECT_EQ(g_stageMap.scrollModX, 0);
    EXPECT_EQ(g_stageMap.cameraOn, 1);
    EXPECT_EQ(g_appearTable.map, &g_stageMap);
    EXPECT_EQ(g_appearTable.current, 0);
    EXPECT_EQ(g_appearTable.objects[2], nullptr);
    EXPECT_EQ(g_spriteList.count, 0);
    // The scripted input is destroyed when this scope ends, so both devices are released first.
    g_keyboard.Release();
    g_joystick.Release();
}

}  // namespace
}  // namespace game_test
