/*
 * Checks g_enemyNumberTable, the list whose slot index becomes an enemy's number. Enemies are
 * first put into the grid by Enemy(), then enter the table through Insert, InsertAt, SetAt or
 * InsertSelection; Renumber afterwards writes the slot indices into enemyNumber and closes holes.
 * The tests read the slots, the recorded message boxes and the recorded window titles. Table and
 * grid are globals, so the expected counts rest on a test starting with both empty.
 */
#include <random>

#include "model_fixture.h"

namespace {

constexpr const char* kTimeAtZero = "エラー：時間設定の敵が0番に登録されています";
constexpr const char* kLimit = "番号をつけられる敵の上限は1024です";

std::string Repaired(int i) {
    return "敵の番号" + std::to_string(i) + "が抜け落ちていたので、修正しました。";
}

class EnemyTableTest : public ModelTest {
protected:
    // Runs to Count(), so an empty slot in between takes a place in the result and a comparison
    // with a list of enemies also fails on a hole.
    std::vector<EditObject*> Slots() const {
        std::vector<EditObject*> out;
        for (int i = 0; i < g_enemyNumberTable.Count(); ++i)
            out.push_back(g_enemyNumberTable.Get(i));
        return out;
    }
    // A full table of coordinate enemies in columns 0 to 15, rows 0 to 63.
    void Fill() {
        ASSERT_TRUE(g_editMap.Resize(64, 64));
        // Index 130 goes to column 2, row 2. The keys rise with the index, so an insertion lands
        // at the end.
        for (int i = 0; i < EnemyNumberTable::kSize; ++i)
            ASSERT_EQ(g_enemyNumberTable.Insert(Enemy(i / 64, i % 64), false), 1);
        ASSERT_EQ(g_enemyNumberTable.Count(), 1024);
    }
};

TEST_F(EnemyTableTest, OrdersEnemiesColumnByColumn) {
    // The grid is 90 high: keys 10 x 90 + 5, 10 x 90 + 2 and 3 x 90 + 40.
    EditObject* a = Enemy(10, 5);
    EditObject* b = Enemy(10, 2);
    EditObject* c = Enemy(3, 40);
    for (EditObject* e : {a, b, c}) EXPECT_EQ(g_enemyNumberTable.Insert(e, false), 1);
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{c, b, a}));
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(c->enemyNumber, 0);
    EXPECT_EQ(b->enemyNumber, 1);
    EXPECT_EQ(a->enemyNumber, 2);
}

TEST_F(EnemyTableTest, AnyInsertionOrderGivesTheSortedOrder) {
    ASSERT_TRUE(g_editMap.Resize(40, 30));
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        g_editMap.Clear();
        std::vector<EditObject*> enemies;
        int n = 1 + round * 3;
        // Shuffling cell indices instead of drawing random cells keeps the cells distinct, so no
        // two keys tie and no object has to give way to another. Index 47 is cell (7, 1).
        std::vector<int> cells(40 * 30);
        for (int i = 0; i < int(cells.size()); ++i) cells[i] = i;
        std::shuffle(cells.begin(), cells.end(), random);
        for (int i = 0; i < n; ++i) {
            EditObject* e = Enemy(cells[i] % 40, cells[i] / 40);
            enemies.push_back(e);
            g_enemyNumberTable.Insert(e, false);
        }
        // The expected order is computed apart from the table, with the grid's height of 30 as the
        // factor: cell (2, 5) has key 65 and comes before (3, 0) with 90.
        std::sort(enemies.begin(), enemies.end(), [](const EditObject* l, const EditObject* r) {
            return l->cellX * 30 + l->cellY < r->cellX * 30 + r->cellY;
        });
        EXPECT_EQ(Slots(), enemies) << n;
    }
}

TEST_F(EnemyTableTest, ATimeEnemyFollowsItsPredecessor) {
    std::vector<EditObject*> coord;
    for (int i = 0; i < 6; ++i) {
        coord.push_back(Enemy(10 + i, 0));
        g_enemyNumberTable.Insert(coord.back(), false);
    }
    // Placed behind enemy 4: the dialog gives it number 5.
    EditObject* t = Enemy(0, 0, APPEAR_TIME);
    t->enemyNumber = 5;
    // With true the own number picks the slot: t enters slot 5 and pushes coord[5] to 6, although
    // its cell (0, 0) would sort it first.
    EXPECT_EQ(g_enemyNumberTable.Insert(t, true), 1);
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(t->enemyNumber, 5);
    EXPECT_EQ(coord[5]->enemyNumber, 6);
    EXPECT_EQ(coord[4]->enemyNumber, 4);

    // Without its own number a time enemy goes by its place (first column).
    EditObject* u = Enemy(1, 1, APPEAR_TIME);
    u->enemyNumber = 3;
    // With false the 3 is ignored; cell (1, 1) has key 91, below the 900 of coord[0].
    g_enemyNumberTable.Insert(u, false);
    EXPECT_EQ(g_enemyNumberTable.Get(0), u);
}

TEST_F(EnemyTableTest, AnOwnNumberOutsideTheUsedSlotsIsKeptInside) {
    EditObject* a = Enemy(1, 0);
    g_enemyNumberTable.Insert(a, false);
    EditObject* far = Enemy(2, 0, APPEAR_TIME);
    far->enemyNumber = 900;
    EditObject* negative = Enemy(3, 0, APPEAR_TIME);
    negative->enemyNumber = -5;
    // One slot is used, so 900 is cut to slot 1, right behind a; then -5 is cut to 0 and moves
    // both up.
    EXPECT_EQ(g_enemyNumberTable.Insert(far, true), 1);
    EXPECT_EQ(g_enemyNumberTable.Insert(negative, true), 1);
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{negative, a, far}));
    EXPECT_EQ(g_enemyNumberTable.Get(3), nullptr);
}

TEST_F(EnemyTableTest, ATimeEnemyAtZeroGoesIntoTheTitleUntilItMoves) {
    EditObject* t = Enemy(5, 5, APPEAR_TIME);
    t->enemyNumber = 0;
    g_enemyNumberTable.Insert(t, true);
    g_enemyNumberTable.Renumber();
    EXPECT_TRUE(g_enemyNumberTable.TimeAtZero());
    EXPECT_EQ(titles, std::vector<std::string>{kTimeAtZero});
    g_enemyNumberTable.Remove(t);
    g_enemyNumberTable.Renumber();
    EXPECT_FALSE(g_enemyNumberTable.TimeAtZero());
    EXPECT_EQ(titles, (std::vector<std::string>{kTimeAtZero, ""}));  // the title given back
    // Nothing has changed since the last call, so no title is sent: the hook runs when the state
    // flips, not at every drawing.
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(titles.size(), 2u);
}

TEST_F(EnemyTableTest, The1025thEnemyIsRefused) {
    Fill();
    EXPECT_TRUE(messages.texts().empty());
    // Column 20 is free, and its key 20 x 64 = 1280 lies behind the last one in the table, 15 x 64
    // + 63 = 1023.
    EditObject* extra = Enemy(20, 0);
    EXPECT_EQ(g_enemyNumberTable.Insert(extra, false), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kLimit});
    EXPECT_EQ(g_enemyNumberTable.Count(), 1024);
    EXPECT_FALSE(g_enemyNumberTable.Contains(extra));
    // A time enemy with its own number is refused alike.
    EditObject* t = Enemy(21, 0, APPEAR_TIME);
    t->enemyNumber = 3;
    EXPECT_EQ(g_enemyNumberTable.Insert(t, true), 0);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{kLimit, kLimit}));
    EXPECT_EQ(g_enemyNumberTable.InsertAt(0, t), 0);
    // Slot 1023 is taken and none follows it, so an enemy sharing that number has nowhere to go.
    EXPECT_EQ(g_enemyNumberTable.SetAt(1023, t), 0);
    EXPECT_EQ(g_enemyNumberTable.Count(), 1024);
    // One leaves, one more fits.
    g_enemyNumberTable.RemoveAt(0);
    // The removal moved the others down to slots 0 to 1022, and the key 1280 puts extra behind
    // them.
    EXPECT_EQ(g_enemyNumberTable.Insert(extra, false), 1);
    EXPECT_EQ(g_enemyNumberTable.Get(1023), extra);
}

TEST_F(EnemyTableTest, TheReaderEntersEnemiesByTheirNumbers) {
    EditObject* a = Enemy(1, 0);
    EditObject* b = Enemy(2, 0);
    EditObject* c = Enemy(3, 0);
    // Entering number 2 first leaves slots 0 and 1 empty; the next two calls fill them, so
    // Renumber finds no hole to report.
    EXPECT_EQ(g_enemyNumberTable.SetAt(2, c), 1);
    EXPECT_EQ(g_enemyNumberTable.SetAt(0, a), 1);
    EXPECT_EQ(g_enemyNumberTable.SetAt(1, b), 1);
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{a, b, c}));
    g_enemyNumberTable.Renumber();
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(EnemyTableTest, SetAtRefusesNumbersOutsideTheTable) {
    EditObject* a = Enemy(1, 0);
    EXPECT_EQ(g_enemyNumberTable.SetAt(1024, a), 0);
    EXPECT_EQ(g_enemyNumberTable.SetAt(-1, a), 0);
    EXPECT_EQ(g_enemyNumberTable.SetAt(INT32_MIN, a), 0);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
    EXPECT_EQ(g_enemyNumberTable.SetAt(1023, a), 1);
    // Count() is the highest used slot plus one, not the number of enemies: one enemy at 1023
    // makes it 1024.
    EXPECT_EQ(g_enemyNumberTable.Count(), 1024);
}

TEST_F(EnemyTableTest, AGapInTheNumbersIsClosedWithTheRepairMessage) {
    EditObject* a = Enemy(1, 0);
    EditObject* b = Enemy(2, 0);
    EditObject* c = Enemy(3, 0);
    g_enemyNumberTable.SetAt(0, a);
    g_enemyNumberTable.SetAt(1, b);
    g_enemyNumberTable.SetAt(5, c);
    EXPECT_EQ(g_enemyNumberTable.Count(), 6);
    // Slots [a, b, -, -, -, c]: the hole at 2 is closed, then the one that
    // moved down into 3; the one now at 2 waits for the next drawing.
    g_enemyNumberTable.Renumber();
    // Closing slot 2 gives [a, b, -, -, c], closing slot 3 gives [a, b, -, c]; the pass is then
    // beyond c, which keeps its old number.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{Repaired(2), Repaired(3)}));
    EXPECT_EQ(g_enemyNumberTable.Count(), 4);
    messages.clear();
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Repaired(2)});
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{a, b, c}));
    EXPECT_EQ(c->enemyNumber, 0);  // not numbered yet
    messages.clear();
    g_enemyNumberTable.Renumber();
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(c->enemyNumber, 2);
}

TEST_F(EnemyTableTest, ASharedNumberKeepsBothEnemies) {
    EditObject* a = Enemy(1, 0);
    EditObject* b = Enemy(2, 0);
    g_enemyNumberTable.SetAt(1, a);
    g_enemyNumberTable.SetAt(1, b);  // goes to slot 2
    EXPECT_EQ(g_enemyNumberTable.Get(2), b);
    g_enemyNumberTable.Renumber();  // slot 0 is empty
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Repaired(0)});
    // The first pass moved a down into slot 0 after passing that slot, so a second one is needed
    // to number both.
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{a, b}));
    EXPECT_EQ(a->enemyNumber, 0);
    EXPECT_EQ(b->enemyNumber, 1);
}

TEST_F(EnemyTableTest, RemoveAndInsertKeepOneEntryPerEnemy) {
    EditObject* a = Enemy(1, 0);
    EditObject* b = Enemy(2, 0);
    g_enemyNumberTable.Insert(a, false);
    g_enemyNumberTable.Insert(a, false);  // already there
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    g_enemyNumberTable.Remove(b);  // not there: nothing
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    g_enemyNumberTable.RemoveAt(5);
    g_enemyNumberTable.RemoveAt(-1);
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    g_enemyNumberTable.Remove(a);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
    EXPECT_EQ(g_enemyNumberTable.Get(0), nullptr);
}

TEST_F(EnemyTableTest, InsertSelectionUsesTheOwnNumberOnlyForOneObject) {
    EditObject* a = Enemy(5, 0);
    EditObject* b = Enemy(6, 0);
    g_enemyNumberTable.Insert(a, false);
    g_enemyNumberTable.Insert(b, false);
    EditObject* t = Enemy(1, 0, APPEAR_TIME);
    t->enemyNumber = 2;
    EditObject* plain = Put(OBJ_ZOMBIE, 0, 0);  // not numbered
    EditObject* one[] = {t};
    // A selection of one goes by its own number: 2 is the slot behind a and b.
    g_enemyNumberTable.InsertSelection(one);
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{a, b, t}));
    g_enemyNumberTable.Remove(t);
    EditObject* two[] = {t, plain};
    // Two objects, so the own number is not used and t goes by its cell: key 90 before 450 and
    // 540. plain counts towards the size of the selection but gets no slot.
    g_enemyNumberTable.InsertSelection(two);
    EXPECT_EQ(Slots(), (std::vector<EditObject*>{t, a, b}));
}

}  // namespace
