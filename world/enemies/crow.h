// The crow: flies straight at its height, a pixel a frame, until a wall or
// another enemy turns it.  Floors, ceilings and platforms do nothing to it.
#pragma once

#include "world/enemies/floater.h"
#include "world/enemies/walker.h"

class Crow : public Floater<Walker> {
public:
    static constexpr double kSpeed = 1.0;

    // "image/karasu/karasu.img" with its walking pair; 0 when a file fails.
    int LoadTemplate();

    void OnAniEndAction() override;
    void OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) override;
    void OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) override;
};
