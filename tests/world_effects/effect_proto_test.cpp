/*
 * Checks the effect prototypes and the shared sounds, which load from data files in a fixed order
 * and stop at the first one missing. StartEffect turns a sprite into a clone of a prototype: it
 * shares the surface, takes over the speed and command, and goes into the display list once. Moves
 * then run the clone's animation, and command -2 makes it die at the end. Prototypes, sounds and
 * the list are globals, so the fixture releases what was loaded after each test.
 */
#include <filesystem>

#include "engine/sound/sound_device.h"
#include "platform/audio/audio_output.h"
#include "tests/world_effects/support.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"

namespace effects_test {
namespace {

class EffectTest : public OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        platform::UseNullAudio(true);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
    }
    // This runs after tests that loaded nothing and after tests that have already released their
    // effects or sounds, so the release functions must bear being called with nothing left to
    // free. The sounds go before the device.
    void TearDown() override {
        ReleaseEffects();
        ReleaseSharedSounds();
        ReleaseDirectSound();
        OnScreen::TearDown();
    }
    // Moves until dead (at most `limit` moves); the number of moves.
    static int MovesUntilDead(Sprite& s, int limit) {
        for (int n = 1; n <= limit; ++n) {
            s.Move();
            if (s.dead) return n;
        }
        // -1 means that the sprite outlived the limit, which is what the star's test expects.
        return -1;
    }
};

TEST_F(EffectTest, PrototypesLoadWithTheirOrderFlagsAndCommand) {
    ASSERT_EQ(LoadEffects(), 1);
    EXPECT_TRUE(boxes.messages().empty());
    struct Row {
        const EffectProto* proto;
        int32_t z;
        int32_t command;
    };
    // The star is the one row with command 0, so the end of its animation doesn't remove it.
    const Row rows[] = {{&g_kiraEffect, 200, -2},         {&g_getNCoinEffect, 160, -2},
                        {&g_getSCoinEffect, 160, -2},     {&g_starEffect, 160, 0},
                        {&g_brakeSmokeEffect, 150, -2},   {&g_mildaSmokeLREffect, 150, -2},
                        {&g_mildaSmokeUDEffect, 150, -2}, {&g_oneUpEffect, 120, -2},
                        {&g_ribbonEffect, 120, -2},       {&g_hitEffect, 120, -2}};
    for (const Row& r : rows) {
        EXPECT_TRUE(r.proto->sprite.surface);
        EXPECT_EQ(r.proto->sprite.z_order, r.z);
        EXPECT_EQ(r.proto->sprite.flags, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
        EXPECT_EQ(r.proto->sprite.command, r.command);
        // The sprite points at the animation inside its own prototype, so an EffectProto must stay
        // where it is while its sprite or a clone uses that pointer.
        EXPECT_EQ(r.proto->sprite.ani, &r.proto->ani);
    }
    EXPECT_EQ(g_oneUpEffect.sprite.vy, -1.0);
    EXPECT_EQ(g_kiraEffect.sprite.vy, 0.0);
    // The sideways smoke: right current, the left one beside it.
    EXPECT_EQ(g_mildaSmokeLREffect.ani.faceRight, 1);
    EXPECT_EQ(g_mildaSmokeLREffect.ani2.faceRight, 0);
    EXPECT_EQ(g_mildaSmokeLREffect.ani2.frameCount, g_mildaSmokeLREffect.ani.frameCount);
    EXPECT_EQ(RestoreEffects(), 1);
}

// The game scene's order: Kira, GetSCoin, GetNCoin, Star, BrakeSmoke,
// MildaSmokeLR, MildaSmokeUD, OneUp, Ribbon, Hit.  With the picture of one
// missing, exactly those before it are loaded.
TEST_F(EffectTest, LoadingStopsAtTheFirstMissingFile) {
    struct Row {
        const EffectProto* proto;
        const char* image;
    };
    const Row order[] = {
        {&g_kiraEffect, "image/effect/kira01.img"},
        {&g_getSCoinEffect, "image/effect/get_s_coin01.img"},
        {&g_getNCoinEffect, "image/effect/get_n_coin01.img"},
        {&g_starEffect, "image/effect/star01.img"},
        {&g_brakeSmokeEffect, "image/effect/brake_smoke01.img"},
        {&g_mildaSmokeLREffect, "image/effect/milda_smoke_lr01.img"},
        {&g_mildaSmokeUDEffect, "image/effect/milda_smoke_ud01.img"},
        {&g_oneUpEffect, "image/effect/1up.img"},
        {&g_ribbonEffect, "image/effect/ribon.img"},
        {&g_hitEffect, "image/effect/hit01.img"},
    };
    for (size_t missing = 0; missing < std::size(order); ++missing) {
        SCOPED_TRACE(order[missing].image);
        // The picture is renamed, not deleted, so that it can be put back and the next pass misses
        // one file only.
        const std::filesystem::path kept = std::string(order[missing].image) + ".kept";
        std::filesystem::rename(order[missing].image, kept);
        // Emptied for each pass, so that the count of one message belongs to this load and shows
        // that nothing was tried after the failure.
        boxes.clear();
        EXPECT_EQ(LoadEffects(), 0);
        EXPECT_EQ(boxes.messages().size(), 1u);
        for (size_t k = 0; k < std::size(order); ++k) {
            // With the star missing (index 3), Kira and the two coins have surfaces, while the
            // star and the six after it have none.
            EXPECT_EQ(bool(order[k].proto->sprite.surface), k < missing) << k;
            if (k >= missing) {
                EXPECT_EQ(order[k].proto->sprite.ani, nullptr) << k;
            }
        }
        // Surfaces left from this pass would look like loaded ones in the next, where fewer or
        // more prototypes are expected.
        ReleaseEffects();
        std::filesystem::rename(kept, order[missing].image);
    }
    // A clone of an unloaded prototype shows nothing and does not fail.
    std::filesystem::remove("image/effect/star01.img");
    EXPECT_EQ(LoadEffects(), 0);
    Sprite star;
    StartEffect(star, g_starEffect, 10, 10);
    star.Move();
    EXPECT_EQ(star.Draw(), 1);
}

TEST_F(EffectTest, ClonesVanishWhenTheirAnimationEndsExceptTheStar) {
    ASSERT_EQ(LoadEffects(), 1);
    for (const EffectProto* p :
         {&g_kiraEffect, &g_getNCoinEffect, &g_getSCoinEffect, &g_brakeSmokeEffect,
          &g_mildaSmokeLREffect, &g_mildaSmokeUDEffect, &g_ribbonEffect, &g_hitEffect}) {
        Sprite copy;
        StartEffect(copy, *p, 100, 80);
        EXPECT_TRUE(copy.inList);
        EXPECT_EQ(copy.surface, p->sprite.surface);  // shared, not copied
        // Each frame is shown for its duration; the last one ends the clone.
        int moves = 0;
        // The lifetime is the sum of the frame durations: an animation of 4 frames of 8 ticks, for
        // example, would take 32 moves.
        for (int f = 0; f < p->ani.frameCount; ++f) moves += int(p->ani.DurationOf(f));
        EXPECT_EQ(MovesUntilDead(copy, 1000), moves);
        // The list holds a pointer to the local copy, so it is emptied before the copy goes out of
        // scope.
        g_spriteList.Init();
    }
    Sprite star;
    StartEffect(star, g_starEffect, 100, 80);
    EXPECT_EQ(MovesUntilDead(star, 500), -1);
}

TEST_F(EffectTest, OneUpRisesOnePixelAFrameUntilItEnds) {
    ASSERT_EQ(LoadEffects(), 1);
    Sprite oneUp;
    StartEffect(oneUp, g_oneUpEffect, 40, 120);
    EXPECT_EQ(oneUp.vy, -1.0);
    int moves = 0;
    // The limit stops the loop if the clone never dies. Counting from 120, the last of the 32
    // moves leaves posY at 88.
    while (!oneUp.dead && moves < 1000) {
        oneUp.Move();
        ++moves;
        EXPECT_EQ(oneUp.posY, 120.0 - moves);
    }
    EXPECT_EQ(moves, 32);  // 4 frames of 8 ticks
}

TEST_F(EffectTest, AClonesReleaseLeavesThePrototypeAndReuseDoesNotListTwice) {
    ASSERT_EQ(LoadEffects(), 1);
    Sprite copy;
    StartEffect(copy, g_brakeSmokeEffect, 10, 10);
    copy.Move();
    StartEffect(copy, g_brakeSmokeEffect, 20, 10);  // again while still listed
    // The second start moves the clone and rewinds its animation but finds it already listed; a
    // second entry would have it handled twice a frame.
    EXPECT_EQ(g_spriteList.count, 1);
    EXPECT_EQ(copy.frameIndex, 0);
    EXPECT_EQ(copy.x, 20);
    // Release gives up only the clone's share of the surface; the prototype keeps its picture and
    // its frames for later clones.
    copy.Release();
    EXPECT_TRUE(g_brakeSmokeEffect.sprite.surface);
    EXPECT_EQ(g_brakeSmokeEffect.ani.frameCount, 4);
}

TEST_F(EffectTest, SharedSoundsLoadOnceAndPlayAsDuplicates) {
    ASSERT_EQ(LoadSharedSounds(), 1);
    EXPECT_TRUE(boxes.messages().empty());
    for (const StaticSound* s :
         {&g_hitPokaSound, &g_sCoinSound, &g_nCoinSound, &g_ribbonSound, &g_lifeUpSound,
          &g_blockBreakSound, &g_ghostLiveSound, &g_hitBlockSound, &g_hardSoilBreakSound,
          &g_shotBeeSound, &g_switchOnSound, &g_sideOnlyOpenSound})
        EXPECT_TRUE(s->loaded());
    StaticSound mine;
    // A duplicate plays independently of its source and, as the last check shows, stays loaded
    // after the shared sounds are released.
    ASSERT_EQ(mine.Duplicate(g_nCoinSound), 1);
    EXPECT_EQ(mine.dataSize, g_nCoinSound.dataSize);
    EXPECT_EQ(mine.Play(0), 1);
    EXPECT_TRUE(mine.playing());
    EXPECT_FALSE(g_nCoinSound.playing());  // a voice of its own
    EXPECT_EQ(g_lifeUpSound.Play(0), 1);
    EXPECT_TRUE(g_lifeUpSound.playing());
    ReleaseSharedSounds();
    EXPECT_FALSE(g_nCoinSound.loaded());
    EXPECT_EQ(g_nCoinSound.Play(0), 1);  // harmless once released
    EXPECT_TRUE(mine.loaded());
}

TEST_F(EffectTest, SoundLoadingStopsAtTheFirstMissingFile) {
    // The ribbon sound comes before this one in the loading order and the block break after it, so
    // the first stays loaded and the second is never reached.
    std::filesystem::remove("sound/life_up01.wav");
    EXPECT_EQ(LoadSharedSounds(), 0);
    EXPECT_EQ(boxes.messages().size(), 1u);
    EXPECT_TRUE(g_ribbonSound.loaded());
    EXPECT_FALSE(g_lifeUpSound.loaded());
    EXPECT_FALSE(g_blockBreakSound.loaded());
}

}  // namespace
}  // namespace effects_test
