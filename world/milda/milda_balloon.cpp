#include "world/milda/milda_balloon.h"

#include "world/milda/milda.h"

int MildaBalloon::Create(int32_t z, Milda* milda) {
    target = milda;
    return Sprite::Create(0, 0, z, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
}

void MildaBalloon::Release() {
    imgCanCall.reset();
    imgCannot.reset();
    surface.reset();
    ani = nullptr;
    for (AniInit& a : anis) a.Free();
}

int MildaBalloon::Restore() {
    return 1;
}

int MildaBalloon::Draw() {
    // Nothing to show while the milda is out of play or in her hands, or
    // before its pictures are there.
    if (!target || !surface) return 1;
    if (target->mode == MILDA_NOTLIVE || target->mode == MILDA_HELD) return 1;
    return Sprite::Draw();
}
