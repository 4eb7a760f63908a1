/*
 * Steps a message panel through its script. LoadScript fills the lines; each Move tests the next
 * line's condition, and a line with text shows the panel, picks its key pictures and has
 * RenderTran tint a copy of the scene into the panel's own surface. Draw then puts panel, texts,
 * key pictures and cursor on the screen in that order. While the panel is shown the script stands
 * still, so Hide has to be called before the next line can fire.
 */
#include "game/scenes/tutorial_window.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "world/play_globals.h"

namespace {

constexpr std::string_view kKeyImage = "image/tutorial/key_image.img";
constexpr std::string_view kToolButton = "image/tutorial/milda_button.img";
constexpr std::string_view kJumpButton = "image/tutorial/jump_button.img";
constexpr std::string_view kCursor = "image/tutorial/cursor.img";
constexpr std::string_view kKeyAni = "image/tutorial/fai/key.fai";
constexpr std::string_view kButtonAni = "image/tutorial/fai/button.fai";
constexpr std::string_view kCursorAni = "image/tutorial/fai/cursor.fai";

constexpr int32_t kPartsZ = 255;
constexpr int32_t kFontHeight = 18;
constexpr uint8_t kToolBit = 0x10, kJumpBit = 0x40;

// Frame n when the animation has it; a picture's file may hold fewer.
void ShowFrame(Sprite& s, int32_t n) {
    // The -1 of PadFrameOf ends here as well: the picture keeps the frame it had.
    if (s.ani && n >= 0 && n < s.ani->frameCount) s.SetFrame(n);
}

void SetAnimating(Sprite& s, bool on) {
    s.flags = on ? s.flags | SP_ANIMATE : s.flags & ~uint32_t(SP_ANIMATE);
}

}  // namespace

// Single bits give frames 1 to 4, the pairs 9, 5, 6 and 10 give frames 5 to 8: key byte 0x49 has
// low bits 9 and gives 5. Other mixes, such as 3, give -1.
int32_t PadFrameOf(uint8_t keys) {
    switch (keys & 15) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        case 8:
            return 4;
        case 9:
            return 5;
        case 5:
            return 6;
        case 6:
            return 7;
        case 10:
            return 8;
        default:
            return -1;
    }
}

int TutorialWindow::Init() {
    shown = 0;
    keysShown = 0;
    rendering_ = 0;
    if (!Sprite::Create(kWidth, kHeight, kZOrder, 0)) return 0;
    PlaceAt(*this, kX, kY);

    if (!keyImage.Load(kKeyImage, kPartsZ, SP_COLORKEY)) return 0;
    if (!toolButton.Load(kToolButton, kPartsZ, SP_COLORKEY | SP_ANIMATE)) return 0;
    if (!jumpButton.Load(kJumpButton, kPartsZ, SP_COLORKEY | SP_ANIMATE)) return 0;
    if (!keyAni.Load(kKeyAni) || !buttonAni.Load(kButtonAni)) return 0;
    if (!keyImage.SetAni(&keyAni) || !toolButton.SetAni(&buttonAni) ||
        !jumpButton.SetAni(&buttonAni))
        return 0;
    PlaceAt(keyImage, 110, 100);
    PlaceAt(toolButton, 150, 105);
    PlaceAt(jumpButton, 180, 105);

    if (!cursor.Load(kCursor, kPartsZ, SP_COLORKEY | SP_ANIMATE)) return 0;
    if (!cursorAni.Load(kCursorAni) || !cursor.SetAni(&cursorAni)) return 0;
    PlaceAt(cursor, 300, 220);

    // Screen positions, not offsets in the panel: it covers rows 140 to 239, and the last line, 18
    // high from row 200, still fits.
    constexpr int32_t kTextY[] = {150, 175, 200};
    for (size_t i = 0; i < textLines.size(); ++i) {
        if (!textLines[i].Create("", kFontHeight, {255, 255, 255}, {0, 0, 0}, TEXT_OUTLINE))
            return 0;
        PlaceAt(textLines[i], 10, kTextY[i]);
    }
    pressedKeys = 0;
    waitFrames = 0;
    lastKeyView = 0;
    return 1;
}

int TutorialWindow::LoadScript(std::string_view path) {
    // A script that is not there leaves none: no line of an earlier one fires.
    lines.clear();
    lineCount = 0;
    lineIndex = 0;
    waitFrames = 0;
    std::optional<std::string> text;
    // A path that does not resolve opens nothing, so errno is set by hand; it would otherwise hold
    // whatever an earlier call left.
    if (std::optional<std::string> resolved = platform::ResolveDataPath(path))
        text = platform::ReadTextFile(*resolved);
    else
        errno = ENOENT;
    if (!text) {
        ErrorBoxLastError(std::string(path) + "の読み込みに失敗");
        return 0;
    }
    lines = ParseTutorialScript(*text);
    lineCount = int32_t(lines.size());
    return 1;
}

// At most one script line is used up per call. A condition of 0 is a mask without bits and holds
// at once; another mask needs its bits down together, and further keys do not matter.
void TutorialWindow::Move() {
    Sprite::Move();
    if (shown || lineIndex >= lineCount) return;
    const TutorialLine& line = lines[size_t(lineIndex)];
    const int32_t c = line.condition;
    if (c < 0) {
        waitFrames += 1;
        // Condition -5 returns for counts 1 to 5 and fires on the sixth call. The 64-bit negation
        // keeps the lowest int32_t from overflowing.
        if (int64_t(waitFrames) <= -int64_t(c)) return;
    } else if ((pressedKeys & c) != c) {
        return;
    }
    waitFrames = 0;
    // A step without text still had to meet its condition, so such lines can chain waits and key
    // presses before a message.
    if (line.texts[0].empty()) {
        lineIndex += 1;
        return;
    }
    Show();
    for (size_t i = 0; i < textLines.size(); ++i) textLines[i].SetText(line.texts[i]);
    SetKeys(line.keys);
    RenderTran();
    lineIndex += 1;
}

void TutorialWindow::SetKeys(uint8_t k) {
    if (k == 0) {
        keysShown = 0;
        return;
    }
    keysShown = 1;
    // Both buttons go back to frame 0 first, so one that is not animated next rests there and not
    // in mid-blink. Byte 0x41 animates the jump button, leaves the tool button still and sets pad
    // frame 1.
    ShowFrame(toolButton, 0);
    ShowFrame(jumpButton, 0);
    SetAnimating(jumpButton, k & kJumpBit);
    SetAnimating(toolButton, k & kToolBit);
    ShowFrame(keyImage, PadFrameOf(k));
}

// Move does not move these parts, so their animation advances by this call.
void TutorialWindow::UpdateParts() {
    keyImage.Move();
    toolButton.Move();
    jumpButton.Move();
    cursor.Move();
}

int TutorialWindow::RenderTran() {
    const TranTable* table = tranLevel < kTranLevels ? g_tranTables[tranLevel].get() : nullptr;
    if (!table) {
        ErrorBoxLastError("InitTranがされていません");
        return 0;
    }
    // The display list without the window: it keeps its place in the list
    // and only its own drawing is left out meanwhile.
    rendering_ = 1;
    const int drawn = g_spriteList.DrawAll();
    rendering_ = 0;
    if (!drawn) return 0;
    if (!surface || !BackBuffer) return 1;

    constexpr std::string_view kFailed = "半透明処理中のLockに失敗しました。";
    // The lock covers just the panel's rectangle, and the loop below takes row 0, column 0 of both
    // surfaces as the panel's top left corner.
    const platform::Rect area{x, y, x + kWidth, y + kHeight};
    SurfaceLock own(surface.get(), kFailed);
    if (!own.ok()) return 0;
    SurfaceLock back(BackBuffer.get(), kFailed, &area);
    if (!back.ok()) return 0;
    if (!own.pixels() || !back.pixels()) return 1;
    const int32_t w = std::min(own.width(), back.width());
    const int32_t h = std::min(own.height(), back.height());
    for (int32_t row = 0; row < h; ++row) {
        const uint8_t* from = back.pixels() + size_t(row) * size_t(back.pitch());
        uint8_t* to = own.pixels() + size_t(row) * size_t(own.pitch());
        // The table is 256 entries per screen colour, indexed by the tint within them: colour 3
        // reads entry 3 * 256 + 180 = 948.
        for (int32_t col = 0; col < w; ++col) to[col] = (*table)[size_t(from[col]) * 256 + kTint];
    }
    return 1;
}

int TutorialWindow::Draw() {
    // RenderTran draws the display list, which may hold this window; without the rendering_ test
    // Draw and RenderTran could call each other without end.
    if (!shown || rendering_) return 1;
    // The tinted background is a snapshot from when the line fired, so a switch of g_keyViewOn has
    // it made anew.
    if (g_keyViewOn != lastKeyView) RenderTran();
    lastKeyView = g_keyViewOn;
    if (!Sprite::Draw()) return 0;
    for (TextSprite& line : textLines)
        if (!line.Draw()) return 0;
    if (keysShown && (!keyImage.Draw() || !jumpButton.Draw() || !toolButton.Draw())) return 0;
    return cursor.Draw();
}

void TutorialWindow::Release() {
    Sprite::Release();
    keyImage.Release();
    toolButton.Release();
    jumpButton.Release();
    cursor.Release();
    // The animations go after the sprites that were set to use them.
    keyAni.Free();
    buttonAni.Free();
    cursorAni.Free();
    for (TextSprite& line : textLines) line.Release();
}

int TutorialWindow::Restore() {
    if (!Sprite::Restore(std::string_view{})) return 0;
    if (!keyImage.Restore(kKeyImage)) return 0;
    if (!toolButton.Restore(kToolButton)) return 0;
    if (!jumpButton.Restore(kJumpButton)) return 0;
    return cursor.Restore(kCursor);
}
