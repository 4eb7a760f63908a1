// The milda's life, its mode changes with their exit and entry actions, and
// its afterimage trail.
#include "world/milda/milda.h"

#include <cmath>

#include "engine/sprite/sprite_list.h"
#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "world/blocks/cover_block.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/effects/world_after_image.h"
#include "world/milda/milda_files.h"
#include "world/play_globals.h"
#include "world/player/player.h"
#include "world/stage/floor_limits.h"
#include "world/stage/stage_map.h"

namespace {

constexpr int32_t kAfterImages = 3, kAfterInterval = 3;
constexpr uint32_t kBlinkInterval = 3;

// The milda changes its place in the drawing order while it lies on the
// ground.
void Relist(Milda& m, int32_t z) {
    // z_order changes only while the milda is out of the list, so that Add sees the new value. A
    // milda that was not listed takes the value and stays unlisted.
    const bool listed = m.inList != 0;
    if (listed) g_spriteList.Remove(&m);
    m.z_order = z;
    if (listed) g_spriteList.Add(&m);
}

}  // namespace

namespace milda_files {

std::string Animation(int index) {
    // An index outside the table gives an empty name. The sign is tested first, since a negative
    // index would turn into a huge size_t.
    if (index < 0 || size_t(index) >= kAnimationStems.size()) return {};
    return "image\\milda\\fai\\" + std::string(kAnimationStems[size_t(index)]) + ".fai";
}

}  // namespace milda_files

const Sprite* ActiveMilda() {
    // The result points into the player and is good only as long as she exists. Load installs this
    // function as the cover block's hook.
    return g_player ? &g_player->milda : nullptr;
}

// ---- Life -------------------------------------------------------------------

int Milda::Init(int32_t, int32_t, int32_t z, uint32_t spriteFlags) {
    const int result = Sprite::Create(0, 0, z, spriteFlags);
    gravity = 5.0 / 12.0;
    friction = 0.05;
    // Assigned directly, not through SetMode: the entry actions need the images and animations
    // that Load brings in later.
    mode = MILDA_NOTLIVE;
    trailTimer = 0;
    trailNext = 0;
    blinkInterval = kBlinkInterval;
    ownerHanging = 0;
    iceContact = 0;
    stuckToPlatform = 0;
    redirectPanel = nullptr;
    return result;
}

int Milda::Load(Player* player) {
    using namespace milda_files;
    owner = player;
    // Init has to come first, as the z order and the flags are taken from the sprite itself.
    if (!Sprite::Load(kAttackImage, z_order, flags)) return 0;
    // The sprite's own load brings in the attack image; imgAttack holds on to it when surface is
    // reset further down.
    imgAttack = surface;
    // The sprite's load starts from the sprite defaults: the milda blinks at
    // its own pace.
    blinkInterval = kBlinkInterval;
    const int systemMemory = LowVideoMemory ? 1 : 0;
    imgNormal = LoadSurface(kNormalImage, nullptr, nullptr, systemMemory);
    imgAttackTate = LoadSurface(kAttackTateImage, nullptr, nullptr, systemMemory);
    imgPut = LoadSurface(kPutImage, nullptr, nullptr, systemMemory);
    imgAppear = LoadSurface(kAppearImage, nullptr, nullptr, systemMemory);
    imgShake = LoadSurface(kShakeImage, nullptr, nullptr, systemMemory);
    for (int i = 0; i < MILDA_ANI_COUNT; ++i) anis[size_t(i)].Load(Animation(i));
    ani = nullptr;
    SetAni(&Ani(MILDA_ANI_NOTLIVE));
    killOffscreen = 0;
    surface.reset();
    // From MILDA_NOTLIVE, where Init leaves it, this exits and enters the same mode: g_mildaOut
    // goes to 1 and back to 0, and the entry gives the sprite imgAttack again.
    SetMode(MILDA_NOTLIVE);
    if (g_config.afterImage) AllocAfterImage(kAfterImages, kAfterInterval);
    InitEffects();
    g_coverMildaHook = ActiveMilda;
    throwSound.Load(kThrowSound);
    comeSound.Load(kComeSound);
    flySound.Load(kFlySound);
    return reflectSound.Load(kReflectSound);
}

void Milda::Release() {
    for (SurfacePtr* image :
         {&imgAttack, &imgAttackTate, &imgPut, &imgAppear, &imgShake, &imgNormal})
        image->reset();
    surface.reset();
    // Cleared before the animations are freed, as it points to one of them.
    ani = nullptr;
    for (AniInit& a : anis) a.Free();
    for (StaticSound* s : {&throwSound, &comeSound, &flySound, &reflectSound}) s->Release();
    FreeAfterImage();
}

int Milda::Restore() {
    using namespace milda_files;
    const std::pair<SurfacePtr*, std::string_view> images[] = {
        {&imgAttack, kAttackImage}, {&imgAttackTate, kAttackTateImage}, {&imgPut, kPutImage},
        {&imgAppear, kAppearImage}, {&imgShake, kShakeImage},           {&imgNormal, kNormalImage},
    };
    for (const auto& [image, name] : images)
        if (!RestoreSurface(image->get(), name)) return 0;
    return 1;
}

void Milda::InitEffects() {
    // The shared prototype carries the falling speed only while the sparkles are copied from it;
    // it goes back to 0 so that other copies do not inherit it.
    g_kiraEffect.sprite.vy = 0.5;
    for (Sprite& sparkle : trail) CopyEffect(sparkle, g_kiraEffect);
    g_kiraEffect.sprite.vy = 0.0;
    CopyEffect(sideSmoke, g_mildaSmokeLREffect);
    for (Sprite& puff : smoke) CopyEffect(puff, g_mildaSmokeUDEffect);
}

void Milda::Place(Sprite& effect, double px, double py, AniInit* animation) {
    // Without an animation given, the effect keeps the one it has.
    if (animation) effect.SetAni(animation);
    effect.posX = px;
    effect.posY = py;
    // The whole-pixel position is set along with the exact one, and the cast cuts towards zero:
    // 12.7 becomes 12.
    effect.x = int32_t(px);
    effect.y = int32_t(py);
    // A puff or sparkle still showing from its last placing is listed once.
    effect.dead = 0;
    if (!effect.inList) {
        g_spriteList.Add(&effect);
        g_stageMap.AddActive(&effect);
    }
    effect.ResetAni();
}

// ---- Mode changes -------------------------------------------------------------

void Milda::SetMode(uint8_t newMode) {
    // The speed has to be set before the call, since several entry actions choose a puff or an
    // animation by vx and vy. ExitMode runs while mode still holds the old value; EnterMode reads
    // the new one from mode and is told the old. Setting the current mode again runs both.
    const uint8_t old = mode;
    ExitMode(old, newMode);
    mode = newMode;
    EnterMode(old);
}

void Milda::ExitMode(uint8_t from, uint8_t to) {
    switch (from) {
        case MILDA_NOTLIVE:
            // Paired with the 0 on entering MILDA_NOTLIVE, so the flag stays 1 through the changes
            // between the other modes.
            g_mildaOut = 1;
            break;
        case MILDA_ATTACK:
        case MILDA_RECALL:
            if (g_config.afterImage) StopAfterImage();
            break;
        case MILDA_PUT:
            // Undoes the z order taken on entering MILDA_PUT, and drops the floor limit with it.
            Relist(*this, kZOrder);
            maxY = kNoFloor;
            break;
        case MILDA_UPPUT:
        case MILDA_UPPUT2:
            // The milda stays stuck while it goes back and forth between MILDA_UPPUT and
            // MILDA_SHAKE_UP. Any other way out lets go, including MILDA_UPPUT to MILDA_UPPUT2.
            if (to != MILDA_SHAKE_UP) stuckToPlatform = 0;
            break;
        case MILDA_SHAKE_UP:
            if (to != MILDA_UPPUT) stuckToPlatform = 0;
            break;
        default:
            break;
    }
}

void Milda::EnterMode(uint8_t from) {
    // Read before the switch, because the cases below replace the animation.
    const bool right = FacingRight();
    switch (mode) {
        case MILDA_NOTLIVE:
            SetSurfaceAni(imgAttack, &Ani(MILDA_ANI_NOTLIVE));
            // Out of play it keeps no speed: a summon flies in at its own.
            vx = vy = 0.0;
            redirectPanel = nullptr;
            g_mildaOut = 0;
            break;
        case MILDA_HELD:
            SetSurfaceAni(nullptr, &Ani(MILDA_ANI_NOTLIVE));
            break;
        case MILDA_APPEAR:
        case MILDA_APPEAR_BACK:
            comeSound.Play(0);
            trailTimer = 0;
            break;
        case MILDA_ATTACK:
            if (g_config.afterImage) StartAfterImage();
            throwSound.Play(0);
            // Flicked from where it lay: a puff behind it.
            if (IsPutMode(from)) {
                // The puff goes on the side the milda leaves: at posX 100 with vx above 0 it is
                // placed at 85. A diagonal flick shows two puffs, which is why the sideways and
                // the vertical one are separate sprites.
                if (vx > 0.0) Place(sideSmoke, posX - 15.0, posY, &g_mildaSmokeLREffect.ani2);
                if (vx < 0.0) Place(sideSmoke, posX + 15.0, posY, &g_mildaSmokeLREffect.ani);
                if (vy != 0.0) Place(smoke[0], posX, posY + 40.0);
            }
            break;
        case MILDA_PUT:
            Relist(*this, kPutZOrder);
            break;
        case MILDA_RECALL: {
            if (g_config.afterImage) StartAfterImage();
            // From its frame's centre to hers.
            const double dx = owner ? owner->posX + double(owner->frameWidth / 2) -
                                          (posX + double(frameWidth / 2))
                                    : 0.0;
            const double dy = owner ? owner->posY + double(owner->frameHeight / 2) -
                                          (posY + double(frameHeight / 2))
                                    : 0.0;
            // Dividing by the length leaves a direction of length 1: dx 30 and dy 40 give d 50, so
            // vx 0.6 and vy 0.8.
            const double d = std::sqrt(dx * dx + dy * dy);
            // On top of her there is no direction: it stays where it is.
            vx = d > 0.0 ? dx / d : 0.0;
            vy = d > 0.0 ? dy / d : 0.0;
            if (vx > 0.0) Place(sideSmoke, posX - 15.0, posY + 25.0, &g_mildaSmokeLREffect.ani2);
            if (vx < 0.0) Place(sideSmoke, posX + 15.0, posY + 25.0, &g_mildaSmokeLREffect.ani);
            if (vy != 0.0) Place(smoke[0], posX - 15.0, posY + 20.0);
            // A vx of 0, straight up or down, counts as right here; in MILDA_COMEON it counts as
            // left.
            SetSurfaceAni(imgAppear,
                          &Ani(vx >= 0.0 ? MILDA_ANI_APPEAR_RIGHT : MILDA_ANI_APPEAR_LEFT));
            break;
        }
        case MILDA_COMEON:
            flySound.Play(0);
            trailTimer = 0;
            trailNext = 0;
            SetSurfaceAni(imgAppear,
                          &Ani(vx > 0.0 ? MILDA_ANI_FLY_COMEON_RIGHT : MILDA_ANI_FLY_COMEON_LEFT));
            break;
        case MILDA_STOP:
            vx = vy = 0.0;
            SetAni(&Ani(right ? MILDA_ANI_APPEAR_RIGHT : MILDA_ANI_APPEAR_LEFT));
            break;
        case MILDA_ATTACK_CANCEL:
        case MILDA_ATTACK_CANCEL2: {
            // The surface is still that of the throw, so it tells a sideways attack from a
            // vertical one.
            const bool sideways = surface == imgAttack;
            SetAni(&Ani(sideways ? MILDA_ANI_ATTACK_CANCEL : MILDA_ANI_ATTACK_CANCEL_TATE));
            blinking = 1;
            const bool fromEnemy = mode == MILDA_ATTACK_CANCEL2;
            if (!fromEnemy) g_hitBlockSound.Play(0);
            // The puff where it struck, by the bounce it took.
            double px = fromEnemy ? posX + 15.0 : posX, py = fromEnemy ? posY : posY - 40.0;
            // These are exact comparisons, so the bounce must be set to just -5.0 or -4.0 before
            // the mode changes; another value keeps the default place. Off a block at (100, 100),
            // vy -4.0 with vx below 0 puts the puff at (145, 80).
            if (vy == -5.0) {
                px = fromEnemy ? posX + 15.0 : posX;
                py = fromEnemy ? posY + 40.0 : posY + 15.0;
            } else if (vy == -4.0 && vx < 0.0) {
                px = fromEnemy ? posX + 30.0 : posX + 45.0;
                py = fromEnemy ? posY + 15.0 : posY - 20.0;
            } else if (vy == -4.0 && vx > 0.0) {
                px = fromEnemy ? posX - 10.0 : posX;
                py = fromEnemy ? posY + 15.0 : posY - 30.0;
            }
            // The second puff sprite, so that one placed by a flick or a recall can go on showing.
            Place(smoke[1], px, py);
            break;
        }
        case MILDA_SIDEPUT:
        case MILDA_SIDEPUT2:
        case MILDA_UPPUT:
        case MILDA_UPPUT2: {
            vx = vy = 0.0;
            // Held for the first frame: the support check counts from the
            // next contact pass.
            minY = kSupported;
            unsupportedFrames = 0;
            const bool upward = mode == MILDA_UPPUT || mode == MILDA_UPPUT2;
            SetSurfaceAni(imgPut, &Ani(upward  ? MILDA_ANI_UPPUT
                                       : right ? MILDA_ANI_RIGHTPUT
                                               : MILDA_ANI_LEFTPUT));
            break;
        }
        case MILDA_SHAKE:
            SetSurfaceAni(imgShake, &Ani(right ? MILDA_ANI_SHAKE_RIGHT : MILDA_ANI_SHAKE_LEFT));
            break;
        case MILDA_SHAKE_UP:
            SetSurfaceAni(imgShake, &Ani(MILDA_ANI_SHAKE_UP));
            break;
        case MILDA_SIDEPUT_CANCEL:
            SetSurfaceAni(imgNormal,
                          &Ani(right ? MILDA_ANI_RIGHTPUT_CANCEL : MILDA_ANI_LEFTPUT_CANCEL));
            // This animation starts 6 pixels lower. y is the whole-pixel copy and has to follow:
            // posY 100.5 becomes 106.5 and y 106.
            posY += 6.0;
            y = int32_t(posY);
            break;
        case MILDA_UPPUT_CANCEL:
            SetSurfaceAni(imgNormal, &Ani(MILDA_ANI_UPPUT_CANCEL));
            break;
        default:
            break;
    }
}

void Milda::FrictionX(double amount) {
    // A speed within amount of 0 becomes exactly 0, so friction never reverses the movement: with
    // 0.05, a vx of 0.12 goes to 0.07, 0.02 and 0.
    if (vx > amount)
        vx -= amount;
    else if (vx < -amount)
        vx += amount;
    else
        vx = 0.0;
}

void Milda::FrictionY(double amount) {
    // Same rule as FrictionX, applied to the vertical speed alone.
    if (vy > amount)
        vy -= amount;
    else if (vy < -amount)
        vy += amount;
    else
        vy = 0.0;
}

void Milda::Update() {
    // The order matters: the contacts are tested at the new position, after the mode has acted, so
    // RunMode works with what HitObjects found in the frame before.
    Sprite::Move();
    RunMode();
    HitObjects();
}

// ---- Afterimages -----------------------------------------------------------------

int Milda::AllocAfterImage(int32_t count, int32_t interval) {
    // The ring arrays belong to the milda and are handed to each of these calls. Load allocates
    // only when g_config.afterImage is set, and the mode changes test the same setting before they
    // start or stop the trail.
    return world_after_image::Alloc(*this, {ringSurfaces, ringRects}, count, interval);
}

void Milda::FreeAfterImage() {
    // Release calls this whatever the setting, so it also runs when nothing was allocated.
    world_after_image::Free(*this, {ringSurfaces, ringRects});
}

void Milda::StartAfterImage() {
    world_after_image::Start(*this, {ringSurfaces, ringRects});
}

void Milda::RecordAfterImage() {
    world_after_image::Record(*this, {ringSurfaces, ringRects});
}

int Milda::DrawAfterImage() {
    return world_after_image::Draw(*this, {ringSurfaces, ringRects});
}
