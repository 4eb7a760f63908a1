/*
 * Checks which sprite, which pair of rectangles and which side SpriteList::HitCheck reports for a
 * checking sprite. Scene builds sprites with their own rectangles and lists them on request, and
 * Check makes one call and gathers its answers in a Contact. The side codes are 1 top, 2 bottom, 4
 * right and 8 left, and the same bits form the mask of sides on which a sprite can be met. A
 * reported contact marks the rectangle of the met sprite, so repeated calls go on to the next
 * contact until ClearHitMarks.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "support.h"

namespace {

// Sprites with hit rectangles of their own animation, placed at x, y.
struct Scene {
    // Both are deques because growing at the end does not move the elements: the sprites are
    // handed out and listed by pointer, and a vector could leave those pointers dangling.
    std::deque<AniInit> anis;
    std::deque<Sprite> sprites;
    SpriteList list;

    Scene() { list.Init(); }

    Sprite* Add(int32_t x, int32_t y, std::vector<IntRect> rects, uint32_t mask = 15,
                bool listed = true, int32_t z = 1) {
        AniInit& a = anis.emplace_back(test::MakeAni(1, 1, 64, 64));
        a.hitsPerFrame = int32_t(rects.size());
        // Assigning by index does not grow the storage, so the rectangles must fit in what MakeAni
        // provides.
        for (size_t i = 0; i < rects.size(); ++i) a.all_hitRect[i] = rects[i];
        Sprite& s = sprites.emplace_back();
        s.Create(0, 0, z, SP_HITRECT);
        s.SetAni(&a);
        s.hitSideMask = mask;
        // The position must be set before Add, because listing the sprite brings it into x and y,
        // which the hit check reads.
        s.posX = x;
        s.posY = y;
        if (listed) list.Add(&s);
        return &s;
    }
};

struct Contact {
    Sprite* other;
    int32_t own, theirs;
    uint32_t side;
};

Contact Check(Scene& scene, Sprite* checker, int32_t k = 0) {
    // 99 is no side code, so a case that expects side 0 also proves that HitCheck wrote the side
    // when nothing was met.
    Contact c{nullptr, -1, -1, 99};
    c.other = scene.list.HitCheck(checker, &c.own, &c.theirs, &c.side, k);
    return c;
}

}  // namespace

// The checker covers (100, 100) - (120, 130) in every case.
TEST(HitCheck, ChoosesTheShallowestSide) {
    // In the first case the platform starts at (117, 122), so the checker's bottom at 130 is 8
    // deep and its right edge at 120 is 3 deep. Top wins although it is deeper: against 5 on the
    // left it still wins at 15 and loses at 16.
    struct Case {
        const char* what;
        int32_t x, y;
        IntRect rect;
        uint32_t mask;
        uint32_t side;
    } cases[] = {
        {"standing 8 deep, the edge touched 3 deep: top", 117, 122, {0, 0, 50, 10}, 15, 1},
        {"the same without the top side: left", 117, 122, {0, 0, 50, 10}, 14, 8},
        {"into the left edge of a wall", 118, 90, {0, 0, 50, 60}, 15, 8},
        {"into the right edge of a wall", 50, 90, {0, 0, 52, 60}, 15, 4},
        {"the same wall without the right side", 50, 90, {0, 0, 52, 60}, 11, 0},
        {"wholly to the right of a platform, one pixel apart", 50, 122, {0, 0, 49, 10}, 15, 0},
        {"from below", 90, 60, {0, 0, 50, 45}, 15, 2},
        {"from below without the bottom side", 90, 60, {0, 0, 50, 45}, 13, 0},
        {"from below, the bottoms level", 90, 60, {0, 0, 50, 70}, 15, 2},
        {"bottom and left equally deep: the later test, left", 115, 60, {0, 0, 55, 45}, 15, 8},
        {"top 15 deep against left 5: top still wins", 115, 115, {0, 0, 50, 10}, 15, 1},
        {"top 16 deep against left 5: left", 115, 114, {0, 0, 50, 10}, 15, 8},
        {"left and right equally deep: the later test, right", 110, 90, {0, 0, 0, 60}, 15, 4},
        {"touching corners count", 120, 130, {0, 0, 10, 10}, 15, 1},
        {"apart by one pixel", 121, 100, {0, 0, 10, 30}, 15, 0},
        {"mask 0 is never touched", 117, 122, {0, 0, 50, 10}, 0, 0},
        {"only the bottom side, met from above", 117, 122, {0, 0, 50, 10}, 2, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps marks and sprites of the last one out of the answer.
        Scene scene;
        Sprite* s = scene.Add(100, 100, {{0, 0, 20, 30}});
        Sprite* t = scene.Add(c.x, c.y, {c.rect}, c.mask);
        Contact got = Check(scene, s);
        EXPECT_EQ(got.side, c.side) << c.what;
        EXPECT_EQ(got.other, c.side ? t : nullptr) << c.what;
        if (c.side) {
            EXPECT_EQ(got.own, 0);
            EXPECT_EQ(got.theirs, 0);
        }
    }
}

TEST(HitCheck, MarksMakeEachCallReportTheNextContact) {
    Scene scene;
    Sprite* s = scene.Add(100, 100, {{0, 0, 20, 30}, {0, 0, 20, 10}});
    // Rectangles 0 and 2 reach the checker, while rectangle 1 ends at (0, 35), far away. The
    // expected order is therefore t with 0, t with 2, then u: list order first, rectangle order
    // within a sprite.
    Sprite* t = scene.Add(90, 125, {{0, 0, 50, 10}, {-100, -100, -90, -90}, {0, 2, 40, 8}});
    Sprite* u = scene.Add(110, 120, {{0, 0, 30, 30}}, 15, true, 2);  // listed after t
    Contact first = Check(scene, s);
    EXPECT_EQ(first.other, t);
    EXPECT_EQ(first.theirs, 0);
    Contact second = Check(scene, s);
    EXPECT_EQ(second.other, t);
    EXPECT_EQ(second.theirs, 2);
    Contact third = Check(scene, s);
    EXPECT_EQ(third.other, u);
    EXPECT_EQ(Check(scene, s).other, nullptr);
    EXPECT_EQ(t->hitMarks[0], 1);
    EXPECT_EQ(t->hitMarks[1], 0);
    EXPECT_EQ(t->hitMarks[2], 1);
    // Rectangle 1 of the checker (rows 100-110) touches nothing either way.
    scene.list.ClearHitMarks();
    EXPECT_EQ(Check(scene, s, 1).other, nullptr);
    Contact again = Check(scene, s);
    EXPECT_EQ(again.other, t);
    EXPECT_EQ(again.theirs, 0);
}

TEST(HitCheck, ChecksTheCheckerFirst) {
    Scene scene;
    scene.Add(100, 100, {{0, 0, 50, 50}});
    // Right 5 lies before left 10. This checker and the one without SP_HITRECT get no contact and
    // no message; only the unlisted one is reported.
    Sprite* malformed = scene.Add(100, 100, {{10, 0, 5, 30}});
    Sprite* loose = scene.Add(100, 100, {{0, 0, 20, 30}}, 15, false);
    Sprite* flat = scene.Add(100, 100, {{0, 0, 20, 30}});
    flat->flags &= ~SP_HITRECT;
    test::Messages m;
    EXPECT_EQ(Check(scene, malformed).other, nullptr);
    EXPECT_EQ(Check(scene, flat).other, nullptr);
    EXPECT_TRUE(m.texts().empty());
    Contact got = Check(scene, loose);
    EXPECT_EQ(got.other, nullptr);
    EXPECT_EQ(got.side, 0u);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"GetAtで指定したスプライトは存在しません。"}));
}

TEST(HitCheck, PositionsAreTheIntegerCopies) {
    Scene scene;
    Sprite* s = scene.Add(100, 100, {{0, 0, 20, 30}});
    // posX and posY stay 0 below, where t would be far from the checker, so a contact can only
    // come from x and y.
    Sprite* t = scene.Add(0, 0, {{0, 0, 50, 10}});
    t->x = 117;  // the list reads x and y, not posX and posY
    t->y = 122;
    EXPECT_EQ(Check(scene, s).other, t);
}
