/*
 * Checks how objects get into g_selection and how a click finds one. Coins are put into the grid;
 * SelectAll, InvertSelection and SelectBeyond search the grid in cell order, while HitTest and
 * RubberBand look through scene.list, which a test fills by hand from back to front. scene.range
 * filters by Z, and Selected() reads the result. Positions are view positions, so they depend on
 * the scrolling at their last update.
 */
#include "model_fixture.h"

namespace {

class SelectionTest : public ModelTest {
protected:
    void SetUp() override {
        // The base must come first: it initialises the grid, which SmallGrid then resizes and
        // scrolls to 0, so that view and stage coordinates agree.
        ModelTest::SetUp();
        SmallGrid(40, 30);
    }
    // A coin (16 x 20) at stage pixel (x, y) with Z `z`.
    // A coin put at (x, y) and drawn once (its view position follows its cell).
    EditObject* Coin(int32_t x, int32_t y, int32_t z) {
        EditObject* o = Put(OBJ_N_COIN, x, y);
        o->z = z;
        g_editMap.UpdateViewPosition(*o);
        return o;
    }
    std::vector<EditObject*> Selected() const {
        auto s = g_selection.Objects();
        return {s.begin(), s.end()};
    }
};

TEST_F(SelectionTest, SelectAllTakesTheZRangeInCellOrder) {
    EditObject* a = Coin(40, 0, 120);
    EditObject* b = Coin(8, 8, 150);
    EditObject* c = Coin(0, 0, 100);
    Coin(16, 0, 80);
    Coin(24, 0, 200);
    // Both ends belong to the range: 100 and 150 are taken, 80 and 200 are not.
    scene.range = {100, 150, true};
    scene.list = {a};
    SelectAll();
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{c, a, b}));  // row by row
    EXPECT_TRUE(scene.list.empty());
}

TEST_F(SelectionTest, SelectAllBringsViewPositionsUpToDate) {
    EditObject* a = Coin(40, 16, 120);
    auto zombie = NewEditObject(OBJ_ZOMBIE, OBJ_ZOMBIE, 0, 0);
    EditObject* z = g_editMap.Adopt(std::move(zombie));
    g_editMap.PutObject(80, 0, z, true);
    z->facingRight = 0;  // its picture follows at the selection
    // Scrolling after the coin was drawn leaves its stored view position out of date until
    // SelectAll computes it again.
    g_editMap.scrollX = 8;
    g_editMap.scrollY = 4;
    a->previewOffsetX = 3;
    SelectAll();
    EXPECT_EQ(a->viewX, 35);  // 3 + 40 - 8
    EXPECT_EQ(a->viewY, 12);
    EXPECT_EQ(z->imageRect, (EditRect{0, 48, 29, 96}));
}

TEST_F(SelectionTest, InvertTakesTheOthersInTheRange) {
    EditObject* a = Coin(0, 0, 120);
    EditObject* b = Coin(8, 0, 120);
    EditObject* c = Coin(16, 0, 120);
    Coin(24, 0, 20);  // outside the range
    scene.range = {100, 150, true};
    g_selection.Set({b});
    InvertSelection();
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{a, c}));
    InvertSelection();
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b}));
    g_selection.Set({a, b, c});
    InvertSelection();
    EXPECT_TRUE(g_selection.Empty());
    InvertSelection();  // empty: select all
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{a, b, c}));
}

struct BeyondCase {
    int direction;
    int32_t coordinate;
    // Listed in cell order: object 1 lies in row 10 / 8 = 1, object 0 in row 6 and object 2 in row
    // 11, hence {1, 0} and not {0, 1}.
    std::vector<int> expected;  // indices of the objects below
};

class SelectBeyondTest : public SelectionTest, public ::testing::WithParamInterface<BeyondCase> {};

TEST_P(SelectBeyondTest, SelectsFromTheCoordinateOn) {
    // View positions (60, 50), (100, 10), (140, 90) and one outside the range.
    std::vector<EditObject*> o = {Coin(60, 50, 10), Coin(100, 10, 10), Coin(140, 90, 10)};
    // Lies right of x 100 as well, so only its Z of 250 keeps it out of the first case.
    Coin(200, 0, 250);
    scene.range = {0, 200, true};
    const BeyondCase& c = GetParam();
    SelectBeyond(c.direction, c.coordinate);
    std::vector<EditObject*> expected;
    for (int i : c.expected) expected.push_back(o[i]);
    EXPECT_EQ(Selected(), expected);
}

// The bounds are inclusive: x 100 is taken by both sides at 100. 141 is one past the rightmost
// view position in the range, and 7 is no direction; both select nothing.
INSTANTIATE_TEST_SUITE_P(Directions, SelectBeyondTest,
                         ::testing::Values(BeyondCase{0, 100, {1, 2}},  // right of x 100
                                           BeyondCase{1, 100, {1, 0}},  // left: x at most
                                           BeyondCase{2, 50, {1, 0}},   // up: y at most
                                           BeyondCase{3, 50, {0, 2}},   // down: y at least
                                           BeyondCase{0, 141, {}}, BeyondCase{7, 0, {}}));

TEST_F(SelectionTest, HitTestPrefersTheSelectionThenTheFront) {
    EditObject* back = Coin(10, 10, 100);
    EditObject* front = Coin(14, 14, 150);
    scene.list = {back, front};
    // (20, 20) lies in both pictures, x 10 to 25 and 14 to 29; the later entry of the list is in
    // front and wins.
    EXPECT_EQ(HitTest(20, 20), front);
    EXPECT_EQ(HitTest(11, 11), back);
    g_selection.Set({back});
    EXPECT_EQ(HitTest(20, 20), back);
    g_selection.Clear();
    // front has Z 150 and drops out at the limit 120; with the third member false the limits are
    // not applied.
    scene.range = {0, 120, true};
    EXPECT_EQ(HitTest(20, 20), back);
    scene.range = {0, 120, false};
    EXPECT_EQ(HitTest(20, 20), front);
}

TEST_F(SelectionTest, HitTestUsesTheImageRectSize) {
    EditObject* coin = Coin(10, 10, 100);  // 16 x 20
    scene.list = {coin};
    EXPECT_EQ(HitTest(10, 10), coin);
    EXPECT_EQ(HitTest(25, 29), coin);
    EXPECT_EQ(HitTest(26, 20), nullptr);  // right edge is outside
    EXPECT_EQ(HitTest(20, 30), nullptr);
    EXPECT_EQ(HitTest(9, 20), nullptr);
}

TEST_F(SelectionTest, HitTestFindsADraggedObjectOutsideTheGrid) {
    EditObject* o = Coin(10, 10, 100);
    // Out of its cell and with an empty scene.list, the object can be found through the selection
    // alone, at its view position instead of its stage position.
    g_editMap.SetObject(o->cellX, o->cellY, nullptr, 0, 0);
    o->viewX = 200;
    o->viewY = 100;
    g_selection.Set({o});
    EXPECT_EQ(HitTest(205, 105), o);
}

TEST_F(SelectionTest, RubberBandTogglesWhatItMeets) {
    EditObject* a = Coin(0, 0, 100);
    EditObject* b = Coin(40, 0, 100);
    EditObject* c = Coin(80, 0, 100);
    EditObject* d = Coin(120, 0, 20);
    scene.list = {d, a, b, c};
    scene.range = {50, 255, true};
    g_selection.Set({a});
    RubberBand({10, 5, 130, 6});                              // meets a, b, c and d
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{c, b}));  // front first; a out, d filtered
    // a ends at x 16 and b begins at 40; sharing an edge is not an overlap.
    RubberBand({16, 0, 40, 20});                              // touches neither a nor b
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{c, b}));
    RubberBand({20, 10, 20, 10});  // an empty band
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{c, b}));
}

TEST_F(SelectionTest, AHiddenSelectionCountsAsEmpty) {
    EditObject* a = Coin(0, 0, 100);
    g_selection.Set({a});
    // The objects stay stored while hidden; the accessors merely answer as for an empty selection,
    // and showing it brings them back.
    g_selection.SetHidden(true);
    EXPECT_EQ(g_selection.Count(), 0);
    EXPECT_EQ(g_selection.First(), nullptr);
    EXPECT_TRUE(g_selection.Objects().empty());
    g_selection.SetHidden(false);
    EXPECT_EQ(g_selection.First(), a);
}

TEST_F(SelectionTest, EditingTheArray) {
    EditObject* a = Coin(0, 0, 1);
    EditObject* b = Coin(8, 0, 1);
    EditObject* c = Coin(16, 0, 1);
    g_selection.Append(a);
    g_selection.InsertFront(b);
    g_selection.Append(c);
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b, a, c}));
    EXPECT_EQ(g_selection.IndexOf(c), 2);
    // Tells whether something was removed, so the second call answers false.
    EXPECT_TRUE(g_selection.RemoveAll(a));
    EXPECT_FALSE(g_selection.RemoveAll(a));
    g_selection.Truncate(1);
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b}));
    g_selection.SetAt(-1, a);
    EXPECT_EQ(g_selection.At(5), nullptr);
    EXPECT_EQ(g_selection.At(-1), nullptr);
}

}  // namespace
