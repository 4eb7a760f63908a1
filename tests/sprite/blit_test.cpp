#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/sprite.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "support.h"

namespace {

// A back buffer of its own for each test, and no translucency tables.
class BlitTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackBuffer = test::MakeSurface(kScreenWidth, kScreenHeight, [](int, int) { return 1; });
        FreeTran();
        SurfaceLost = 0;
    }
    void TearDown() override {
        BackBuffer.reset();
        FreeTran();
        SurfaceLost = 0;
    }
    static uint8_t At(int32_t x, int32_t y) { return BackBuffer->Row(y)[x]; }

    // A sprite of w x h whose pixel (x, y) is 10 + x + 16 y, pixel (0, 0) the key 0.
    static void MakeSheet(Sprite& s, int32_t w, int32_t h, uint32_t flags) {
        ASSERT_EQ(s.Create(w, h, 1, flags), 1);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) s.surface->Row(y)[x] = uint8_t(10 + x + 16 * y);
        s.surface->Row(0)[0] = 0;
        ASSERT_EQ(s.ChangeColorkey(1), 1);
    }

    // A 4 x 4 sprite moving right by vx with `count` afterimages `interval`
    // frames apart, started at x 0 and moved `moves` times.
    static void Trail(Sprite& s, double vx, int32_t count, int32_t interval, int moves) {
        MakeSheet(s, 4, 4, SP_MOVE);
        s.killOffscreen = 0;
        s.vx = vx;
        ASSERT_EQ(s.AllocAfterImage(count, interval), 1);
        s.StartAfterImage();
        for (int i = 0; i < moves; ++i) s.Move();
    }
};

// table[d][s] = f(d, s) for every level.
template <class F>
void SetTables(F f) {
    for (int level = 0; level < kTranLevels; ++level) {
        g_tranTables[level] = std::make_unique<TranTable>();
        for (int d = 0; d < 256; ++d)
            for (int s = 0; s < 256; ++s)
                (*g_tranTables[level])[d * 256 + s] = uint8_t(f(level, d, s));
    }
}

}  // namespace

TEST_F(BlitTest, ClipsAtTheLeftEdge) {
    Sprite s;
    MakeSheet(s, 32, 4, 0);
    ASSERT_EQ(s.Blit(-10, 5), 1);
    // The right 22 columns land at x = 0 ... 21.
    EXPECT_EQ(At(0, 5), 10 + 10);
    EXPECT_EQ(At(21, 5), 10 + 31);
    EXPECT_EQ(At(22, 5), 1);
    EXPECT_EQ(At(0, 8), 10 + 10 + 48);
    EXPECT_EQ(At(0, 9), 1);
}

TEST_F(BlitTest, ColourKeyLeavesTheBackBuffer) {
    Sprite s;
    MakeSheet(s, 4, 2, SP_COLORKEY);
    s.surface->Row(1)[2] = 0;
    EXPECT_EQ(s.colorKey, 0u);
    ASSERT_EQ(s.Blit(100, 100), 1);
    EXPECT_EQ(At(100, 100), 1);  // key
    EXPECT_EQ(At(101, 100), 11);
    EXPECT_EQ(At(102, 101), 1);  // key
    EXPECT_EQ(At(103, 101), 29);
    // Without SP_COLORKEY the key colour is drawn.
    s.flags = 0;
    s.Blit(100, 100);
    EXPECT_EQ(At(100, 100), 0);
}

TEST_F(BlitTest, ChangeColorkeyCorners) {
    Sprite s;
    MakeSheet(s, 4, 3, 0);
    const std::pair<int, uint32_t> corners[] = {{1, 0}, {2, 13}, {3, 45}, {4, 42}};
    for (auto [corner, key] : corners) {
        ASSERT_EQ(s.ChangeColorkey(corner), 1);
        EXPECT_EQ(s.colorKey, key) << corner;
        EXPECT_EQ(s.surface->colorKey(), key) << corner;
    }
    test::Messages m;
    EXPECT_EQ(s.ChangeColorkey(5), 0);
    EXPECT_EQ(s.colorKey, 0u);
    EXPECT_EQ(m.texts(),
              (std::vector<std::string>{"ChangeColorkeyのパラメータの指定が間違っています。"}));
    ASSERT_EQ(s.SetColorkeyAt(1, 2), 1);
    EXPECT_EQ(s.colorKey, 43u);
}

TEST_F(BlitTest, LostSurfacesCountAsSuccess) {
    Sprite s;
    MakeSheet(s, 4, 4, 0);
    BackBuffer->MakeLost();
    EXPECT_EQ(s.Blit(0, 0), 1);
    EXPECT_EQ(SurfaceLost, 1u);
    BackBuffer->Restore();
    SurfaceLost = 0;
    s.effects = SP_EFFECT_TRANSLUCENT;
    SetTables([](int, int, int s) { return s; });
    s.surface->MakeLost();
    EXPECT_EQ(s.Blit(0, 0), 1);
    EXPECT_EQ(SurfaceLost, 1u);
}

TEST_F(BlitTest, TranslucentIdentityTables) {
    Sprite s;
    MakeSheet(s, 4, 4, SP_COLORKEY);
    s.effects = SP_EFFECT_TRANSLUCENT;
    SetTables([](int, int, int src) { return src; });  // opaque copy
    ASSERT_EQ(s.Blit(10, 10), 1);
    EXPECT_EQ(At(10, 10), 1) << "key pixel skipped";
    EXPECT_EQ(At(11, 10), 11);
    EXPECT_EQ(At(13, 13), 10 + 3 + 48);
    SetTables([](int, int d, int) { return d; });  // the screen stays
    BackBuffer->Fill(9);
    s.Blit(10, 10);
    EXPECT_EQ(At(11, 10), 9);
    EXPECT_EQ(At(13, 13), 9);
    // A blend that tells both colours apart: (d + s) & 255 at level 3.
    SetTables([](int, int d, int src) { return (d + src) & 255; });
    BackBuffer->Fill(100);
    s.Blit(-2, 238);
    EXPECT_EQ(At(0, 238), 100 + 12);
    EXPECT_EQ(At(1, 239), 100 + 13 + 16);
    EXPECT_EQ(At(2, 238), 100);
    // A rectangle reaching outside the sprite's surface keeps to it.
    SetTables([](int, int, int src) { return src; });
    BackBuffer->Fill(1);
    ASSERT_EQ(s.TranBlit(-2, -1, IntRect{-3, 0, 10, 4}), 1);
    EXPECT_EQ(At(1, 0), 10 + 16);      // source (0, 1) at (-2 + 3, -1 + 1)
    EXPECT_EQ(At(4, 2), 10 + 3 + 48);  // source (3, 3)
    EXPECT_EQ(At(5, 0), 1);
    EXPECT_EQ(At(1, 3), 1);
}

TEST_F(BlitTest, TranslucentBlitNeedsItsTable) {
    Sprite s;
    MakeSheet(s, 4, 4, 0);
    s.effects = SP_EFFECT_TRANSLUCENT;
    s.tranLevel = 5;
    test::Messages m;
    EXPECT_EQ(s.Blit(0, 0), 0);
    EXPECT_EQ(s.Draw(), 0);
    EXPECT_EQ(m.texts(),
              (std::vector<std::string>{"InitTranがされていません", "InitTranがされていません"}));
}

namespace {

// Level L blends to 100 + L whatever the colours.
void LevelTables() {
    SetTables([](int level, int, int) { return 100 + level; });
}

// The x of every 4-wide copy drawn on row 0 of the back buffer, with its index.
std::vector<std::pair<int32_t, uint8_t>> CopiesOnRow(int32_t y) {
    std::vector<std::pair<int32_t, uint8_t>> out;
    for (int32_t x = 0; x < kScreenWidth; ++x) {
        const uint8_t v = BackBuffer->Row(y)[x];
        if (v >= 100 && (x == 0 || BackBuffer->Row(y)[x - 1] != v)) out.push_back({x, v});
    }
    return out;
}

}  // namespace

TEST_F(BlitTest, AfterimagesTrailAtRisingLevels) {
    LevelTables();
    Sprite s;
    Trail(s, 5.0, 4, 2, 0);
    EXPECT_EQ(s.afterRing, std::vector<IntPoint>(8, IntPoint{0, 0}));
    for (int i = 0; i < 8; ++i) s.Move();  // records x = 5, 10, ... 40
    ASSERT_EQ(s.Draw(), 1);
    // Oldest first, two frames apart, levels trunc(7 / 4 x k) = 0, 1, 3, 5.
    EXPECT_EQ(CopiesOnRow(1), (std::vector<std::pair<int32_t, uint8_t>>{
                                  {5, 100}, {15, 101}, {25, 103}, {35, 105}}));
    EXPECT_EQ(At(41, 1), 10 + 1 + 16) << "the sprite itself, drawn plainly over them";
    EXPECT_EQ(s.tranLevel, 3) << "the level is put back";
    // A translucent sprite is drawn through its own level only, without its afterimages.
    s.effects |= SP_EFFECT_TRANSLUCENT;
    BackBuffer->Fill(1);
    ASSERT_EQ(s.Draw(), 1);
    EXPECT_EQ(CopiesOnRow(1), (std::vector<std::pair<int32_t, uint8_t>>{{40, 103}}));
}

TEST_F(BlitTest, StartingFillsTheRingWithTheCurrentPosition) {
    LevelTables();
    Sprite s;
    Trail(s, 5.0, 4, 2, 8);  // at 40
    s.StopAfterImage();
    for (int i = 0; i < 3; ++i) s.Move();  // at 55, the ring partly drained
    s.StartAfterImage();
    EXPECT_EQ(s.afterRing, std::vector<IntPoint>(8, IntPoint{55, 0}));
    EXPECT_EQ(s.afterIndex, 0);
    EXPECT_EQ(s.afterStopping, 0u);
    EXPECT_TRUE(s.effects & SP_EFFECT_AFTERIMAGE);
    // Every copy lies under the sprite itself: none shows.
    BackBuffer->Fill(1);
    ASSERT_EQ(s.Draw(), 1);
    EXPECT_TRUE(CopiesOnRow(1).empty());
}

TEST_F(BlitTest, OneAfterimageIsTheOldestOfItsInterval) {
    LevelTables();
    Sprite s;
    Trail(s, 10.0, 1, 3, 5);  // at 50; records 30, 40, 50
    s.Draw();
    EXPECT_EQ(CopiesOnRow(1), (std::vector<std::pair<int32_t, uint8_t>>{{30, 100}}));
}

TEST_F(BlitTest, StoppedAfterimagesDrainOneByOne) {
    LevelTables();
    Sprite s;
    Trail(s, 5.0, 4, 2, 8);
    s.StopAfterImage();
    std::vector<size_t> copies;
    std::vector<int> on;
    for (int i = 0; i < 8; ++i) {
        s.Move();
        BackBuffer->Fill(1);
        s.Draw();
        copies.push_back(CopiesOnRow(1).size());
        on.push_back((s.effects & SP_EFFECT_AFTERIMAGE) ? 1 : 0);
    }
    EXPECT_EQ(copies, (std::vector<size_t>{4, 3, 3, 2, 2, 1, 1, 0}));
    EXPECT_EQ(on, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_TRUE(s.afterRing.size() == 8u);
    s.Release();
    EXPECT_TRUE(s.afterRing.empty());
}

TEST_F(BlitTest, GoldenScene) {
    BackBuffer =
        test::MakeSurface(64, 48, [](int x, int y) { return (x / 8 + y / 8) % 2 ? 2 : 3; });
    SetTables([](int level, int d, int src) { return (d * 16 + src + level) & 255; });
    Sprite keyed, tiled, repeat, glass;
    MakeSheet(keyed, 12, 10, SP_COLORKEY);
    keyed.surface->Row(4)[5] = 0;
    keyed.x = -3;
    keyed.y = 40;
    MakeSheet(tiled, 5, 3, 0);
    tiled.drawWidth = 17;
    tiled.drawHeight = 7;
    tiled.x = 30;
    tiled.y = 2;
    MakeSheet(repeat, 6, 2, SP_REPEAT_X | SP_COLORKEY);
    repeat.repeatGapX = 3;
    repeat.x = -4;
    repeat.y = 20;
    MakeSheet(glass, 7, 7, SP_COLORKEY);
    glass.effects = SP_EFFECT_TRANSLUCENT;
    glass.tranLevel = 2;
    glass.x = 8;
    glass.y = 8;
    for (Sprite* s : {&keyed, &tiled, &repeat, &glass}) ASSERT_EQ(s->Draw(), 1);
    // A few pixels worked out by hand, then the whole picture.
    EXPECT_EQ(At(0, 40), 10 + 3);                  // keyed column 3 at x 0
    EXPECT_EQ(At(2, 44), 2);                       // its key pixel (5, 4): the board shows
    EXPECT_EQ(At(36, 2), 11);                      // the second tile's column 1
    EXPECT_EQ(At(1, 20), 10 + 5);                  // repeat: column 5 of the copy at -4
    EXPECT_EQ(At(2, 20), 3);                       // the gap of 3 shows the board
    EXPECT_EQ(At(5, 20), 3);                       // the key of the copy at 5
    EXPECT_EQ(At(6, 20), 11);                      // its column 1
    EXPECT_EQ(At(9, 8), (3 * 16 + 11 + 2) & 255);  // glass (1, 0) over colour 3
    test::ExpectGolden("sprites_64x48.raw", test::PixelsOf(*BackBuffer));
}
