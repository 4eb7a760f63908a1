#include <cstring>

#include "support.h"

using enemy_test::EnemyTest;
using enemy_test::GiveWalk;

namespace {

// The vtable index of a virtual member function (Itanium C++ ABI: the
// pointer holds 1 + the byte offset into the table).
template <class F>
ptrdiff_t Slot(F f) {
    struct {
        uintptr_t ptr;
        ptrdiff_t adj;
    } raw;
    static_assert(sizeof(f) == sizeof(raw));
    std::memcpy(&raw, &f, sizeof raw);
    EXPECT_EQ(raw.ptr & 1, 1u) << "not virtual";
    return ptrdiff_t((raw.ptr - 1) / sizeof(void*));
}

// An object an enemy carries: counts its moves and draws.
struct Coin : Sprite {
    int moves = 0, draws = 0;
    void Move() override { ++moves; }
    int Draw() override {
        ++draws;
        return 1;
    }
};

}  // namespace

TEST(EnemyLayout, FieldsFollowTheSpritesInOrder) {
    Enemy e;
    const auto at = [&](const void* p) { return reinterpret_cast<const char*>(p); };
    EXPECT_GT(at(&e.hitEffect), at(&e.spareD2));
    EXPECT_LT(at(&e.hitEffect), at(&e.hitSound));
    EXPECT_LT(at(&e.hitSound), at(&e.walkRight));
    EXPECT_LT(at(&e.walkRight), at(&e.walkLeft));
    EXPECT_LT(at(&e.walkLeft), at(&e.facing));
    EXPECT_LT(at(&e.facing), at(&e.gravity));
    EXPECT_LT(at(&e.gravity), at(&e.carried));
    EXPECT_LT(at(&e.carried), at(&e.carryOffsetX));
    EXPECT_LT(at(&e.carryOffsetX), at(&e.carryOffsetY));
    EXPECT_EQ(e.facing, 0);
    EXPECT_EQ(e.gravity, 5.0 / 12.0);
    EXPECT_EQ(e.gravity, 0.41666666666666669);
    EXPECT_EQ(e.carried, nullptr);
}

TEST(EnemyLayout, OperationsFollowTheSpritesInSlotOrder) {
    const ptrdiff_t first = Slot(&Enemy::InitFrom);
    EXPECT_GT(first, Slot(&Sprite::OnCommand3));
    const ptrdiff_t slots[] = {
        Slot(&Enemy::InitFrom),   Slot(&Enemy::HitObjects),  Slot(&Enemy::InitEffect),
        Slot(&Enemy::LoadSound),  Slot(&Enemy::StartFall),   Slot(&Enemy::Defeat),
        Slot(&Enemy::OnWallLeft), Slot(&Enemy::OnWallRight), Slot(&Enemy::OnFloor),
        Slot(&Enemy::OnCeiling),  Slot(&Enemy::OnBlock),     Slot(&Enemy::TurnAround)};
    for (size_t i = 0; i < std::size(slots); ++i) EXPECT_EQ(slots[i], first + ptrdiff_t(i)) << i;
    // The sprite's operations keep their slots.
    EXPECT_EQ(Slot(&Enemy::SetCommand), Slot(&Sprite::SetCommand));
    EXPECT_EQ(Slot(&Enemy::DieAtAniEnd), Slot(&Sprite::DieAtAniEnd));
}

TEST_F(EnemyTest, LoadTemplateReadiesAnActorWithoutItsSound) {
    g_hitPokaSound.Release();
    Enemy t;
    t.facing = 1;
    t.gravity = 0.0;
    t.carryOffsetX = 3;
    ASSERT_EQ(t.LoadTemplate("", 120, SP_COLORKEY | SP_MOVE), 1);
    EXPECT_EQ(t.z_order, 120);
    EXPECT_EQ(t.facing, 0);
    EXPECT_EQ(t.gravity, 5.0 / 12.0);
    EXPECT_EQ(t.carryOffsetX, 0);
    EXPECT_EQ(t.gridFlag, 1);
    EXPECT_EQ(t.command, -1);
    // Activation as a template: falling, animated, touching, facing left.
    EXPECT_EQ(t.ani, t.walkLeft.get());
    EXPECT_EQ(t.flags, uint32_t(SP_COLORKEY | SP_MOVE | SP_ANIMATE | SP_HITRECT));
    EXPECT_EQ(t.maxY, Enemy::kNoFloor);
    EXPECT_EQ(t.minY, Enemy::kNoCeiling);
    // No shared hit sound is loaded (its loader said so): the template goes
    // without one, and every clone too, without a message each.
    EXPECT_FALSE(t.hitSound.loaded());
    EXPECT_TRUE(messages.texts().empty());
    Enemy c;
    EXPECT_EQ(c.InitFrom(t), 0);
    EXPECT_FALSE(c.hitSound.loaded());
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(EnemyTest, LoadTemplateFailsWithTheImage) {
    Enemy t;
    EXPECT_EQ(t.LoadTemplate("image\\none\\missing.img", 120, 23), 0);
    EXPECT_NE(t.command, -1);
}

TEST_F(EnemyTest, InitFromCopiesTheTemplateAndSharesItsTables) {
    Enemy t;
    ASSERT_EQ(t.LoadTemplate("", 120, 23), 1);
    GiveWalk(t, true);
    t.SetAni(t.walkRight.get());
    t.gravity = 0.2;
    t.facing = 1;
    Sprite coin;
    t.Carry(&coin, 4, -6);

    Enemy c;
    EXPECT_EQ(c.InitFrom(t), 1);  // with its own duplicate of the hit sound
    EXPECT_EQ(c.hitSound.name, played_test::kHit);
    EXPECT_EQ(c.gravity, 0.2);
    EXPECT_EQ(c.facing, 1);
    EXPECT_EQ(c.carried, &coin);
    EXPECT_EQ(c.carryOffsetX, 4);
    EXPECT_EQ(c.carryOffsetY, -6);
    EXPECT_EQ(c.z_order, 120);
    EXPECT_EQ(c.gridFlag, 1);
    EXPECT_EQ(c.ownsSurface, 0);
    // The clone walks on the template's own tables.
    EXPECT_EQ(c.walkRight, t.walkRight);
    EXPECT_EQ(c.walkLeft, t.walkLeft);
    EXPECT_EQ(c.ani, t.walkRight.get());
    EXPECT_EQ(c.FrameHitRects(), t.walkRight->all_hitRect.data());
    EXPECT_EQ(c.hitCount, 2u);

    // Whoever releases first, the others keep reading tables that are still
    // there; the last holder frees them.
    const std::weak_ptr<AniInit> table = t.walkRight;
    t.Release();
    EXPECT_EQ(t.walkRight, nullptr);
    EXPECT_EQ(t.ani, nullptr);
    ASSERT_FALSE(table.expired());
    EXPECT_EQ(c.walkRight->frameCount, 1);
    EXPECT_EQ(c.FrameHitRects(), c.walkRight->all_hitRect.data());
    c.Release();
    EXPECT_TRUE(table.expired());
}

TEST_F(EnemyTest, CarryTellsTheCarriedObject) {
    static Sprite* told = nullptr;
    static Enemy* carrier = nullptr;
    g_enemyCarrierHook = [](Sprite& object, Enemy* e) {
        told = &object;
        carrier = e;
    };
    Enemy e;
    Sprite coin;
    e.Carry(&coin, 2, 3);
    g_enemyCarrierHook = nullptr;
    EXPECT_EQ(told, &coin);
    EXPECT_EQ(carrier, &e);
    e.Action10();
    EXPECT_EQ(e.carried, nullptr);
}

TEST_F(EnemyTest, ActivationStartsTheFallAndTheNextFrameGivesCommandOne) {
    struct Facing {
        uint8_t facing;
        bool right;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const Facing& f : cases) {
        Enemy e;
        GiveWalk(e, false);
        e.Create(0, 0, 100, SP_MOVE);
        e.facing = f.facing;
        e.vx = 3.0;
        e.vy = -2.0;
        e.gravity = 0.0;
        g_spriteList.Add(&e);
        e.SetCommand(-1);
        EXPECT_EQ(e.ani, f.right ? e.walkRight.get() : e.walkLeft.get()) << int(f.facing);
        EXPECT_EQ(e.vx, 0.0);
        EXPECT_EQ(e.vy, 0.0);
        EXPECT_EQ(e.gravity, 5.0 / 12.0);
        EXPECT_EQ(e.flags, uint32_t(SP_MOVE | SP_ANIMATE | SP_HITRECT));
        EXPECT_EQ(e.command, -1);
        e.Move();
        EXPECT_EQ(e.command, 1);
        g_spriteList.Remove(&e);
    }
}

TEST_F(EnemyTest, TurnAroundGoesByTheCurrentAnimationNotTheFacing) {
    Enemy e;
    GiveWalk(e, false);
    Activate(e, 100, 84, 1);
    e.vx = 0.5;
    e.TurnAround();
    EXPECT_EQ(e.ani, e.walkLeft.get());
    EXPECT_EQ(e.vx, -0.5);
    EXPECT_EQ(e.facing, 1);
    e.TurnAround();
    EXPECT_EQ(e.ani, e.walkRight.get());
    EXPECT_EQ(e.vx, 0.5);
}

TEST_F(EnemyTest, ACarriedObjectMovesAndIsDrawnWithTheEnemy) {
    Enemy e;
    GiveWalk(e, false);
    Coin coin;
    e.Carry(&coin, 4, -10);
    Activate(e, 100.5, 50.25);
    e.Move();  // falling: 100.5, 50.25, no floor
    EXPECT_EQ(coin.moves, 1);
    EXPECT_EQ(coin.posX, 104.5);
    EXPECT_EQ(coin.posY, 40.25);
    EXPECT_EQ(coin.x, 104);
    EXPECT_EQ(coin.y, 40);
    EXPECT_EQ(e.Draw(), 1);
    EXPECT_EQ(coin.draws, 1);
    // Once it is in the display list it is its own.
    g_spriteList.Add(&coin);
    e.Move();
    EXPECT_EQ(e.Draw(), 1);
    EXPECT_EQ(coin.moves, 1);
    EXPECT_EQ(coin.draws, 1);
    // A carried object that fails to draw fails the enemy's draw.
    struct Broken : Coin {
        int Draw() override { return 0; }
    } broken;
    e.Carry(&broken, 0, 0);
    EXPECT_EQ(e.Draw(), 0);
}

// Defeat: the flash at (x - 20, y - 20), a jump of -6 with 0.6 a frame and
// no gravity; the fall speed is held at 10.  From y 84:
// y(n) = 84 - 6n + 0.3 n (n - 1) up to n = 27 (132.6), then +10 a frame:
// 232.6 after 37 frames, 242.6 (dead) after 38.
TEST_F(EnemyTest, DefeatJumpsFallsOutAndLeavesTheCarriedObject) {
    Enemy e;
    GiveWalk(e, true);
    Coin coin;
    e.Carry(&coin, 2, -8);
    ASSERT_EQ(e.LoadSound(), 1);
    AddBlock(0, 100, {0, 0, 200, 16}, HIT_SOLID);
    Activate(e, 100, 84);
    e.Move();
    ASSERT_EQ(e.posY, 84.0);
    ASSERT_EQ(coin.posY, 76.0);

    e.vx = 1.0;
    EXPECT_TRUE(TakePlayedSounds().empty());
    e.SetCommand(-2);
    EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kHit}));
    EXPECT_EQ(e.command, -2);
    EXPECT_EQ(e.hitEffect.posX, 80.0);
    EXPECT_EQ(e.hitEffect.posY, 64.0);
    EXPECT_EQ(e.hitEffect.x, 80);
    EXPECT_EQ(e.hitEffect.y, 64);
    EXPECT_EQ(Listed(&e.hitEffect), 1);
    EXPECT_EQ(Active(&e.hitEffect), 1);
    EXPECT_EQ(e.flags & (SP_ANIMATE | SP_HITRECT), 0u);
    EXPECT_EQ(e.vy, -6.0);
    EXPECT_EQ(e.gravity, 0.0);
    EXPECT_EQ(Listed(&coin), 1);
    EXPECT_EQ(Active(&coin), 1);
    EXPECT_EQ(coin.posX, 102.0);
    EXPECT_EQ(coin.posY, 76.0);

    const int drawsBefore = coin.draws;
    for (int n = 1; n <= 37; ++n) {
        e.Move();
        ASSERT_EQ(e.dead, 0) << n;
        EXPECT_EQ(e.vx, 0.0);
        if (n == 1) {
            EXPECT_DOUBLE_EQ(e.posY, 78.0);
        }
        if (n == 27) {
            EXPECT_NEAR(e.posY, 132.6, 1e-9);
        }
        if (n == 27) {
            EXPECT_EQ(e.vy, 10.0);
        }
    }
    EXPECT_NEAR(e.posY, 232.6, 1e-9);
    // It moved on by its last speed for one frame only.
    EXPECT_EQ(e.posX, 101.0);
    e.Move();
    EXPECT_EQ(e.dead, 1);
    EXPECT_NEAR(e.posY, 242.6, 1e-9);
    // The coin stays where the enemy was hit and is no longer the enemy's to
    // move or draw.
    e.Draw();
    EXPECT_EQ(coin.draws, drawsBefore);
    EXPECT_EQ(coin.posY, 76.0);
}

TEST_F(EnemyTest, ASecondDefeatRestartsTheFlashListedOnce) {
    Enemy& e = AddWalker(100, 84, false);
    e.SetCommand(-2);
    e.SetCommand(-1);  // a restart activates it again
    e.SetCommand(-2);
    EXPECT_EQ(Listed(&e.hitEffect), 1);
    EXPECT_EQ(Active(&e.hitEffect), 1);
    EXPECT_EQ(e.hitEffect.frameIndex, 0);
    EXPECT_TRUE(messages.texts().empty());
}
