// An enemy that floors, ceilings and platforms do nothing to (the crow, the
// fish, the ghosts): the three reactions are the empty ones.
#pragma once

#include <cstdint>

#include "world/enemies/enemy.h"

template <class Base>
class Floater : public Base {
public:
    void OnFloor(Sprite& other, const IntRect& own, const IntRect& theirs) override {
        this->Ignore(other, own, theirs);
    }
    void OnCeiling(Sprite& other, const IntRect& own, const IntRect& theirs) override {
        this->Ignore(other, own, theirs);
    }
    void OnBlock(Sprite& other, const IntRect& own, const IntRect& theirs, uint32_t side) override {
        this->IgnoreBlock(other, own, theirs, side);
    }
};
