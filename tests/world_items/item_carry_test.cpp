#include "tests/world_items/support.h"
#include "world/enemies/enemy.h"

using item_test::ItemTest;
using item_test::MakeAni;

namespace {

// The enemy tests' walker: a 16 x 16 body, standing still.
void GiveWalk(Enemy& e) {
    e.walkRight = std::make_shared<AniInit>(MakeAni(HIT_ENEMY));
    e.walkLeft = std::make_shared<AniInit>(MakeAni(HIT_ENEMY));
    e.walkLeft->faceRight = 0;
}

class CarryTest : public ItemTest {
protected:
    void TearDown() override {
        g_enemyCarrierHook = nullptr;
        ItemTest::TearDown();
    }
    // A zombie-like enemy activated at (x, y), carrying a coin at (4, -10).
    Item& CarriedCoin(double x, double y) {
        InstallItemCarrier();
        GiveWalk(enemy);
        enemy.Create(0, 0, 120, SP_MOVE);
        enemy.facing = 1;
        enemy.posX = x;
        enemy.posY = y;
        g_spriteList.Add(&enemy);
        g_stageMap.AddActive(&enemy);
        enemy.SetCommand(-1);
        enemy.gravity = 0.0;
        Item& coin = items.emplace_back();
        coin.InitFrom(MakeTemplate(HIT_N_COIN));
        enemy.Carry(&coin, 4, -10);
        return coin;
    }
    // The player's body as a listed probe over (x, y, x + w, y + h).
    void PlaceProbe(int32_t x, int32_t y, int32_t w, int32_t h) {
        probeAni = MakeAni(HIT_BODY);
        probeAni.all_hitRect[0] = {0, 0, w, h};
        probe.Create(0, 0, 200, SP_HITRECT);
        probe.SetAni(&probeAni);
        probe.posX = x;
        probe.posY = y;
        probe.x = x;
        probe.y = y;
        g_spriteList.Add(&probe);
    }
    // The pickups the probe meets this frame.
    std::vector<Sprite*> Touched() {
        std::vector<Sprite*> found;
        g_spriteList.ClearHitMarks();
        int32_t own = 0, other = 0;
        uint32_t side = 0;
        while (Sprite* s = g_spriteList.HitCheck(&probe, &own, &other, &side, 0)) {
            const uint32_t* attrs = s->FrameHitAttrs();
            if (attrs && hit::IsCollectible(int32_t(attrs[other]))) found.push_back(s);
        }
        return found;
    }

    Enemy enemy;
    Sprite probe;
    AniInit probeAni;
};

TEST_F(CarryTest, CarryMakesTheItemAnActorOfItsEnemy) {
    // Nothing installs the hook behind start-up's back.
    EXPECT_EQ(g_enemyCarrierHook, nullptr);
    InstallItemCarrier();
    EXPECT_EQ(g_enemyCarrierHook, &SetItemCarrier);
    Item& coin = CarriedCoin(100, 100);
    EXPECT_EQ(coin.carrier, &enemy);
    EXPECT_EQ(coin.gridFlag, 1);
    EXPECT_EQ(enemy.carried, &coin);
    // Any other object is carried without being touched.
    Sprite plain;
    enemy.Carry(&plain, 0, 0);
    EXPECT_EQ(plain.gridFlag, 0);
    EXPECT_EQ(enemy.carried, &plain);
}

TEST_F(CarryTest, ACarriedCoinIsOnlyCollectedAfterItsEnemyIsDefeated) {
    Item& coin = CarriedCoin(100, 100);
    PlaceProbe(90, 80, 40, 40);  // over the enemy and the coin
    enemy.Move();
    EXPECT_EQ(coin.posX, 104.0);
    EXPECT_EQ(coin.posY, 90.0);
    EXPECT_EQ(Listed(&coin), 0);
    EXPECT_TRUE(Touched().empty());

    enemy.posX = 110;  // hit a little further on
    enemy.Move();
    enemy.SetCommand(-2);
    EXPECT_EQ(Listed(&coin), 1);
    EXPECT_EQ(Active(&coin), 1);
    EXPECT_EQ(coin.posX, 114.0);  // where the enemy was hit
    EXPECT_EQ(coin.posY, 90.0);
    // The enemy falls away; the coin floats.
    for (int i = 0; i < 30; ++i) {
        enemy.Move();
        coin.Move();
    }
    EXPECT_GT(enemy.posY, 100.0);
    EXPECT_EQ(coin.posX, 114.0);
    EXPECT_EQ(coin.posY, 90.0);
    const std::vector<Sprite*> touched = Touched();
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], &coin);

    coin.SetCommand(-2);
    EXPECT_EQ(coin.dead, 1);
    EXPECT_EQ(coin.carrier, nullptr);
    EXPECT_EQ(enemy.carried, nullptr);
    EXPECT_EQ(Listed(&coin.pickupEffect), 1);
    EXPECT_EQ(coin.pickupEffect.posX, 107.0);
}

TEST_F(CarryTest, DetachWithoutACarrierDoesNothing) {
    Item& coin = items.emplace_back();
    coin.InitFrom(MakeTemplate(HIT_RIBBON));
    coin.DetachFromCarrier();
    EXPECT_EQ(coin.carrier, nullptr);
    coin.SetCarrier(&enemy);
    enemy.carried = &coin;
    coin.DetachFromCarrier();
    EXPECT_EQ(enemy.carried, nullptr);
    EXPECT_EQ(coin.carrier, nullptr);
}

}  // namespace
