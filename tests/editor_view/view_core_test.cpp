// The view's own state: scrolling, the first drawing, the Z-range commands
// and their pane, and the fatal drawing error.
#include "editor_fixture.h"
#include "platform/base/profile.h"

namespace editor_test {
namespace {

using ViewCoreTest = EditorTest;

// Tracking and Thumb are the codes whose cases give a thumb value; the other rows leave it at 0
// and work from position. Results are held between 0 and max, also when max is 0.
struct ScrollCase {
    ScrollCode code;
    int32_t position, thumb, max;
    int32_t to;
};

class Scrolling : public ::testing::TestWithParam<ScrollCase> {};

// The cases fix a line at 8 pixels and a page at 320: 100 + 8 gives 108 and 100 + 320 gives 420.
// Steps past an end stop there, so 4 - 8 gives 0, 900 + 320 gives 1000, and a thumb at 2000 is cut
// to 1000.
TEST_P(Scrolling, MovesByLinesPagesAndTheThumbWithinTheRange) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(ScrolledPosition(c.code, c.position, c.thumb, c.max), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, Scrolling,
                         ::testing::Values(ScrollCase{ScrollCode::LineOn, 100, 0, 1000, 108},
                                           ScrollCase{ScrollCode::LineBack, 4, 0, 1000, 0},
                                           ScrollCase{ScrollCode::PageOn, 100, 0, 1000, 420},
                                           ScrollCase{ScrollCode::PageOn, 900, 0, 1000, 1000},
                                           ScrollCase{ScrollCode::PageBack, 500, 0, 1000, 180},
                                           ScrollCase{ScrollCode::Tracking, 0, 333, 1000, 333},
                                           ScrollCase{ScrollCode::Thumb, 0, 2000, 1000, 1000},
                                           ScrollCase{ScrollCode::Start, 700, 0, 1000, 0},
                                           ScrollCase{ScrollCode::End, 7, 0, 1000, 1000},
                                           ScrollCase{ScrollCode::PageOn, 0, 0, 0, 0}));

TEST_F(ViewCoreTest, TheFirstDrawingShowsTheBottomOfTheMap) {
    EXPECT_NE(view->PrepareFrame(), nullptr);
    // 90 rows of 8 pixels make 720; less the view's 480 that leaves 240, the end of the vertical
    // range, so the bar must stand at 240 too.
    EXPECT_EQ(g_editMap.scrollY, 90 * 8 - 480);
    EXPECT_EQ(host.barY, 240);
    EXPECT_EQ(host.maxX, 1600 * 8 - 640);
    EXPECT_EQ(host.zPane, "Z範囲:[  0,255]");
    EXPECT_EQ(g_placeKind, -1);
}

// 40 x 30 cells are 320 x 240 pixels. Taking off a view of 640 x 480 would give a negative range,
// so both maxima must stop at 0 and even PageOn and End leave the position alone.
TEST_F(ViewCoreTest, AStageSmallerThanTheViewDoesNotScroll) {
    SmallGrid(40, 30);
    EXPECT_EQ(view->MaxScrollX(), 0);
    EXPECT_EQ(view->MaxScrollY(), 0);
    view->Scroll(0, ScrollCode::PageOn);
    view->Scroll(1, ScrollCode::End);
    EXPECT_EQ(g_editMap.scrollX, 0);
    EXPECT_EQ(g_editMap.scrollY, 0);
}

TEST_F(ViewCoreTest, ScrollingByAPageMoves320PixelsOnBothBars) {
    // The first frame moves scrollY to 240, the starting point that the page back below needs.
    view->PrepareFrame();
    view->Scroll(0, ScrollCode::PageOn);
    view->Scroll(1, ScrollCode::PageBack);
    EXPECT_EQ(g_editMap.scrollX, 320);
    EXPECT_EQ(g_editMap.scrollY, 0);  // 240 - 320, kept to the range
    // A page step leaves tipUpdate at 1, and going to a thumb position sets it back to 0.
    EXPECT_EQ(view->tipUpdate, 1u);
    view->Scroll(0, ScrollCode::Thumb, 64);
    EXPECT_EQ(g_editMap.scrollX, 64);
    EXPECT_EQ(view->tipUpdate, 0u);
}

// The commands take the z of the selected object at the moment of the call, and the range carries
// over from one to the next, so their order matters: HideFront lowers the top to 200 and keeps 0,
// then HideBack raises the bottom to 20 and keeps 200.
TEST_F(ViewCoreTest, TheZCommandsChangeBothScenesAndThePane) {
    SmallGrid(40, 30);
    EditObject* o = Put(OBJ_STONE_BLOCK, 0, 0);
    o->z = 7;
    g_selection.Set({o});
    view->OnZHideBoth();
    EXPECT_EQ(host.zPane, "Z範囲:[  7,  7]");
    EXPECT_EQ(g_previewScene.zMin, 7);
    EXPECT_EQ(g_previewScene.zMax, 7);
    view->OnZShowAll();
    // This text has no padding, while the texts for a range taken from an object pad the numbers
    // to three places.
    EXPECT_EQ(host.zPane, "Z範囲:[0,255]");
    EXPECT_EQ(g_mainScene.zMin, 0);
    EXPECT_EQ(g_previewScene.zMax, 255);
    o->z = 200;
    view->OnZHideFront();
    EXPECT_EQ(host.zPane, "Z範囲:[  0,200]");
    o->z = 20;
    view->OnZHideBack();
    EXPECT_EQ(g_mainScene.zMin, 20);
    EXPECT_EQ(g_previewScene.zMin, 20);
    EXPECT_EQ(host.zPane, "Z範囲:[ 20,200]");
}

TEST_F(ViewCoreTest, TheOptionsComeFromTheProfileAtStart) {
    // The stream is a temporary that closes at the end of the statement, so its text is on disk
    // before WriteProfileString adds a key to the same section.
    std::ofstream(profile()) << "[TESSARO]\nis_z_range_preview_on=1\nis_z_rangeout_draw=0\n"
                                "undo_times=3\n";
    // The file keeps Shift-JIS.
    ASSERT_TRUE(platform::WriteProfileString("TESSARO", "STAGE_CREATER_NAME", "作者", profile()));
    // The old view goes first. With the assignment alone, the new one would be built while the old
    // one still existed, and both work on the same global scenes.
    view.reset();
    view = std::make_unique<ViewCore>(profile(), ui, host);
    EXPECT_EQ(g_previewScene.zFilterOn, 1);
    EXPECT_EQ(g_mainScene.drawOutside, 0);
    EXPECT_EQ(view->options.creatorName, "作者");
    EXPECT_EQ(view->undo.Size(), 3);
    // The file has no key for this option, so 1 is its default.
    EXPECT_EQ(view->options.continueObjSelect, 1);
}

TEST_F(ViewCoreTest, AFatalDrawingErrorAsksOnceToSaveAndEnds) {
    view->options.isSavingStageError = 0;
    ui.saveNames = {Path("rescued.stg")};
    // The flag is set by hand, as if a drawing call had failed. Both frames then return null, but
    // the question and the quit must come once, or a repeated paint would ask again and again.
    g_drawFailed = 1;
    EXPECT_EQ(view->PrepareFrame(), nullptr);
    EXPECT_EQ(view->PrepareFrame(), nullptr);
    EXPECT_EQ(ui.asked, std::vector<std::string>{
                            "致命的なエラーが発生しました。\nアプリケーションを終了します。\n保存"
                            "しますか？"});
    EXPECT_EQ(host.quits, 1);
    EXPECT_TRUE(fs::exists(Path("rescued.stg")));
}

TEST_F(ViewCoreTest, ABlitThatFailsIsFatal) {
    SmallGrid(40, 30);
    view->PrepareFrame();
    auto picture = platform::Surface::Create(8, 8, platform::SurfaceMemory::kSystem);
    g_editPictures.MutableType(OBJ_ROTATING_WHEEL) = {picture, 8, 8};
    Put(OBJ_ROTATING_WHEEL, 0, 200);
    // The lock is held across PrepareFrame and given back at the end of the test.
    platform::LockedPixels locked;
    picture->Lock(nullptr, locked);  // busy: every blit from it fails
    EXPECT_EQ(view->PrepareFrame(), nullptr);
    EXPECT_EQ(g_drawFailed, 1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"バックバッファへのスプライト転送に失敗"});
    picture->Unlock();
}

}  // namespace
}  // namespace editor_test
