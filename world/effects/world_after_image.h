// The afterimage ring of an actor that moves through the stage (the player,
// the milda): each entry keeps a world position, so the copies stay where
// they were when the view scrolls, and the image and source rectangle of its
// frame, because the actor changes pictures as it goes.  The sprite's own
// ring holds the positions; the two lists beside it hold the rest.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sprite/sprite.h"

namespace world_after_image {

struct Lists {
    std::vector<SurfacePtr>& surfaces;
    std::vector<IntRect>& rects;
};

// The sprite's ring of count x interval entries and the lists to match.
int Alloc(Sprite& s, Lists lists, int32_t count, int32_t interval);
void Free(Sprite& s, Lists lists);
// Every entry at the current world position, image and frame; the trail on.
void Start(Sprite& s, Lists lists);
// This frame's entry (the drained marker while stopping).
void Record(Sprite& s, Lists lists);
// The copies, oldest first, translucent and clipped; 0 when a blend fails.
int Draw(Sprite& s, Lists lists);

}  // namespace world_after_image
