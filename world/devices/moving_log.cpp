/*
 * Clones a template sprite and turns Sprite's draw result into 1 or 0.
 */
#include "world/devices/moving_log.h"

int MovingLog::InitFrom(const Sprite& tmpl) {
    return Copy(tmpl);
}

int MovingLog::Draw() {
    return Sprite::Draw() ? 1 : 0;
}
