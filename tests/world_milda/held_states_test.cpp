// Single frames of her states with the milda in hand: the downward throw's
// recoil and voice, the put to her left, the float's once-a-jump rule; and
// state and mode bytes that are no state or mode.
#include "engine/sound/sound_log.h"
#include "tests/world_milda/milda_fixture.h"
#include "world/stage/floor_limits.h"

using milda_test::MildaReplay;

namespace {

class HeldStates : public MildaReplay {
protected:
    void SetUp() override {
        MildaReplay::SetUp();
        FlatStage();
        StandWithMilda();
    }
    // She is in `state` with `pair` (facing right) on `image`, in the air.
    void InTheAir(uint8_t state, int32_t image, int32_t pair) {
        Player& p = player();
        p.SetLook(image, pair, true);
        p.SetState(state);
        p.maxY = kNoFloor;
        p.airborne = 1;
        TakePlayedSounds();
    }
};

TEST_F(HeldStates, TheDownwardThrowPushesHerUpByAtLeastTenToAtMostTwelve) {
    struct Case {
        double speedX, speedY;
        double after;
        const char* voice;
    };
    const Case cases[] = {
        {0.0, 0.0, -10.0, "voice/miko/attack_normal.wav"},
        {3.5, -1.0, -11.5, "voice/miko/s_jump.wav"},         // fast and rising: 3 x 3.5
        {4.0, 2.0, -10.0, "voice/miko/attack_normal.wav"},   // 12 from a fall of 2
        {0.0, -5.0, -12.0, "voice/miko/attack_normal.wav"},  // no faster than -12
        {-3.5, 0.0, -10.5, "voice/miko/s_jump.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speedX << ", " << c.speedY);
        Player& p = player();
        p.milda.SetSurfaceAni(nullptr, &p.milda.Ani(MILDA_ANI_NOTLIVE));
        p.milda.SetMode(MILDA_HELD);
        InTheAir(PLAYER_HSKYTHROW_D, PIMG_HSKYTHROW_D_R, PANI_HSKYTHROW_D);
        p.SetFrame(2);
        p.speedX = c.speedX;
        p.speedY = c.speedY;
        p.KeyInput(0, 0, 0);
        EXPECT_EQ(p.speedY, c.after);
        EXPECT_TRUE(PlayedNow(c.voice));
        EXPECT_EQ(p.milda.mode, MILDA_ATTACK);
        EXPECT_EQ(p.milda.vy, 10.0);
    }
}

TEST_F(HeldStates, AThrowFrameWithTheMildaGoneThrowsNothing) {
    Player& p = player();
    InTheAir(PLAYER_HSKYTHROW_D, PIMG_HSKYTHROW_D_R, PANI_HSKYTHROW_D);
    p.milda.SetMode(MILDA_APPEAR);  // e.g. called back meanwhile
    p.SetFrame(2);
    p.speedY = 0.0;
    p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.speedY, 0.0);
    EXPECT_EQ(p.milda.mode, MILDA_APPEAR);
}

TEST_F(HeldStates, PutDownFacingLeftItLiesOnePixelLeftOfHer) {
    Player& p = player();
    p.SetLook(PIMG_HPUT, PANI_HPUT, false);
    p.SetState(PLAYER_HPUT);
    p.aniFinished = 1;
    p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.state, PLAYER_STAND);
    EXPECT_EQ(p.ani, p.AniOf(PANI_STAND, false));
    EXPECT_EQ(p.milda.mode, MILDA_PUT);
    EXPECT_EQ(p.milda.ani, &p.milda.Ani(MILDA_ANI_PUT_LEFT));
    EXPECT_EQ(p.milda.posX, p.posX - 1.0);
    EXPECT_EQ(p.milda.posY + p.milda.frameHeight, p.posY + p.frameHeight);
}

TEST_F(HeldStates, TheFloatIsAllowedOnceAJumpButAfterACatchWithoutTheFlag) {
    Player& p = player();
    // A jump started from her float has no float left.
    InTheAir(PLAYER_HJUMP, PIMG_HJUMP, PANI_HJUMP);
    EXPECT_EQ(p.floatAllowed, 1);
    p.speedY = 2.0;
    p.KeyInput(KEY_C, 0, 0);
    EXPECT_EQ(p.state, PLAYER_HFLOAT);
    EXPECT_EQ(p.floatAllowed, 0);
    p.SetState(PLAYER_HJUMP);  // from the float: the flag stays off
    p.speedY = 2.0;
    p.KeyInput(KEY_C, 0, 0);
    EXPECT_EQ(p.state, PLAYER_HJUMP);
    // Just after a catch in the air she floats without the flag.
    InTheAir(PLAYER_HSKYCATCH, PIMG_HSKYCATCH, PANI_HSKYCATCH);
    p.floatAllowed = 0;
    p.speedY = 2.0;
    p.KeyInput(KEY_C, 0, 0);
    EXPECT_EQ(p.state, PLAYER_HFLOAT);
    // Falling slower than 2 she does not.
    InTheAir(PLAYER_HSKYCATCH, PIMG_HSKYCATCH, PANI_HSKYCATCH);
    p.speedY = 1.9;
    p.KeyInput(KEY_C, 0, 0);
    EXPECT_EQ(p.state, PLAYER_HSKYCATCH);
}

TEST_F(HeldStates, ARideNeedsSpeedAndTheMildaButtonAloneDoesNothingRunning) {
    Player& p = player();
    // Riding at speed 0 she drops off at once.
    InTheAir(PLAYER_HFLY, PIMG_HFLY, PANI_HFLY);
    p.speedX = 0.0;
    p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.state, PLAYER_HJUMP);
    // Running with it, the milda button alone neither puts nor throws it.
    p.SetLook(PIMG_HRUNR, PANI_HRUN, true);
    p.SetState(PLAYER_HRUN);
    p.maxY = 208;
    p.onIce = 0;
    p.speedX = 2.0;
    p.KeyInput(KEY_A, KEY_A, 0);
    EXPECT_NE(p.state, PLAYER_HPUT);  // (slowing to a walk: nothing held)
    EXPECT_EQ(p.milda.mode, MILDA_HELD);
    // Walking at 1.0 or less it puts it down; above 1.0 it does not.
    p.SetLook(PIMG_HWALK, PANI_HWALK, true);
    p.SetState(PLAYER_HWALK);
    p.speedX = 1.01;
    p.KeyInput(KEY_A, KEY_A, 0);
    EXPECT_NE(p.state, PLAYER_HPUT);
    p.SetLook(PIMG_HWALK, PANI_HWALK, true);
    p.SetState(PLAYER_HWALK);
    p.speedX = 1.0;
    p.KeyInput(KEY_A, KEY_A, 0);
    EXPECT_EQ(p.state, PLAYER_HPUT);
}

TEST_F(HeldStates, BytesThatAreNoStateOrModeDoNothing) {
    Player& p = player();
    const double x = p.posX, y = p.posY;
    for (uint8_t state : {uint8_t(7), uint8_t(111), uint8_t(150), uint8_t(255)}) {
        p.state = state;
        p.KeyInput(KEY_A | KEY_C, KEY_A | KEY_C, 0);
        EXPECT_EQ(p.state, state);
        EXPECT_EQ(p.posX, x);
        EXPECT_EQ(p.posY, y);
    }
    Milda& m = milda();
    m.mode = 77;
    m.posX = 10.0;
    m.Update();
    EXPECT_EQ(m.mode, 77);
    EXPECT_EQ(m.posX, 10.0);
    EXPECT_EQ(p.balloon.Draw(), 1);
}

}  // namespace
