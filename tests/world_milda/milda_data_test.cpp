// What the milda's and the held states' handlers need of the data set's
// animations: ends reported where a handler waits for them, throw frames
// that exist, no catch rectangle on a flight she would catch again at once,
// and pictures whose changes do not move the milda.
#include <set>

#include "tests/world_milda/milda_fixture.h"

using milda_test::MildaReplay;

namespace {

std::set<int32_t> AttrsOf(const AniInit& a, int32_t frame) {
    std::set<int32_t> out;
    const uint32_t* attrs = a.AttrsOf(frame);
    for (int32_t r = 0; attrs && r < a.hitsPerFrame; ++r) out.insert(int32_t(attrs[r]));
    return out;
}

int32_t Bottom0(const AniInit& a) {
    const IntRect* r = a.hitsPerFrame > 0 ? a.HitRectsOf(0) : nullptr;
    return r ? r[0].bottom : -1;
}

TEST_F(MildaReplay, TheMildasAnimationsFitWhatItsHandlersDo) {
    Milda& m = milda();
    // The shakes end (and report it): the milda is stuck again after them.
    for (MildaAnim a : {MILDA_ANI_SHAKE_RIGHT, MILDA_ANI_SHAKE_LEFT, MILDA_ANI_SHAKE_UP}) {
        EXPECT_TRUE(m.Ani(a).playFlags & ANI_REPORTEND) << a;
        EXPECT_FALSE(m.Ani(a).playFlags & ANI_LOOP) << a;
    }
    // No flight she throws carries a rectangle she catches; the sideways
    // ones carry the ride strip on their last frame only.
    for (MildaAnim a : {MILDA_ANI_ATTACK, MILDA_ANI_GET_AND_ATTACK, MILDA_ANI_ATTACK_TATE,
                        MILDA_ANI_GET_AND_ATTACK_TATE}) {
        const AniInit& ani = m.Ani(a);
        for (int32_t f = 0; f < ani.frameCount; ++f) {
            const std::set<int32_t> attrs = AttrsOf(ani, f);
            EXPECT_FALSE(attrs.count(HIT_MILDA_CATCH) || attrs.count(HIT_MILDA_TIP_V)) << a;
            EXPECT_EQ(attrs.count(HIT_MILDA_TIP), 1u) << a;
            const bool last = f == ani.frameCount - 1;
            const bool sideways = a == MILDA_ANI_ATTACK || a == MILDA_ANI_GET_AND_ATTACK;
            EXPECT_EQ(attrs.count(HIT_MILDA_RIDE) == 1, sideways && last) << a << " " << f;
        }
    }
    // The flights back to her carry the catch rectangle.
    for (MildaAnim a : {MILDA_ANI_APPEAR_RIGHT, MILDA_ANI_APPEAR_LEFT, MILDA_ANI_FLY_COMEON_RIGHT,
                        MILDA_ANI_FLY_COMEON_LEFT})
        EXPECT_EQ(AttrsOf(m.Ani(a), 0), std::set<int32_t>{HIT_MILDA_CATCH}) << a;
    // Stuck: the handle or floor probe, and the probe that holds it.
    EXPECT_EQ(AttrsOf(m.Ani(MILDA_ANI_RIGHTPUT), 0),
              (std::set<int32_t>{HIT_MILDA_HANDLE, HIT_MILDA_WALL_PROBE}));
    EXPECT_EQ(AttrsOf(m.Ani(MILDA_ANI_UPPUT), 0),
              (std::set<int32_t>{HIT_MILDA_FLOOR_PROBE, HIT_MILDA_CEIL_PROBE}));
    // Out of play and in her hands it touches nothing, and is the size of
    // the wall-stuck picture: sticking it into a wall leaves it where she
    // put it.
    const AniInit& notlive = m.Ani(MILDA_ANI_NOTLIVE);
    EXPECT_EQ(notlive.hitsPerFrame, 0);
    EXPECT_EQ(notlive.rect.Height(), m.Ani(MILDA_ANI_RIGHTPUT).rect.Height());
    EXPECT_EQ(notlive.anchorX, m.Ani(MILDA_ANI_RIGHTPUT).anchorX);
    // Lying, it is within her pick-up reach from either side.
    EXPECT_LE(m.Ani(MILDA_ANI_PUT_RIGHT).rect.Width(), 40);
    // Changing within a family does not move it: the same anchor and the
    // same bottom of rectangle 0.
    const std::vector<std::vector<MildaAnim>> families = {
        {MILDA_ANI_ATTACK, MILDA_ANI_GET_AND_ATTACK, MILDA_ANI_ATTACK_CANCEL},
        {MILDA_ANI_ATTACK_TATE, MILDA_ANI_GET_AND_ATTACK_TATE, MILDA_ANI_ATTACK_CANCEL_TATE},
        {MILDA_ANI_PUT_RIGHT, MILDA_ANI_PUT_LEFT},
        {MILDA_ANI_APPEAR_RIGHT, MILDA_ANI_APPEAR_LEFT, MILDA_ANI_FLY_COMEON_RIGHT,
         MILDA_ANI_FLY_COMEON_LEFT},
        {MILDA_ANI_RIGHTPUT, MILDA_ANI_LEFTPUT, MILDA_ANI_SHAKE_RIGHT, MILDA_ANI_SHAKE_LEFT},
        {MILDA_ANI_UPPUT, MILDA_ANI_SHAKE_UP},
        {MILDA_ANI_RIGHTPUT_CANCEL, MILDA_ANI_LEFTPUT_CANCEL},
    };
    for (const auto& family : families)
        for (MildaAnim a : family) {
            EXPECT_EQ(m.Ani(a).anchorX, m.Ani(family[0]).anchorX) << a;
            EXPECT_EQ(Bottom0(m.Ani(a)), Bottom0(m.Ani(family[0]))) << a;
        }
    // Every animation finds its frames on each of the six pictures.
    for (const SurfacePtr* image :
         {&m.imgNormal, &m.imgAttack, &m.imgAttackTate, &m.imgPut, &m.imgAppear, &m.imgShake})
        for (const AniInit& a : m.anis) {
            const int32_t rows = (a.frameCount + a.framesPerRow - 1) / a.framesPerRow;
            EXPECT_LE(a.rect.left + a.rect.Width() * a.framesPerRow, (*image)->width());
            EXPECT_LE(a.rect.top + a.rect.Height() * rows, (*image)->height());
        }
}

TEST_F(MildaReplay, HerThrowsFromTheHandsHaveTheirThrowFramesAndEnd) {
    Player& p = player();
    for (int32_t pair : {PANI_HTHROW_LR, PANI_HSKYTHROW_U, PANI_HSKYTHROW_LR, PANI_HSKYTHROW_D,
                         PANI_HPUT, PANI_HCATCH, PANI_HSKYCATCH, PANI_HSKYCATCH2})
        for (bool right : {true, false}) {
            const AniInit& a = *p.AniOf(pair, right);
            // The throw frame (frame count - 2, or 2) is not the first.
            EXPECT_GE(a.frameCount, 3) << pair;
            EXPECT_TRUE(a.playFlags & ANI_REPORTEND) << pair;
            EXPECT_FALSE(a.playFlags & ANI_LOOP) << pair;
        }
    // Letting go of a hold she grabs nothing.
    EXPECT_EQ(p.AniOf(PANI_NOTHANG_JUMP, true)->hitsPerFrame, 1);
    // The held jump's rising frames meet ceilings, the falling ones walls.
    const AniInit& hjump = *p.AniOf(PANI_HJUMP, true);
    EXPECT_EQ(AttrsOf(hjump, 1).count(HIT_SENSE_CEIL_PUT), 1u);
    EXPECT_EQ(AttrsOf(hjump, 2).count(HIT_SENSE_WALL_PUT), 1u);
    EXPECT_EQ(hjump.DurationOf(0) + hjump.DurationOf(1), 22u);  // the rise of a full jump
}

}  // namespace
