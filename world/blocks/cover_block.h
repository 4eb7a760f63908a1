// The cover block: hides one object (or the two parts of one) until the
// thrown milda breaks it from a side its stage record allows (the reveal
// mask in `spareBits`: 1 top, 2 bottom, 4 right, 8 left).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sprite/sprite.h"
#include "world/items/item.h"

// The milda's sprite, on which a breaking cover centres its flash; set by the
// milda's code.  Without it the flash centres on the cover.
using CoverMildaHook = const Sprite* (*)();
extern CoverMildaHook g_coverMildaHook;

class CoverBlock : public Item {
public:
    // The box of a hidden object without rectangles: it meets nothing.
    static constexpr int32_t kEmptyBoxEdge = 100000;

    Sprite* hidden = nullptr;
    Sprite* hidden2 = nullptr;
    int32_t hidden2Dx = 0, hidden2Dy = 0;  // cells from the cover
    uint8_t revealed = 0;

    // An item of `attr` without image on the animation `aniName`, hiding `object`.
    int LoadTemplate(std::string_view aniName, int32_t z, uint32_t spriteFlags, int32_t attr,
                     Sprite* object);
    int InitFrom(const CoverBlock& tmpl);
    // Rectangle 0 of each of its frames becomes the box around the hit
    // rectangles of the hidden object's first frame.
    void FitToContent();
    void SetSecondPart(Sprite* object, int32_t dx, int32_t dy);
    // Whether a milda moving at (vx, vy) breaks a cover of this reveal mask:
    // only straight into an allowed side (down onto the top, up into the
    // bottom, left into the right side, right into the left side).
    static bool BreaksFrom(uint32_t revealMask, double vx, double vy);

    void Release() override;
    // -2 breaks it open: the hidden objects take its place.
    void SetCommand(int32_t command) override;

private:
    void CentreFlash();
    // Stores the object in (column, row) at (x, y), activated and listed.
    static void Uncover(Sprite& object, int32_t column, int32_t row, double x, double y);
    // Keeps the broken cover in the first empty cell, where the stage's
    // release still finds it.
    void Park();
};
