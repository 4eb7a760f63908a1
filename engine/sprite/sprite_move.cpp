// The sprite's animation, path and per-frame motion.
#include <cmath>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_settings.h"

// Keeps the sprite in place on screen while the picture changes, then starts the new animation at
// frame 0. Setting the animation it already has returns 1 without restarting it; null returns 0
// and changes nothing.
int Sprite::SetAni(AniInit* animation) {
    if (animation == ani) return 1;
    if (!animation) return 0;
    const int32_t newWidth = animation->rect.Width();
    const int32_t newHeight = animation->rect.Height();
    if ((flags & SP_ANIMATE) && (flags & SP_MOVE) && ani) {
        // An anchor going from 10 to 16 moves posX by -6, so the anchor point stays where it was.
        // This has to happen while `ani` and frameHeight still describe the old animation.
        posX -= double(animation->anchorX - ani->anchorX);
        x = int32_t(posX);
        const IntRect* oldRects = ani->hitsPerFrame > 0 ? ani->HitRectsOf(0) : nullptr;
        const IntRect* newRects = animation->hitsPerFrame > 0 ? animation->HitRectsOf(0) : nullptr;
        // The feet stay on the ground: if the first rectangle's bottom goes from 30 to 40, posY
        // goes up by 10. Without rectangles on both sides the picture heights are compared
        // instead.
        if ((flags & SP_HITRECT) && oldRects && newRects)
            posY -= double(newRects[0].bottom - oldRects[0].bottom);
        else
            posY -= double(newHeight - frameHeight);
        y = int32_t(posY);
    }
    ani = animation;
    frameWidth = drawWidth = newWidth;
    frameHeight = drawHeight = newHeight;
    ResetAni();
    if (flags & SP_HITRECT) {
        if (animation->hitsPerFrame < 0 || animation->hitsPerFrame > AniInit::kHitSlots) {
            ErrorBoxLastError("AniInit.all_hitRectの値が正しくありません。");
            return 0;
        }
        hitCount = uint32_t(animation->hitsPerFrame);
        hitRects = animation->all_hitRect.empty() ? nullptr : animation->all_hitRect.data();
        hitAttrs = animation->rectAttrs.empty() ? nullptr : animation->rectAttrs.data();
    }
    pathAutoStart = animation->pathStartWhenRidden == 0 ? 1 : 0;
    return 1;
}

// Rewinds the animation and the path index. pathActive and pathBackward keep their values.
void Sprite::ResetAni() {
    if (ani) srcRect = ani->rect;
    aniDirection = 1;
    aniColumn = aniRow = frameIndex = 0;
    aniFinished = 0;
    frameTick = 0;
    pathIndex = 0;
}

namespace {

// Frames per row as the frame arithmetic may use it (never 0).
int32_t PerRow(const AniInit* ani) {
    return ani && ani->framesPerRow > 0 ? ani->framesPerRow : 1;
}

}  // namespace

// With 4 frames per row, frame 6 is row 1, column 2. frameTick is left alone, so the new frame
// only gets what remains of the current duration.
void Sprite::SetFrame(int32_t n) {
    if (!ani) return;
    const int32_t perRow = PerRow(ani);
    const int32_t row = n / perRow, column = n % perRow;
    srcRect.left = ani->rect.left + frameWidth * column;
    srcRect.top = ani->rect.top + frameHeight * row;
    srcRect.right = srcRect.left + frameWidth;
    srcRect.bottom = srcRect.top + frameHeight;
    aniRow = row;
    aniColumn = column;
    frameIndex = n;
}

const IntRect* Sprite::FrameHitRects() const {
    // The pointer is the animation's table (taken by SetAni or Copy); anything
    // else, or a frame outside it, has no rectangles.
    if (!ani || !hitRects || hitRects != ani->all_hitRect.data() || frameIndex >= ani->frameCount)
        return nullptr;
    return ani->HitRectsOf(frameIndex);
}

const uint32_t* Sprite::FrameHitAttrs() const {
    if (!ani || !hitAttrs || hitAttrs != ani->rectAttrs.data() || frameIndex >= ani->frameCount)
        return nullptr;
    return ani->AttrsOf(frameIndex);
}

// Moves srcRect, row and column by one frame but not frameIndex, which StepAnimation works out
// afterwards. The caller makes sure that there is an animation and a next frame.
void Sprite::ForwardFrame() {
    const int32_t perRow = PerRow(ani);
    if (aniColumn + 1 < perRow) {
        ++aniColumn;
        srcRect.left += frameWidth;
        srcRect.right += frameWidth;
    } else {
        // Column 0 of the next row, keeping the rectangle's own width.
        const int32_t dx = ani->rect.left - srcRect.left;
        aniColumn = 0;
        ++aniRow;
        srcRect.left += dx;
        srcRect.right += dx;
        srcRect.top += frameHeight;
        srcRect.bottom += frameHeight;
    }
}

// The reverse of ForwardFrame: with 4 frames per row, row 1 column 0 goes to row 0 column 3.
void Sprite::BackwardFrame() {
    const int32_t perRow = PerRow(ani);
    if (aniColumn > 0) {
        --aniColumn;
        srcRect.left -= frameWidth;
        srcRect.right -= frameWidth;
    } else {
        const int32_t dx = ani->rect.left + frameWidth * (perRow - 1) - srcRect.left;
        aniColumn = perRow - 1;
        --aniRow;
        srcRect.left += dx;
        srcRect.right += dx;
        srcRect.top -= frameHeight;
        srcRect.bottom -= frameHeight;
    }
}

void Sprite::StepAnimation() {
    if (!ani) return;
    frameTick += 1;
    // A duration of 3 shows the frame for three calls; the third one changes it.
    if (frameTick < ani->DurationOf(frameIndex)) return;
    frameTick = 0;
    const bool atLast = frameIndex >= ani->frameCount - 1;
    const uint8_t play = ani->playFlags;
    // The end of a one-way run: back to frame 0, or stay (and report).
    auto atEnd = [&] {
        if (play & ANI_LOOP) {
            aniColumn = aniRow = 0;
            srcRect = ani->rect;
        } else if (play & ANI_REPORTEND) {
            aniFinished = 1;
        }
    };
    if (!(play & ANI_PINGPONG)) {
        if (!atLast)
            ForwardFrame();
        else
            atEnd();
    } else if (aniDirection == 1) {
        // Turning round uses up a whole duration without changing the frame, so a looping run of
        // three frames shows 0, 1, 2, 2, 1, 0, 0, 1.
        if (atLast)
            aniDirection = 255;
        else
            ForwardFrame();
    } else {
        if (frameIndex <= 0) {
            if (play & ANI_LOOP)
                aniDirection = 1;
            else if (play & ANI_REPORTEND)
                aniFinished = 1;
        } else {
            BackwardFrame();
        }
    }
    // Row and column are what the steps above changed; the index follows from them, and the next
    // DurationOf and FrameHitRects depend on it.
    frameIndex = aniRow * PerRow(ani) + aniColumn;
}

// Turns the path into a velocity that StepMotion adds later in the same Move. Only differences
// between points count: x values 0, 10, 30 give vx 10, then 20, and on a round trip -20, then -10.
void Sprite::StepPath() {
    if (!pathActive) {
        vx = vy = 0.0;
        return;
    }
    // A path of fewer than two points has no step: it has ended at once.
    const int32_t n = ani ? ani->PathSize() : 0;
    const int32_t i = pathIndex;
    const uint8_t play = ani ? ani->playFlags : 0;
    auto step = [&](int32_t to) {
        const IntPoint* p = ani->pathPoints.data();
        vx = double(p[to].x - p[i].x);
        vy = double(p[to].y - p[i].y);
        pathIndex = to;
    };
    if (n >= 2 && i >= 0 && i < n) {
        if (!pathBackward) {
            if (i + 1 < n) return step(i + 1);
            if (play & ANI_PATH_ROUNDTRIP) {
                pathBackward = 1;
                return step(i - 1);
            }
            // The step from the last point to the first is a single jump back over the whole path.
            // A round trip is tested before this, so it wins when both flags are set.
            if (play & ANI_PATH_REPEAT) return step(0);
        } else {
            if (i > 0) return step(i - 1);
            if (play & ANI_PATH_REPEAT) {
                pathBackward = 0;
                return step(i + 1);
            }
        }
    }
    // pathIndex stays at the end, so later calls arrive here again and the sprite keeps standing
    // still.
    if (pathDieAtEnd)
        dead = 1;
    else
        vx = vy = 0.0;
}

namespace {

// Brings `pos` into -period ... 0 by whole periods; a period below 1 (an
// image that did not load) leaves it alone.
void WrapIntoPeriod(double& pos, int32_t period) {
    if (period <= 0) return;
    const double p = double(period);
    // Far outside: jump close first, so that the loop below stays short.
    if (pos > 64.0 * p || pos < -65.0 * p) pos = std::fmod(pos, p);
    // With a period of 100, 30 becomes -70 and -130 becomes -30. Both 0 and -100 are accepted as
    // they are.
    while (pos > 0.0 || pos < -p) {
        if (-pos <= p)
            pos -= p;
        else
            pos += p;
    }
}

}  // namespace

// Adds the velocity to the f64 position and derives the integer copies, which drop the fraction
// towards zero. Repeating sprites take the second half, where neither minY and maxY nor the
// offscreen test applies.
void Sprite::StepMotion() {
    if (!(flags & SP_MOVE)) return;
    const bool repeatX = flags & SP_REPEAT_X, repeatY = flags & SP_REPEAT_Y;
    if (!repeatX && !repeatY) {
        posX += vx;
        x = int32_t(posX);
        if (killOffscreen && (posX - refX < -160.0 || posX - refX > 480.0)) dead = 1;
        const IntRect* rects = (flags & SP_HITRECT) ? FrameHitRects() : nullptr;
        if (!rects) {
            posY += vy;
        } else {
            // Only the frame's first rectangle is held between minY and maxY. With its bottom at
            // 32 and maxY 240, posY stops at 208 and vy becomes 0. The lower limit on screen is
            // tested first, so it wins when both are crossed.
            const IntRect& r = rects[0];
            if (r.bottom + posY + vy > double(maxY)) {
                vy = 0.0;
                posY = double(maxY) - r.bottom;
            } else if (r.top + posY + vy < double(minY)) {
                vy = 0.0;
                posY = double(minY) - r.top;
            } else {
                posY += vy;
            }
        }
        y = int32_t(posY);
        if (killOffscreen && (posY - refY < -120.0 || posY - refY > 360.0)) dead = 1;
        return;
    }
    if (repeatX) {
        posX += vx;
        posY += vy;
        // One period is the picture plus the gap to its next copy: a width of 320 with a gap of 40
        // wraps after 360 pixels.
        WrapIntoPeriod(posX, repeatGapX + frameWidth);
    }
    if (repeatY) WrapIntoPeriod(posY, frameHeight);
    x = int32_t(posX);
    y = int32_t(posY);
}

// One frame of the sprite. The path must come before the motion, which uses the velocity it sets,
// and the command comes last, so that its action sees the new position and aniFinished. Setting
// `dead` on the way does not cut the frame short.
void Sprite::Move() {
    if (flags & SP_ANIMATE) StepAnimation();
    if (flags & SP_PATH) StepPath();
    if (pathActive) {
        OnPathStep();
        pathSteps += 1;
    }
    StepMotion();
    RecordAfterImage();
    if (blinking) {
        blinkCount += 1;
        // The count must exceed the limit: an interval of 3 toggles blinkHidden on every 4th call,
        // or every 9th with half-frame drawing, where fewer of the moves are seen.
        const uint32_t limit = HalfFrameDrawOn() ? 2 * blinkInterval + 2 : blinkInterval;
        if (blinkCount > limit) {
            blinkCount = 0;
            blinkHidden ^= 1;
        }
    }
    switch (command) {
        case 1:
            Action1();
            break;
        case 2:
            Action2();
            break;
        case 3:
            Action3();
            break;
        case 4:
            Action4();
            break;
        case 5:
            Action5();
            break;
        case 6:
            Action6();
            break;
        case 7:
            Action7();
            break;
        case 8:
            Action8();
            break;
        case 9:
            Action9();
            break;
        case 10:
            Action10();
            break;
        case -1:
            OnAniEndAction();
            break;
        case -2:
            DieAtAniEnd();
            break;
        case -3:
            OnCommand3(0);
            break;
        default:
            break;
    }
}

// Tells the path's step from the current point without changing the sprite; `ahead` 1 looks from
// the following point, any other value from the current one. For x values 0, 10, 30 at index 1
// going forward, dx is 20; with `ahead` 1 it is -20 on a round trip and 0 otherwise. Without a
// usable path both results stay 0.
void Sprite::GetPathDelta(int32_t* dx, int32_t* dy, int32_t ahead) const {
    *dx = *dy = 0;
    if (!(flags & SP_PATH) || !ani) return;
    const int32_t n = ani->PathSize();
    int32_t i = pathIndex;
    if (n < 2 || i < 0 || i >= n) return;
    const uint8_t play = ani->playFlags;
    bool backward = pathBackward != 0;
    if (ahead == 1) {
        if (!backward) {
            if (i + 1 < n) {
                ++i;
            } else if (play & ANI_PATH_ROUNDTRIP) {
                --i;
                backward = true;
            }
        } else {
            if (i > 0) {
                --i;
            } else if (play & ANI_PATH_ROUNDTRIP) {
                ++i;
                backward = false;
            }
        }
    }
    const IntPoint* p = ani->pathPoints.data();
    auto delta = [&](int32_t to) {
        *dx = p[to].x - p[i].x;
        *dy = p[to].y - p[i].y;
    };
    if (!backward) {
        if (i + 1 < n) {
            // Index 0 going forward gives no delta.
            if (i != 0) delta(i + 1);
        } else if (play & ANI_PATH_ROUNDTRIP) {
            delta(i - 1);
        }
    } else {
        if (i > 0)
            delta(i - 1);
        else if (play & ANI_PATH_REPEAT)
            delta(i + 1);
    }
}
