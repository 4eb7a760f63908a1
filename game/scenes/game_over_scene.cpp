/*
 * Runs a three-state sequence: a wait, a menu of two entries, and a short pose before the
 * hand-over. Each frame polls the devices, clears the screen, lets the base scene do its frame and
 * then advances the current state. The wait and the pose share one counter, which is zeroed at
 * each change of state. A button cuts the wait short, but once a choice is made the pose runs its
 * full length.
 */
#include "game/scenes/game_over_scene.h"

#include "engine/input/input_device.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "engine/video/screen.h"
#include "world/play_globals.h"

GameOverScene g_gameOverScene;

namespace {

constexpr std::string_view kPalette = "system\\palette\\default.act";
constexpr std::string_view kStarImage = "image/effect/star01.img";
constexpr std::string_view kStarAni = "image/effect/fai/star01.fai";

constexpr uint8_t kButtons = KEY_A | KEY_B | KEY_C | KEY_D;
constexpr uint8_t kDirections = KEY_UP | KEY_DOWN | KEY_LEFT | KEY_RIGHT;

constexpr platform::Rgb kWhite{255, 255, 255};
constexpr platform::Rgb kGrey{128, 128, 128};
constexpr platform::Rgb kBlack{0, 0, 0};

// Frames before the menu shows by itself, and of the pose after a choice.
constexpr int32_t kMenuFrames = 150;
constexpr int32_t kPoseFrames = 90;
constexpr double kRunSpeed = 1.5;

// A white text at (x, y) over its grey shadow at (sx, sy), one z below it.
void MakeText(std::array<TextSprite, 2>& pair, std::string_view text, int32_t height, int32_t x,
              int32_t y, int32_t sx, int32_t sy) {
    pair[0].Create(text, height, kWhite, kBlack, TEXT_OUTLINE);
    PlaceAt(pair[0], x, y);
    pair[1].Create(text, height, kGrey, kBlack, TEXT_OUTLINE);
    PlaceAt(pair[1], sx, sy);
    pair[1].z_order = pair[0].z_order - 1;
}

}  // namespace

int GameOverScene::Enter() {
    goChoice = 1;
    goCounter = 0;
    if (!LoadPalette(kPalette) || !Scene::Enter()) return 0;

    player.type = 0;
    if (player.Init(Player::kZOrder, Player::kFlags) != 1) return 0;
    player.Load(0);
    g_spriteList.Add(&player);
    // Zeroed after Load, so that she stays put during the wait; ShowMenu later gives her a
    // horizontal speed only.
    player.speedX = player.speedY = 0.0;
    player.gravity = 0.0;
    player.SetLook(PIMG_PIYO, PANI_PIYO, true);
    PlaceAt(player, 140, 50);

    MakeText(gameOverText, "GAME OVER", 32, 80, 105, 82, 107);
    g_spriteList.Add(&gameOverText[0]);
    g_spriteList.Add(&gameOverText[1]);
    // Both menu texts are made here but join the display list only in ShowMenu.
    MakeText(continueText, "続ける", 18, 130, 150, 131, 151);
    MakeText(quitText, "やめる", 18, 130, 180, 131, 181);

    choiceStar.Load(kStarImage, 1024, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
    choiceStarAni.Load(kStarAni);
    choiceStar.SetAni(&choiceStarAni);

    bgColour = 0;
    goState = kWaiting;
    gameOverSound.Load("sound\\gameover\\gameover.wav");
    gameOverSound.Play(0);
    selectSound.Load("sound/gameover/select.wav");

    ResetPlayGlobals();
    return 1;
}

void GameOverScene::MoveStar() {
    // Puts the star level with its text: choice 0 gives y 30 * 5 = 150, choice 1 gives 30 * 6 =
    // 180.
    PlaceAt(choiceStar, 105, 30 * (goChoice + 5));
}

// Reached from a button press in Input or from the timeout in Frame, whichever comes first.
void GameOverScene::ShowMenu() {
    goState = kMenu;
    goCounter = 0;
    goChoice = 0;
    for (auto* pair : {&continueText, &quitText})
        for (TextSprite& text : *pair) g_spriteList.Add(&text);
    MoveStar();
    g_spriteList.Add(&choiceStar);
    player.SetLook(PIMG_RUN, PANI_RUN, true);
    player.speedX = kRunSpeed;
}

int GameOverScene::Input() {
    if (!g_keyboard.Poll()) return 0;
    if (JoystickPresent && !g_joystick.Poll()) return 0;
    const uint8_t pressed = g_keyboard.pressed | (JoystickPresent ? g_joystick.pressed : 0);
    // With two entries any direction simply toggles. This runs before the button test, so a
    // direction and a button in the same frame confirm the new choice.
    if ((pressed & kDirections) && goState == kMenu) {
        goChoice = 1 - goChoice;
        MoveStar();
        selectSound.Play(0);
    }
    if (pressed & kButtons) {
        // One press does one transition: the press that opens the menu cannot also choose from it.
        if (goState == kWaiting) {
            ShowMenu();
        } else if (goState == kMenu) {
            goCounter = 0;
            goState = kLeaving;
            player.speedX = 0.0;
            if (goChoice == 0) {
                player.SetState(PLAYER_COMPLETE);
                // The pose halts on its last frame.
                if (player.ani) player.ani->playFlags &= uint8_t(~ANI_LOOP);
            } else {
                player.SetState(PLAYER_DEAD);
                player.sounds[PSND_VOICE_DOWN].Play(0);
            }
        }
    }
    return 1;
}

int GameOverScene::Frame() {
    Scene* const current = g_currentScene;
    // A failed poll skips the whole frame without ending the program: nothing is drawn and no
    // counter advances.
    if (!Input()) return 1;
    if (g_currentScene != current) return 1;
    if (!FillScreen(bgColour)) return 0;
    if (!Scene::Frame()) return 0;

    switch (goState) {
        case kWaiting:
            if (++goCounter > kMenuFrames) ShowMenu();
            break;
        case kMenu:
            // She runs to and fro between the screen edges. Testing the sign of the speed as well
            // as the position keeps her from turning again while she is still partly outside.
            if (player.speedX > 0.0 && player.x + player.frameWidth > kScreenWidth) {
                player.SetLook(PIMG_RUN, PANI_RUN, false);
                player.speedX *= -1.0;
            } else if (player.speedX <= 0.0 && player.x < 0) {
                player.SetLook(PIMG_RUN, PANI_RUN, true);
                player.speedX *= -1.0;
            }
            break;
        case kLeaving:
            // The device bits never reach the player in this scene; the dead pose gets an empty
            // input instead.
            if (player.state == PLAYER_DEAD) player.KeyInput(0, 0, 0);
            // The switch comes on the 91st frame of the pose, and its result becomes the frame's
            // own.
            if (++goCounter > kPoseFrames)
                return SwitchScene(*this, goChoice == 0 ? continueScene : next, HandOver::kStrict);
            break;
        default:
            break;
    }
    return 1;
}

void GameOverScene::Leave() {
    Scene::Leave();
    player.Release();
    for (auto* pair : {&gameOverText, &continueText, &quitText})
        for (TextSprite& text : *pair) text.Release();
    choiceStar.Release();
    choiceStarAni.Free();
    gameOverSound.Release();
    selectSound.Release();
}

int GameOverScene::Restore() {
    if (!Scene::Restore()) return 0;
    if (!player.Restore()) return 0;
    return choiceStar.Restore(kStarImage);
}
