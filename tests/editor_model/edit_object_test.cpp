/*
 * Runs editor objects through their life on top of the ModelTest fixture: made by the factory,
 * filled from a record or another object, drawn, and placed or pasted into the map. Expected
 * factory results sit in a table of rows, one parameterised test per row, while a sweep over kind
 * numbers pins down which kinds exist. Drawing goes to a canvas that logs blits and returns
 * scripted results, so pictures, positions, order and failure handling are compared as plain data.
 * The placing and pasting tests work on shared globals such as the map and the selection, so grid
 * size and scroll are set before the call.
 */
#include <set>

#include "model_fixture.h"

namespace {

using EditObjectTest = ModelTest;

// The rect an object keeps when nothing sets one. Rows without facing rects expect it for both
// sides, and so do ghosts whose type matches no ghost size.
constexpr EditRect kUnit{0, 0, 1, 1};

// A type's whole picture, from the origin to the fake size the fixture gives it. It suits kinds
// that take their rect from the picture size; fixed rects are written out in the rows.
EditRect Picture(int32_t type) {
    EditSize s = FakeTypeSize(type);
    return {0, 0, s.width, s.height};
}

// One row of the factory table, as the object comes out of NewEditObject.
struct FactoryCase {
    // Both numbers go to the factory. They differ in rows where one kind serves several types,
    // such as kind 148 with types 148 to 151.
    int32_t kind, type;
    // True when the kind must come out as an EditJoinObject and not as a plain EditObject.
    bool join;
    EditRect image;
    bool facing;
    // Right comes before left here, and the rows are filled by position, so swapping the two still
    // compiles.
    EditRect right, left;
    // The mask can depend on the type as well as the kind: kind 21 expects 3, 7 and 11 for types
    // 21, 22 and 23.
    int32_t z, mask;
    uint8_t noAutoJoin, movable;
    uint16_t param1, param2;
};

// Joins the model fixture with a row as parameter, so each row runs as its own test with a fresh
// fixture object.
class FactoryTest : public ModelTest, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(FactoryTest, MakesTheKindsObject) {
    const FactoryCase& c = GetParam();
    auto o = NewEditObject(c.kind, c.type, 0, 0);
    // ASSERT leaves the test at once on a null object; an EXPECT here would go on to dereference
    // it.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(dynamic_cast<EditJoinObject*>(o.get()) != nullptr, c.join);
    EXPECT_EQ(o->kind, c.kind);
    EXPECT_EQ(o->type, c.kind);  // the kind until a record sets the type
    EXPECT_EQ(o->imageRect, c.image);
    EXPECT_EQ(o->hasFacingRects, c.facing);
    EXPECT_EQ(o->facingRightRect, c.right);
    EXPECT_EQ(o->facingLeftRect, c.left);
    EXPECT_EQ(o->z, c.z);
    EXPECT_EQ(o->hitSideMask, c.mask);
    EXPECT_EQ(o->noAutoJoin, c.noAutoJoin);
    EXPECT_EQ(o->movable, c.movable);
    EXPECT_EQ(o->param1, c.param1);
    EXPECT_EQ(o->param2, c.param2);
    // No column for this one, because every row expects the same start value.
    EXPECT_EQ(o->revealDir, 2);
}

// A 32 by 32 cell at column 7, row 1 of a sheet, counted from 0: 7 * 32 = 224 and 1 * 32 = 32.
// Kinds 20, 82 and 83 share it.
const EditRect kSheet15{224, 32, 256, 64};
// The small ghost has its right-facing picture on top and the left-facing one below.
const EditRect kGhostR{0, 0, 29, 26}, kGhostL{0, 26, 29, 52};
// The big ghost is stacked the other way round: right-facing is the lower half, from y 109 to 218.
// Copying the order of the small ghost would turn it around.
const EditRect kBigR{0, 109, 116, 218}, kBigL{0, 0, 116, 109};

// Where facing is true, the image column equals the right rect, since a new object starts with
// that picture. Which number selects the picture varies: kind 0 with type 5 still shows picture 0
// and kind 98 with type 99 shows 98, but kind 94 with type 95 shows 95. For kind 148 the type
// turns the frame, 58 by 80 for 148 and 149, 80 by 58 for 150 and 151. Kind 141 has the same rect
// for both sides.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FactoryTest,
    ::testing::Values(
        FactoryCase{0, 0, true, Picture(0), false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        // "image" is the kind's picture whatever the type.
        FactoryCase{0, 5, true, Picture(0), false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{20, 20, true, kSheet15, false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{82, 82, true, kSheet15, false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{83, 83, true, kSheet15, false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{21, 21, false, Picture(21), false, kUnit, kUnit, 180, 3, 1, 0, 0, 0},
        FactoryCase{21, 22, false, Picture(22), false, kUnit, kUnit, 180, 7, 1, 0, 0, 0},
        FactoryCase{21, 23, false, Picture(23), false, kUnit, kUnit, 180, 11, 1, 0, 0, 0},
        FactoryCase{26, 26, true, Picture(26), false, kUnit, kUnit, 120, 15, 0, 0, 0, 0},
        FactoryCase{35, 35, true, Picture(35), false, kUnit, kUnit, 100, 15, 0, 0, 0, 0},
        FactoryCase{43, 43, false, Picture(43), false, kUnit, kUnit, 255, 12, 0, 0, 0, 0},
        FactoryCase{44, 44, false, Picture(44), false, kUnit, kUnit, 160, 15, 0, 1, 0, 0},
        FactoryCase{45, 45, false, {0, 0, 16, 20}, false, kUnit, kUnit, 130, 15, 0, 0, 0, 0},
        FactoryCase{46, 46, false, {0, 0, 30, 30}, false, kUnit, kUnit, 125, 15, 0, 0, 0, 0},
        FactoryCase{47, 47, false, {0, 0, 34, 34}, false, kUnit, kUnit, 125, 15, 0, 0, 0, 0},
        FactoryCase{49, 49, false, Picture(49), false, kUnit, kUnit, 130, 15, 0, 0, 0, 0},
        FactoryCase{
            51,
            51,
            false,
            {0, 0, 29, 48},
            true,
            {0, 0, 29, 48},
            {0, 48, 29, 96},
            120,
            15,
            0,
            0,
            0,
            0},
        FactoryCase{
            53,
            53,
            false,
            {0, 0, 29, 48},
            true,
            {0, 0, 29, 48},
            {0, 48, 29, 96},
            120,
            15,
            0,
            0,
            0,
            0},
        FactoryCase{52, 52, false, Picture(52), false, kUnit, kUnit, 125, 15, 0, 0, 0, 0},
        FactoryCase{54, 54, false, kGhostR, true, kGhostR, kGhostL, 165, 15, 0, 1, 0, 0},
        FactoryCase{54, 55, false, kGhostR, true, kGhostR, kGhostL, 165, 15, 0, 1, 0, 0},
        FactoryCase{54, 131, false, kBigR, true, kBigR, kBigL, 165, 15, 0, 1, 0, 0},
        FactoryCase{54, 132, false, kBigR, true, kBigR, kBigL, 165, 15, 0, 1, 0, 0},
        // A ghost of a type of no ghost size keeps the unit rects.
        FactoryCase{54, 133, false, kUnit, true, kUnit, kUnit, 165, 15, 0, 1, 0, 0},
        FactoryCase{133, 134, false, kGhostR, true, kGhostR, kGhostL, 165, 15, 0, 1, 0, 0},
        FactoryCase{133, 135, false, kBigR, true, kBigR, kBigL, 165, 15, 0, 1, 0, 0},
        FactoryCase{133, 54, false, kUnit, true, kUnit, kUnit, 165, 15, 0, 1, 0, 0},
        FactoryCase{
            56,
            56,
            false,
            {0, 0, 28, 36},
            true,
            {0, 0, 28, 36},
            {0, 38, 28, 76},
            120,
            15,
            0,
            0,
            0,
            0},
        FactoryCase{57, 57, true, Picture(57), false, kUnit, kUnit, 135, 15, 0, 0, 0, 0},
        FactoryCase{61, 61, true, {24, 0, 48, 24}, false, kUnit, kUnit, 159, 15, 0, 0, 0, 0},
        FactoryCase{64, 64, false, {10, 0, 20, 12}, false, kUnit, kUnit, 150, 15, 0, 0, 0, 0},
        FactoryCase{65, 65, false, {0, 0, 10, 12}, false, kUnit, kUnit, 150, 15, 0, 0, 0, 0},
        FactoryCase{66, 66, false, {0, 0, 50, 50}, false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{67, 67, false, {0, 0, 29, 16}, false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{68, 68, false, {0, 0, 49, 37}, false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{69, 69, true, Picture(69), false, kUnit, kUnit, 170, 15, 0, 0, 0, 0},
        FactoryCase{81, 81, false, {0, 0, 40, 40}, false, kUnit, kUnit, 180, 15, 0, 0, 0, 0},
        FactoryCase{84, 84, true, Picture(84), false, kUnit, kUnit, 100, 15, 0, 0, 0, 0},
        FactoryCase{88, 88, false, Picture(88), false, kUnit, kUnit, 170, 15, 0, 1, 0, 0},
        FactoryCase{89, 89, false, Picture(89), false, kUnit, kUnit, 160, 15, 0, 1, 0, 0},
        FactoryCase{94, 95, false, Picture(95), false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{95, 95, false, Picture(95), false, kUnit, kUnit, 0, 15, 0, 0, 0, 0},
        FactoryCase{98, 99, false, Picture(98), false, kUnit, kUnit, 180, 15, 0, 0, 0, 0},
        FactoryCase{102, 104, false, Picture(104), false, kUnit, kUnit, 135, 15, 0, 0, 0, 0},
        FactoryCase{105, 105, false, Picture(105), false, kUnit, kUnit, 0, 15, 0, 0, 0, 0},
        FactoryCase{106, 106, true, Picture(106), false, kUnit, kUnit, 120, 15, 0, 0, 0, 0},
        FactoryCase{107, 107, true, Picture(107), false, kUnit, kUnit, 180, 15, 0, 0, 0, 0},
        FactoryCase{111, 111, true, Picture(111), false, kUnit, kUnit, 140, 15, 0, 0, 0, 0},
        FactoryCase{137,
                    137,
                    false,
                    {0, 0, 40, 42},
                    true,
                    {0, 0, 40, 42},
                    {0, 42, 40, 84},
                    120,
                    15,
                    0,
                    0,
                    20,
                    180},
        FactoryCase{138,
                    138,
                    false,
                    {0, 0, 30, 36},
                    true,
                    {0, 0, 30, 36},
                    {0, 36, 30, 72},
                    120,
                    15,
                    0,
                    0,
                    0,
                    0},
        FactoryCase{139, 139, false, Picture(139), false, kUnit, kUnit, 150, 3, 0, 0, 0, 0},
        FactoryCase{140,
                    140,
                    false,
                    {0, 0, 48, 36},
                    true,
                    {0, 0, 48, 36},
                    {0, 36, 48, 72},
                    120,
                    15,
                    0,
                    0,
                    0,
                    0},
        FactoryCase{141,
                    141,
                    false,
                    {0, 0, 27, 35},
                    true,
                    {0, 0, 27, 35},
                    {0, 0, 27, 35},
                    120,
                    15,
                    0,
                    0,
                    60,
                    0},
        FactoryCase{142, 145, false, {0, 0, 32, 32}, false, kUnit, kUnit, 145, 15, 0, 0, 300, 0},
        FactoryCase{148, 148, false, {0, 0, 58, 80}, false, kUnit, kUnit, 170, 15, 0, 0, 0, 0},
        FactoryCase{148, 149, false, {0, 0, 58, 80}, false, kUnit, kUnit, 170, 15, 0, 0, 0, 0},
        FactoryCase{148, 150, false, {0, 0, 80, 58}, false, kUnit, kUnit, 170, 15, 0, 0, 0, 0},
        FactoryCase{148, 151, false, {0, 0, 80, 58}, false, kUnit, kUnit, 170, 15, 0, 0, 0, 0}));

// A new kind has to be added to the first set, and to the second too if it joins. Kinds without a
// row in the table above, such as 30 or 48, are checked here only for existence and class.
TEST_F(EditObjectTest, OnlyTheTablesKindsMakeObjects) {
    const std::set<int32_t> kinds = {
        0,  20, 21, 26,  30,  34,  35,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53, 54,
        56, 57, 61, 64,  65,  66,  67,  68,  69,  73,  77,  81,  82,  83,  84,  88,  89,  94, 95,
        96, 97, 98, 102, 103, 104, 105, 106, 107, 111, 133, 137, 138, 139, 140, 141, 142, 148};
    // A subset of the kinds above; the check against it runs only when an object was made.
    const std::set<int32_t> joined = {0,  20, 26, 30, 34, 35,  57,  61, 69,
                                      73, 77, 82, 83, 84, 106, 107, 111};
    // The range starts below zero and runs past the highest kind, 148, so gaps and both ends are
    // covered. IsEditKind has to agree with the factory at every step.
    for (int32_t kind = -2; kind <= 200; ++kind) {
        auto o = NewEditObject(kind, kind, 0, 0);
        EXPECT_EQ(o != nullptr, kinds.contains(kind)) << kind;
        EXPECT_EQ(IsEditKind(kind), kinds.contains(kind)) << kind;
        if (o) {
            EXPECT_EQ(dynamic_cast<EditJoinObject*>(o.get()) != nullptr, joined.contains(kind));
        }
    }
    // The extreme values must be refused as well, which a table lookup without a bounds check
    // would not manage.
    EXPECT_EQ(NewEditObject(INT32_MAX, 0, 0, 0), nullptr);
    EXPECT_EQ(NewEditObject(INT32_MIN, 0, 0, 0), nullptr);
}

// The retry point lies 120 left of and 105 above the start position, with each coordinate held at
// 0 or more: 500 - 120 = 380 and 400 - 105 = 295.
TEST_F(EditObjectTest, InitSetsPositionsAndRetryPoint) {
    auto o = NewEditObject(OBJ_SMALL_TORII, OBJ_SMALL_TORII, 500, 400);
    EXPECT_EQ(o->viewX, 500);
    EXPECT_EQ(o->dragY, 400);
    EXPECT_EQ(o->retryX, 380);
    EXPECT_EQ(o->retryY, 295);
    // Here 100 - 120 = -20 and 50 - 105 = -55, and both are raised to 0.
    auto near = NewEditObject(OBJ_SMALL_TORII, OBJ_SMALL_TORII, 100, 50);
    EXPECT_EQ(near->retryX, 0);
    EXPECT_EQ(near->retryY, 0);
    // INT32_MIN - 120 does not fit in 32 bits. The expected 0 rules out a wrapped result, which
    // would be a large positive number.
    auto far = NewEditObject(OBJ_SMALL_TORII, OBJ_SMALL_TORII, INT32_MIN, INT32_MAX);
    EXPECT_EQ(far->retryX, 0);
    EXPECT_EQ(far->retryY, INT32_MAX - 105);
    EXPECT_EQ(o->numbered, 0);
    EXPECT_EQ(o->facingRight, 0);
    EXPECT_TRUE(o->movePath.empty());
}

// A new zombie has facingRight 0 yet still shows the right-facing picture; the rect follows the
// flag only once UpdateRect runs, so it must be called after each change of the flag.
TEST_F(EditObjectTest, UpdateRectFollowsTheFacing) {
    auto zombie = NewEditObject(OBJ_ZOMBIE, OBJ_ZOMBIE, 0, 0);
    zombie->UpdateRect();
    EXPECT_EQ(zombie->imageRect, (EditRect{0, 48, 29, 96}));  // facing left: the lower half
    zombie->facingRight = 1;
    zombie->UpdateRect();
    EXPECT_EQ(zombie->imageRect, (EditRect{0, 0, 29, 48}));

    // A coin has no facing rects, so UpdateRect must leave its rect alone.
    auto coin = NewEditObject(OBJ_N_COIN, OBJ_N_COIN, 0, 0);
    coin->UpdateRect();
    EXPECT_EQ(coin->imageRect, (EditRect{0, 0, 16, 20}));
}

// Outlet for the join rule below, whose lambda captures nothing and so can report only through a
// global.
EditJoinObject* g_joined = nullptr;

TEST_F(EditObjectTest, TerrainUpdatesThroughTheJoinRule) {
    // The rule is global state, not part of an object. It gets the object by reference and may
    // change it, here by setting the type to 9.
    SetAutoJoinRule([](EditJoinObject& o) {
        g_joined = &o;
        o.type = 9;
    });
    auto stone = NewEditObject(OBJ_STONE_BLOCK, OBJ_STONE_BLOCK, 0, 0);
    // Calling through the base reference shows that the join version is reached by virtual
    // dispatch.
    EditObject& base = *stone;
    base.UpdateRect();  // slot 4
    EXPECT_EQ(g_joined, stone.get());
    EXPECT_EQ(stone->type, 9);
    // With no rule installed, UpdateRect on terrain must neither crash nor touch the type.
    SetAutoJoinRule(nullptr);
    stone->type = 0;
    stone->UpdateRect();
    EXPECT_EQ(stone->type, 0);
}

// Assign copies the path's file name and its flags but not the loaded points, and the facing rects
// themselves but not the flag that switches them on. Fields get values unlike their defaults, so
// one that was skipped shows up.
TEST_F(EditObjectTest, AssignCopiesAllButPathMovableAndFacingRects) {
    auto src = NewEditObject(OBJ_ZOMBIE, OBJ_ZOMBIE, 30, 40);
    src->type = 53;
    src->cellX = 3;
    src->offsetY = -8;
    src->z = 77;
    src->enemyNumber = 12;
    src->appearMethod = APPEAR_TIME;
    src->facingRight = 1;
    src->movePath = "a\\b.mvf";
    src->pathPoints = {{1, 2}, {3, 4}};
    src->pathRoundTrip = 1;
    src->pathVanishAtEnd = 1;
    src->movable = 1;
    src->param2 = 9;
    src->retryX = 70;

    // Built without the factory, so whatever it holds afterwards comes from Assign or from the
    // defaults.
    EditObject copy;  // a default object: no facing rects, not movable
    copy.Assign(*src);
    EXPECT_EQ(copy.type, 53);
    EXPECT_EQ(copy.kind, OBJ_ZOMBIE);
    EXPECT_EQ(copy.cellX, 3);
    EXPECT_EQ(copy.offsetY, -8);
    EXPECT_EQ(copy.z, 77);
    EXPECT_EQ(copy.enemyNumber, 12);
    EXPECT_EQ(copy.appearMethod, APPEAR_TIME);
    EXPECT_EQ(copy.facingRight, 1);
    EXPECT_EQ(copy.viewX, 30);
    EXPECT_EQ(copy.facingLeftRect, (EditRect{0, 48, 29, 96}));
    EXPECT_EQ(copy.movePath, "a\\b.mvf");
    EXPECT_TRUE(copy.pathPoints.empty());
    EXPECT_EQ(copy.pathRoundTrip, 1);
    EXPECT_EQ(copy.pathVanishAtEnd, 1);
    EXPECT_EQ(copy.pathRepeat, 0);
    EXPECT_EQ(copy.param2, 9);
    EXPECT_EQ(copy.retryX, 70);
    EXPECT_EQ(copy.movable, 0);
    EXPECT_EQ(copy.hasFacingRects, 0);

    // Cloning goes by the kind first, which brings back the facing flag that Assign leaves out.
    // movable stays 0, since this kind starts with 0 and the source's 1 is not copied.
    auto clone = CloneEditObject(*src);
    EXPECT_EQ(clone->hasFacingRects, 1);  // from the kind
    EXPECT_EQ(clone->movable, 0);
    EXPECT_EQ(clone->type, 53);
}

// A record with nearly all fields set to something other than zero. param1 is 65535, the largest
// 16-bit value, which would come back changed if it passed through a signed or narrower field. The
// reserved bytes are left at their defaults.
formats::ObjectRecord SampleRecord() {
    formats::ObjectRecord r;
    r.type = 131;
    r.cellX = 7;
    r.cellY = 3;
    r.offsetX = -2;
    r.offsetY = 9;
    r.z = 165;
    r.enemyNumber = 4;
    r.appearValue = 600;
    r.appearMethod = APPEAR_TIME;
    r.facingRight = 1;
    r.kind = 54;
    r.numbered = 1;
    r.item = ITEM_ONE_UP;
    r.hidden = 1;
    r.revealDir = 9;
    r.retryX = 11;
    r.retryY = 12;
    r.movable = 1;
    r.noAutoJoin = 1;
    r.hitSideMask = 6;
    r.param1 = 65535;
    r.param2 = 2;
    return r;
}

TEST_F(EditObjectTest, RecordRoundTripKeepsEveryField) {
    formats::ObjectRecord r = SampleRecord();
    // The factory sets only the kind's defaults; the type, the path and the rest arrive with
    // LoadRecord, which therefore has to come second.
    auto o = NewEditObject(r.kind, r.type, 0, 0);
    o->LoadRecord(r, "mvf\\ghost.mvf");
    EXPECT_EQ(o->facingRight, 1);  // the whole word at 0x28
    formats::StageObject back = o->ToRecord();
    EXPECT_EQ(back.record, r);
    EXPECT_EQ(back.movePath, "mvf\\ghost.mvf");
}

// Reserved bytes are kept in the object after loading but dropped on writing, so the result equals
// the sample that never had them set.
TEST_F(EditObjectTest, ReservedFieldsAreWrittenAsZero) {
    formats::ObjectRecord r = SampleRecord();
    r.reserved04 = {1, 2, 3, 4};
    r.reserved1c = {5, 0, 0, 0};
    r.reserved2a = {6, 7};
    r.reserved39 = {8, 8, 8};
    r.reserved4a = {9, 9};
    r.reserved4c = {0, 0, 0, 0x80};
    EditObject o;
    o.LoadRecord(r, "");
    // The four bytes are read with the lowest first: 1, 2, 3, 4 gives 0x04030201. In the same way
    // a last byte of 0x80 sets only the sign bit, which is INT32_MIN.
    EXPECT_EQ(o.reserved04, 0x04030201);
    EXPECT_EQ(o.reserved4c, INT32_MIN);
    EXPECT_EQ(o.ToRecord().record, SampleRecord());
}

// Records every blit.
class RecordingCanvas : public EditCanvas {
public:
    struct Blit {
        // The offset of 1000 keeps special pictures apart from the types used here, so both sorts
        // of blit fit in one list and can be compared in order.
        int32_t image;  // a type, or 1000 + a special picture
        EditRect src;
        int32_t x, y;
        // Lets whole vectors of blits be compared with one EXPECT_EQ.
        bool operator==(const Blit&) const = default;
    };
    BlitResult BlitType(int32_t type, const EditRect& src, int32_t x, int32_t y) override {
        return Record({type, src, x, y});
    }
    BlitResult BlitSpecial(EditSpecialImage image, const EditRect& src, int32_t x,
                           int32_t y) override {
        return Record({1000 + int32_t(image), src, x, y});
    }
    // The blit is logged before the result is picked, so failed and lost blits are listed too.
    BlitResult Record(Blit b) {
        blits.push_back(b);
        // Results are handed out in turn and start again at the end, so a single entry applies to
        // every blit. The index is size - 1 because the blit is already in the list. With no
        // results set, each blit succeeds.
        return results.empty() ? BlitResult::Done : results[(blits.size() - 1) % results.size()];
    }
    std::vector<Blit> blits;
    std::vector<BlitResult> results;
};

constexpr int32_t kCross = 1000 + int32_t(EditSpecialImage::HiddenCross);
constexpr int32_t kDigits = 1000 + int32_t(EditSpecialImage::Digits);

// The order is picture, item, hidden mark, number, so later parts lie on top. Draw uses the rect
// as it stands: the zombie's flag says left, but without UpdateRect the upper half is drawn.
TEST_F(EditObjectTest, DrawAddsItemHiddenMarkAndNumber) {
    g_editImageSizes.SetType(OBJ_RIBBON, {136, 34});         // four 34 x 34 frames
    auto o = NewEditObject(OBJ_ZOMBIE, OBJ_ZOMBIE, 40, 30);  // image rect (0, 0, 29, 48)
    o->item = ITEM_RIBBON;
    o->hidden = 1;
    o->numbered = 1;
    o->enemyNumber = 123;
    RecordingCanvas canvas;
    EXPECT_EQ(o->Draw(canvas), 1);
    using B = RecordingCanvas::Blit;
    // The item offset is (29 - 34) / 2 = -2, as integer division drops the fraction towards zero;
    // rounding down would give 37 instead of 38. The mark's corner is 40 + 29 = 69 and 30 + 48 =
    // 78, less its 10 by 12 size. Each digit is cut from a strip at 8 times its value and set 8
    // pixels after the one before.
    EXPECT_EQ(canvas.blits, (std::vector<B>{
                                {OBJ_ZOMBIE, {0, 0, 29, 48}, 40, 30},
                                {OBJ_RIBBON, {0, 0, 34, 34}, 38, 30},  // 40 + (29 - 34) / 2
                                {kCross, {0, 0, 10, 12}, 59, 66},      // bottom-right on (69, 78)
                                {kDigits, {8, 0, 16, 14}, 40, 30},
                                {kDigits, {16, 0, 24, 14}, 48, 30},
                                {kDigits, {24, 0, 32, 14}, 56, 30},
                            }));
}

// An item value, the size its icon picture is given, and the blit that should follow: icon type,
// first frame and x.
struct ItemCase {
    int32_t item;
    EditSize picture;
    int32_t iconType;
    EditRect frame;
    int32_t x;
};

class DrawItemTest : public ModelTest, public ::testing::WithParamInterface<ItemCase> {};

// The centre is taken from the image rect's right edge, 256, not from its width of 32. A small
// coin 16 wide thus lands at 0 + (256 - 16) / 2 = 120, where the width would give 8.
TEST_P(DrawItemTest, DrawsTheLeftmostFrameCentredByTheRectsRight) {
    const ItemCase& c = GetParam();
    g_editImageSizes.SetType(c.iconType, c.picture);
    auto o = NewEditObject(OBJ_SOIL_BLOCK, OBJ_SOIL_BLOCK, 0, 5);  // sheet frame (224, 32, 256, 64)
    o->item = c.item;
    RecordingCanvas canvas;
    EXPECT_EQ(o->Draw(canvas), 1);
    // Picture and icon, nothing else; ASSERT guards the index into the list below.
    ASSERT_EQ(canvas.blits.size(), 2u);
    EXPECT_EQ(canvas.blits[1], (RecordingCanvas::Blit{c.iconType, c.frame, c.x, 5}));
}

// The frame is one animation step of the strip, not the whole picture: 64 / 4 = 16, 180 / 6 = 30
// and 136 / 4 = 34. The one-up picture is a single frame of 20.
INSTANTIATE_TEST_SUITE_P(
    Items, DrawItemTest,
    ::testing::Values(ItemCase{ITEM_SMALL_COIN, {64, 20}, OBJ_N_COIN, {0, 0, 16, 20}, 120},
                      ItemCase{ITEM_MEDIUM_COIN, {180, 30}, OBJ_S_COIN, {0, 0, 30, 30}, 113},
                      ItemCase{ITEM_RIBBON, {136, 34}, OBJ_RIBBON, {0, 0, 34, 34}, 111},
                      ItemCase{ITEM_ONE_UP, {20, 18}, OBJ_ONE_UP, {0, 0, 20, 18}, 118}));

// No leading zeros are drawn, 0 still draws one digit, and a negative number draws none even
// though the object is numbered.
TEST_F(EditObjectTest, DrawNumbersWithAsManyDigitsAsNeeded) {
    struct Case {
        int32_t number;
        std::vector<int32_t> digits;
    };
    for (const Case& c :
         {Case{7, {7}}, Case{0, {0}}, Case{10, {1, 0}}, Case{1023, {1, 0, 2, 3}}, Case{-1, {}}}) {
        auto o = NewEditObject(OBJ_N_COIN, OBJ_N_COIN, 8, 0);
        o->numbered = 1;
        o->enemyNumber = c.number;
        RecordingCanvas canvas;
        EXPECT_EQ(o->Draw(canvas), 1);
        // One extra blit for the object's own picture, which comes first and shifts the digits by
        // one index.
        ASSERT_EQ(canvas.blits.size(), c.digits.size() + 1) << c.number;
        for (size_t i = 0; i < c.digits.size(); ++i) {
            int32_t d = c.digits[i];
            // For 1023 the third digit, 2, is cut from x 16 to 24 and drawn at 8 + 8 * 2 = 24.
            EXPECT_EQ(
                canvas.blits[i + 1],
                (RecordingCanvas::Blit{kDigits, {8 * d, 0, 8 * d + 8, 14}, 8 + 8 * int32_t(i), 0}));
        }
    }
}

// The numbered flag decides, not the number itself, and an unknown item value is passed over
// without an error.
TEST_F(EditObjectTest, UnnumberedAndNoItemDrawOnlyThePicture) {
    auto o = NewEditObject(OBJ_N_COIN, OBJ_N_COIN, 0, 0);
    o->enemyNumber = 5;  // not numbered
    o->item = 9;         // no such item
    RecordingCanvas canvas;
    EXPECT_EQ(o->Draw(canvas), 1);
    EXPECT_EQ(canvas.blits.size(), 1u);
}

// Both blits report a lost surface, yet drawing carries on and returns 1. g_surfacesLost ends at 1
// and not 2, so it is a flag and not a count, and no message is shown.
TEST_F(EditObjectTest, ALostSurfaceCountsAsDone) {
    auto o = NewEditObject(OBJ_N_COIN, OBJ_N_COIN, 0, 0);
    o->hidden = 1;
    RecordingCanvas canvas;
    canvas.results = {BlitResult::Lost};
    EXPECT_EQ(o->Draw(canvas), 1);
    EXPECT_EQ(canvas.blits.size(), 2u);
    EXPECT_EQ(g_surfacesLost, 1);
    EXPECT_EQ(g_drawFailed, 0);
    EXPECT_TRUE(messages.texts().empty());
}

// Unlike a lost surface, a failure stops at once: the hidden mark is not attempted, Draw returns
// 0, and one message says that the sprite transfer to the back buffer failed.
TEST_F(EditObjectTest, AFailedBlitIsReportedAndEndsTheDrawing) {
    auto o = NewEditObject(OBJ_N_COIN, OBJ_N_COIN, 0, 0);
    o->hidden = 1;
    RecordingCanvas canvas;
    canvas.results = {BlitResult::Failed};
    EXPECT_EQ(o->Draw(canvas), 0);
    EXPECT_EQ(canvas.blits.size(), 1u);
    EXPECT_EQ(g_drawFailed, 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"バックバッファへのスプライト転送に失敗"});
}

// The map owns the object in both cases and the caller gets a plain pointer. The last argument
// decides whether it also goes into the grid: the first lands in cell (1, 2) with its offset
// snapped to 0, the second floats at its view position.
TEST_F(EditObjectTest, PlaceNewEditObjectFillsTheSelectionSlot) {
    SmallGrid(10, 10);
    g_selection.SetAt(2, nullptr);
    EditObject* o = PlaceNewEditObject(OBJ_STONE_BLOCK, 1, 13, 21, true);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(g_selection.At(1), o);
    EXPECT_EQ(g_editMap.GetObject(1, 2), o);
    EXPECT_EQ(o->offsetX, 0);  // snapped
    EditObject* floating = PlaceNewEditObject(OBJ_STONE_BLOCK, -1, 40, 40, false);
    EXPECT_FALSE(g_editMap.InGrid(floating));
    EXPECT_TRUE(g_editMap.Owns(floating));
    EXPECT_EQ(floating->viewX, 40);
    // Kind 1 is not in the factory table, so there is nothing to place.
    EXPECT_EQ(PlaceNewEditObject(1, 0, 0, 0, true), nullptr);
}

TEST_F(EditObjectTest, APlacedRetryPointKeepsTheRestartOfItsViewPosition) {
    // The new stage's view: scroll y 480.  Only a drop moves the restart
    // point to the stage position; a new object has it from its view
    // position, placed or not.
    EditObject* torii = PlaceNewEditObject(OBJ_SMALL_TORII, -1, 500, 100, true);
    // 100 + 480 = 580, snapped down to the 8-pixel cell edge at 576.
    EXPECT_EQ(torii->StageY(), 576);
    EXPECT_EQ(torii->retryX, 380);
    // From the view position 100 - 105 is negative and becomes 0; the stage position would have
    // given 576 - 105 = 471.
    EXPECT_EQ(torii->retryY, 0);
    EditObject* floating = PlaceNewEditObject(OBJ_SMALL_TORII, -1, 500, 100, false);
    EXPECT_EQ(floating->retryX, 380);
    EXPECT_EQ(floating->retryY, 0);
}

// The target is in stage pixels, not view pixels, so the scroll is taken off for the view: 21 - 16
// = 5. The exact pixel is kept rather than snapped.
TEST_F(EditObjectTest, PasteEditObjectPutsACopyAtAStagePixel) {
    SmallGrid(10, 10);
    g_editMap.scrollX = 16;
    EditObject src;
    // The temporary object lives until the end of this statement, long enough for Assign to copy
    // from it.
    src.Assign(*NewEditObject(OBJ_ZOMBIE, OBJ_ZOMBIE, 0, 0));
    src.type = 53;
    src.cellX = 9;  // ignored: the stage position counts
    src.z = 50;
    EditObject* o = PasteEditObject(src, 21, 35);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(g_editMap.GetObject(2, 4), o);
    EXPECT_EQ(o->StageX(), 21);
    EXPECT_EQ(o->StageY(), 35);
    EXPECT_EQ(o->viewX, 5);
    EXPECT_EQ(o->type, 53);
    EXPECT_EQ(o->z, 50);
    // The source has this flag at 0, as Assign does not copy it; the paste gets it from the kind.
    EXPECT_EQ(o->hasFacingRects, 1);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
}

// One cell that is already taken leaves no room. The paste returns null, the copy is disposed of,
// and its number must not stay behind in the table although the source is numbered.
TEST_F(EditObjectTest, PasteIntoAFullColumnFreesTheCopy) {
    SmallGrid(1, 1);
    Put(OBJ_STONE_BLOCK, 0, 0);
    EditObject src;
    src.Assign(*NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    src.numbered = 1;
    EXPECT_EQ(PasteEditObject(src, 0, 0), nullptr);
    EXPECT_EQ(deleted.size(), 1u);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
}

}  // namespace
