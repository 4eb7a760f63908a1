// A replay on a stage of the game's own objects: the object factory clones
// the templates loaded from the data set (stone blocks, a coin, the small
// torii, thorns and the big torii of the goal), and she walks through it.
#include "game/stage/object_factory.h"
#include "game/stage/object_templates.h"
#include "tests/world_player/replay_fixture.h"

using player_test::Replay;
using replay::Script;

namespace {

class RealStage : public Replay {
protected:
    void SetUp() override {
        Replay::SetUp();
        ASSERT_EQ(templates.Load(), 1);
        EXPECT_TRUE(boxes.texts().empty());
    }
    void TearDown() override {
        factory.ReleaseAll();
        templates.Release();
        Replay::TearDown();
    }
    // A record as the stage loader takes it, stored as the loader stores it.
    void Place(int32_t type, int32_t column, int32_t row) {
        formats::ObjectRecord r;
        r.type = type;
        r.kind = type;
        r.cellX = column;
        r.cellY = row;
        r.z = 150;
        r.hitSideMask = 15;
        Sprite* made = factory.Create("", r);
        ASSERT_NE(made, nullptr);
        g_stageMap.PutCell(column, row, made);
    }

    ObjectTemplates templates;
    ObjectFactory factory{templates};
};

TEST_F(RealStage, SheCollectsTakesTheCheckpointIsHurtAndReachesTheGoal) {
    world.stage.Create(40, 30);
    for (int32_t c = 0; c < 40; c += 4) Place(OBJ_STONE_BLOCK, c, 26);  // 32 x 32 each
    Place(OBJ_N_COIN, 20, 23);
    Place(OBJ_SMALL_TORII, 24, 20);
    Place(OBJ_THORN, 29, 24);
    Place(OBJ_BIG_TORII, 34, 14);
    ASSERT_EQ(EnterAndStand(), 81);
    world.Run(Script().Hold(KEY_RIGHT, 260));
    int checkpoints = 0, goals = 0, hits = 0;
    for (size_t i = 1; i < world.history().size(); ++i) {
        const replay::FrameState& f = world.history()[i];
        checkpoints += f.checkpoint;
        goals += f.goal;
        hits += f.hearts < world.history()[i - 1].hearts;
    }
    EXPECT_EQ(g_coins, 1);
    EXPECT_EQ(checkpoints, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(player().Hearts(), 2);
    EXPECT_GE(goals, 1);
    EXPECT_EQ(player().state, PLAYER_GOAL);
    EXPECT_TRUE(boxes.texts().empty());
}

// A one-way gate opens when she presses against the side it opens from, and
// lets her through; from the other side it is a wall.  She walks right into
// a gate at x 160 to 192 standing on the ground; the open sounds heard.
class GateStage : public RealStage {
protected:
    int WalkInto(int32_t gateType) {
        world.stage.Create(40, 30);
        for (int32_t c = 0; c < 40; c += 4) Place(OBJ_STONE_BLOCK, c, 26);
        Place(gateType, 20, 22);
        EXPECT_EQ(EnterAndStand(), 81);
        world.Run(Script().Hold(KEY_RIGHT, 150));
        int opened = 0;
        for (const replay::FrameState& f : world.history())
            for (const std::string& s : f.sounds) opened += s == "sound/sideonly_open.wav";
        EXPECT_TRUE(boxes.texts().empty());
        return opened;
    }
};

TEST_F(GateStage, AGateThatOpensToTheRightLetsHerThrough) {
    EXPECT_EQ(WalkInto(OBJ_SIDEONLY_RIGHT), 1);
    EXPECT_GT(player().x + 9, 192);  // her body (9 to 23 of her frame) past it
}

TEST_F(GateStage, AGateThatOpensToTheLeftStopsHerAtItsFace) {
    EXPECT_EQ(WalkInto(OBJ_SIDEONLY_LEFT), 0);
    EXPECT_EQ(player().x + 23, 160);
}

}  // namespace
