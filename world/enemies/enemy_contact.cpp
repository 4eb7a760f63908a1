// The enemy's contact pass against the stage's objects and its reactions.
#include <cstdint>

#include "engine/sprite/sprite_list.h"
#include "world/enemies/enemy.h"
#include "world/objects/hit_attr.h"
#include "world/stage/stage_math.h"

namespace {

// How far a foot may be below a slope's surface and still step onto it.
constexpr double kSlopeStep = 10.0;

int32_t EdgeAt(int32_t base, int32_t offset) {
    // The sum is made in 64 bits and then clamped, so an edge near the integer limits cannot wrap
    // to the other end of the world.
    return Saturate32(int64_t(base) + offset);
}

// The attribute of the met rectangle.
int32_t AttrOf(const Sprite& other, int32_t rect) {
    const uint32_t* attrs = other.FrameHitAttrs();
    // A missing table, the index -1 and an index past the last slot all count as having no
    // attribute.
    return attrs && rect >= 0 && rect < AniInit::kHitSlots ? hit::FromStored(attrs[rect])
                                                           : kNoHitAttr;
}

// One contact: the met object with copies of both rectangles (a reaction
// may change the animation they belong to).
struct Contact {
    Sprite* other = nullptr;
    IntRect own, theirs;
    int32_t theirAttr = kNoHitAttr;
    uint32_t side = 0;
};

// The next contact of the enemy's rectangle k, or none.
bool NextContact(Sprite& self, int32_t k, Contact& c) {
    int32_t ownIndex = -1, otherIndex = -1;
    c.other = g_spriteList.HitCheck(&self, &ownIndex, &otherIndex, &c.side, k);
    if (!c.other) return false;
    // k is used without a range check; the two passes ask for 0 and 1. A missing rectangle table
    // gives an empty rectangle instead of a null read.
    const IntRect* own = self.FrameHitRects();
    const IntRect* theirs = c.other->FrameHitRects();
    c.own = own ? own[k] : IntRect{};
    c.theirs = theirs && otherIndex >= 0 && otherIndex < AniInit::kHitSlots ? theirs[otherIndex]
                                                                            : IntRect{};
    c.theirAttr = AttrOf(*c.other, otherIndex);
    return true;
}

}  // namespace

void Enemy::HitObjects() {
    g_spriteList.ClearHitMarks();
    // The limits last one frame and must be earned again by a contact. An enemy that walks off an
    // edge therefore starts to fall without any event telling it so.
    maxY = kNoFloor;
    minY = kNoCeiling;
    // Only a listed sprite can ask the list what it touches.
    if (!inList) return;
    FirstPass();
    // The second rectangle is a feeler for the ground ahead and moves nothing itself. It gets its
    // own pass with fresh marks, after the first pass has settled the position.
    if (!hit::RectPassRuns(*this, 1)) return;
    g_spriteList.ClearHitMarks();
    const bool found = LedgeGroundFound();
    // Only a rectangle marked as a ledge feeler turns the enemy, and a defeated one falls on
    // without turning.
    if (hit::RectAttr(*this, 1) == HIT_LEDGE && !found && command != -2) TurnAround();
}

void Enemy::FirstPass() {
    Contact c;
    while (NextContact(*this, 0, c)) {
        // The own attribute is read anew for each contact, since a reaction to the previous one
        // may have switched the animation.
        const hit::EnemyContact kind = hit::EnemyContactOf(hit::RectAttr(*this, 0), c.theirAttr);
        if (!hit::SideCounts(hit::EnemyContactSides(kind), c.side)) continue;
        Sprite& other = *c.other;
        switch (kind) {
            case hit::EnemyContact::Solid:
            case hit::EnemyContact::FloorFromAbove:
            case hit::EnemyContact::CreatureWall:
                // The side names the touched side of the met object: its top is a floor to the
                // enemy, and its right side is a wall on the enemy's left.
                if (c.side == HIT_SIDE_TOP) OnFloor(other, c.own, c.theirs);
                if (c.side == HIT_SIDE_BOTTOM) OnCeiling(other, c.own, c.theirs);
                if (c.side == HIT_SIDE_RIGHT) OnWallLeft(other, c.own, c.theirs);
                if (c.side == HIT_SIDE_LEFT) OnWallRight(other, c.own, c.theirs);
                break;
            case hit::EnemyContact::Platform:
                OnBlock(other, c.own, c.theirs, c.side);
                break;
            case hit::EnemyContact::Slope:
                SlopeContact(other, c.own, c.theirs, c.side);
                break;
            case hit::EnemyContact::None:
                break;
        }
    }
}

bool Enemy::LedgeGroundFound() {
    bool found = false;
    Contact c;
    while (NextContact(*this, 1, c))
        if (hit::EnemyLedgeGround(hit::RectAttr(*this, 1), c.theirAttr, c.side)) found = true;
    return found;
}

void Enemy::SlopeContact(Sprite& other, const IntRect& own, const IntRect& theirs, uint32_t side) {
    // The slope is measured under the right edge of the enemy's rectangle, and Query's height
    // counts up from the bottom of the slope's frame. With the slope at y 100, a frame height of
    // 32 and a height of 20, the surface lies at 112.
    const int32_t column = TruncToInt32(posX - other.posX + own.right);
    const double surface = other.posY + other.frameHeight - other.Query(column);
    if (side == HIT_SIDE_BOTTOM) {
        // Named with its class, so an override of OnCeiling does not take part; the same holds for
        // platforms in OnBlock.
        Enemy::OnCeiling(other, own, theirs);
        return;
    }
    const bool sideways = side == HIT_SIDE_RIGHT || side == HIT_SIDE_LEFT;
    // Met from the side, a slope is a step while the foot is at most 10 below the surface. With
    // the surface at 112, a foot at 120 climbs it and a foot at 123 meets a wall.
    if (side == HIT_SIDE_TOP || (sideways && own.bottom + posY - kSlopeStep <= surface)) {
        SlopeFloor(surface, own);
        return;
    }
    if (side == HIT_SIDE_RIGHT && vx < 0.0) StopAtRightEdgeOf(other, own, theirs);
    if (side == HIT_SIDE_LEFT && vx > 0.0) StopAtLeftEdgeOf(other, own, theirs);
}

void Enemy::SlopeFloor(double surface, const IntRect& own) {
    const double pen = own.bottom + posY - surface;
    // A rising enemy is left alone. Otherwise the foot must be up to 10 deep in the slope, or vy
    // must be 0, which also draws a walking enemy down onto a falling surface.
    if (vy < 0.0 || !((pen > 0.0 && pen <= kSlopeStep) || vy == 0.0)) return;
    maxY = TruncToInt32(surface);
    // The exact position keeps the surface's fraction; only maxY and y are cut to whole numbers.
    // vy is not changed, but the floor limit stops gravity for this frame.
    posY = surface - own.bottom;
    y = TruncToInt32(posY);
}

void Enemy::OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) {
    Ignore(other, own, theirs);
}

void Enemy::OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) {
    Ignore(other, own, theirs);
}

void Enemy::OnFloor(Sprite& other, const IntRect& own, const IntRect& theirs) {
    // An enemy on its way up passes, so a jump is not snapped onto the floor it is just crossing.
    if (vy >= 0.0) StandAt(EdgeAt(other.y, theirs.top), own);
}

void Enemy::OnCeiling(Sprite& other, const IntRect& own, const IntRect& theirs) {
    if (vy < 0.0) {
        vy = 0.0;
        HangAt(EdgeAt(other.y, theirs.bottom), own);
    }
}

void Enemy::OnBlock(Sprite& other, const IntRect& own, const IntRect& theirs, uint32_t side) {
    switch (side) {
        case HIT_SIDE_TOP: {
            // A platform going down is met where it will be two frames on.
            const int32_t top = other.vy <= 0.0 ? other.y : other.y - TruncToInt32(-2.0 * other.vy);
            StandAt(EdgeAt(top, theirs.top), own);
            vx += other.vx;
            break;
        }
        case HIT_SIDE_BOTTOM:
            Enemy::OnCeiling(other, own, theirs);
            break;
        case HIT_SIDE_RIGHT:
            if (vx < 0.0) StopAtRightEdgeOf(other, own, theirs);
            vx += other.vx;
            break;
        case HIT_SIDE_LEFT:
            if (vx > 0.0) StopAtLeftEdgeOf(other, own, theirs);
            vx += other.vx;
            break;
        default:
            break;
    }
}

void Enemy::StandAt(int32_t floor, const IntRect& own) {
    maxY = floor;
    // Turns the rectangle's bottom into a sprite position: floor 200 with a bottom of 32 gives y
    // 168.
    posY = double(floor) - own.bottom;
    y = TruncToInt32(posY);
    vy = 0.0;
}

void Enemy::HangAt(int32_t ceiling, const IntRect& own) {
    minY = ceiling;
    // vy is left to the caller; OnCeiling clears it before it comes here.
    posY = double(ceiling) - own.top;
    y = TruncToInt32(posY);
}

void Enemy::StopAtRightEdgeOf(const Sprite& other, const IntRect& own, const IntRect& theirs) {
    vx = 0.0;
    // Solved for the sprite's own x: an edge at 116 and a left offset of 4 give x 112.
    posX = double(EdgeAt(other.x, theirs.right)) - own.left;
    x = TruncToInt32(posX);
}

void Enemy::StopAtLeftEdgeOf(const Sprite& other, const IntRect& own, const IntRect& theirs) {
    vx = 0.0;
    posX = double(EdgeAt(other.x, theirs.left)) - own.right;
    x = TruncToInt32(posX);
}
