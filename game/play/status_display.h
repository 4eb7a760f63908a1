// The heads-up display of the game scene: hearts, lives, the milda icon,
// coins, the play time, the frame rate, the playback mark and, while the
// game is paused, the pause menu with its pages.  A sprite without an image
// high in the display list; it draws its members itself, then the key display.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/number_sprite.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/text_sprite.h"

// `StatusDisplay::pausePage`.
enum PausePage : int8_t {
    PAUSE_MENU = 0,         // the five items
    PAUSE_HIDDEN = 1,       // the menu texts hidden
    PAUSE_ASK_TITLE = 2,    // "タイトルに戻りますか？"
    PAUSE_SHOT_HIDE = 3,    // the menu hidden for a screenshot
    PAUSE_SHOT_TAKE = 4,    // the screenshot is taken
    PAUSE_SHOT_SAVED = 5,   // its file name shown
    PAUSE_ASK_GIVE_UP = 6,  // "本当にあきらめますか？"
};

// The rows of page 0.
enum PauseItem : int8_t {
    PAUSE_ITEM_HIDE_TEXT = 0,
    PAUSE_ITEM_SCREENSHOT = 1,
    PAUSE_ITEM_GIVE_UP = 2,
    PAUSE_ITEM_TITLE = 3,
    PAUSE_ITEM_RESUME = 4,
};

class StatusDisplay : public Sprite {
public:
    static constexpr int kHearts = 8;
    static constexpr int kNumbers = 7;
    enum Number : int { LIVES, COINS, MINUTES, SECONDS, HUNDREDTHS, RIBBONS, FPS };

    std::array<Sprite, kHearts> hearts;
    Sprite livesIcon, mildaIcon, ribbonIcon;
    std::array<NumberSprite, kNumbers> numbers;
    std::array<Sprite, 3> times;  // the multiplication signs: lives, coins, ribbons
    Sprite coinIcon;
    std::array<Sprite, 2> separators;
    Sprite timeIcon;
    Sprite playbackMark;
    Sprite cursor;  // a copy of the Star effect
    TextSprite fpsLabel;
    AniInit heartAni, coinAni, ribbonAni;
    int8_t pauseCursor = 0;
    int8_t pausePage = PAUSE_MENU;
    uint8_t wasPaused = 0;
    std::string shotName;  // the screenshot taken from the menu

    // A sprite without surface at `z_order`; failed member loads do not fail it.
    int Load(int32_t z_order);
    // Reloads every member image; 0 at the first failure.
    using Sprite::Restore;
    int Restore();
    void Release() override;
    void Move() override;
    int Draw() override;

private:
    int DrawPage();
    int DrawPageTexts();
    int DrawCursor(double x, double y);
};

// Draws the text at the four neighbouring positions in the context's
// current colour (the caller then draws it at (x, y)).
namespace platform {
class DeviceContext;
}
void TextOutOutline(int32_t x, int32_t y, std::string_view text, platform::DeviceContext& dc);
