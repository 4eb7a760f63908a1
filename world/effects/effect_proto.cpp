/*
 * Holds ten effect prototypes and the rows that give their images, animations, z order, speed and
 * ending. Loading fills a prototype from its row; StartEffect then clones it into a sprite of the
 * caller, places it, restarts the animation and puts it in the display list. Clones share the
 * prototype's animation record, so the prototype has to stay loaded while they are in use.
 * LoadEffects, ReleaseEffects and RestoreEffects walk one common order, while the generated
 * functions handle a single effect.
 */
#include "world/effects/effect_proto.h"

#include <array>

#include "engine/sprite/sprite_list.h"

EffectProto g_kiraEffect;
EffectProto g_getNCoinEffect;
EffectProto g_getSCoinEffect;
EffectProto g_starEffect;
EffectProto g_brakeSmokeEffect;
EffectProto g_mildaSmokeLREffect;
EffectProto g_mildaSmokeUDEffect;
EffectProto g_oneUpEffect;
EffectProto g_ribbonEffect;
EffectProto g_hitEffect;

namespace {

constexpr uint32_t kEffectFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE;

// One row per effect; `proto` names the global that Load, Release and Restore work on.
struct EffectFiles {
    EffectProto* proto;
    std::string_view image;
    std::string_view ani;
    std::string_view ani2;  // empty: one animation
    int32_t z_order;
    bool vanishes;  // dies when its animation ends
    double vy;
};

const EffectFiles kKira{&g_kiraEffect,
                        "image\\effect\\kira01.img",
                        "image\\effect\\fai\\kira01.fai",
                        "",
                        200,
                        true,
                        0.0};
const EffectFiles kGetNCoin{&g_getNCoinEffect,
                            "image\\effect\\get_n_coin01.img",
                            "image\\effect\\fai\\get_n_coin01.fai",
                            "",
                            160,
                            true,
                            0.0};
const EffectFiles kGetSCoin{&g_getSCoinEffect,
                            "image\\effect\\get_s_coin01.img",
                            "image\\effect\\fai\\get_s_coin01.fai",
                            "",
                            160,
                            true,
                            0.0};
// The one effect without `vanishes`: RotatingWheel keeps its stars for as long as the wheel
// itself.
const EffectFiles kStar{&g_starEffect,
                        "image\\effect\\star01.img",
                        "image\\effect\\fai\\star01.fai",
                        "",
                        160,
                        false,
                        0.0};
const EffectFiles kBrakeSmoke{&g_brakeSmokeEffect,
                              "image\\effect\\brake_smoke01.img",
                              "image\\effect\\fai\\brake_smoke01.fai",
                              "",
                              150,
                              true,
                              0.0};
// One image serves both animations; Load attaches the first and keeps the second ready in ani2.
const EffectFiles kMildaSmokeLR{&g_mildaSmokeLREffect,
                                "image\\effect\\milda_smoke_lr01.img",
                                "image\\effect\\fai\\milda_smoke_right01.fai",
                                "image\\effect\\fai\\milda_smoke_left01.fai",
                                150,
                                true,
                                0.0};
const EffectFiles kMildaSmokeUD{&g_mildaSmokeUDEffect,
                                "image\\effect\\milda_smoke_ud01.img",
                                "image\\effect\\fai\\milda_smoke_ud01.fai",
                                "",
                                150,
                                true,
                                0.0};
// The one effect with a speed of its own: y grows downwards, so -1.0 makes it rise.
const EffectFiles kOneUp{
    &g_oneUpEffect, "image\\effect\\1up.img", "image\\effect\\fai\\1up.fai", "", 120, true, -1.0};
const EffectFiles kRibbon{&g_ribbonEffect,
                          "image\\effect\\ribon.img",
                          "image\\effect\\fai\\ribon.fai",
                          "",
                          120,
                          true,
                          0.0};
const EffectFiles kHit{
    &g_hitEffect, "image\\effect\\hit01.img", "image\\effect\\fai\\hit01.fai", "", 120, true, 0.0};

void Release(const EffectFiles& f) {
    f.proto->sprite.Release();
    // `ani` holds the address of the prototype's record, so it is cleared before Free empties that
    // record.
    f.proto->sprite.ani = nullptr;
    f.proto->ani.Free();
    f.proto->ani2.Free();
}

int Load(const EffectFiles& f) {
    EffectProto& p = *f.proto;
    // A half-loaded prototype is emptied again: its clones then show nothing
    // instead of reading an animation that is not there.
    auto fail = [&] {
        Release(f);
        return 0;
    };
    if (!p.sprite.Load(f.image, f.z_order, kEffectFlags)) return fail();
    if (!p.ani.Load(f.ani)) return fail();
    if (!f.ani2.empty() && !p.ani2.Load(f.ani2)) return fail();
    if (!p.sprite.SetAni(&p.ani)) return fail();
    // Command and speed go on the prototype because StartEffect gives the clone neither.
    if (f.vanishes) p.sprite.SetCommand(-2);
    p.sprite.vy = f.vy;
    return 1;
}

int Restore(const EffectFiles& f) {
    // The image is restored from its file name; the animation records are left as they are.
    return f.proto->sprite.Restore(f.image) ? 1 : 0;
}

const std::array<const EffectFiles*, 10> kLoadOrder = {
    &kKira,         &kGetSCoin,     &kGetNCoin, &kStar,   &kBrakeSmoke,
    &kMildaSmokeLR, &kMildaSmokeUD, &kOneUp,    &kRibbon, &kHit};

}  // namespace

// Pastes Name into three public functions per effect: (Kira, kKira) gives LoadKiraEffect,
// ReleaseKiraEffect and RestoreKiraEffect, all working on the row kKira.
#define ZK_EFFECT_FUNCTIONS(Name, files) \
    int Load##Name##Effect() {           \
        return Load(files);              \
    }                                    \
    void Release##Name##Effect() {       \
        Release(files);                  \
    }                                    \
    int Restore##Name##Effect() {        \
        return Restore(files);           \
    }

ZK_EFFECT_FUNCTIONS(Kira, kKira)
ZK_EFFECT_FUNCTIONS(GetNCoin, kGetNCoin)
ZK_EFFECT_FUNCTIONS(GetSCoin, kGetSCoin)
ZK_EFFECT_FUNCTIONS(Star, kStar)
ZK_EFFECT_FUNCTIONS(BrakeSmoke, kBrakeSmoke)
ZK_EFFECT_FUNCTIONS(MildaSmokeLR, kMildaSmokeLR)
ZK_EFFECT_FUNCTIONS(MildaSmokeUD, kMildaSmokeUD)
ZK_EFFECT_FUNCTIONS(OneUp, kOneUp)
ZK_EFFECT_FUNCTIONS(Ribbon, kRibbon)
ZK_EFFECT_FUNCTIONS(Hit, kHit)

#undef ZK_EFFECT_FUNCTIONS

int LoadEffects() {
    // If the fourth, kStar, fails, it is emptied, the three before it stay loaded and the six
    // after it are not tried; ReleaseEffects covers them all.
    for (const EffectFiles* f : kLoadOrder)
        if (!Load(*f)) return 0;
    return 1;
}

void ReleaseEffects() {
    for (const EffectFiles* f : kLoadOrder) Release(*f);
}

int RestoreEffects() {
    for (const EffectFiles* f : kLoadOrder)
        if (!Restore(*f)) return 0;
    return 1;
}

void CopyEffect(Sprite& copy, const EffectProto& proto) {
    // Cloning does not move the sprite into or out of the display list, so its flag is put back
    // after Copy; a wrong one could make StartEffect list it twice or not at all.
    const uint8_t listed = copy.inList;
    copy.Copy(proto.sprite);
    copy.inList = listed;
}

void StartEffect(Sprite& copy, const EffectProto& proto, double x, double y) {
    CopyEffect(copy, proto);
    // The position is set after the clone so that Copy cannot replace it. The integer pair drops
    // the fraction: 12.7 becomes 12.
    copy.posX = x;
    copy.posY = y;
    copy.x = int32_t(x);
    copy.y = int32_t(y);
    copy.ResetAni();
    // A listed effect that is started again jumps to the new place without a second entry. The
    // list receives the caller's own sprite, which has to outlive its entry.
    if (!copy.inList) g_spriteList.Add(&copy);
}
