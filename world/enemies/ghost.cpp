/*
 * Flies enemies without gravity, either along a list of points or toward the player, with the kind
 * number deciding which and from which files they load. Command -1 starts a ghost: small kinds
 * first play a live animation, big kinds fly at once. Action1 is the flight; Action2 and Action4
 * lead into Action3, a looser chase that hands back to Action1 once the ghost is heading for the
 * player. Animation tables are shared with the template, so a change of pace reaches every ghost
 * that holds them.
 */
#include "world/enemies/ghost.h"

#include <algorithm>
#include <cmath>

#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "world/enemies/enemy_kit.h"

namespace {

// The files of one kind pair.  Small kinds have an image and live pair;
// big kinds an image per direction.
struct GhostFiles {
    // A null entry means that the pair has no such file. Loading and restoring choose their
    // entries by IsBigKind, so that test must agree with the tables below.
    const char* image;
    const char* restoreImage;
    const char* liveRight;
    const char* liveLeft;
    const char* walkRight;
    const char* walkLeft;
    const char* imageRight;
    const char* imageLeft;
};

constexpr GhostFiles kSmallGhost = {"image/ghost1/ghost1_livefly01.img",
                                    "image\\ghost1\\ghost1_livefly01.img",
                                    "image\\ghost1\\fai\\live_right.fai",
                                    "image\\ghost1\\fai\\live_left.fai",
                                    "image/ghost1/fai/fly_right.fai",
                                    "image/ghost1/fai/fly_left.fai",
                                    nullptr,
                                    nullptr};
constexpr GhostFiles kBigGhost = {nullptr,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  "image/big_ghost/fai/walk_right.fai",
                                  "image/big_ghost/fai/walk_left.fai",
                                  "image/big_ghost/walk_right.img",
                                  "image/big_ghost/walk_left.img"};
constexpr GhostFiles kShieldGhost = {"image/shield_ghost/shield_ghost.img",
                                     "image\\shield_ghost\\shield_ghost.img",
                                     "image\\shield_ghost\\fai\\live_right.fai",
                                     "image\\shield_ghost\\fai\\live_left.fai",
                                     "image/shield_ghost/fai/walk_right.fai",
                                     "image/shield_ghost/fai/walk_left.fai",
                                     nullptr,
                                     nullptr};
constexpr GhostFiles kBigShieldGhost = {nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        "image/big_shield_ghost/fai/walk_right.fai",
                                        "image/big_shield_ghost/fai/walk_left.fai",
                                        "image/big_shield_ghost/walk_right.img",
                                        "image/big_shield_ghost/walk_left.img"};

// Two neighbouring kinds share one set of files. An unknown kind gives null, which makes
// LoadTemplate fail but lets Restore report success, as there is nothing to restore.
const GhostFiles* FilesOf(int32_t kind) {
    switch (kind) {
        case 1:
        case 2:
            return &kSmallGhost;
        case 3:
        case 4:
            return &kBigGhost;
        case 5:
        case 6:
            return &kShieldGhost;
        case 7:
        case 8:
            return &kBigShieldGhost;
        default:
            return nullptr;
    }
}

// |a| + |b| - min(|a|, |b|) / 2: the length the steps are measured by.
double Spread(double a, double b) {
    const double ax = std::fabs(a), ay = std::fabs(b);
    // Stands in for the true length without a square root: 3 and 4 give 5.5 instead of 5. It is 0
    // only when both parts are 0, which the callers test before dividing.
    return ax + ay - std::min(ax, ay) / 2.0;
}

SurfacePtr LoadDirectionImage(const char* name, uint32_t spriteFlags) {
    int32_t w = 0, h = 0;
    // Either the sprite's own flag or the global screen setting is enough to keep the image out of
    // video memory.
    const bool systemMemory = (spriteFlags & SP_SYSMEM) || g_screenSettings.noVideoMemory;
    return LoadSurface(name, &w, &h, systemMemory ? 1 : 0);
}

}  // namespace

int Ghost::LoadTemplate(int32_t k, int32_t z, uint32_t spriteFlags) {
    const GhostFiles* files = FilesOf(k);
    if (!files) return 0;
    // Must be set before the base load, which gives command -1 and so reaches FacePlayer, where
    // the kind is read.
    kind = k;
    const bool big = IsBigKind(k);
    if (!Enemy::LoadTemplate(big ? "" : files->image, z, spriteFlags)) return 0;
    if (big) {
        imageRight = LoadDirectionImage(files->imageRight, spriteFlags);
        imageLeft = LoadDirectionImage(files->imageLeft, spriteFlags);
        if (!imageRight || !imageLeft) return 0;
    } else {
        if (!LoadShared(liveRight, files->liveRight) || !LoadShared(liveLeft, files->liveLeft))
            return 0;
        // Small kinds have one image for both directions, so the turning code can treat all kinds
        // alike.
        imageRight = imageLeft = surface;
    }
    if (!LoadShared(walkRight, files->walkRight) || !LoadShared(walkLeft, files->walkLeft))
        return 0;
    gravity = 0.0;
    pathPoints.clear();
    pathCount = 0;
    ani = nullptr;
    // The base load gave this command before the animations were there; giving it again lets
    // FacePlayer choose from the loaded tables.
    SetCommand(-1);
    return 1;
}

void Ghost::SetPath(std::span<const IntPoint> points, bool loop, bool backAndForth) {
    // The points are copied, so the caller's array need not outlive the call.
    pathPoints.assign(points.begin(), points.end());
    pathCount = int32_t(pathPoints.size());
    pathLoop = loop ? 1 : 0;
    pathBackAndForth = backAndForth ? 1 : 0;
    pathIndex = 0;
    pathBackward = 0;
}

int Ghost::InitFrom(const Enemy& tmpl) {
    const int result = Enemy::InitFrom(tmpl);
    const auto* t = dynamic_cast<const Ghost*>(&tmpl);
    if (!t) return result;
    kind = t->kind;
    imageRight = t->imageRight;
    imageLeft = t->imageLeft;
    liveRight = t->liveRight;
    liveLeft = t->liveLeft;
    pathLoop = t->pathLoop;
    pathBackAndForth = t->pathBackAndForth;
    // No points yet: the factory gives a path ghost its own.
    pathPoints.clear();
    pathCount = 0;
    pathIndex = 0;
    pathBackward = 0;
    return result;
}

void Ghost::Release() {
    pathPoints.clear();
    pathCount = 0;
    DropShared(liveRight);
    DropShared(liveLeft);
    imageRight.reset();
    imageLeft.reset();
    Enemy::Release();
}

int Ghost::Restore(std::string_view) {
    const GhostFiles* files = FilesOf(kind);
    if (!files) return 1;
    if (!IsBigKind(kind)) return Enemy::Restore(files->restoreImage);
    // The left image is tried only when the right one was restored.
    return RestoreSurface(imageRight.get(), files->imageRight) &&
                   RestoreSurface(imageLeft.get(), files->imageLeft)
               ? 1
               : 0;
}

bool Ghost::PlayerRightOfMe() const {
    const Sprite* player = enemy_kit::PlayerSprite();
    // With no player bound the answer is false, so the ghost faces left.
    return player && player->posX > posX;
}

void Ghost::SetFlyTicks(uint32_t ticks) {
    // The tables are the template's: every ghost of the kind takes the pace.
    enemy_kit::SetDurations(walkRight.get(), ticks);
    enemy_kit::SetDurations(walkLeft.get(), ticks);
}

void Ghost::StartFall(int32_t previous) {
    Enemy::StartFall(previous);
    // The base has just set the default gravity, which would pull the ghost down.
    gravity = 0.0;
    // Every activation starts the path over at its first point, going forward
    // (a ghost activated again after a miss on its way back moves again).
    pathIndex = 0;
    pathBackward = 0;
    FacePlayer();
    vx = vy = 0.0;
}

void Ghost::FacePlayer() {
    const bool right = PlayerRightOfMe();
    if (!IsBigKind(kind)) {
        // A small ghost keeps command -1 while its live animation plays; OnAniEndAction then
        // starts the flight. A live animation already running is not restarted.
        if (!IsLive()) SetAni(right ? liveRight.get() : liveLeft.get());
        return;
    }
    if (right)
        SetSurfaceAni(imageRight, walkRight.get());
    else
        SetSurfaceAni(imageLeft, walkLeft.get());
    // Replaces the -1 that is still being handled, so a big ghost flies from its next action on.
    SetCommand(1);
    SetFlyTicks(kFlyTicks);
    spareB = kHitPoints;
}

void Ghost::OnAniEndAction() {
    if (!aniFinished) return;
    flags |= SP_HITRECT;
    // The player's side is looked up again here, since it may have changed while the live
    // animation played.
    SetAni(WalkFacing(PlayerRightOfMe()));
    SetCommand(1);
}

void Ghost::Action1() {
    if (IsPathKind(kind))
        PathStep();
    else
        HomingStep(16.0, true);
}

void Ghost::PathStep() {
    const int32_t n = std::min<int32_t>(pathCount, int32_t(pathPoints.size()));
    // Cleared first, so each case below that takes no step leaves the ghost standing.
    vx = vy = 0.0;
    if (n <= 0) return;
    // The index is brought into range before use, so a shorter path set later cannot be read past
    // its end.
    int32_t i = std::clamp<int32_t>(pathIndex, 0, n - 1);
    auto stepTo = [&](int32_t j) {
        // The speed is the whole distance between two points, so one point is passed each frame:
        // from (10, 5) to (13, 4) gives vx 3 and vy -1. i must change last, as both differences
        // start from it.
        vx = double(pathPoints[j].x - pathPoints[i].x);
        vy = double(pathPoints[j].y - pathPoints[i].y);
        i = j;
    };
    if (!pathBackward) {
        if (i + 1 < n) {
            stepTo(i + 1);
        } else if (pathBackAndForth) {
            // The ghost turns and steps in the same call, so it does not pause at the end: three
            // points run 0, 1, 2, 1, 0. Turning back is tested before looping and wins when both
            // are set.
            pathBackward = 1;
            if (i > 0) stepTo(i - 1);
        } else if (pathLoop) {
            // The way from the last point to the first is covered in a single frame, however far
            // apart they are.
            stepTo(0);
        }
    } else if (i > 0) {
        stepTo(i - 1);
    } else if (pathLoop) {
        // At the first point again, a looping path sets out forward; without the loop the ghost
        // stays there.
        pathBackward = 0;
        if (n > 1) stepTo(1);
    }
    pathIndex = i;
}

void Ghost::HomingStep(double divisor, bool normalise) {
    const Sprite* player = enemy_kit::PlayerSprite();
    if (!player) return;
    const double dx = player->posX - posX;
    // Aims from middle to middle, using half of each frame height.
    const double dy = (player->posY + player->frameHeight / 2.0) - posY - frameHeight / 2.0;
    // On the player's middle there is no way to go: keep the speed.
    const double n = Spread(dx, dy);
    if (n > 0.0) {
        // The push has about the same size at any distance. With the player 30 to the right and
        // level, divisor 16 adds 30 / (16 * 30) = 0.0625 to vx, and divisor 4 adds 0.25.
        vx += dx / (divisor * n);
        vy += dy / (divisor * n);
    }
    if (normalise) {
        // Brings the speed back to a length of 1 as Spread measures it, so pushes bend the flight
        // without speeding it up. Action3 skips this and lets the speed build.
        const double m = Spread(vx, vy);
        if (m > 0.0) {
            vx /= m;
            vy /= m;
        }
    }
    const bool facesRight = ani && ani->faceRight;
    // Image and animation change only when the direction contradicts what is shown; at vx 0 the
    // ghost keeps its look.
    if (vx < 0.0 && facesRight)
        SetSurfaceAni(imageLeft, walkLeft.get());
    else if (vx > 0.0 && !facesRight)
        SetSurfaceAni(imageRight, walkRight.get());
}

void Ghost::Action2() {
    ShowHitEffect();
    // Leaves this command at once, so the flash and its sound come once per hit.
    SetCommand(3);
    SetFlyTicks(kKnockedTicks);
}

void Ghost::Action3() {
    HomingStep(4.0, false);
    const Sprite* player = enemy_kit::PlayerSprite();
    // The product is positive when vx points to the player's side. With the player 40 to the left,
    // vx 3 gives -120 and the chase goes on, while vx -2 gives 80 and normal flight returns. With
    // no player the ghost stays in this command.
    if (player && (player->posX - posX) * vx > 0.0) {
        SetCommand(1);
        SetFlyTicks(kFlyTicks);
    }
}

void Ghost::Action4() {
    // The same slowed chase as after Action2, but without flash or sound.
    SetCommand(3);
    SetFlyTicks(kKnockedTicks);
}
