/*
 * Runs a timed animation on three sprites and then hands over to the next scene. Enter loads the
 * images, keeps their full source rectangles and cuts the live ones down. Frame polls the input,
 * moves and draws through the shared sprite list, then lets StepPhase uncover more or change the
 * phase. Whatever sets phase also sets frameCounter, which times the still phases.
 */
#include "game/scenes/logo_scene.h"

#include <algorithm>
#include <string_view>

#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "engine/video/screen.h"
#include "game/app/game_globals.h"
#include "world/play_globals.h"

LogoScene g_logoScene;

namespace {

constexpr std::string_view kPalette = "system/palette/logo.act";
constexpr std::string_view kNameAImage = "image/logo/vant.img";
constexpr std::string_view kNameBImage = "image/logo/trelle.img";
constexpr std::string_view kLogoImage = "image/logo/logo.img";

constexpr uint32_t kFlags = SP_COLORKEY | SP_MOVE;
constexpr uint8_t kActionButtons = KEY_A | KEY_B | KEY_C | KEY_D;

constexpr double kNameAStartX = 140.0, kNameAEndX = 60.0;
constexpr double kNameBX = 162.0, kNameY = 94.0;
constexpr double kLogoX = 45.0, kLogoY = 80.0, kLogoOpenY = 120.0;

// An image that did not load leaves an empty sprite that draws nothing.
void LoadOrEmpty(Sprite& s, std::string_view name, int32_t z) {
    if (!s.Load(name, z, kFlags)) s.Create(0, 0, z, kFlags);
}

}  // namespace

int LogoScene::Enter() {
    g_menuState = -1;
    g_menuSubChoice = 0;
    g_menuCursor = 0;
    if (!LoadPalette(kPalette) || !Scene::Enter()) return 0;
    frameCounter = 0;
    phase = 0;
    backColor = 240;

    LoadOrEmpty(nameA, kNameAImage, 150);
    LoadOrEmpty(nameB, kNameBImage, 150);
    LoadOrEmpty(logo, kLogoImage, 160);
    // Copied before the live rectangles are cut down below; StepPhase and Input need the full
    // sizes later.
    nameARect = nameA.srcRect;
    nameBRect = nameB.srcRect;
    logoRect = logo.srcRect;
    nameA.ChangeColorkey(2);
    nameB.ChangeColorkey(2);

    PlaceAt(nameA, kNameAStartX, kNameY);
    PlaceAt(nameB, kNameBX, kNameY);
    PlaceAt(logo, kLogoX, kLogoY);
    nameA.srcRect.right = 21;
    nameB.srcRect.right = 36;
    logo.srcRect.top = 1;
    logo.srcRect.bottom = 0;

    g_spriteList.Add(&nameA);
    g_spriteList.Add(&nameB);
    g_spriteList.Add(&logo);
    return 1;
}

int LogoScene::Input() {
    if (!g_keyboard.Poll()) return 0;
    if (JoystickPresent && !g_joystick.Poll()) return 0;
    const uint8_t pressed = g_keyboard.pressed | (JoystickPresent ? g_joystick.pressed : 0);
    if (!(pressed & kActionButtons)) return 1;
    // A further press must not set the counter back, or repeated presses would hold the scene
    // here.
    if (phase == 4) return 1;
    phase = 4;
    // Phase 4 does not stop a moving sprite, so a press during the slide has to.
    nameA.vx = nameA.vy = 0.0;
    nameB.vx = nameB.vy = 0.0;
    logo.srcRect = logoRect;
    PlaceAt(logo, logo.posX, kLogoY);
    // Shortens the last wait: this same frame counts on to 16, so the switch at 61 comes on the
    // 46th frame instead of the 61st.
    frameCounter = 15;
    return 1;
}

int LogoScene::Frame() {
    if (SurfaceLost) {
        if (!Restore()) return 0;
        SurfaceLost = 0;
    }
    Scene* const current = g_currentScene;
    if (!Input()) return 1;
    if (g_currentScene != current) return 1;

    FillScreen(static_cast<uint8_t>(backColor));
    if (!g_pause) {
        g_spriteList.MoveAll();
        frameCounter += 1;
    }
    if (!g_spriteList.DrawAll()) return 0;
    CountFrames();
    UpdateScreen();

    // Phases 2 and 3 advance on every call, whatever the counter says, so a pause must hold back
    // the whole step.
    if (g_pause) return 1;
    return StepPhase();
}

int LogoScene::StepPhase() {
    switch (phase) {
        case 0:
            if (frameCounter > 40) {
                nameA.vx = -2.0;
                phase = 1;
                frameCounter = 0;
            }
            break;
        case 1:
            // The slide ends only once it has passed the end position, so the sprite is then put
            // back exactly on it.
            if (nameA.posX < kNameAEndX) {
                PlaceAt(nameA, kNameAEndX, nameA.posY);
                nameA.vx = 0.0;
                phase = 2;
                frameCounter = 0;
            }
            break;
        case 2:
            // Each half stops at its own full width and waits for the other. With a width of 60,
            // the edge goes from 21 to 59 and then to 60, not 61.
            nameA.srcRect.right = std::min(nameA.srcRect.right + 2, nameARect.right);
            nameB.srcRect.right = std::min(nameB.srcRect.right + 2, nameBRect.right);
            if (nameA.srcRect.right >= nameARect.right && nameB.srcRect.right >= nameBRect.right) {
                PlaceAt(logo, logo.posX, kLogoOpenY);
                // Starts as one row at the middle. With 80 rows counted from 0, rows 40 to 41 at y
                // 120 become 0 to 80 at y 80 after 40 frames. Top and position go up together, so
                // uncovered rows keep their place on the screen.
                logo.srcRect.top = logoRect.bottom / 2;
                logo.srcRect.bottom = logoRect.bottom / 2 + 1;
                phase = 3;
                frameCounter = 0;
            }
            break;
        case 3:
            logo.srcRect.top = std::max(logo.srcRect.top - 1, logoRect.top);
            logo.srcRect.bottom = std::min(logo.srcRect.bottom + 1, logoRect.bottom);
            PlaceAt(logo, logo.posX, std::max(logo.posY - 1.0, kLogoY));
            if (logo.srcRect.top <= logoRect.top && logo.srcRect.bottom >= logoRect.bottom) {
                PlaceAt(logo, logo.posX, kLogoY);
                phase = 4;
                frameCounter = 0;
            }
            break;
        case 4:
            if (frameCounter > 60) return SwitchScene(*this, next, HandOver::kLenient);
            break;
        default:
            break;
    }
    return 1;
}

int LogoScene::Restore() {
    if (!Scene::Restore()) return 0;
    if (!nameA.Restore(kNameAImage)) return 0;
    if (!nameB.Restore(kNameBImage)) return 0;
    return logo.Restore(kLogoImage);
}

void LogoScene::Leave() {
    // The base clears the shared sprite list first, so that it holds no pointers to the sprites
    // released next.
    Scene::Leave();
    nameA.Release();
    nameB.Release();
    logo.Release();
}
