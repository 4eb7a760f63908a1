// The player's life: making her the active player, loading and releasing her
// images, animations and sounds, the ghost copy and the restore after a
// surface loss.
#include "world/player/player.h"

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "world/effects/effect_proto.h"
#include "world/play_globals.h"
#include "world/player/player_files.h"
#include "world/stage/floor_limits.h"
#include "world/stage/stage_map.h"

namespace {

constexpr uint32_t kMildaFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT;
constexpr int32_t kMildaZOrder = 155;
constexpr int32_t kBalloonZOrder = 1023;
constexpr int32_t kCircleZOrder = 250;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr int32_t kHeartBreakZOrder = 1024;
constexpr uint32_t kHeartBreakFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE;
constexpr int32_t kAfterImages = 2, kAfterInterval = 3;

bool TypeValid(int32_t type) {
    return type >= 0 && type <= 2;
}

}  // namespace

int Player::Init(int32_t z, uint32_t spriteFlags) {
    Sprite::Create(0, 0, z, spriteFlags);
    held = pressed = released = 0;
    state = PLAYER_NONE;
    hitFlags = 0;
    speedX = speedY = 0.0;
    airborne = 0;
    invincible = 0;
    scrollOutCheck = 0;
    invincibleCounter = damageTimer = idleCounter = stillCounter = 0;
    floatCounter = climbCounter = hangSlideCounter = scriptStep = piyoCounter = 0;
    climbPhase = throwDone = 0;
    hangOffset = 0.0;
    onIce = 0;
    SetOneWayLine(0);
    rodePlatform = 0;
    afterSurfaces.clear();
    afterRects.clear();
    floatAllowed = 1;
    maxSpeed = 2;
    accel = 0.1;
    gravity = 5.0 / 12.0;
    catchRiseLimit = -10;
    riseLimit = -12;
    killOffscreen = 0;
    if (!TypeValid(type)) {
        ErrorBoxLastError("playerのtypeが設定されていません。");
        return 0;
    }
    friction = 0.05;
    jumpSpeed = -9.0;
    SetHearts(kMaxHearts);
    g_player = this;
    return 1;
}

int Player::Load(int32_t playerId) {
    int ok = 1;
    // 1. The images.
    if (TypeValid(type)) {
        for (int32_t i = 0; i < PIMG_COUNT; ++i) {
            images[size_t(i)] =
                LoadSurface(player_files::Image(i), nullptr, nullptr, LowVideoMemory ? 1 : 0);
            if (!images[size_t(i)]) ok = 0;
        }
    }
    // 2. The stand image is her surface, and its key hers.
    surface = images[PIMG_STAND];
    if (surface) colorKey = surface->colorKey();
    // 3. - 5. The milda, its balloon and the summon circles.
    milda.Init(0, 0, kMildaZOrder, kMildaFlags | (LowVideoMemory ? uint32_t(SP_SYSMEM) : 0u));
    milda.Load(this);
    // Listed once, also when she is loaded again.
    if (!milda.inList) g_spriteList.Add(&milda);
    g_stageMap.RemoveActive(&milda);
    g_stageMap.AddActive(&milda);
    balloon.Create(kBalloonZOrder, &milda);
    if (!balloon.inList) g_spriteList.Add(&balloon);
    for (CircleEffect& circle : summonCircles)
        circle.Create(kCircleZOrder, kWhite, 0.0, 1.0, 0.0, 50.0);
    // 6.
    id = playerId;
    milda.ownerId = playerId;
    // 7. Animations, sounds, the heart-break halves; the first pose.
    for (int32_t i = 0; i < 2 * PANI_PAIRS; ++i)
        if (!anis[size_t(i)].Load(player_files::Animation(i))) ok = 0;
    if (!LoadSounds()) ok = 0;
    if (!LoadHeartBreak()) ok = 0;
    SetLook(PIMG_STAND, PANI_STAND, true);
    StartFlyIn();
    // 8.
    if (g_config.afterImage) AllocAfterImage(kAfterImages, kAfterInterval);
    return ok;
}

int Player::Clone(const Player& source) {
    Sprite::Copy(source);
    images = source.images;
    for (size_t i = 0; i < anis.size(); ++i) anis[i].CopyFrom(source.anis[i]);
    int ok = LoadSounds();
    if (!LoadHeartBreak()) ok = 0;
    // Her own copy of the animation, not the source's.
    ani = nullptr;
    SetAni(AniOf(PANI_STAND, true));
    return ok;
}

int Player::Restore() {
    if (!milda.Restore()) return 0;
    if (!balloon.Restore()) return 0;
    if (TypeValid(type)) {
        for (int32_t i = 0; i < PIMG_COUNT; ++i)
            if (!RestoreSurface(images[size_t(i)].get(), player_files::Image(i))) return 0;
    }
    if (!heartBreak[1].Restore(player_files::kHeartBreakRightImage)) return 0;
    return heartBreak[0].Restore(player_files::kHeartBreakLeftImage);
}

void Player::Release() {
    // Her surface is one of the images: let go of it once, with them.
    surface.reset();
    if (ownsSurface) {
        for (SurfacePtr& image : images) image.reset();
        milda.Release();
        balloon.Release();
        for (CircleEffect& circle : summonCircles) circle.Release();
    }
    ani = nullptr;
    for (AniInit& a : anis) a.Free();
    ReleaseSounds();
    ReleaseHeartBreak();
    FreeAfterImage();
}

int Player::LoadSounds() {
    int ok = 1;
    for (int32_t i = 0; i < PSND_COUNT; ++i)
        if (!sounds[size_t(i)].Load(player_files::Sound(i))) ok = 0;
    return ok;
}

void Player::ReleaseSounds() {
    for (StaticSound& s : sounds) s.Release();
}

int Player::LoadHeartBreak() {
    for (Sprite& puff : brakeSmoke) {
        CopyEffect(puff, g_brakeSmokeEffect);
        puff.scrollFactorX = 0.5;
    }
    // Index 0 is the left half, 1 the right one.
    if (!heartBreakAni[1].Load(player_files::kHeartBreakRightAni)) return 0;
    if (!heartBreakAni[0].Load(player_files::kHeartBreakLeftAni)) return 0;
    const std::string_view images[2] = {player_files::kHeartBreakLeftImage,
                                        player_files::kHeartBreakRightImage};
    for (int i : {1, 0}) {
        Sprite& half = heartBreak[size_t(i)];
        if (!half.Load(images[i], kHeartBreakZOrder, kHeartBreakFlags)) return 0;
        half.SetAni(&heartBreakAni[size_t(i)]);
        half.SetCommand(-2);
        half.vx = i == 1 ? 0.3 : -0.3;
    }
    return 1;
}

void Player::ReleaseHeartBreak() {
    for (size_t i = 0; i < heartBreak.size(); ++i) {
        heartBreak[i].Release();
        heartBreak[i].ani = nullptr;
        heartBreakAni[i].Free();
    }
}

bool Player::NoFloor() const {
    // The camera's look-up moves the floor limit with the view and keeps it
    // at the stage bottom at most: that is "nothing under her" too.
    return maxY == kNoFloor || int64_t{maxY} >= int64_t{8} * g_stageMap.GetHeight();
}

void Player::SetLook(int32_t image, int32_t pair, bool right) {
    SetSurfaceAni(image >= 0 && image < PIMG_COUNT ? images[size_t(image)] : nullptr,
                  AniOf(pair, right));
}

void Player::FallingPose() {
    aniColumn = 2;
    aniRow = 0;
    srcRect.left = 2 * frameWidth;
    srcRect.right = 3 * frameWidth;
}
