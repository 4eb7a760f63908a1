/*
 * Stops an enemy at a wall it is moving into and, given a speed above 0, sends it off the other
 * way.
 */
#include "world/enemies/walker.h"

void Walker::WallOnLeft(Sprite& other, const IntRect& own, const IntRect& theirs, double speed) {
    if (vx < 0.0) StopAtRightEdgeOf(other, own, theirs);
    if (speed > 0.0) {
        SetAni(walkRight.get());
        vx = speed;
    }
}

void Walker::WallOnRight(Sprite& other, const IntRect& own, const IntRect& theirs, double speed) {
    if (vx > 0.0) StopAtLeftEdgeOf(other, own, theirs);
    if (speed > 0.0) {
        SetAni(walkLeft.get());
        vx = -speed;
    }
}
