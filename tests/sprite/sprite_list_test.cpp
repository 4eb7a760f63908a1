/*
 * Exercises SpriteList, which keeps pointers to sprites sorted by z_order, through adding,
 * removing, the move pass and the draw pass. The list does not own its sprites: Pool holds them
 * and is declared first, so they outlive the list. The list needs Init before its first Add. In
 * the pass tests the sprites append their names to one shared string, which turns the order of the
 * calls into text that can be compared.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "platform/base/random.h"
#include "support.h"

namespace {

// A sprite whose Move and Draw replace those of Sprite without calling them, so that only the work
// of the list shows. onMove lets a test change the list in the middle of a pass, drawResult lets a
// draw fail, and a null log means that nothing is recorded.
struct Named : Sprite {
    std::string name;
    std::function<void(Named&)> onMove;
    std::string* log = nullptr;
    int drawResult = 1;
    int moves = 0;
    void Move() override {
        ++moves;
        if (log) *log += name;
        if (onMove) onMove(*this);
    }
    int Draw() override {
        if (log) *log += name;
        return drawResult;
    }
};

// Sprites that outlive the list they are added to.
struct Pool {
    // A deque, because emplace_back leaves its existing elements where they are. The list stores
    // the pointers that Make returns, and a growing vector would leave them dangling.
    std::deque<Named> sprites;
    Named* Make(const std::string& name, int32_t z) {
        Named& s = sprites.emplace_back();
        s.Create(0, 0, z, 0);
        s.name = name;
        return &s;
    }
};

// The cast is valid only for lists filled with Named sprites. An empty list gives an empty string.
std::string Order(const SpriteList& list) {
    std::string out;
    for (int32_t i = 0; i < list.count; ++i) {
        if (!out.empty()) out += ' ';
        out += static_cast<const Named*>(list.items[i])->name;
    }
    return out;
}

}  // namespace

TEST(SpriteListAdd, InsertsByZOrder) {
    struct Case {
        std::vector<int32_t> z;
        // Names in list order, where a is the sprite added first. For five equal values c lands
        // right behind a and pushes b back, then d and e each land right behind c: a b, a c b, a c
        // d b, a c e d b.
        std::string order;
    } cases[] = {
        {{5, 3, 9, 3}, "b d a c"},  // 3, 3, 5, 9: the second 3 after the first
        // Equal z_order goes right after the first equal entry the search
        // meets, not after the last one.
        {{1, 1, 1, 1, 1}, "a c e d b"},
        {{0, 2, 2, 2, 4, 2}, "a b d f c e"},
        {{7, 6, 5, 4, 3, 2, 1}, "g f e d c b a"},
        {{1024, 0, 512}, "b c a"},
    };
    for (const Case& c : cases) {
        Pool pool;
        SpriteList list;
        list.Init();
        for (size_t i = 0; i < c.z.size(); ++i)
            ASSERT_EQ(list.Add(pool.Make(std::string(1, char('a' + i)), c.z[i])), 1);
        EXPECT_EQ(Order(list), c.order);
    }
}

TEST(SpriteListAdd, StaysSortedForAnyOrderOfAdds) {
    // The fixed seed repeats the same sequence, so a failing add can be reproduced.
    platform::SeedRandom(7);
    Pool pool;
    SpriteList list;
    list.Init();
    for (int i = 0; i < SpriteList::kCapacity; ++i) {
        // The remainder allows few distinct values, so a full list holds many equal ones. The
        // order is checked after each add, not just at the end.
        ASSERT_EQ(list.Add(pool.Make("s", platform::Random() % 40)), 1);
        for (int32_t j = 1; j < list.count; ++j)
            ASSERT_LE(list.items[j - 1]->z_order, list.items[j]->z_order) << "after add " << i;
    }
}

TEST(SpriteListAdd, SetsPositionAndFlags) {
    Pool pool;
    SpriteList list;
    list.Init();
    Named* s = pool.Make("a", 3);
    // Add truncates toward zero: 10.9 becomes 10, and -3.7 becomes -3 rather than -4. It also
    // clears the dead value set here.
    s->posX = 10.9;
    s->posY = -3.7;
    s->dead = 1;
    ASSERT_EQ(list.Add(s), 1);
    EXPECT_EQ(s->x, 10);
    EXPECT_EQ(s->y, -3);
    EXPECT_EQ(s->dead, 0);
    EXPECT_EQ(s->inList, 1);
}

TEST(SpriteListAdd, RefusesA1025thSpriteAndBadZOrders) {
    Pool pool;
    SpriteList list;
    list.Init();
    // The first entry is taken without looking at its z_order.
    ASSERT_EQ(list.Add(pool.Make("first", 5000)), 1);
    // Frees the place taken by the first sprite, so that exactly kCapacity adds fit below.
    list.Clear();
    for (int i = 0; i < SpriteList::kCapacity; ++i) ASSERT_EQ(list.Add(pool.Make("s", 1)), 1);
    const auto before = list.items;
    test::Messages m;
    Named* extra = pool.Make("x", 1);
    EXPECT_EQ(list.Add(extra), 0);
    EXPECT_EQ(m.texts(),
              (std::vector<std::string>{"同時に表示できるオブジェクトの数を超えています。"}));
    // A refused add must leave the count, the entries and the sprite's own inList as they were.
    EXPECT_EQ(list.count, SpriteList::kCapacity);
    EXPECT_EQ(list.items, before);
    EXPECT_EQ(extra->inList, 0);

    SpriteList small;
    small.Init();
    // The range check needs a list that already has an entry, since the first one is taken
    // unchecked.
    small.Add(pool.Make("a", 1));
    m.clear();
    EXPECT_EQ(small.Add(pool.Make("low", -1)), 0);
    EXPECT_EQ(small.Add(pool.Make("high", 1025)), 0);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"z_orderの値が間違っています",
                                                   "z_orderの値が間違っています"}));
    EXPECT_EQ(small.count, 1);
}

TEST(SpriteListRemove, RemovesAndReportsAbsentSprites) {
    Pool pool;
    SpriteList list;
    list.Init();
    Named* a = pool.Make("a", 1);
    Named* b = pool.Make("b", 2);
    Named* c = pool.Make("c", 3);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(list.Remove(b), 1);
    EXPECT_EQ(b->inList, 0);
    EXPECT_EQ(Order(list), "a c");
    test::Messages m;
    // Remove and GetAt report an absent sprite with the same message, so two calls leave two
    // texts. Remove returns 0 and GetAt returns -1.
    EXPECT_EQ(list.Remove(b), 0);
    EXPECT_EQ(list.GetAt(b), -1);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"GetAtで指定したスプライトは存在しません。",
                                                   "GetAtで指定したスプライトは存在しません。"}));
    list.Clear();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(a->inList, 0);
    EXPECT_EQ(c->inList, 0);
}

TEST(SpriteListMoveAll, MovesTheSnapshotThenPurges) {
    Pool pool;
    SpriteList list;
    list.Init();
    std::string log;
    Named* a = pool.Make("a", 1);
    Named* b = pool.Make("b", 2);
    Named* c = pool.Make("c", 3);
    Named* d = pool.Make("d", 4);
    // Its z_order of 0 puts it in front of the others, where a pass over the live list would lose
    // its place.
    Named* late = pool.Make("n", 0);
    for (Named* s : {a, b, c, d}) {
        s->log = &log;
        list.Add(s);
    }
    late->log = &log;
    a->onMove = [&](Named& self) {
        self.dead = 1;   // gone after the pass, but moved in it
        list.Remove(c);  // still moved in this pass
        list.Add(late);  // first moved in the next pass
    };
    // Skips one pass only: MoveAll clears it, so b is missing from the first log and present in
    // the second.
    b->skipMove = 1;
    EXPECT_EQ(list.MoveAll(), 1);
    EXPECT_EQ(log, "acd");
    EXPECT_EQ(b->skipMove, 0u);
    EXPECT_EQ(Order(list), "n b d");
    EXPECT_EQ(a->inList, 0);
    log.clear();
    a->onMove = nullptr;
    list.MoveAll();
    EXPECT_EQ(log, "nbd");
}

TEST(SpriteListMoveAll, PurgesOnlyDeadEqualToOne) {
    Pool pool;
    SpriteList list;
    list.Init();
    // Two dead sprites side by side at the front, a third at the end.
    for (auto [n, z, dead] :
         {std::tuple{"a", 1, 1u}, {"b", 2, 1u}, {"c", 3, 2u}, {"d", 4, 0u}, {"e", 5, 1u}}) {
        Named* s = pool.Make(n, z);
        list.Add(s);
        // Set after Add, because Add resets dead to 0.
        s->dead = dead;
    }
    ASSERT_EQ(Order(list), "a b c d e");
    // Removing a brings b into its place, so the purge must not step over it. A dead value of 2
    // keeps c in the list.
    list.PurgeDead();
    EXPECT_EQ(Order(list), "c d");
}

TEST(SpriteListDrawAll, DrawsInOrderAndStopsAtAFailure) {
    Pool pool;
    SpriteList list;
    list.Init();
    std::string log;
    for (auto [n, z] : {std::pair{"c", 9}, {"a", 1}, {"b", 5}}) {
        Named* s = pool.Make(n, z);
        s->log = &log;
        list.Add(s);
    }
    EXPECT_EQ(list.DrawAll(), 1);
    EXPECT_EQ(log, "abc");
    // Entry 1 is b, with z_order 5. It logs its name before it returns 0, so the log ends with b
    // and c is not drawn.
    static_cast<Named*>(list.items[1])->drawResult = 0;
    log.clear();
    EXPECT_EQ(list.DrawAll(), 0);
    EXPECT_EQ(log, "ab");
}
