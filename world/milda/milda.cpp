// The milda's life and its mode changes.  What each mode does every frame
// and how the milda meets the world are filled in with its own modes; until
// then a milda in play keeps still.
#include "world/milda/milda.h"

#include "engine/sprite/sprite_list.h"
#include "world/effects/effect_proto.h"
#include "world/play_globals.h"
#include "world/stage/floor_limits.h"
#include "world/stage/stage_map.h"

namespace {

constexpr int32_t kZOrder = 155;
constexpr int32_t kPutZOrder = 129;

// The milda lies above the player's feet while it is on the ground.
void Relist(Milda& m, int32_t z) {
    const bool listed = m.inList != 0;
    if (listed) g_spriteList.Remove(&m);
    m.z_order = z;
    if (listed) g_spriteList.Add(&m);
}

}  // namespace

int Milda::Init(int32_t, int32_t, int32_t z, uint32_t spriteFlags) {
    const int result = Sprite::Create(0, 0, z, spriteFlags);
    gravity = 5.0 / 12.0;
    friction = 0.05;
    mode = MILDA_NOTLIVE;
    trailTimer = 0;
    trailNext = 0;
    blinkInterval = 3;
    ownerHanging = 0;
    iceContact = 0;
    stuckToPlatform = 0;
    return result;
}

int Milda::Load(Player* player) {
    owner = player;
    ani = nullptr;
    SetAni(&Ani(MILDA_ANI_NOTLIVE));
    killOffscreen = 0;
    surface.reset();
    SetMode(MILDA_NOTLIVE);
    InitEffects();
    return 1;
}

void Milda::Release() {
    for (SurfacePtr* image :
         {&imgAttack, &imgAttackTate, &imgPut, &imgAppear, &imgShake, &imgNormal})
        image->reset();
    surface.reset();
    ani = nullptr;
    for (AniInit& a : anis) a.Free();
    for (StaticSound* s : {&throwSound, &comeSound, &flySound, &reflectSound}) s->Release();
    FreeAfterImage();
}

int Milda::Restore() {
    return 1;
}

void Milda::InitEffects() {
    g_kiraEffect.sprite.vy = 0.5;
    for (Sprite& sparkle : trail) CopyEffect(sparkle, g_kiraEffect);
    g_kiraEffect.sprite.vy = 0.0;
    CopyEffect(sideSmoke, g_mildaSmokeLREffect);
    for (Sprite& puff : smoke) CopyEffect(puff, g_mildaSmokeUDEffect);
}

void Milda::SetMode(uint8_t newMode) {
    const uint8_t old = mode;
    ExitMode(old, newMode);
    mode = newMode;
    EnterMode(old);
}

void Milda::ExitMode(uint8_t from, uint8_t to) {
    switch (from) {
        case MILDA_NOTLIVE:
            g_mildaOut = 1;
            break;
        case MILDA_PUT:
            Relist(*this, kZOrder);
            maxY = kNoFloor;
            break;
        case MILDA_UPPUT:
        case MILDA_UPPUT2:
            if (to != MILDA_SHAKE_UP) stuckToPlatform = 0;
            break;
        case MILDA_SHAKE_UP:
            if (to != MILDA_UPPUT) stuckToPlatform = 0;
            break;
        default:
            break;
    }
}

void Milda::EnterMode(uint8_t) {
    switch (mode) {
        case MILDA_NOTLIVE:
            SetSurfaceAni(imgAttack, &Ani(MILDA_ANI_NOTLIVE));
            g_mildaOut = 0;
            break;
        case MILDA_HELD:
            SetSurfaceAni(nullptr, &Ani(MILDA_ANI_NOTLIVE));
            break;
        case MILDA_PUT:
            Relist(*this, kPutZOrder);
            break;
        case MILDA_STOP:
            vx = vy = 0.0;
            break;
        case MILDA_SIDEPUT:
        case MILDA_SIDEPUT2:
        case MILDA_UPPUT:
        case MILDA_UPPUT2:
            vx = vy = 0.0;
            minY = 0;
            unsupportedFrames = 0;
            break;
        default:
            break;
    }
}

void Milda::FrictionX(double amount) {
    if (vx > amount)
        vx -= amount;
    else if (vx < -amount)
        vx += amount;
    else
        vx = 0.0;
}

void Milda::FrictionY(double amount) {
    if (vy > amount)
        vy -= amount;
    else if (vy < -amount)
        vy += amount;
    else
        vy = 0.0;
}

void Milda::Update() {
    Sprite::Move();
    RunMode();
    HitObjects();
}

void Milda::RunMode() {
    switch (mode) {
        case MILDA_NOTLIVE:
            posX = kParkedX;
            x = int32_t(posX);
            break;
        case MILDA_HELD:
            posX = 0.0;
            x = 0;
            vx = 0.0;
            break;
        default:
            break;
    }
}

void Milda::HitObjects() {}
