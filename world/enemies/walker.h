// An enemy that turns back at walls: the reactions the zombie, the crow and
// the skeleton share.
#pragma once

#include "world/enemies/enemy.h"

class Walker : public Enemy {
protected:
    // A wall on the left while going left: stop against it.  With `speed`
    // above 0 it then walks right at that speed.
    void WallOnLeft(Sprite& other, const IntRect& own, const IntRect& theirs, double speed);
    // The same for a wall on the right.
    void WallOnRight(Sprite& other, const IntRect& own, const IntRect& theirs, double speed);
};
