// The two scripted states: the entry at a stage's start (she flies in from
// the left, lands, brakes and stands) and the goal (she walks right and
// stops).  They read no input.
#include "world/player/player.h"
#include "world/stage/stage_map.h"

// Moves through the entry one scriptStep at a time: flying until past 70, falling until a floor is
// met, then braking to a stop. It relies on EnterState having set the start position, the speed
// and step 0, and it ends by handing over to PLAYER_STAND with the camera on.
void Player::ActEnter() {
    switch (scriptStep) {
        case 0:
            // Set anew on each step, so the fall does not gather speed during the flight.
            speedY = 0.2;
            if (posX > 70.0) {
                // Cuts the entry speed of 3.0 to 1.5 for the drop.
                speedX *= 0.5;
                SetLook(PIMG_JUMP, PANI_JUMP, true);
                FallingPose();
                scriptStep = 1;
            }
            break;
        case 1:
            if (NoFloor()) break;
            SetLook(PIMG_BRAKE, PANI_BRAKE, true);
            speedY = 0.0;
            PlaySound(PSND_BRAKE);
            PlaceBrakeSmoke(-10.0);
            FrictionX(2.0 * friction);
            scriptStep = 2;
            break;
        case 2:
            FrictionX(2.0 * friction);
            // Waits for exactly zero, so the friction must end there and not swing past it.
            if (speedX != 0.0) break;
            SetLook(PIMG_STAND, PANI_STAND, true);
            sounds[PSND_BRAKE].Stop();
            scrollOutCheck = 1;
            SetState(PLAYER_STAND);
            scriptStep = 0;
            g_stageMap.cameraOn = 1;
            break;
        default:
            break;
    }
}

// Step 0 picks falling or walking, step 1 waits for the floor and step 2 counts the walk. The
// milda only changes which looks are used.
void Player::ActGoal() {
    const bool withMilda = MildaHeld();
    const int32_t jumpImage = withMilda ? PIMG_HJUMP : PIMG_JUMP;
    const int32_t jumpPair = withMilda ? PANI_HJUMP : PANI_JUMP;
    const int32_t walkImage = withMilda ? PIMG_HWALK : PIMG_WALK;
    const int32_t walkPair = withMilda ? PANI_HWALK : PANI_WALK;
    auto walk = [&](bool right) {
        SetLook(walkImage, walkPair, right);
        speedX = right ? 1.0 : -1.0;
    };
    switch (scriptStep) {
        case 0:
            scrollOutCheck = 0;
            if (NoFloor()) {
                const bool right = speedX > 0.0 ? true : speedX < 0.0 ? false : FacingRight();
                SetLook(jumpImage, jumpPair, right);
                FallingPose();
                // Cancels a rise, so a goal reached in mid-jump starts falling at once.
                if (speedY < 0.0) speedY = 0.0;
                scriptStep = 1;
            } else {
                if (speedX > 0.0)
                    walk(true);
                else if (speedX < 0.0)
                    walk(false);
                else if (withMilda || FacingRight())
                    walk(FacingRight());
                scriptStep = 2;
            }
            break;
        case 1:
            if (NoFloor()) break;
            walk(FacingRight());
            scriptStep = 2;
            break;
        case 2:
            // The count passes 150 on the 151st step. With the milda the step stays at 2, so the
            // standing look is set again each time.
            if (++piyoCounter > 150) {
                speedX = speedY = 0.0;
                SetLook(withMilda ? PIMG_HSTAND : PIMG_STAND, withMilda ? PANI_HSTAND : PANI_STAND,
                        FacingRight());
                if (!withMilda) scriptStep = 3;
            }
            break;
        default:
            break;
    }
    // She stops at the right edge of the screen.
    if (posX >= 320.0) {
        posX = 320.0;
        x = 320;
        speedX = speedY = 0.0;
    }
}
