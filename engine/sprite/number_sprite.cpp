#include "engine/sprite/number_sprite.h"

#include <algorithm>

int NumberSprite::Create(std::string_view sheetName, std::string_view aniName, int32_t z,
                         uint32_t spriteFlags) {
    if (!Sprite::Load(sheetName, z, spriteFlags)) return 0;
    if (!digitAni.Load(aniName)) return 0;
    // Set with SP_ANIMATE only for the call: the digits do not animate.
    const uint32_t kept = flags;
    flags |= SP_ANIMATE;
    const int ok = SetAni(&digitAni);
    flags = kept;
    if (!ok) return 0;
    value = 0;
    alignLeft = 0;
    minDigits = 0;
    return 1;
}

int NumberSprite::Clone(const NumberSprite& other) {
    Sprite::Copy(other);
    value = other.value;
    alignLeft = other.alignLeft;
    minDigits = other.minDigits;
    return 1;
}

void NumberSprite::Release() {
    Sprite::Release();
    if (ownsSurface) digitAni.Free();
}

int NumberSprite::Draw() {
    // A negative value (never shown by the game) draws as 0.
    const int32_t v = value < 0 ? 0 : value;
    const int32_t w = frameWidth;
    auto put = [&](int32_t digit, int32_t at) {
        SetFrame(digit);
        return Blit(at, y) != 0;
    };
    // Digit k (0 the ones) is present when v >= 10^k; only five are drawn.
    int digits = 1;
    for (int32_t p = 10; digits < kMaxDigits && v >= p; p *= 10) ++digits;
    if (!alignLeft) {
        int32_t power = 1;
        for (int k = 0; k < kMaxDigits; ++k, power *= 10) {
            if (k < digits) {
                if (!put(v / power % 10, x - k * w)) return 0;
            } else if (minDigits > k) {
                if (!put(0, x - k * w)) return 0;
            }
        }
        return 1;
    }
    // Left-aligned: leading zeros first, from x, then the digits.
    const int zeros = minDigits > digits ? std::min<int>(minDigits, kMaxDigits) - digits : 0;
    int32_t at = x;
    for (int i = 0; i < zeros; ++i, at += w)
        if (!put(0, at)) return 0;
    int32_t power = 1;
    for (int k = 1; k < digits; ++k) power *= 10;
    for (; power > 0; power /= 10, at += w)
        if (!put(v / power % 10, at)) return 0;
    return 1;
}
