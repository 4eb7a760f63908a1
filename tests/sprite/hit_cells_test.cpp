// Inside MoveAll the display list answers hit checks from its cells: the
// contacts, their order, the rectangles and sides must be exactly those of
// the whole list, whatever moves, turns, appears or goes during the frame.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <tuple>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "support.h"

namespace {

// Who met whom (by their numbers), with which rectangles, on which side.
using Contact = std::tuple<int, int, int32_t, int32_t, uint32_t>;

// A sprite whose move steps it, checks each of its rectangles until nothing
// is left (as the contact passes do), logs every contact and reacts: it
// moves on meeting something, and turns the sprite it met to its other
// animation (a reaction changing another sprite).
struct Mover : Sprite {
    std::vector<Contact>* log = nullptr;
    SpriteList* list = nullptr;
    std::vector<AniInit*> turns;  // the animations a met sprite is turned to
    int32_t step = 0;
    int id = 0;

    void Move() override {
        posX += step;
        x = int32_t(posX);
        list->ClearHitMarks();
        for (int32_t k = 0; k < int32_t(hitCount); ++k) {
            int32_t own = -1, theirs = -1;
            uint32_t side = 0;
            while (Sprite* t = list->HitCheck(this, &own, &theirs, &side, k)) {
                log->emplace_back(id, static_cast<Mover*>(t)->id, own, theirs, side);
                if (side == HIT_SIDE_TOP) {
                    posY -= 1;
                    y = int32_t(posY);
                }
                if (!turns.empty() && t->ani != turns[size_t(theirs) % turns.size()])
                    t->SetAni(turns[size_t(theirs) % turns.size()]);
            }
        }
    }
};

// A random scene of movers and still sprites on a 640 x 480 area, run for
// some frames; the contacts logged in order.
std::vector<Contact> RunScene(unsigned seed, bool cells) {
    SpriteList::cellsEnabled = cells;
    std::mt19937 random(seed);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::deque<AniInit> anis;
    for (int i = 0; i < 6; ++i) {
        AniInit& a = anis.emplace_back(test::MakeAni(1, 1, 32, 32));
        a.hitsPerFrame = in(1, 3);
        for (int j = 0; j < a.hitsPerFrame; ++j) {
            const int l = in(-8, 24), t = in(-8, 24);
            a.all_hitRect[size_t(j)] = {l, t, l + in(0, 40), t + in(0, 40)};
        }
    }
    std::vector<AniInit*> turns;
    for (AniInit& a : anis) turns.push_back(&a);
    SpriteList list;
    list.Init();
    std::vector<Contact> log;
    std::deque<Mover> sprites;
    for (int i = 0; i < 300; ++i) {
        Mover& s = sprites.emplace_back();
        s.Create(0, 0, in(0, 40), SP_HITRECT | SP_MOVE);
        s.id = i;
        s.SetAni(&anis[size_t(in(0, 5))]);
        s.hitSideMask = uint32_t(in(0, 15));
        s.posX = in(-40, 640);
        s.posY = in(-40, 480);
        s.log = &log;
        s.list = &list;
        if (i % 3 == 0) {
            s.step = in(-3, 3);
            s.turns = turns;
        } else {
            s.hitCount = 0;  // still: it checks nothing itself
        }
        list.Add(&s);
    }
    for (int frame = 0; frame < 8; ++frame) {
        // Now and then one leaves or comes back in the middle of things.
        Mover& leaving = sprites[size_t(in(0, 299))];
        if (leaving.inList) list.Remove(&leaving);
        list.MoveAll();
        for (Mover& s : sprites)
            if (!s.inList && in(0, 3) == 0) list.Add(&s);
    }
    SpriteList::cellsEnabled = true;
    return log;
}

TEST(HitCells, AnswerExactlyAsTheWholeList) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::vector<Contact> whole = RunScene(seed, false);
        const std::vector<Contact> cells = RunScene(seed, true);
        EXPECT_GT(whole.size(), 50u) << seed;  // a scene where things meet
        ASSERT_EQ(cells.size(), whole.size()) << seed;
        for (size_t i = 0; i < whole.size(); ++i)
            ASSERT_EQ(cells[i], whole[i]) << "seed " << seed << ", contact " << i;
    }
}

// The list keeps every sprite's place, so that finding the checker costs
// nothing; a sprite of another list is still looked for (and not found).
TEST(HitCells, EverySpriteKnowsItsPlace) {
    AniInit a = test::MakeAni(1, 1, 8, 8);
    std::deque<Sprite> sprites(6);
    SpriteList list;
    list.Init();
    const int32_t z[] = {5, 1, 3, 3, 9, 0};
    for (size_t i = 0; i < sprites.size(); ++i) {
        sprites[i].Create(0, 0, z[i], SP_HITRECT);
        sprites[i].SetAni(&a);
        list.Add(&sprites[i]);
    }
    list.Remove(&sprites[2]);
    list.RemoveAt(0);
    for (int32_t i = 0; i < list.count; ++i) {
        EXPECT_EQ(list.items[size_t(i)]->listIndex, i);
        EXPECT_EQ(list.GetAt(list.items[size_t(i)]), i);
    }
    SpriteList other;
    other.Init();
    test::Messages m;
    EXPECT_EQ(other.GetAt(list.items[0]), -1);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"GetAtで指定したスプライトは存在しません。"}));
}

// Clearing the marks clears what a walk of the list would: the marks of
// listed sprites up to their hitCount, also after the list changed.
TEST(HitCells, ClearingTheMarksClearsWhatAWalkWould) {
    AniInit a = test::MakeAni(1, 1, 64, 64);
    a.hitsPerFrame = 3;
    for (int j = 0; j < 3; ++j) a.all_hitRect[size_t(j)] = {0, 0, 20, 20};
    std::deque<Sprite> sprites(3);
    SpriteList list;
    list.Init();
    for (Sprite& s : sprites) {
        s.Create(0, 0, 1, SP_HITRECT);
        s.SetAni(&a);
        s.hitSideMask = 15;
        list.Add(&s);
    }
    int32_t own, theirs;
    uint32_t side;
    for (int round = 0; round < 2; ++round) {
        list.ClearHitMarks();
        while (list.HitCheck(&sprites[0], &own, &theirs, &side, 0)) {
        }
        EXPECT_EQ(sprites[1].hitMarks[2], 1);
        if (round == 1) list.Remove(&sprites[2]);  // a change: the next clearing walks
        sprites[1].hitCount = 2;                   // fewer rectangles now
        list.ClearHitMarks();
        EXPECT_EQ(sprites[1].hitMarks[0], 0);
        EXPECT_EQ(sprites[1].hitMarks[1], 0);
        EXPECT_EQ(sprites[1].hitMarks[2], 1);  // beyond hitCount: kept, as a walk keeps it
        if (round == 1) {
            EXPECT_EQ(sprites[2].hitMarks[0], 1);  // no longer listed: kept
        }
        sprites[1].hitCount = 3;
        sprites[1].hitMarks[2] = 0;
    }
}

}  // namespace
