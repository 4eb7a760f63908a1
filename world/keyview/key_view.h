// The key display: a scrolling history of the last 200 frames' held input at
// the left edge of the screen (bars, with an icon where a press begins) and
// icons of the current input at the top left.  Drawn only while g_keyViewOn
// is set; the history is pushed regardless.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

struct KeyViewEntry {
    uint8_t input = 0;  // the held byte
    int16_t next = 0;   // slot indices
    int16_t prev = 0;
};

class KeyView : public Sprite {
public:
    static constexpr int kHistory = 200;

    Sprite arrowIcon, keyIcon, mildaIcon, jumpIcon;
    AniInit arrowAni, keyAni, buttonAni;
    std::array<KeyViewEntry, kHistory> ring{};
    int16_t cursor = 0;  // the slot the next push writes (the oldest entry)
    uint8_t barColor = 0;

    // 1, or 0 when an icon image or an animation cannot be loaded.
    int Create();
    void Release() override;
    using Sprite::Restore;
    int Restore();
    void PushKey(uint8_t held);
    void Reset();
    void Move() override { EmptyMethod(); }
    int Draw() override;

    // Icon frames for the direction bits (0x01 up, 0x02 down, 0x04 left,
    // 0x08 right), or -1 for a combination that keeps the frame.
    static int32_t ArrowFrame(uint8_t directions);
    static int32_t KeyFrame(uint8_t directions);

private:
    void DrawBars(uint8_t* pixels, int32_t pitch) const;
    int DrawHistoryIcons();
    int DrawCurrentInput();
};

// The game scene's key display while it is entered; null otherwise.
extern KeyView* g_keyView;
