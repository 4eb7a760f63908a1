/*
 * Renders small stages with RenderPreview and reads single pixels of the result. Each picture is a
 * plain surface of one palette index, so a pixel's index tells which picture was painted last at
 * that spot, and 255 means nothing was. The fixture lays the stage out so that pictures overlap in
 * known places. The tests then vary the three values of the request: the frame's stage position,
 * the figure's position inside the frame, and whether the figure goes on top of everything.
 */
#include "editor/tools/preview_render.h"

#include "editor/model/edit_scene.h"
#include "tests/editor_tools/tools_fixture.h"

namespace {

std::shared_ptr<platform::Surface> Filled(int32_t w, int32_t h, uint8_t index) {
    auto s = platform::Surface::Create(w, h, platform::SurfaceMemory::kSystem);
    // Each row is written through its own pointer, so nothing is assumed about the distance
    // between rows.
    for (int32_t y = 0; y < h; ++y) std::fill_n(s->Row(y), w, index);
    return s;
}

class PreviewRenderTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        ASSERT_TRUE(g_editMap.Resize(100, 60));
        g_editMap.scrollX = g_editMap.scrollY = 0;
        Picture(OBJ_STONE_BLOCK, 32, 32, 10);
        Picture(OBJ_FLOWER, 50, 50, 20);
        Picture(OBJ_INVISIBLE_BLOCK, 32, 32, 30);
        EditPicture& figure = g_editPictures.MutableSpecial(EditSpecialImage::PlayerMarker);
        figure = {Filled(16, 16, 40), 16, 16};
        g_editImageSizes.SetSpecial(EditSpecialImage::PlayerMarker, {16, 16});

        // The two Z values lie on either side of the figure. The flower starts at x 16, so it
        // covers the right half of the stone as well.
        Stone(0, 0)->z = 120;
        Put(OBJ_FLOWER, 16, 0)->z = 130;
        Put(OBJ_INVISIBLE_BLOCK, 160, 0);
        Stone(240, 0)->hidden = 1;
        // A front layer: an 8 x 8 picture at (300, 0) that does not scroll.
        BgLayer& front = g_previewScene.layers[16];
        front.image = "front";
        front.surface = Filled(8, 8, 50);
        front.width = front.height = 8;
        front.baseX = 300;
        front.repeat = 0;
    }
    void Picture(int32_t type, int32_t w, int32_t h, uint8_t index) {
        // Pixels and size live in two separate tables and must agree. This replaces the 32 x 32
        // size that ToolsTest::SetUp gave the flower.
        g_editPictures.MutableType(type) = {Filled(w, h, index), w, h};
        g_editImageSizes.SetType(type, {w, h});
    }
    EditObject* Stone(int32_t x, int32_t y) {
        EditObject* o = Put(OBJ_STONE_BLOCK, x, y);
        o->noAutoJoin = 1;
        return o;
    }
    static int At(const QImage& image, int x, int y) { return image.pixelIndex(x, y); }
};

TEST_F(PreviewRenderTest, ObjectsInZOrderAroundTheFigure) {
    QImage shown = RenderPreview({{0, 0}, {8, 8}, false});
    ASSERT_EQ(shown.format(), QImage::Format_Indexed8);
    ASSERT_EQ(shown.size(), QSize(320, 240));
    EXPECT_EQ(At(shown, 4, 4), 10);    // the stone
    EXPECT_EQ(At(shown, 10, 10), 40);  // the figure over the stone (Z 120)
    EXPECT_EQ(At(shown, 20, 10), 20);  // the flower (Z 130) over the figure
    // Only the full 50 x 50 picture reaches this pixel: 16 + 50 = 66 is past 60, while a 32 pixel
    // one would end at 48.
    EXPECT_EQ(At(shown, 60, 40), 20);
    EXPECT_EQ(At(shown, 170, 10), 255);  // no invisible block
    EXPECT_EQ(At(shown, 250, 10), 255);  // no hidden object
    EXPECT_EQ(At(shown, 302, 2), 50);    // the front layer
    EXPECT_EQ(At(shown, 100, 100), 255);
}

TEST_F(PreviewRenderTest, TheFigureOnTopCoversEverything) {
    QImage shown = RenderPreview({{0, 0}, {8, 8}, true});
    EXPECT_EQ(At(shown, 20, 10), 40);
    EXPECT_EQ(At(shown, 4, 4), 10);
}

TEST_F(PreviewRenderTest, TheFrameMovesTheStageNotTheView) {
    // Scrolled after the objects were placed, so their stage positions stay 0 and 16; only the
    // frame's x of 8 may shift them.
    g_editMap.scrollX = 200;
    QImage shown = RenderPreview({{8, 0}, {100, 100}, false});
    EXPECT_EQ(At(shown, 2, 10), 10);   // the stone from x -8
    EXPECT_EQ(At(shown, 30, 10), 20);  // the flower from x 8
    EXPECT_EQ(g_editMap.scrollX, 200);
}

}  // namespace
