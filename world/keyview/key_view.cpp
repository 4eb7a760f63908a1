/*
 * Records the held input in a ring of slots and draws it as bars and icons. Create loads the
 * images and ends with Reset, which links the slots; PushKey and the drawing follow those links,
 * so Reset has to come first. The cursor marks the slot to be written next, which is also the
 * oldest entry: the history is drawn from there, oldest at the bottom, and the current input is
 * read from the slot before it.
 */
#include "world/keyview/key_view.h"

#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "world/play_globals.h"

KeyView* g_keyView = nullptr;

namespace {

constexpr uint8_t kDirections = 0x0F;
constexpr uint8_t kMildaButton = 0x10;  // KEY_A
constexpr uint8_t kJumpButton = 0x40;   // KEY_C
constexpr uint8_t kEdgeColor = 255;

constexpr const char* kArrowImage = "image/key_img/yajirusi.img";
constexpr const char* kKeyImage = "image/key_img/key.img";
constexpr const char* kMildaImage = "image/key_img/milda.img";
constexpr const char* kJumpImage = "image/key_img/jump.img";

constexpr int32_t kKeyX = 5, kKeyY = 20;
constexpr int32_t kMildaX = 35, kMildaY = 25;
constexpr int32_t kJumpX = 60, kJumpY = 25;
constexpr int32_t kArrowX = 7;

constexpr int32_t kBarBottom = 239;   // the oldest entry's bar row
constexpr int32_t kIconBottom = 230;  // the oldest entry's icon row

// A bar of five pixels from `left` with an edge pixel on each side.
void PutBar(uint8_t* row, int32_t left, uint8_t color) {
    // Nothing is clipped here: columns left - 1 to left + 5 must exist. The jump bar at 68 reaches
    // column 73, hence the width of 74 that Draw asks for.
    row[left - 1] = kEdgeColor;
    for (int32_t i = 0; i < 5; ++i) row[left + i] = color;
    row[left + 5] = kEdgeColor;
}

// Draws `icon` with its top at `row`, kept above the bottom of the screen,
// then puts its position back.
int DrawIconAt(Sprite& icon, int32_t x, int32_t row) {
    // The milda and jump icons also serve DrawCurrentInput, which draws them at the place Create
    // gave them.
    const int32_t savedX = icon.x, savedY = icon.y;
    icon.x = x;
    icon.y = row + icon.frameHeight > kScreenHeight ? kScreenHeight - icon.frameHeight : row;
    const int result = icon.Draw();
    icon.x = savedX;
    icon.y = savedY;
    return result;
}

void SetFrameIf(Sprite& icon, int32_t frame) {
    // With -1 the icon keeps the frame it had, as for left and right held together.
    if (frame >= 0) icon.SetFrame(frame);
}

}  // namespace

int32_t KeyView::ArrowFrame(uint8_t d) {
    switch (d & kDirections) {
        case 0x01:
            return 0;
        case 0x02:
            return 1;
        case 0x04:
            return 2;
        case 0x08:
            return 3;
        case 0x09:
            return 4;
        case 0x05:
            return 5;
        case 0x06:
            return 6;
        case 0x0A:
            return 7;
        default:
            return -1;
    }
}

int32_t KeyView::KeyFrame(uint8_t d) {
    if ((d & kDirections) == 0) return 0;
    const int32_t arrow = ArrowFrame(d);
    // Frame 0 is the key without a direction, so the arrow frames move up by one: 0x09 is arrow
    // frame 4 and key frame 5.
    return arrow < 0 ? -1 : arrow + 1;
}

int KeyView::Create() {
    if (!Sprite::Load("", 1022, 0)) return 0;
    const uint32_t iconFlags = SP_COLORKEY | SP_MOVE;
    if (!arrowIcon.Load(kArrowImage, 0, iconFlags)) return 0;
    if (!keyIcon.Load(kKeyImage, 0, iconFlags)) return 0;
    if (!mildaIcon.Load(kMildaImage, 0, iconFlags)) return 0;
    if (!jumpIcon.Load(kJumpImage, 0, iconFlags)) return 0;
    if (!arrowAni.Load("image/key_img/fai/yajirusi.fai")) return 0;
    if (!keyAni.Load("image/key_img/fai/key.fai")) return 0;
    if (!buttonAni.Load("image/key_img/fai/button.fai")) return 0;
    if (!arrowIcon.SetAni(&arrowAni) || !keyIcon.SetAni(&keyAni) || !mildaIcon.SetAni(&buttonAni) ||
        !jumpIcon.SetAni(&buttonAni))
        return 0;
    keyIcon.x = kKeyX;
    keyIcon.y = kKeyY;
    mildaIcon.x = kMildaX;
    mildaIcon.y = kMildaY;
    jumpIcon.x = kJumpX;
    jumpIcon.y = kJumpY;
    // The arrow icon is left out because DrawIconAt gives it a position for each drawing.
    for (Sprite* icon : {&keyIcon, &mildaIcon, &jumpIcon}) {
        icon->posX = icon->x;
        icon->posY = icon->y;
    }
    Reset();
    return 1;
}

void KeyView::Release() {
    Sprite::Release();
    for (Sprite* icon : {&arrowIcon, &keyIcon, &mildaIcon, &jumpIcon}) {
        icon->Release();
        // The icons point into the animations freed below, so they let go of them first.
        icon->ani = nullptr;
    }
    arrowAni.Free();
    keyAni.Free();
    buttonAni.Free();
}

int KeyView::Restore() {
    if (!arrowIcon.Restore(kArrowImage)) return 0;
    if (!keyIcon.Restore(kKeyImage)) return 0;
    if (!mildaIcon.Restore(kMildaImage)) return 0;
    if (!jumpIcon.Restore(kJumpImage)) return 0;
    return 1;
}

void KeyView::PushKey(uint8_t held) {
    // Overwrites the oldest entry; the slot after it is then the oldest.
    ring[cursor].input = held;
    cursor = ring[cursor].next;
}

void KeyView::Reset() {
    for (int i = 0; i < kHistory; ++i) {
        ring[i].input = 0;
        ring[i].next = int16_t((i + 1) % kHistory);
        // Adding kHistory - 1 instead of subtracting 1 keeps the index from going negative: slot 0
        // gets 199 as its predecessor.
        ring[i].prev = int16_t((i + kHistory - 1) % kHistory);
    }
    cursor = 0;
    barColor = 0;
}

void KeyView::DrawBars(uint8_t* pixels, int32_t pitch) const {
    int16_t slot = cursor;
    for (int i = 0; i < kHistory; ++i, slot = ring[slot].next) {
        const uint8_t input = ring[slot].input;
        // The oldest entry is on row 239 and the newest, i = 199, on row 40; a push moves the
        // others one row down.
        uint8_t* row = pixels + ptrdiff_t(kBarBottom - i) * pitch;
        if (input & kDirections) PutBar(row, 15, barColor);
        if (input & kMildaButton) PutBar(row, 43, barColor);
        if (input & kJumpButton) PutBar(row, 68, barColor);
    }
}

int KeyView::DrawHistoryIcons() {
    int16_t slot = cursor;
    for (int i = 0; i < kHistory; ++i, slot = ring[slot].next) {
        const int32_t row = kIconBottom - i;
        const uint8_t input = ring[slot].input;
        // For the oldest entry this wraps round to the newest, which is no predecessor in time;
        // the oldest flag therefore overrides the comparison below.
        const uint8_t before = ring[ring[slot].prev].input;
        const bool oldest = i == 0;
        for (auto [bit, icon, x] : {std::tuple{kMildaButton, &mildaIcon, kMildaX},
                                    std::tuple{kJumpButton, &jumpIcon, kJumpX}}) {
            if ((input & bit) && (oldest || !(before & bit))) {
                icon->SetFrame(0);
                if (!DrawIconAt(*icon, x, row)) return 0;
            }
        }
        if (input & kDirections) {
            // Set on rows that draw no icon too, so that a combination without a frame shows the
            // last valid one before it: left, then left and right, draws the left arrow again.
            SetFrameIf(arrowIcon, ArrowFrame(input));
            if (oldest || (input & kDirections) != (before & kDirections))
                if (!DrawIconAt(arrowIcon, kArrowX, row - 2)) return 0;
        }
    }
    return 1;
}

int KeyView::DrawCurrentInput() {
    const uint8_t newest = ring[ring[cursor].prev].input;
    // The frame is set each time because DrawHistoryIcons leaves this icon on frame 0 after using
    // it.
    jumpIcon.SetFrame(newest & kJumpButton ? 1 : 0);
    if (!jumpIcon.Draw()) return 0;
    mildaIcon.SetFrame(newest & kMildaButton ? 1 : 0);
    if (!mildaIcon.Draw()) return 0;
    SetFrameIf(keyIcon, KeyFrame(newest));
    return keyIcon.Draw();
}

int KeyView::Draw() {
    if (!g_keyViewOn) return 1;
    {
        // The inner block ends the lock before the icons are drawn. Where the bars are skipped,
        // the icons are skipped with them.
        SurfaceLock lock(BackBuffer.get(), "KeyView中のLockに失敗しました。");
        if (!lock.ok()) return 0;
        if (!lock.pixels()) return 1;  // lost or busy
        // The bars use columns up to 73 and rows up to 239.
        if (lock.width() < 74 || lock.height() < kScreenHeight) return 1;
        DrawBars(lock.pixels(), lock.pitch());
    }
    if (!DrawHistoryIcons()) return 0;
    return DrawCurrentInput();
}
