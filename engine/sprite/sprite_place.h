// Putting a sprite at a place (its f64 position and the integer copies), and
// into or out of the display list whether or not it is there already.
#pragma once

#include <cstdint>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"

inline void PlaceAt(Sprite& s, double x, double y) {
    s.posX = x;
    s.posY = y;
    s.x = int32_t(x);
    s.y = int32_t(y);
}

// Adds the sprite unless it is listed.
inline void ListOnce(Sprite& s) {
    if (!s.inList) g_spriteList.Add(&s);
}

// Removes the sprite if it is listed (a sprite that is not gives no message).
inline void Unlist(Sprite& s) {
    if (s.inList) g_spriteList.Remove(&s);
}
