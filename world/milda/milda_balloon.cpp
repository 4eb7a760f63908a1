/*
 * Points out a milda that has left the screen. Draw sorts the target's centre into a grid of three
 * columns and three rows around the screen, draws nothing for the middle cell, and otherwise puts
 * the balloon at the nearest edge or corner with the tail for that cell. Create has to run first,
 * since it supplies the target, the animations and the two images between which Draw switches
 * `surface`.
 */
#include "world/milda/milda_balloon.h"

#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "world/milda/milda.h"
#include "world/milda/milda_files.h"

namespace {

constexpr uint32_t kBalloonFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE;

// The modes in which she can call the milda back now.
bool CanCall(uint8_t mode) {
    return mode == MILDA_ATTACK_CANCEL || mode == MILDA_ATTACK_CANCEL2 ||
           mode == MILDA_SIDEPUT_CANCEL || mode == MILDA_UPPUT_CANCEL || Milda::IsPutMode(mode);
}

}  // namespace

int MildaBalloon::Create(int32_t z, Milda* milda) {
    using namespace milda_files;
    if (!Sprite::Load(kBalloonCanCallImage, z, kBalloonFlags)) return 0;
    // The base load leaves its image in `surface`, which Draw overwrites, so this member keeps
    // hold of it.
    imgCanCall = surface;
    imgCannot = LoadSurface(kBalloonCannotImage, nullptr, nullptr, LowVideoMemory ? 1 : 0);
    for (size_t i = 0; i < anis.size(); ++i) anis[i].Load(kBalloonAnimations[i]);
    SetAni(&anis[kUp]);
    target = milda;
    return 1;
}

void MildaBalloon::Release() {
    imgCanCall.reset();
    imgCannot.reset();
    surface.reset();
    ani = nullptr;
    for (AniInit& a : anis) a.Free();
}

int MildaBalloon::Restore() {
    if (!RestoreSurface(imgCanCall.get(), milda_files::kBalloonCanCallImage)) return 0;
    return RestoreSurface(imgCannot.get(), milda_files::kBalloonCannotImage);
}

MildaBalloon::Tail MildaBalloon::TailFor(int32_t cx, int32_t cy) {
    const int column = cx < 0 ? 0 : cx < kScreenWidth ? 1 : 2;
    const int row = cy < 0 ? 0 : cy < kScreenHeight ? 1 : 2;
    // Indexed by column first: cx = -20 with cy on the screen gives column 0, row 1, which is
    // kLeft.
    static constexpr Tail kTails[3][3] = {
        {kUpLeft, kLeft, kDownLeft},
        {kUp, kNone, kDown},
        {kUpRight, kRight, kDownRight},
    };
    return kTails[column][row];
}

int MildaBalloon::Draw() {
    if (!target || target->mode == MILDA_NOTLIVE || target->mode == MILDA_HELD) return 1;
    surface = CanCall(target->mode) ? imgCanCall : imgCannot;
    const int32_t cx = target->frameWidth / 2 + int32_t(target->posX);
    const int32_t cy = target->frameHeight / 2 + int32_t(target->posY);
    const Tail tail = TailFor(cx, cy);
    // On the screen the milda shows itself.
    if (tail == kNone) return 1;
    SetAni(&anis[size_t(tail)]);
    const int32_t bw = frameWidth, bh = frameHeight;
    // An axis on which the milda is still on screen centres the balloon on it: cx = 100 with bw =
    // 40 gives left = 80.
    const int32_t left = cx < 0 ? 0 : cx < kScreenWidth ? cx - bw / 2 : kScreenWidth - bw;
    const int32_t top = cy < 0 ? 0 : cy < kScreenHeight ? cy - bh / 2 : kScreenHeight - bh;
    posX = left;
    posY = top;
    x = left;
    y = top;
    return Sprite::Draw();
}
