// The camera: activating the cells that come near the view, moving the view
// (and the objects with it) and following the player.
#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "world/stage/stage_map.h"
#include "world/stage/stage_math.h"

namespace {

constexpr double kCentreX = 160.0;  // where the camera keeps the player
constexpr int64_t kCell = StageMap::kCellSize;

}  // namespace

// One direction of the camera: the same steps serve columns and rows.
struct StageMap::Axis {
    // The pointers let Scroll write the map's own fields, while the plain numbers are copies. An
    // Axis is therefore built anew for each move, or a changed limit would be missed.
    int32_t* scroll;      // scrollX / scrollY
    int32_t* viewEnd;     // viewRight / viewBottom
    int32_t* mod;         // scrollModX / scrollModY
    double* fracForward;  // right / down
    double* fracBack;     // left / up
    int32_t cells;        // widthCells / heightCells
    int32_t limitLow, limitHigh;
    int32_t viewSize;
    int32_t ahead;   // the entering line lies this many cells past the view's far edge
    int32_t behind;  // and this many before its near edge
    double Sprite::*pos;
    int32_t Sprite::*pixel;
    double Sprite::*factor;
    bool horizontal;
};

// ahead and behind must agree with the activation window: for a 320-pixel view at scroll 0, 320 /
// 8 + 21 is 61, the value of windowRight, and 20 matches windowLeft. Otherwise the entering lines
// are no longer the window's outermost ones.
StageMap::Axis StageMap::HorizontalAxis() {
    return {.scroll = &scrollX,
            .viewEnd = &viewRight,
            .mod = &scrollModX,
            .fracForward = &fracRight,
            .fracBack = &fracLeft,
            .cells = widthCells,
            .limitLow = limitLeft,
            .limitHigh = limitRight,
            .viewSize = kScreenWidth,
            .ahead = 21,
            .behind = 20,
            .pos = &Sprite::posX,
            .pixel = &Sprite::x,
            .factor = &Sprite::scrollFactorX,
            .horizontal = true};
}

// The same agreement for rows: with a 240-pixel view, 240 / 8 + 16 is 46, windowBottom, and 15
// matches windowTop.
StageMap::Axis StageMap::VerticalAxis() {
    return {.scroll = &scrollY,
            .viewEnd = &viewBottom,
            .mod = &scrollModY,
            .fracForward = &fracDown,
            .fracBack = &fracUp,
            .cells = heightCells,
            .limitLow = limitTop,
            .limitHigh = limitBottom,
            .viewSize = kScreenHeight,
            .ahead = 16,
            .behind = 15,
            .pos = &Sprite::posY,
            .pixel = &Sprite::y,
            .factor = &Sprite::scrollFactorY,
            .horizontal = false};
}

bool StageMap::InGridX(int64_t worldX) const {
    return worldX >= 0 && worldX <= kCell * widthCells - 1;
}

bool StageMap::InGridY(int64_t worldY) const {
    return worldY >= 0 && worldY <= kCell * heightCells - 1;
}

template <class F>
int StageMap::ForEachWindowCell(F f) {
    for (int64_t k = windowLeft; k <= windowRight; ++k) {
        if (!InGridX(scrollX + kCell * k)) continue;
        const int64_t column = scrollX / kCell + k;
        for (int64_t j = windowTop; j <= windowBottom; ++j) {
            if (!InGridY(scrollY + kCell * j)) continue;
            const int64_t row = scrollY / kCell + j;
            // With a negative scroll position the world test lets one column
            // or row past the grid through; GetCell holds nothing there.
            Sprite* object = GetCell(int32_t(column), int32_t(row));
            if (object && !f(object, int32_t(column), int32_t(row))) return 0;
        }
    }
    return 1;
}

// Column 10 with scrollX 50 and refX 3 gives 80 - 50 + 3 = 33 on the screen. The scroll position
// must already be the one to place for.
void StageMap::PlaceObject(Sprite* object, int32_t column, int32_t row) const {
    object->posX = double(kCell * column - scrollX + object->refX);
    object->posY = double(kCell * row - scrollY + object->refY);
    object->x = TruncToInt32(object->posX);
    object->y = TruncToInt32(object->posY);
}

// The scroll fields are set before the walk because both the window and PlaceObject read them. The
// remainders record how far the view lies past a cell boundary, 5 for left 325, and Scroll counts
// on from there.
int StageMap::Activate(SpriteList& list, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    scrollModX = left % kCell;
    scrollModY = top % kCell;
    scrollX = left;
    scrollY = top;
    viewRight = right;
    viewBottom = bottom;
    const int ok = ForEachWindowCell([&](Sprite* object, int32_t column, int32_t row) {
        PlaceObject(object, column, row);
        if (object->gridFlag) {
            if (object->inList) return 1;  // only repositioned
            if (!AddActive(object) || !list.Add(object)) return 0;
            object->SetCommand(-1);
            return 1;
        }
        // A display-only object is listed once, however often it comes in.
        if (!object->inList && !list.Add(object)) return 0;
        object->SetCommand(-1);
        object->gridX = column;
        object->gridY = row;
        return 1;
    });
    if (!ok) return 0;
    for (Sprite* layer : layers)
        if (layer && !layer->inList && !list.Add(layer)) return 0;
    return 1;
}

int StageMap::ActivateEntering(SpriteList& list, Sprite* object, int32_t column, int32_t row) {
    // Tested before PlaceObject, which would throw a moving object back to its cell. A listed
    // display-only object does go on and is placed again.
    if (object->gridFlag && object->inList) return 1;  // it moves by itself
    object->SetCommand(-1);
    PlaceObject(object, column, row);
    if (object->inList) return 1;
    if (object->gridFlag) return AddActive(object) && list.Add(object);
    if (!list.Add(object)) return 0;
    object->gridX = column;
    object->gridY = row;
    return 1;
}

// For a horizontal move the line is a column and its rows are walked; for a vertical one the roles
// change. The walk spans the window on the other axis.
int StageMap::EnterLine(const Axis& axis, SpriteList& list, int32_t line) {
    const int32_t first = axis.horizontal ? windowTop : windowLeft;
    const int32_t last = axis.horizontal ? windowBottom : windowRight;
    for (int64_t w = first; w <= last; ++w) {
        if (axis.horizontal) {
            if (!InGridY(scrollY + kCell * w)) continue;
            const int64_t row = scrollY / kCell + w;
            Sprite* object = GetCell(line, int32_t(row));
            if (object && !ActivateEntering(list, object, line, int32_t(row))) return 0;
        } else {
            if (!InGridX(scrollX + kCell * w)) continue;
            const int64_t column = scrollX / kCell + w;
            Sprite* object = GetCell(int32_t(column), line);
            if (object && !ActivateEntering(list, object, int32_t(column), line)) return 0;
        }
    }
    return 1;
}

// Has to run before the scroll changes, so that the window walk finds the objects placed for the
// old position. A positive d moves them left or up.
void StageMap::ShiftObjects(const Axis& axis, int64_t d, int movePlayer) {
    auto shift = [&](Sprite* s, double by) {
        s->*axis.pos -= by;
        s->*axis.pixel = TruncToInt32(s->*axis.pos);
    };
    ForEachWindowCell([&](Sprite* object, int32_t, int32_t) {
        // Active objects are left to the loop over `active`, which applies their own factor, 0.5
        // turning 8 pixels into 4; a shift here as well would move them twice.
        if (!object->gridFlag) shift(object, double(d));
        return 1;
    });
    for (Sprite* layer : layers)
        if (layer) shift(layer, double(d) * (layer->*axis.factor));
    for (int32_t i = 0; i < activeCount; ++i)
        shift(active[size_t(i)], double(d) * (active[size_t(i)]->*axis.factor));
    if (movePlayer && playerSprite) shift(playerSprite, double(d));
}

int StageMap::Scroll(const Axis& axis, SpriteList& list, double delta, int movePlayer) {
    // A move that is no number (a broken speed in a stage header) is no move.
    if (delta == 0.0 || !std::isfinite(delta)) return 1;
    const int64_t low = kCell * axis.limitLow, high = kCell * axis.limitHigh;
    const int64_t scroll = *axis.scroll, viewEnd = *axis.viewEnd;
    const bool forward = delta > 0.0;
    bool atLimit = false;
    int64_t d = 0;
    // Small steps gather until they make a whole pixel: 0.4 three times gives 1.2, which moves 1
    // and keeps 0.2. Only a move of at least a whole pixel drops the fraction of the other
    // direction.
    if (forward) {
        *axis.fracForward += delta;
        if (*axis.fracForward < 1.0) return 1;
        const double n = std::trunc(*axis.fracForward);
        *axis.fracBack = 0.0;
        *axis.fracForward -= n;
        // With high at 12800 and the view's end at 12797, a step of 5 is cut to 3. The test is
        // made in doubles because a huge n could not be converted to int64_t; only an n short of
        // the limit is.
        atLimit = !(double(viewEnd) + n < double(high));
        d = atLimit ? high - viewEnd : int64_t(n);
    } else {
        *axis.fracBack += delta;
        if (*axis.fracBack > -1.0) return 1;
        const double n = std::trunc(*axis.fracBack);
        *axis.fracForward = 0.0;
        *axis.fracBack -= n;
        atLimit = !(double(scroll) + n >= double(low));
        d = atLimit ? low - scroll : int64_t(n);
    }

    ShiftObjects(axis, d, movePlayer);

    int64_t newScroll = scroll + d, newViewEnd = viewEnd + d;
    if (atLimit && forward) {
        newViewEnd = high;
        newScroll = high - axis.viewSize;
    } else if (atLimit) {
        newScroll = low;
        newViewEnd = low + axis.viewSize;
    }
    // Objects that enter are placed for the scroll position after the move;
    // the lines that enter follow from the one before it.
    const int32_t oldScroll = *axis.scroll;
    *axis.scroll = Saturate32(newScroll);
    // mod is the distance from a cell boundary, and each full 8 brings in one line. Forward, 6
    // plus 5 gives 11: one line, with 3 left over. A move cut at a limit leaves 0, as limits are
    // whole cells.
    int64_t mod = *axis.mod;
    int ok = 1;
    if (forward) {
        if (mod < 0) mod += kCell;
        mod += d;
        const int64_t stop = atLimit ? high : kCell * axis.cells;
        // Lines before the grid hold nothing; the walk starts at the first one inside.
        for (int64_t i = std::max<int64_t>(0, -(viewEnd / kCell + axis.ahead));
             ok && i < mod / kCell; ++i) {
            if (viewEnd + kCell * (axis.ahead + i) >= stop) break;
            const int64_t line = viewEnd / kCell + axis.ahead + i;
            if (line >= axis.cells) break;
            ok = EnterLine(axis, list, int32_t(line));
        }
    } else {
        // Backwards the distance is counted from the boundary ahead: 3 becomes -5, and a step of
        // -5 gives -10, so one line enters and -2 remains.
        if (mod > 0) mod -= kCell;
        mod += d;
        // From scroll 325 the first boundary crossed is 320, which brings in column 40 - 20 = 20.
        // From 320 itself it is 312, column 19, so one more has to be taken off.
        const int64_t e = scroll % kCell == 0 ? 1 : 0;
        // Lines past the grid hold nothing either.
        for (int64_t i = std::max<int64_t>(0, scroll / kCell - axis.behind - e - (axis.cells - 1));
             ok && i < -(mod / kCell); ++i) {
            if (scroll - kCell * (axis.behind + e + i) < 0) break;
            ok = EnterLine(axis, list, int32_t(scroll / kCell - axis.behind - e - i));
        }
    }
    if (!ok) {
        *axis.scroll = oldScroll;
        return 0;
    }
    *axis.mod = atLimit ? 0 : int32_t(mod % kCell);
    *axis.viewEnd = Saturate32(newViewEnd);
    return 1;
}

int StageMap::ScrollX(SpriteList& list, double dx, int movePlayer) {
    return Scroll(HorizontalAxis(), list, dx, movePlayer);
}

int StageMap::ScrollY(SpriteList& list, double dy, int movePlayer) {
    return Scroll(VerticalAxis(), list, dy, movePlayer);
}

int StageMap::UpdateHorizontal(SpriteList& list, Sprite& p) {
    // An automatic scroll shifts her along with everything else and does not look at her speed.
    if (autoScrollX) return cameraOn ? ScrollX(list, autoSpeedX, 1) : 1;
    if (p.vx == 0.0) return 1;
    const double anchor = p.ani ? p.ani->anchorX : 0;
    const double px = p.posX + anchor;
    const int64_t left = kCell * limitLeft, right = kCell * limitRight;
    // The player is put at the centre and the view moves by `move`.
    auto pin = [&](double move) {
        p.vx = move;
        p.posX = kCentreX - anchor;
        p.x = TruncToInt32(p.posX);
    };
    bool follow = true;
    if (scrollX == left) {
        if (viewRight == right) return 1;  // no wider than the screen
        // At the left limit the view starts only once she is at the centre or beyond: px 161 and
        // vx 3 put her at 160 and move the view by 4, the same total.
        if (px >= kCentreX && p.vx > 0.0)
            pin(px + p.vx - kCentreX);
        else
            follow = false;
    }
    if (viewRight == right) {
        // The mirror case: px 159 and vx -3 move the view by -4. Otherwise vx is kept for her own
        // step.
        if (!(px <= kCentreX && p.vx < 0.0)) return 1;
        pin(px + p.vx - kCentreX);
    }
    if (!follow) return 1;
    // Between the limits a step that crosses the centre is used to centre her: px 163 and vx -5
    // put her at 160 and move the view by 3. A step that doesn't cross it returns with vx kept,
    // and one leading away moves the view by vx.
    if (px != kCentreX && p.vx != 0.0) {
        if (px > kCentreX && p.vx < 0.0) {
            if (!(px + p.vx < kCentreX)) return 1;
            pin(px - kCentreX);
        } else if (px < kCentreX && p.vx > 0.0) {
            if (px + p.vx <= kCentreX) return 1;
            pin(px - kCentreX);
        }
    }
    // The view takes over the step, so the player is not shifted and vx is cleared; left in place,
    // it would count a second time.
    if (!ScrollX(list, p.vx, 0)) return 0;
    p.vx = 0.0;
    return 1;
}

// Horizontal comes first, then vertical, and the purge last, after the shifts over `active`. A
// return at a vertical limit leaves the purge and a waiting g_scrollRequest to a later frame.
int StageMap::Update(SpriteList& list) {
    if (!playerSprite) {
        ErrorBoxLastError("playerが定義されていません");
        return 0;
    }
    Sprite& p = *playerSprite;
    if (!UpdateHorizontal(list, p)) return 0;

    const double h = p.frameHeight;
    if (autoScrollY) {
        if (cameraOn && !ScrollY(list, autoSpeedY, 1)) return 0;
    } else {
        if (g_scrollRequestX != 0.0) {
            if (!ScrollX(list, g_scrollRequestX, 1)) return 0;
            g_scrollRequestX = 0.0;
        }
        // Between posY 40 and 200 - h, which is 152 for h 48, she moves by herself; at or past
        // those lines the view takes the step and vy becomes 0.
        if (p.vy != 0.0) {
            // At the ends of the range the rest of the step waits for a later frame.
            if (p.posY <= 40.0 && p.vy < 0.0) {
                if (scrollY == kCell * limitTop) return 1;
                if (!ScrollY(list, p.vy, 0)) return 0;
                p.vy = 0.0;
            }
            if (p.posY >= 200.0 - h && p.vy > 0.0) {
                if (viewBottom == kCell * limitBottom) return 1;
                if (!ScrollY(list, p.vy, 0)) return 0;
                p.vy = 0.0;
            }
        }
        const double request = g_scrollRequest;
        if (request < 0.0 && p.posY < 230.0 - h) {
            if (!ScrollY(list, request, 1)) return 0;
            // maxY is a screen position, so it goes down with the world: a request of -4 raises it
            // by 4, to at most the grid's height in pixels. The sum is 64-bit, as maxY may be as
            // large as kNoFloor.
            const int64_t floor = int64_t{p.maxY} - TruncToInt32(request);
            p.maxY = Saturate32(std::min(floor, kCell * heightCells));
            g_scrollRequest = 0.0;
        } else if (request > 0.0 && p.posY > 10.0) {
            if (!ScrollY(list, request, 0)) return 0;
            g_scrollRequest = 0.0;
        }
    }
    PurgeDeadActive();
    return 1;
}
