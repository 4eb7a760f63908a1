// The explanation's message window: a translucent panel over the lower part
// of the screen with three lines of text, the pictures of the direction pad
// and of the two buttons the model run is about to use, and a blinking
// cursor that asks for KEY_A.  It steps through its script, a line at a time,
// after a number of frames or when the model run presses the line's keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/text_sprite.h"
#include "game/scenes/tutorial_script.h"

class TutorialWindow : public Sprite {
public:
    static constexpr int32_t kZOrder = 1023;
    static constexpr int32_t kWidth = 320, kHeight = 100;
    static constexpr int32_t kX = 0, kY = 140;
    static constexpr uint8_t kTint = 180;  // the palette index blended behind the text

    Sprite keyImage, toolButton, jumpButton, cursor;
    AniInit keyAni, buttonAni, cursorAni;  // both buttons share buttonAni
    std::vector<TutorialLine> lines;       // the script, at most kScriptMaxLines
    int32_t lineIndex = 0;                 // the next line
    int32_t lineCount = 0;
    uint8_t pressedKeys = 0;  // the model run's keys, set by the scene
    uint8_t shown = 0;
    std::array<TextSprite, 3> textLines;
    int32_t waitFrames = 0;
    uint8_t keysShown = 0;
    uint8_t lastKeyView = 0;

    // 0 when an image, an animation or the window's surface cannot be made.
    int Init();
    // 0 after "<path>の読み込みに失敗" when the file cannot be opened; the
    // script is then empty.
    int LoadScript(std::string_view path);

    void Move() override;
    int Draw() override;
    void Release() override;
    using Sprite::Restore;
    int Restore();

    void SetPressedKeys(uint8_t keys) { pressedKeys = keys; }
    void Show() { shown = 1; }
    void Hide() { shown = 0; }
    int IsShown() const { return shown; }

    // Chooses the pictures shown with a message from its key byte.
    void SetKeys(uint8_t keys);
    // The pictures' own motion while the world stands still.
    void UpdateParts();
    // The background blended from what the display list shows behind it.
    int RenderTran();

private:
    uint8_t rendering_ = 0;  // the display list is drawn behind the window
};

// The direction pad's frame for the low four bits of a key byte, or -1 when
// they keep the frame shown.
int32_t PadFrameOf(uint8_t keys);
