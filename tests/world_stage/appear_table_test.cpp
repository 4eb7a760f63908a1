/*
 * Drives the appear queue frame by frame and checks which enemy it releases when. Each test fills
 * numbered entries through Entry, moves the scroll position and steps the queue with Run, which
 * logs every release as a pair of frame and enemy. The queue is bound to the fixture's stage map
 * and puts enemies into the fixture's display list, so a test that replays the queue has to empty
 * the display and active lists itself. The later tests cover refused numbers, full lists, entries
 * without an enemy and clearing.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/world_stage/support.h"
#include "world/stage/appear_table.h"

namespace stage_test {
namespace {

// An enemy's index in `enemies` and in the log is the order of the Entry calls, not its entry
// number: after a gap or after entries added straight to the queue the two differ.
class AppearTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Grid(200, 60);
        queue = std::make_unique<AppearTable>();
        queue->Init(map.get());
    }
    // Adds entry `number` with a new enemy released at world (x, y).
    Obj* Entry(int32_t number, uint8_t kind, int32_t trigger, int32_t x = 0, int32_t y = 0) {
        Obj* enemy = pool.Make(1);
        EXPECT_EQ(queue->Add(enemy, number, trigger, kind, x, y), 1);
        enemies.push_back(enemy);
        return enemy;
    }
    // Steps frames first .. last; the scroll x of frame f is scrollAt(f).
    template <class F>
    void Run(int first, int last, F scrollAt) {
        // A release is noticed by two signs together: the display list grew, and an enemy received
        // more commands than were seen before. An enemy still listed from an earlier release would
        // therefore not be logged again. A failed ASSERT leaves Run only, and the calling test
        // goes on.
        for (int f = first; f <= last; ++f) {
            map->scrollX = scrollAt(f);
            const int32_t before = list.count;
            ASSERT_EQ(queue->Step(list), 1) << "frame " << f;
            if (list.count > before) {
                for (size_t i = 0; i < enemies.size(); ++i)
                    if (enemies[i]->commands.size() > released[i]) {
                        released[i] = enemies[i]->commands.size();
                        log.push_back({f, int(i)});
                    }
            }
        }
    }
    // Keeps the scroll position where the test left it.
    void Run(int first, int last) {
        Run(first, last, [&](int) { return map->scrollX; });
    }

    std::unique_ptr<AppearTable> queue;
    std::vector<Obj*> enemies;
    std::vector<size_t> released = std::vector<size_t>(2000, 0);
    std::vector<std::pair<int, int>> log;  // (frame, enemy) in release order
};

using Releases = std::vector<std::pair<int, int>>;

// Scroll 99 is one short of the trigger, and reaching 100 exactly at frame 5 is enough. Entry 1 is
// counted on frames 6 to 65; the skip uses up frame 66, so entry 3 comes at 67 although its
// trigger was met from the start.
TEST_F(AppearTest, ByPositionAndByTimeAfterThePreviousEnemy) {
    Entry(0, APPEAR_COORDINATE, 100);
    Entry(1, APPEAR_TIME, 60);
    Entry(2, APPEAR_SKIP, 0);
    Entry(3, APPEAR_COORDINATE, 0);
    Entry(5, APPEAR_COORDINATE, 0);  // behind the end at 4: never released
    Run(1, 200, [](int f) { return f < 5 ? 99 : 100; });
    // 60 frames after the first; the skip takes a frame of its own.
    EXPECT_EQ(log, (Releases{{5, 0}, {65, 1}, {67, 3}}));
    EXPECT_EQ(queue->current, 4);
}

TEST_F(AppearTest, AReleasePlacesTheEnemyOnTheScreenAndActivatesIt) {
    Obj* enemy = Entry(0, APPEAR_COORDINATE, 0, 500, 200);
    // Stale values that the release has to overwrite.
    enemy->gridX = enemy->gridY = 7;
    enemy->dead = 1;
    enemy->pathAutoStart = 1;
    map->scrollX = 100;
    map->scrollY = 40;
    ASSERT_EQ(queue->Step(list), 1);
    // World position less scroll: 500 - 100 = 400 and 200 - 40 = 160.
    EXPECT_EQ(enemy->posX, 400);
    EXPECT_EQ(enemy->posY, 160);
    EXPECT_EQ(enemy->x, 400);
    EXPECT_EQ(enemy->y, 160);
    EXPECT_EQ(enemy->inList, 1);
    EXPECT_EQ(enemy->dead, 0);
    EXPECT_EQ(enemy->commands, std::vector<int32_t>{-1});
    // The x seen when the command arrived is already the screen x, so the enemy is placed before
    // it is commanded.
    EXPECT_EQ(enemy->commandX, std::vector<double>{400});
    EXPECT_EQ(enemy->gridX, 0);
    EXPECT_EQ(enemy->gridY, 0);
    EXPECT_EQ(enemy->pathActive, 1u);
    ASSERT_EQ(map->activeCount, 1);
    EXPECT_EQ(map->active[0], enemy);
    EXPECT_EQ(queue->current, 1);
}

// Scroll 60 meets the triggers of entries 0 and 1 at once, yet they come on separate frames. Entry
// 2 waits for 900 and blocks entry 3, whatever the latter's trigger.
TEST_F(AppearTest, OneEntryAFrameAndOnlyTheCurrentOne) {
    Entry(0, APPEAR_COORDINATE, 50);
    Entry(1, APPEAR_COORDINATE, 50);
    Entry(2, APPEAR_COORDINATE, 900);
    Entry(3, APPEAR_COORDINATE, 0);  // held back by entry 2
    Run(1, 10, [](int) { return 60; });
    EXPECT_EQ(log, (Releases{{1, 0}, {2, 1}}));
    EXPECT_EQ(queue->current, 2);
}

// Entry 1 was never added and keeps the kind APPEAR_END, so the queue stays there and never looks
// at entry 2.
TEST_F(AppearTest, AGapStopsTheQueue) {
    Entry(0, APPEAR_COORDINATE, 0);
    Entry(2, APPEAR_COORDINATE, 0);
    Run(1, 20);
    EXPECT_EQ(log, (Releases{{1, 0}}));
    EXPECT_EQ(queue->current, 1);
}

// The current frame is counted before the comparison, which is why triggers 0 and 1 both release
// at frame 1. In the last case the counts run over frames 1-2, 3-4 and 5.
TEST_F(AppearTest, TimeEntries) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, int32_t>> entries;
        Releases expected;
    } cases[] = {
        {"trigger 0: the next frame", {{APPEAR_TIME, 0}}, {{1, 0}}},
        {"trigger 1: the next frame", {{APPEAR_TIME, 1}}, {{1, 0}}},
        {"first entry counts from the start", {{APPEAR_TIME, 3}}, {{3, 0}}},
        {"after a skip the count starts anew", {{APPEAR_SKIP, 0}, {APPEAR_TIME, 3}}, {{4, 1}}},
        {"two in a row",
         {{APPEAR_TIME, 2}, {APPEAR_TIME, 2}, {APPEAR_TIME, 1}},
         {{2, 0}, {4, 1}, {5, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        queue->Clear();
        list.Init();
        map->ClearActive();
        enemies.clear();
        // The indices start at 0 again with new enemies that have no commands yet, so the old
        // counts must go.
        released.assign(2000, 0);
        log.clear();
        for (size_t i = 0; i < c.entries.size(); ++i)
            Entry(int32_t(i), c.entries[i].first, c.entries[i].second);
        Run(1, 30);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(AppearTest, ARestartReleasesTheSameEnemiesAgain) {
    Obj* first = Entry(0, APPEAR_COORDINATE, 0, 330, 100);
    Entry(1, APPEAR_TIME, 2, 340, 100);
    Run(1, 5);
    EXPECT_EQ(log, (Releases{{1, 0}, {3, 1}}));
    // What became of them in the attempt does not matter.
    first->posX = -500;
    first->dead = 1;
    first->SetCommand(-2);
    list.Clear();
    map->ClearActive();
    // SetCommand(-2) above added a command that is no release; taking it into the count keeps Run
    // from logging it.
    released[0] = first->commands.size();
    queue->Rewind();
    map->scrollX = 30;
    Run(6, 10);
    EXPECT_EQ(log, (Releases{{1, 0}, {3, 1}, {6, 0}, {8, 1}}));
    // The entry's world x is used again with the new scroll, 330 - 30, and the -500 left by the
    // attempt plays no part.
    EXPECT_EQ(first->posX, 300);
    EXPECT_EQ(first->command, -1);
    EXPECT_EQ(first->inList, 1);
}

// Rewind goes back to entry 0 without zeroing the count, so frames spent waiting for one time
// entry count towards another.
TEST_F(AppearTest, RewindLeavesTheFrameCounter) {
    Entry(0, APPEAR_TIME, 5);
    Entry(1, APPEAR_TIME, 100);
    Run(1, 20);  // entry 0 at frame 5, then 15 frames counted for entry 1
    EXPECT_EQ(log, (Releases{{5, 0}}));
    EXPECT_EQ(queue->frameCounter, 15);
    queue->Rewind();
    EXPECT_EQ(queue->frameCounter, 15);
    list.Clear();
    map->ClearActive();
    Run(21, 21);  // already past its 5 frames
    EXPECT_EQ(log, (Releases{{5, 0}, {21, 0}}));
    EXPECT_EQ(queue->frameCounter, 0);  // entry 1 is current again and counts anew
}

// Only a time entry that becomes current starts the count over: a skip or a
// position entry leaves it, so after a restart a time entry at the front may
// find its frames already counted.
TEST_F(AppearTest, OnlyATimeEntryStartsTheCountOver) {
    Entry(0, APPEAR_TIME, 5);
    Entry(1, APPEAR_SKIP, 0);
    Entry(2, APPEAR_COORDINATE, 900);
    Run(1, 10);
    EXPECT_EQ(log, (Releases{{5, 0}}));
    EXPECT_EQ(queue->current, 2);
    EXPECT_EQ(queue->frameCounter, 5);  // untouched by the skip and the position entry
    queue->Rewind();
    list.Clear();
    map->ClearActive();
    Run(11, 11);
    EXPECT_EQ(log, (Releases{{5, 0}, {11, 0}}));
    // Frame 11 raised the kept 5 to 6, which meets the trigger of 5. The next entry is a skip, so
    // the count stays at 6.
    EXPECT_EQ(queue->frameCounter, 6);
}

// The 1023 skips fill entries 0 to 1022 and take one step each. After the last entry current is
// 1024, one past the table, and further steps must succeed without releasing anything.
TEST_F(AppearTest, TheLastEntryIsTheEnd) {
    for (int32_t i = 0; i < 1023; ++i) ASSERT_EQ(queue->Add(nullptr, i, 0, APPEAR_SKIP, 0, 0), 1);
    Entry(1023, APPEAR_COORDINATE, 0);
    for (int i = 0; i < 1023; ++i) ASSERT_EQ(queue->Step(list), 1);
    EXPECT_EQ(queue->current, 1023);
    ASSERT_EQ(queue->Step(list), 1);
    EXPECT_EQ(enemies[0]->inList, 1);
    EXPECT_EQ(queue->current, 1024);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(queue->Step(list), 1);
    EXPECT_EQ(queue->current, 1024);
    EXPECT_EQ(list.count, 1);

    // A skip as the last entry ends there too.
    queue->Clear();
    ASSERT_EQ(queue->Add(nullptr, 1023, 0, APPEAR_SKIP, 0, 0), 1);
    queue->current = 1023;
    ASSERT_EQ(queue->Step(list), 1);
    ASSERT_EQ(queue->Step(list), 1);
    EXPECT_EQ(queue->current, 1024);
}

TEST_F(AppearTest, NumbersOutsideTheQueueAreRefused) {
    Obj enemy;
    for (int32_t n : {-1, 1024, INT32_MAX, INT32_MIN})
        EXPECT_EQ(queue->Add(&enemy, n, 5, 1, 0, 0), 0);
    // A refused Add must not have written to any entry.
    for (int32_t i = 0; i < AppearTable::kEntries; ++i) {
        ASSERT_EQ(queue->kinds[size_t(i)], APPEAR_END);
        ASSERT_EQ(queue->objects[size_t(i)], nullptr);
    }
    EXPECT_EQ(queue->Add(&enemy, 0, 5, 1, 7, 8), 1);
    EXPECT_EQ(queue->Add(&enemy, 1023, 6, 2, 9, 10), 1);
    EXPECT_EQ(queue->triggers[1023], 6);
    EXPECT_EQ(queue->kinds[1023], APPEAR_TIME);
    EXPECT_EQ(queue->positions[1023], (std::array<int32_t, 2>{9, 10}));
}

// Step returns 0 in both cases. With a full display list the enemy gets no command and current
// stays on its entry.
TEST_F(AppearTest, AnUnknownKindOrAFullDisplayListEndsTheProgram) {
    for (uint8_t kind : {4, 5, 255}) {
        queue->Clear();
        Entry(0, kind, 0);
        EXPECT_EQ(queue->Step(list), 0) << int(kind);
    }
    queue->Clear();
    Obj* enemy = Entry(0, APPEAR_COORDINATE, 0);
    FillList();
    EXPECT_EQ(queue->Step(list), 0);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"同時に表示できるオブジェクトの数を超えています。"});
    EXPECT_TRUE(enemy->commands.empty());
    EXPECT_EQ(queue->current, 0);
}

// Unlike a full display list this does not fail the step: the enemy is still shown and commanded,
// only missing from the active list, and the queue moves on. StageMap::Activate is stricter and
// returns 0 here.
TEST_F(AppearTest, AFullActiveListIsReportedAndPassedOver) {
    Obj* enemy = Entry(0, APPEAR_COORDINATE, 0);
    FillActive();
    EXPECT_EQ(queue->Step(list), 1);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"１画面に表示できるオブジェクトの最大数を超えています。"});
    EXPECT_EQ(enemy->inList, 1);
    EXPECT_EQ(enemy->commands, std::vector<int32_t>{-1});
    EXPECT_EQ(map->activeCount, 1023);
    EXPECT_EQ(queue->current, 1);
}

// The empty entry still uses up its frame, so the next enemy comes at frame 2.
TEST_F(AppearTest, AnEntryWithoutItsEnemyIsPassedOver) {
    ASSERT_EQ(queue->Add(nullptr, 0, 0, APPEAR_COORDINATE, 0, 0), 1);
    Entry(1, APPEAR_COORDINATE, 0);
    Run(1, 2);
    EXPECT_EQ(log, (Releases{{2, 0}}));
}

// Clear resets the entries, current and the count but keeps the map; Init does the clearing too
// and binds another map.
TEST_F(AppearTest, ClearAndInit) {
    Entry(0, APPEAR_TIME, 100, 3, 4);
    Run(1, 10);
    EXPECT_EQ(queue->frameCounter, 10);
    queue->current = 5;
    queue->Clear();
    EXPECT_EQ(queue->current, 0);
    EXPECT_EQ(queue->frameCounter, 0);
    EXPECT_EQ(queue->objects[0], nullptr);
    EXPECT_EQ(queue->kinds[0], APPEAR_END);
    EXPECT_EQ(queue->triggers[0], 0);
    EXPECT_EQ(queue->positions[0], (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(queue->map, map.get());  // still bound

    auto other = std::make_unique<StageMap>();
    Entry(0, APPEAR_TIME, 100);
    queue->current = 3;
    queue->Init(other.get());
    EXPECT_EQ(queue->map, other.get());
    EXPECT_EQ(queue->current, 0);
    EXPECT_EQ(queue->objects[0], nullptr);

    AppearTable unbound;  // never bound: nothing is released
    ASSERT_EQ(unbound.Add(pool.Make(1), 0, 0, APPEAR_COORDINATE, 0, 0), 1);
    EXPECT_EQ(unbound.Step(list), 1);
    EXPECT_EQ(list.count, 0);
}

}  // namespace
}  // namespace stage_test
