// The player's input step and state control: recording and playback of the
// input bytes, the pause, the key display, the handler of the state; the
// change of state with its animation and its exit and entry actions; the
// start of a stage.
#include <algorithm>
#include <cstring>

#include "engine/sprite/sprite_list.h"
#include "world/keyview/key_view.h"
#include "world/play_globals.h"
#include "world/player/player.h"
#include "world/stage/floor_limits.h"
#include "world/stage/stage_map.h"

namespace {

// Positions a "2LPR" record may force: far enough for any stage screen.
constexpr int32_t kForcedLimit = 32768;

// Builds the value from four bytes, lowest first, so the host's byte order and alignment do not
// matter. 2C 01 00 00 gives 300 and FF FF FF FF gives -1. Shifting in uint32_t keeps the sign out
// of it until the final cast.
int32_t ReadI32(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return int32_t(v);
}

// KeyInput refuses to start a pause in these poses, and RecordFrame stores nothing during them.
bool IsClearPose(uint8_t state) {
    return state == PLAYER_COMPLETE || state == PLAYER_PISU || state == PLAYER_HPISU;
}

}  // namespace

// Runs one step. The live bytes are stored first so that PlaybackFrame can replace them; the pause
// key is then read from the result, and only an unpaused step reaches the recorder, the key
// display and the state's handler.
void Player::KeyInput(uint8_t h, uint8_t p, uint8_t r) {
    held = h;
    pressed = p;
    released = r;
    // A paused step uses up no recorded frame, so the playback position stands still with the
    // game.
    if (!g_pause) PlaybackFrame();
    // This relies on the order of the state constants: from PLAYER_ENTER up the key neither starts
    // nor ends a pause. Below it, the dead and piyo states only refuse to start one; a pause
    // already on can still be ended.
    if (state < PLAYER_ENTER && (pressed & KEY_D)) {
        if (g_pause)
            g_pause = 0;
        else if (!IsClearPose(state) && state != PLAYER_DEAD && state != PLAYER_PIYO)
            g_pause = 1;
    }
    // A step that has just ended the pause passes this test and runs in full.
    if (g_pause) return;
    // Only the frames that run: the frame that starts a pause moves nothing
    // and is not stored, so a replay of the record meets the same frames.
    RecordFrame(h, p, r);
    // Taken from the member and not from h, so during playback the display shows the recorded
    // keys.
    if (g_keyView) g_keyView->PushKey(held);
    RunStateHandler();
}

// Appends one frame at index g_recordFrames. The count rises only after the copy, so it equals the
// number of whole frames stored; once the frame limit or the end of the buffer is reached, further
// frames are dropped without a sign.
void Player::RecordFrame(uint8_t h, uint8_t p, uint8_t r) {
    if (!g_recording || IsClearPose(state) || state == PLAYER_GOAL) return;
    if (g_recordFrames >= g_playSaveFrame) return;
    const size_t at = size_t(g_recordFrames) * kRecordFrameBytes;
    // Checks the end of the frame and not its start, so a buffer with room for only part of a
    // frame is left alone.
    if (at + kRecordFrameBytes > g_recordBuffer.size()) return;
    const uint8_t frame[kRecordFrameBytes] = {h, p, r, 0};
    std::memcpy(g_recordBuffer.data() + at, frame, kRecordFrameBytes);
    ++g_recordFrames;
}

// Replaces the live keys with the next recorded ones: mode 1 reads keys only, mode 2 reads keys
// and a position. In other modes, and once the frames run out, nothing is changed and the live
// keys stay in effect.
void Player::PlaybackFrame() {
    if (g_playbackMode == 1) {
        if (g_playbackPos >= g_playbackFrames) return;
        const size_t at = size_t(g_playbackPos) * kRecordFrameBytes;
        if (at + kRecordFrameBytes > g_playbackBuffer.size()) return;
        const uint8_t* f = g_playbackBuffer.data() + at;
        held = f[0];
        // The step that ends a pause is recorded with KEY_D pressed. Played back, that bit would
        // start a pause in KeyInput, so it is masked out.
        pressed = uint8_t(f[1] & ~KEY_D);
        released = f[2];
        ++g_playbackPos;
    } else if (g_playbackMode == 2) {
        if (g_playbackPos >= g_playbackFrames) return;
        const size_t at = size_t(g_playbackPos) * kPlayback2FrameBytes;
        if (at + kPlayback2FrameBytes > g_playbackBuffer2.size()) return;
        const uint8_t* f = g_playbackBuffer2.data() + at;
        held = f[0];
        pressed = uint8_t(f[1] & ~KEY_D);
        released = f[2];
        ++g_playbackPos;
        // Bytes 4 to 7 hold x and 8 to 11 hold y. The clamp keeps a damaged record within range:
        // 40000 becomes 32768.
        const int32_t fx = std::clamp(ReadI32(f + 4), -kForcedLimit, kForcedLimit);
        const int32_t fy = std::clamp(ReadI32(f + 8), -kForcedLimit, kForcedLimit);
        // The exact position is overwritten only when the whole pixel differs, which keeps its
        // fraction. With x at 100 and posX at 100.6, a recorded 100 changes nothing, while 101
        // sets posX to 101.0.
        if (fx != x) {
            x = fx;
            posX = fx;
        }
        if (fy != y) {
            y = fy;
            posY = fy;
        }
    }
}

// Calls one handler per step. If that handler changes the state, the new state's handler first
// runs at the next call, not in this one.
void Player::RunStateHandler() {
    switch (state) {
        case PLAYER_STAND:
            return ActStand();
        case PLAYER_WALK:
            return ActWalk();
        case PLAYER_RUN:
            return ActRun();
        case PLAYER_BRAKE:
            return ActBrake();
        case PLAYER_SIT:
            return ActSit();
        case PLAYER_JUMP:
            return ActJump();
        case PLAYER_SIT_AIR:
            return ActSitAir();
        case PLAYER_DAMAGE:
            return ActDamage();
        case PLAYER_DAMAGE_AIR:
            return ActDamageAir();
        case PLAYER_PUTATTACK_U:
            return ActPutAttackU();
        case PLAYER_PUTATTACK_D:
            return ActPutAttackD();
        case PLAYER_PUTATTACK:
            return ActPutAttack();
        case PLAYER_SKYPUTATTACK:
            return ActSkyPutAttack();
        case PLAYER_SKYPUTATTACK_D:
            return ActSkyPutAttackD();
        case PLAYER_SKYPUTATTACK_U:
            return ActSkyPutAttackU();
        case PLAYER_DEAD:
            return ActDead();
        case PLAYER_PIYO:
            return ActPiyo();
        case PLAYER_DYING:
            return ActDying();
        case PLAYER_LOOKUP:
            return ActLookup();
        case PLAYER_REPUT:
            return ActReput();
        case PLAYER_SCROLL_PUSHED:
            return ActScrollPushed();
        case PLAYER_HSCROLL_PUSHED:
            return ActHScrollPushed();
        case PLAYER_HANG:
            return ActHang();
        case PLAYER_HANGUP:
            return ActHangUp();
        case PLAYER_HANGUP_CLIMB:
            return ActHangUpClimb();
        case PLAYER_HANG_STILL:
            return ActHangStill();
        case PLAYER_HANG_MOVE:
            return ActHangMove();
        case PLAYER_HSTAND:
            return ActHStand();
        case PLAYER_HWALK:
            return ActHWalk();
        case PLAYER_HJUMP:
            return ActHJump();
        case PLAYER_HSKYCATCH:
            return ActHSkyCatch();
        case PLAYER_HCATCH:
            return ActHCatch();
        case PLAYER_HFLY:
            return ActHFly();
        case PLAYER_HSKYTHROW_U:
            return ActHSkyThrowU();
        case PLAYER_HSKYTHROW_D:
            return ActHSkyThrowD();
        case PLAYER_HSKYTHROW_LR:
            return ActHSkyThrowLR();
        case PLAYER_HDAMAGE:
            return ActHDamage();
        case PLAYER_HDAMAGE_AIR:
            return ActHDamageAir();
        case PLAYER_HTHROW_LR:
            return ActHThrowLR();
        case PLAYER_HTHROW_U:
            return ActHThrowU();
        case PLAYER_HPUT:
            return ActHPut();
        case PLAYER_HBRAKE:
            return ActHBrake();
        case PLAYER_HSIT:
            return ActHSit();
        case PLAYER_HSIT_AIR:
            return ActHSitAir();
        case PLAYER_HRUN:
            return ActHRun();
        case PLAYER_HLOOKUP:
            return ActHLookup();
        case PLAYER_HFLOAT:
            return ActHFloat();
        case PLAYER_ENTER:
            return ActEnter();
        case PLAYER_GOAL:
            return ActGoal();
        default:
            // The clear poses and state 0 have no handler.
            return;
    }
}

// The order matters: the look goes on first, ExitState runs while the old state is still stored,
// and EnterState reads the new one from the member. Asking for the current state again is not
// ignored; its exit and entry actions both run.
void Player::SetState(uint8_t newState) {
    const PlayerStateLook look = LookOfState(newState);
    auto putOnLook = [&] {
        // A negative pair means the table names no look for this state, so the one the caller put
        // on stays.
        if (look.pair < 0) return;
        const bool right = FacingRight();
        SetLook(right ? look.imageRight : look.imageLeft, look.pair, right);
    };
    if (id < 0) {
        // The ghost: only the look; its state comes from the recorded frames.
        const double px = posX, py = posY;
        const int32_t ix = x, iy = y;
        putOnLook();
        // Undoes whatever SetLook did to the position, fraction included, so the ghost stays where
        // it was. Returning here also skips the exit and entry actions, with their sounds and
        // their changes to the milda.
        posX = px;
        posY = py;
        x = ix;
        y = iy;
        return;
    }
    putOnLook();
    const uint8_t old = state;
    ExitState(old, newState);
    state = newState;
    EnterState(old);
}

// Undoes what the old state left running or set up. Several cases mirror one in EnterState, so a
// change to one side needs the same change on the other.
void Player::ExitState(uint8_t from, uint8_t to) {
    StageMap& map = g_stageMap;
    switch (from) {
        case PLAYER_LOOKUP:
        case PLAYER_HLOOKUP:
            stillCounter = 0;
            break;
        case PLAYER_BRAKE:
        case PLAYER_HBRAKE:
            // Going from one brake to the other leaves the sound and the puffs alone here;
            // EnterState starts both afresh.
            if (to == PLAYER_BRAKE || to == PLAYER_HBRAKE) break;
            sounds[PSND_BRAKE].Stop();
            // The puffs still showing jump to their fading frames.
            if (const AniInit* a = brakeSmoke[0].ani) {
                const int32_t fading = a->frameCount - 2;
                // With 8 frames, fading is 6: puffs at frames 0 to 5 jump there, later ones play
                // on. The first puff can speak for all because PlaceBrakeSmoke restarts them
                // together.
                if (brakeSmoke[0].aniColumn < fading)
                    for (Sprite& puff : brakeSmoke) puff.SetFrame(fading);
            }
            break;
        case PLAYER_SIT:
        case PLAYER_SCROLL_PUSHED:
        case PLAYER_HSIT:
        case PLAYER_HSCROLL_PUSHED:
            stillCounter = 0;
            // LookDown sets this request to 1.0; clearing it here keeps it from outliving the
            // crouch.
            map.g_scrollRequest = 0.0;
            break;
        case PLAYER_STAND:
        case PLAYER_HSTAND:
            map.g_scrollRequest = 0.0;
            break;
        case PLAYER_HFLY:
            // Takes back the 20 pixels that EnterState lifted her by. Entering at 100 flies at 80,
            // and leaving from there returns to 100.
            posY += 20.0;
            y = int32_t(posY);
            milda.ownerHanging = 0;
            break;
        case PLAYER_HANG:
        case PLAYER_HANGUP:
        case PLAYER_HANGUP_CLIMB:
            milda.ownerHanging = 0;
            break;
        case PLAYER_HFLOAT:
            sounds[PSND_FLOAT].Stop();
            break;
        case PLAYER_HANG_MOVE:
            // Pairs with the halving in EnterState. As a repeated entry passes through here first,
            // the halvings do not pile up.
            maxSpeed *= 2;
            break;
        default:
            break;
    }
}

// Sets up the state already stored in the member; from is the state just left, for entries that
// depend on it.
void Player::EnterState(uint8_t from) {
    StageMap& map = g_stageMap;
    switch (state) {
        case PLAYER_STAND:
        case PLAYER_LOOKUP:
        case PLAYER_HSTAND:
            idleCounter = 0;
            break;
        case PLAYER_HSKYCATCH:
        case PLAYER_HCATCH:
            PlaySound(PSND_MILDA_CATCH);
            break;
        case PLAYER_DAMAGE_AIR:
        case PLAYER_HDAMAGE_AIR:
            // Going over from a ground damage state into the air does not start the voice here.
            if (from != PLAYER_DAMAGE && from != PLAYER_HDAMAGE) PlaySound(PSND_VOICE_DAMAGE);
            break;
        case PLAYER_BRAKE:
        case PLAYER_HBRAKE:
            PlaySound(PSND_BRAKE);
            PlaceBrakeSmoke(-15.0);
            break;
        case PLAYER_REPUT:
            speedX = 0.0;
            // The milda is brought to rest before it is held again, so no earlier motion is
            // carried along.
            milda.vx = milda.vy = 0.0;
            milda.SetSurfaceAni(nullptr, &milda.Ani(MILDA_ANI_NOTLIVE));
            milda.SetMode(MILDA_HELD);
            break;
        case PLAYER_ENTER:
            posX = -50.0;
            posY = 50.0;
            x = -50;
            y = 50;
            speedX = 3.0;
            speedY = 0.2;
            // Every entry starts as the first: no motion left from a miss.
            vx = vy = 0.0;
            maxY = kNoFloor;
            scriptStep = 0;
            piyoCounter = 0;
            // Both this check and the camera stay off while she is outside the screen; the last
            // step of ActEnter turns them on again.
            scrollOutCheck = 0;
            map.cameraOn = 0;
            break;
        case PLAYER_DYING:
            map.cameraOn = 0;
            break;
        case PLAYER_GOAL:
            scriptStep = 0;
            piyoCounter = 0;
            map.autoScrollX = 0;
            map.autoScrollY = 0;
            break;
        case PLAYER_HJUMP:
            // Entering the float takes the permission away, and dropping back from it into this
            // jump does not renew it. Coming from any other state does.
            if (from != PLAYER_HFLOAT) floatAllowed = 1;
            break;
        case PLAYER_HFLOAT:
            sounds[PSND_FLOAT].Play(1);
            floatCounter = 0;
            floatAllowed = 0;
            break;
        case PLAYER_HFLY:
            // The lift is taken back in ExitState; whatever sets her height for this state must
            // allow for both halves.
            posY -= 20.0;
            y = int32_t(posY);
            climbPhase = 0;
            climbCounter = 0;
            break;
        case PLAYER_HANGUP_CLIMB:
            climbPhase = 0;
            climbCounter = 0;
            // Pulling herself up she still hangs from the milda.
            milda.ownerHanging = 1;
            break;
        case PLAYER_HANGUP:
            hangSlideCounter = 0;
            milda.ownerHanging = 1;
            break;
        case PLAYER_HANG:
            milda.ownerHanging = 1;
            break;
        case PLAYER_HANG_MOVE:
            // ExitState doubles this again, so the state must be left through SetState for the
            // full limit to return.
            maxSpeed /= 2;
            break;
        case PLAYER_PUTATTACK_U:
        case PLAYER_PUTATTACK_D:
        case PLAYER_PUTATTACK:
        case PLAYER_SKYPUTATTACK:
        case PLAYER_SKYPUTATTACK_D:
        case PLAYER_SKYPUTATTACK_U:
        case PLAYER_HPUT:
            // Cleared on entry to each of these states, so a flag left by the previous attack does
            // not count for the new one.
            throwDone = 0;
            break;
        case PLAYER_PIYO:
            piyoCounter = 0;
            break;
        case PLAYER_COMPLETE:
            // Put on after SetState has applied its own look, so this one is what remains.
            SetLook(PIMG_COMPLETE, PANI_COMPLETE, FacingRight());
            PlaySound(PSND_VOICE_COMPLETE);
            break;
        case PLAYER_PISU:
            SetLook(PIMG_PISU, PANI_PISU, FacingRight());
            PlaySound(PSND_VOICE_CLEAR);
            break;
        case PLAYER_HPISU:
            SetLook(PIMG_HPISU, PANI_HPISU, FacingRight());
            PlaySound(PSND_VOICE_CLEAR);
            break;
        default:
            break;
    }
}

// Facing right, the puffs start at the frame's right edge plus the offset and step outwards;
// facing left they start at posX and the offset is not used. With posX 100, width 40 and offset
// -15, the first three stand at 125, 130 and 135, or at 100, 95 and 90 facing left.
void Player::PlaceBrakeSmoke(double rightOffset) {
    const bool right = FacingRight();
    const double w = frameWidth, h = frameHeight;
    const double half = double(frameWidth / 2);
    for (size_t k = 0; k < brakeSmoke.size(); ++k) {
        Sprite& puff = brakeSmoke[k];
        puff.posX = right ? posX + w + rightOffset + 5.0 * double(k) : posX - 5.0 * double(k);
        // The first puff sits at her feet, the second 15 pixels higher and the rest 7 higher.
        puff.posY = k == 0 ? posY + h : k == 1 ? posY + h - 15.0 : posY + h - 7.0;
        // The fourth puff leaves the row for the middle of the frame: in the example above 110
        // facing right, 120 facing left.
        if (k == 3) puff.posX = right ? posX + half - 10.0 : posX + half;
        puff.x = int32_t(puff.posX);
        puff.y = int32_t(puff.posY);
        // A puff of the last brake that still shows is listed once.
        if (!puff.inList) {
            g_stageMap.AddActive(&puff);
            g_spriteList.Add(&puff);
        }
        // Needed for puffs already listed too: ExitState may have moved them on to their fading
        // frames.
        puff.ResetAni();
    }
}

void Player::ResetForStart() {
    invincible = 0;
    // A restart begins with no invincibility of the last attempt left.
    hitFlags = 0;
    invincibleCounter = 0;
    blinking = 0;
    blinkHidden = 0;
    SetHearts(kMaxHearts);
}

// Sets no position or speed, since entering PLAYER_ENTER does. The look goes on first to turn her
// right, the facing SetState then reads.
void Player::StartFlyIn() {
    ResetForStart();
    SetLook(PIMG_HFLY, PANI_HFLY, true);
    SetState(PLAYER_ENTER);
}

// The position is set after SetState because leaving the old state can move her: from PLAYER_HFLY,
// posY would end at 120 instead of 100.
void Player::StartWalkIn() {
    ResetForStart();
    SetLook(PIMG_WALK, PANI_WALK, true);
    SetState(PLAYER_WALK);
    posX = 140.0;
    posY = 100.0;
    x = 140;
    y = 100;
    speedX = speedY = 0.0;
    vx = vy = 0.0;
}

// Counts the steps without speed. The 31st in a row makes the request, and each further one
// repeats it; any speed starts the count again.
void Player::LookDown() {
    if (speedX != 0.0) {
        stillCounter = 0;
        return;
    }
    // Crouching still for a while looks down.
    if (++stillCounter > 30) {
        g_stageMap.g_scrollRequest = 1.0;
        SetOneWayLine(OneWayLine() - 1);
    }
}

// Shared end of both pushed states; withMilda only selects the matching set of looks and states.
// She stays down until KEY_UP is pressed or KEY_DOWN is released, then walks if she still has
// speed and stands if not.
void Player::PushedSteps(bool withMilda) {
    // Still crouching: in the air without a floor, or sliding to a stop.
    if (!(pressed & KEY_UP) && !(released & KEY_DOWN)) {
        if (NoFloor()) {
            airborne = 1;
            SetState(withMilda ? PLAYER_HSIT_AIR : PLAYER_SIT_AIR);
        } else {
            // Braking is weaker than plain friction: a friction of 0.5 slows her here by 0.4.
            FrictionX(0.8 * friction);
        }
        return;
    }
    // Standing up.
    if (speedX != 0.0) {
        // The walk faces the way she slides, which need not be the way she crouched.
        SetLook(withMilda ? PIMG_HWALK : PIMG_WALK, withMilda ? PANI_HWALK : PANI_WALK,
                speedX > 0.0);
        return SetState(withMilda ? PLAYER_HWALK : PLAYER_WALK);
    }
    // The facing comes from the crouching animation; anything but its right version counts as
    // left.
    const bool right = AniIs(withMilda ? PANI_HSIT : PANI_SIT, true);
    SetLook(withMilda ? PIMG_HSTAND : PIMG_STAND, withMilda ? PANI_HSTAND : PANI_STAND, right);
    SetState(withMilda ? PLAYER_HSTAND : PLAYER_STAND);
}

// The jump leaves before anything else can change the state. Without it or an attack, she goes on
// to the look down and the crouch.
void Player::ActScrollPushed() {
    if (pressed & KEY_A) SummonMilda();
    if (pressed & KEY_C) return CrouchJump(PLAYER_SIT_AIR);
    StopHoming();
    if (milda.IsPut() && (pressed & KEY_A)) {
        // Once an attack has begun, LookDown and PushedSteps must not run, or they could put
        // another state over it.
        if (StartPutAttack(false)) return;
        g_stageMap.g_scrollRequest = 0.0;
        SummonPutMilda();
    }
    LookDown();
    PushedSteps(false);
}

void Player::ActHScrollPushed() {
    if (pressed & KEY_C) return CrouchJump(PLAYER_HSIT_AIR);
    LookDown();
    // Putting the milda down needs her almost at rest: a speed of 1.0 still counts, 1.2 does not.
    if ((held & KEY_DOWN) && (pressed & KEY_A) && speedX >= -1.0 && speedX <= 1.0) {
        SetLook(PIMG_HPUT, PANI_HPUT, FacingRight());
        return SetState(PLAYER_HPUT);
    }
    PushedSteps(true);
}
