// The editor's drawing into its 8-bit back buffer against pictures worked
// out by hand: objects in Z order with the selection above them and its
// frames, the Z range under the dimming mask, the repeat of layers, and the
// drawing list's order.
#include <cstdio>

#include "editor/model/draw_lists.h"
#include "editor/render/edit_render.h"
#include "editor_fixture.h"

namespace editor_test {
namespace {

constexpr uint8_t kRed = 200, kOrange = 201, kKeyIndex = 253, kDim = 5;

class RenderTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        auto palette = std::make_shared<platform::Palette>();
        for (int i = 0; i < 256; ++i) {
            const uint8_t v = static_cast<uint8_t>(i);
            palette->entries[i] = {v, v, v, 0};
        }
        palette->entries[kRed] = {255, 0, 0, 0};
        palette->entries[kOrange] = {255, 188, 91, 0};
        palette->entries[kKeyIndex] = {255, 0, 255, 0};
        g_editPictures.palette = palette;
        SmallGrid(10, 10);
        view->SetClientSize(24, 16);
        // The first drawing puts the view at the bottom of the map: done
        // here, and the view goes back to the top-left.
        view->PrepareFrame();
        view->ScrollTo(0, 0);
    }

    // A picture of one colour, keyed on index 253, with `holes` keyed pixels.
    void Picture(int32_t type, int w, int h, uint8_t color,
                 std::vector<EditPoint> holes = {}) {
        auto s = platform::Surface::Create(w, h, platform::SurfaceMemory::kSystem);
        s->Fill(color);
        for (EditPoint p : holes) s->Row(p.y)[p.x] = kKeyIndex;
        s->SetColorKey(kKeyIndex);
        g_editPictures.MutableType(type) = {s, w, h};
        g_editImageSizes.SetType(type, {w, h});
    }
    void Mask() {
        auto s = platform::Surface::Create(2, 2, platform::SurfaceMemory::kSystem);
        s->Fill(kKeyIndex);
        s->Row(0)[0] = kDim;
        s->Row(1)[1] = kDim;
        s->SetColorKey(kKeyIndex);
        g_editPictures.MutableSpecial(EditSpecialImage::DimMask) = {s, 2, 2};
    }

    // The frame as rows of hex numbers, so that a difference shows where it is.
    static std::string Rows(const std::vector<uint8_t>& px) {
        std::string out;
        char cell[4];
        for (size_t i = 0; i < px.size(); ++i) {
            std::snprintf(cell, sizeof cell, "%02x ", px[i]);
            out += cell;
            if (i % 24 == 23) out += "\n";
        }
        return out;
    }
    std::string Frame() {
        platform::Surface* s = view->PrepareFrame();
        EXPECT_NE(s, nullptr);
        std::vector<uint8_t> out;
        for (int y = 0; y < 16; ++y) out.insert(out.end(), s->Row(y), s->Row(y) + 24);
        return Rows(out);
    }

    struct Expected {
        std::vector<uint8_t> px = std::vector<uint8_t>(24 * 16, 255);
        void Rect(int l, int t, int r, int b, uint8_t c) {
            for (int y = t; y < b; ++y)
                for (int x = l; x < r; ++x) px[static_cast<size_t>(y * 24 + x)] = c;
        }
        void At(int x, int y, uint8_t c) { px[static_cast<size_t>(y * 24 + x)] = c; }
    };
};

TEST_F(RenderTest, ASmallStageWithItsSelection) {
    Picture(OBJ_STONE_BLOCK, 8, 8, 10, {{1, 1}});
    Picture(OBJ_N_COIN, 4, 4, 20);
    Put(OBJ_STONE_BLOCK, 2, 3);
    EditObject* coin = Put(OBJ_N_COIN, 5, 5);  // in front of the block
    coin->imageRect = {0, 0, 4, 4};
    coin->z = 150;
    g_selection.Set({coin});
    Expected e;
    e.Rect(2, 3, 10, 11, 10);
    e.At(3, 4, 255);  // the block's keyed pixel
    e.Rect(5, 5, 9, 9, 20);
    // The first selected object's frame: two pixels wide, one outside its
    // picture and one on it, red.
    e.Rect(4, 4, 10, 6, kRed);
    e.Rect(4, 8, 10, 10, kRed);
    e.Rect(4, 4, 6, 10, kRed);
    e.Rect(8, 4, 10, 10, kRed);
    EXPECT_EQ(Frame(), Rows(e.px));
}

TEST_F(RenderTest, OtherSelectedObjectsHaveOrangeFramesDrawnUnderTheFirstOnes) {
    // Wheels: pieces that do not join their neighbours.
    Picture(OBJ_ROTATING_WHEEL, 4, 4, 10);
    EditObject* a = Put(OBJ_ROTATING_WHEEL, 2, 2);
    EditObject* b = Put(OBJ_ROTATING_WHEEL, 9, 2);
    g_selection.Set({b, a});
    Expected e;
    e.Rect(1, 1, 7, 7, kOrange);
    e.Rect(3, 3, 5, 5, 10);
    e.Rect(8, 1, 14, 7, kRed);
    e.Rect(10, 3, 12, 5, 10);
    EXPECT_EQ(Frame(), Rows(e.px));
}

TEST_F(RenderTest, TheZRangeDimsWhatLiesOutsideIt) {
    Mask();
    Picture(OBJ_STONE_BLOCK, 4, 4, 10);
    Picture(OBJ_N_COIN, 4, 4, 20);
    EditObject* back = Put(OBJ_STONE_BLOCK, 0, 0);
    back->z = 80;
    EditObject* inside = Put(OBJ_N_COIN, 8, 0);
    inside->imageRect = {0, 0, 4, 4};
    inside->z = 120;
    EditObject* front = Put(OBJ_STONE_BLOCK, 16, 0);
    front->z = 200;
    g_mainScene.SetZMin(100);
    g_mainScene.SetZMax(150);
    g_mainScene.drawOutside = 1;
    Expected e;
    e.Rect(0, 0, 4, 4, 10);
    e.Rect(16, 0, 20, 4, 10);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            if ((x + y) % 2 == 0) e.At(x, y, kDim);
    e.Rect(8, 0, 12, 4, 20);  // above the mask
    EXPECT_EQ(Frame(), Rows(e.px));

    g_mainScene.drawOutside = 0;  // only what lies inside
    Expected only;
    only.Rect(8, 0, 12, 4, 20);
    EXPECT_EQ(Frame(), Rows(only.px));
}

TEST_F(RenderTest, ScreenLinesFallOnEveryScreenOfTheStage) {
    SmallGrid(100, 100);
    view->SetClientSize(24, 16);
    view->ScrollTo(310, 230);
    g_screenLineOn = 1;
    Expected e;
    e.Rect(10, 0, 11, 16, 0);  // stage x 320
    e.Rect(0, 10, 24, 11, 0);  // stage y 240
    EXPECT_EQ(Frame(), Rows(e.px));
}

TEST(RenderLayers, RepeatsFillTheScreenFromTheLeft) {
    EXPECT_EQ(RepeatPositions(250, 100, 20), (std::vector<int32_t>{-110, 10, 130, 250}));
    EXPECT_EQ(RepeatPositions(-250, 100, 20), (std::vector<int32_t>{-10, 110, 230}));
    EXPECT_EQ(RepeatPositions(-120, 100, 20), (std::vector<int32_t>{-120, 0, 120, 240}));
    EXPECT_EQ(RepeatPositions(0, 320, 0), (std::vector<int32_t>{0}));
    // A period of nothing or less is drawn once instead of for ever.
    EXPECT_EQ(RepeatPositions(40, 100, -100), (std::vector<int32_t>{40}));
    EXPECT_EQ(RepeatPositions(40, 100, -150), (std::vector<int32_t>{40}));
}

TEST_F(RenderTest, LayersFollowTheScrollByTheirFactorsFromTheMapsBottom) {
    BgLayer layer;
    layer.baseX = 10;
    layer.baseY = 30;
    layer.scrollFactorX = 0.5;
    layer.scrollFactorY = 0.25;
    // Grid 10 x 10: its bottom screen starts at y 80 - 240 = -160.
    PlaceLayer(layer, 101, -160 + 50);
    EXPECT_EQ(layer.curX, 10 - 50);  // 50.5 cut toward zero
    EXPECT_EQ(layer.curY, 30 - 12);  // 12.5 cut toward zero
    PlaceLayer(layer, 0, -160 - 50);
    EXPECT_EQ(layer.curY, 30 + 12);
}

TEST_F(RenderTest, TheDrawingListSortsByZWhereTheHalvingMeetsEqualOnes) {
    EditScene scene;
    EditObject objects[6];
    for (int i = 0; i < 4; ++i) {
        objects[i].z = 5;
        ASSERT_EQ(scene.Insert(&objects[i]), 1);
    }
    // One after another: b goes after a, c meets a and goes after it, d
    // meets c: a c d b.
    const std::vector<EditObject*> four(scene.DrawList().begin(), scene.DrawList().end());
    EXPECT_EQ(four, (std::vector<EditObject*>{&objects[0], &objects[2], &objects[3], &objects[1]}));
    objects[4].z = 5;
    scene.Insert(&objects[4]);
    EXPECT_EQ(scene.DrawList()[2], &objects[4]);
    objects[5].z = 3;
    scene.Insert(&objects[5]);
    EXPECT_EQ(scene.DrawList()[0], &objects[5]);
    for (int i = 0; i + 1 < scene.Count(); ++i) EXPECT_LE(scene.KeyAt(i), scene.KeyAt(i + 1));
}

TEST_F(RenderTest, TheDrawingListRefusesBadZAndAFullList) {
    EditScene scene;
    EditObject o;
    o.z = -1;
    EXPECT_EQ(scene.Insert(&o), 0);
    o.z = 65537;
    EXPECT_EQ(scene.Insert(&o), 0);
    o.z = 65536;
    EXPECT_EQ(scene.Insert(&o), 1);  // the selection's height
    EXPECT_EQ(boxes.texts(),
              (std::vector<std::string>{"z_orderの値が間違っています", "z_orderの値が間違っています"}));
    boxes.clear();
    o.z = 0;
    for (int i = 1; i < EditScene::kListLimit; ++i) scene.Insert(&o);
    EXPECT_EQ(scene.Count(), EditScene::kListLimit);
    EXPECT_EQ(scene.Insert(&o), 0);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{
                                 "同時に表示できるオブジェクトの数を超えています。\n同時に表示"
                                 "できる数は65536までです"});
}

TEST_F(RenderTest, AFullListIsToldOnceAFrame) {
    SmallGrid(500, 399);
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {8, 8});
    for (int32_t y = 0; y < 190; ++y)
        for (int32_t x = 0; x < 350; ++x) {
            EditObject* o = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
            g_editMap.SetObject(x, y, o, 0, 0);
        }
    view->SetClientSize(2800, 1520);
    view->ScrollTo(0, 0);
    BuildMainDrawList();
    EXPECT_EQ(g_mainScene.Count(), EditScene::kListLimit);
    EXPECT_EQ(boxes.texts().size(), 1u);
}

}  // namespace
}  // namespace editor_test
