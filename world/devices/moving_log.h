// A log that follows the movement path of its own animation record.
#pragma once

#include "engine/sprite/sprite.h"

class MovingLog : public Sprite {
public:
    int InitFrom(const Sprite& tmpl);
    int Draw() override;
};
