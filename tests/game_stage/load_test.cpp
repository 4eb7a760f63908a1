// Stage loading: what the header, the texts, the layers and the object
// records of a stage file make in the world, and what a damaged file gives.
#include <cstring>

#include "engine/sprite/landscape.h"
#include "engine/video/tran_table.h"
#include "game/app/game_settings.h"
#include "game/stage/game_stage.h"
#include "game/stage/stage_reader.h"
#include "tests/game_stage/stage_support.h"
#include "world/play_globals.h"

namespace stage_test {
namespace {

// Writes small stage files into the test's own folder, loads them through one GameStage and checks
// what appears in the world's globals, in the stage's own fields and in the recorded message
// boxes. Tests that need a file start from Minimal(), change the fields they are about, save and
// then load; the damaged and oversized files are made by editing the bytes that WriteStage
// returns. The object templates are loaded before any stage, since the stage is built on them, and
// they outlive it on the way down. The map, the appear table and the translucency tables are
// shared globals, so teardown has to empty them for the next test.
class LoadTest : public StageTest {
protected:
    // The base class goes first: it makes the data set's folder the current one and opens the
    // screen and sound, and the templates' relative image paths need both.
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_EQ(templates.Load(), 1);
        g_config = formats::DefaultConfig();
        // With the music off, a stage that names a tune still loads, but takes the silent segment.
        g_config.bgmOn = 0;
    }
    // Runs against the order of SetUp: the stage's objects go before the templates, and the base
    // class comes last because it shuts down the screen and sound and deletes the folder.
    void TearDown() override {
        stage.Clear();
        templates.Release();
        FreeTran();
        StageTest::TearDown();
    }
    // A map of 100 x 40 cells whose camera limit, 90, differs from its width, so a mix-up of the
    // two fields would show.
    static formats::StageFile Minimal() {
        formats::StageFile s;
        s.header.mapWidth = 100;
        s.header.mapHeight = 40;
        s.header.stageWidth = 90;
        return s;
    }
    // A static void helper, because ASSERT_TRUE may only be used where the function returns void.
    // A failure leaves just this helper; the ASSERT on Load that follows in the tests then stops
    // the test itself.
    static void Save(const std::string& path, const formats::StageFile& s) {
        ASSERT_TRUE(formats::SaveStageFile(path, s).ok());
    }

    ObjectTemplates templates;
    // Declared after templates, so it is constructed later and destroyed earlier than the object
    // it is given.
    GameStage stage{templates};
};

TEST_F(LoadTest, TheHeaderGivesTheGridTheCameraLimitsAndTheStart) {
    formats::StageFile s = Minimal();
    s.header.startX = 16;
    s.header.startY = 72;
    s.header.autoScrollX = 1;
    // 0.5 and, below, -1.25 are exact in binary, which lets the checks compare with EXPECT_EQ and
    // no tolerance.
    s.header.autoSpeedX = 0.5;
    s.header.autoScrollY = 1;
    s.header.autoSpeedY = -1.25;
    Save("a.stg", s);
    ASSERT_EQ(stage.Load("a.stg"), 1);
    EXPECT_EQ(g_stageMap.widthCells, 100);
    EXPECT_EQ(g_stageMap.heightCells, 40);
    EXPECT_EQ(g_stageMap.limitRight, 90);
    EXPECT_EQ(g_stageMap.autoScrollX, 1);
    EXPECT_EQ(g_stageMap.autoSpeedX, 0.5);
    EXPECT_EQ(g_stageMap.autoScrollY, 1);
    EXPECT_EQ(g_stageMap.autoSpeedY, -1.25);
    EXPECT_EQ(stage.stageStartX, 16);
    EXPECT_EQ(stage.restartX, 16);
    EXPECT_EQ(stage.stageStartY, 72);
    EXPECT_EQ(stage.restartY, 72);
    // The view is activated at the start point.
    EXPECT_EQ(g_stageMap.scrollX, 16);
    EXPECT_EQ(g_stageMap.scrollY, 72);
    // 16 + 320, the screen width the fixture opens. The start leaves the whole view on the map: 72
    // + 240 = 312 of its 320 pixel rows.
    EXPECT_EQ(g_stageMap.viewRight, 336);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(LoadTest, AnEmptyPaletteIsTheDefaultWithItsSevenTables) {
    Save("a.stg", Minimal());
    ASSERT_EQ(stage.Load("a.stg"), 1);
    EXPECT_EQ(stage.tranBase, "system/palette/default");
    for (const auto& table : g_tranTables) EXPECT_NE(table, nullptr);
    EXPECT_FALSE(stage.hasTitle());
    EXPECT_EQ(stage.LoadPalette("a.stg"), 1);
}

TEST_F(LoadTest, AMissingTranslucencyTableDrawsOpaque) {
    // The data set is written afresh for each test, so removing a file here does not reach the
    // others.
    fs::remove("system/palette/default3.img");
    Save("a.stg", Minimal());
    ASSERT_EQ(stage.Load("a.stg"), 1);
    EXPECT_FALSE(Messages().empty());  // the table's loader reported it
    ASSERT_NE(g_tranTables[3], nullptr);
    // A table is indexed by destination x 256 + source. Opaque means the source comes back
    // whatever the destination: entry 17 x 256 + 99 = 4451 holds 99.
    for (int d : {0, 17, 255})
        for (int s : {0, 99, 254}) EXPECT_EQ((*g_tranTables[3])[size_t(d * 256 + s)], s);
}

TEST_F(LoadTest, TheMusicTextChoosesThePlayer) {
    struct Case {
        std::string_view name;
        bool musicOn, noDirectMidi;
        StageMusicKind kind;
    };
    // The ending decides, in upper or lower case; a name too short to have one, or an ending not
    // listed, is silent. noDirectMidi changes only the player of .mid files, and music off
    // overrides the name.
    const Case cases[] = {
        {"", true, false, StageMusicKind::Silent},
        {"ab", true, false, StageMusicKind::Silent},
        {"bgm/a.MID", true, false, StageMusicKind::Segment},
        {"bgm/a.mid", true, true, StageMusicKind::Midi},
        {"bgm/b.wav", true, false, StageMusicKind::Stream},
        {"bgm/b.WaV", true, true, StageMusicKind::Stream},
        {"bgm/c.ogg", true, false, StageMusicKind::Silent},
        {"bgm/a.mid", false, false, StageMusicKind::Silent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStageMusic(c.name, c.musicOn, c.noDirectMidi), c.kind) << c.name;
    // The loader makes exactly one music object; music off: the silent segment.
    formats::StageFile s = Minimal();
    s.music = "bgm/stage/shrine_path.mid";
    Save("a.stg", s);
    ASSERT_EQ(stage.Load("a.stg"), 1);
    EXPECT_NE(stage.musicSegment, nullptr);
    EXPECT_EQ(stage.musicMidi, nullptr);
    EXPECT_EQ(stage.musicStream, nullptr);
}

TEST_F(LoadTest, LayersTakeTheirZOrderAndStayOffScreen) {
    formats::StageFile s = Minimal();
    // Both sides of the border between slots 15 and 16, with the first and last slot.
    const int32_t indices[] = {0, 15, 16, 20, 31};
    for (int32_t i : indices) {
        formats::StageLayer& l = s.layers[size_t(i)];
        l.record = formats::LayerRecord{};
        l.record.x = 5;
        l.record.y = 7;
        l.record.scrollFactorX = 0.5;
        l.record.autoScrollX = -0.25;
        l.image = "image/stage/clouds.img";
    }
    // Set after the loop, which gives each listed layer a fresh record.
    s.layers[15].record.repeat = 1;
    s.layers[15].record.gap = 3;
    s.layers[20].record.transparentCorner = 1;
    s.layers[16].record.scrollFactorY = 0.5;
    formats::StageLayer& plane = s.layers[7];
    plane.record = formats::LayerRecord{};
    plane.record.kind = formats::kLayerLandscape;
    plane.record.y = 100;
    plane.record.scrollFactorX = 0.75;
    plane.image = "image/stage/sky_day.img";
    // Built from plane.record, so the kind, y and scroll factor must be set before this call.
    plane.landscape = formats::MakeLandscapeRecord(plane.record, 30, 4, 2);
    Save("a.stg", s);
    ASSERT_EQ(stage.Load("a.stg"), 1);
    // Slots up to 15 use their index as z-order; from 16 on 992 is added, so 16 gives 1008 and 31
    // gives 1023.
    const int32_t z[] = {0, 15, 1008, 1012, 1023};
    for (size_t k = 0; k < 5; ++k) {
        Sprite* layer = g_stageMap.layers[size_t(indices[k])];
        ASSERT_NE(layer, nullptr) << indices[k];
        EXPECT_EQ(layer->z_order, z[k]) << indices[k];
        EXPECT_EQ(layer->killOffscreen, 0) << indices[k];
        EXPECT_EQ(layer->vx, -0.25) << indices[k];
        EXPECT_EQ(layer->scrollFactorX, 0.5) << indices[k];
        EXPECT_EQ(layer->inList, 1) << indices[k];  // Activate listed the layers
    }
    EXPECT_EQ(g_stageMap.layers[15]->flags, uint32_t(SP_MOVE | SP_REPEAT_X));
    EXPECT_EQ(g_stageMap.layers[15]->repeatGapX, 3);
    EXPECT_EQ(g_stageMap.layers[20]->flags, uint32_t(SP_MOVE | SP_COLORKEY));
    auto* landscape = dynamic_cast<Landscape*>(g_stageMap.layers[7]);
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(landscape->z_order, 7);
    EXPECT_EQ(landscape->depthK, 30);
    EXPECT_EQ(landscape->planeHeight, 100);
    EXPECT_EQ(landscape->cameraFactor, 0.75);
    EXPECT_EQ(landscape->horizonGap, 4);
    EXPECT_EQ(landscape->planeMode, 2);
    for (int32_t i : {1, 2, 30}) EXPECT_EQ(g_stageMap.layers[size_t(i)], nullptr);

    // Placed for the camera at (cx, cy) = (100, 16) on a 40-row map:
    // y += (320 - 240 - 16) x scroll factor y, x -= 100 x 0.5, and a
    // repeating layer the other way.
    stage.PlaceLayers(100, 16);
    // 5 - 50 = -45, while the repeating layer 15 goes to 55.
    EXPECT_EQ(g_stageMap.layers[0]->posX, 5 - 50.0);
    EXPECT_EQ(g_stageMap.layers[15]->posX, 5 + 50.0);
    EXPECT_EQ(g_stageMap.layers[0]->posY, 7.0);
    // Only layer 16 was given a vertical factor: 7 + 32 = 39, while layer 0 keeps its 7.
    EXPECT_EQ(g_stageMap.layers[16]->posY, 7 + 64 * 0.5);
    EXPECT_EQ(g_stageMap.layers[16]->y, 39);
    // The landscape's y of 100 went into planeHeight and does not show up as a position.
    EXPECT_EQ(landscape->posY, 0.0);
}

TEST_F(LoadTest, ObjectsGoIntoTheGridOrTheQueue) {
    formats::StageFile s = Minimal();
    formats::ObjectRecord coin = Record(OBJ_N_COIN, 3, 4);
    formats::ObjectRecord wheel = Record(OBJ_ROTATING_WHEEL, 10, 5);
    formats::ObjectRecord crow = Record(OBJ_CROW, 20, 5);
    crow.numbered = 1;
    crow.enemyNumber = 0;
    crow.appearMethod = 1;
    crow.appearValue = 500;
    // Type 152 has no template, so its record is read but makes nothing.
    formats::ObjectRecord none = Record(152, 30, 5);
    s.objects = {{coin, ""}, {wheel, ""}, {crow, ""}, {none, ""}};
    Save("a.stg", s);
    ASSERT_EQ(stage.Load("a.stg"), 1);
    EXPECT_NE(g_stageMap.GetCell(3, 4), nullptr);
    // The wheel's first half three cells right and six below its record's
    // cell, the second half one cell further right.
    EXPECT_NE(dynamic_cast<RotatingWheel*>(g_stageMap.GetCell(13, 11)), nullptr);
    EXPECT_NE(dynamic_cast<RotatingWheel*>(g_stageMap.GetCell(14, 11)), nullptr);
    EXPECT_EQ(g_stageMap.GetCell(10, 5), nullptr);
    EXPECT_EQ(g_stageMap.GetCell(20, 5), nullptr);  // numbered: only in the queue
    EXPECT_NE(dynamic_cast<Crow*>(g_appearTable.objects[0]), nullptr);
    EXPECT_EQ(g_stageMap.GetCell(30, 5), nullptr);
    // One coin, two wheel halves and one crow; the queued crow counts as well.
    EXPECT_EQ(stage.factory.objectCount(), 4u);
}

TEST_F(LoadTest, DamagedFilesGiveTheirMessageAndAnEmptyWorld) {
    formats::StageFile good = Minimal();
    // The block at (1, 1) shows whether a failed load left anything in the grid.
    good.objects = {{Record(OBJ_STONE_BLOCK, 1, 1), ""}};
    std::vector<uint8_t> bytes = *formats::WriteStage(good);
    auto write = [](const std::string& path, std::vector<uint8_t> b) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    };
    std::vector<uint8_t> old = bytes;
    std::memcpy(old.data(), "NSTG", 4);
    std::vector<uint8_t> other = bytes;
    std::memcpy(other.data(), "STG9", 4);
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 10);
    std::vector<uint8_t> nameTooLong = bytes;
    // Low byte first: 0 + 1 x 256 = 256.
    nameTooLong[4] = 0;  // the stage name's length: 0x100 bytes and more
    nameTooLong[5] = 1;
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    const Case cases[] = {
        {"old.stg", old, "このファイルはバージョンが古いです（ステージファイル）"},
        {"other.stg", other, "このファイル形式には対応していません（ステージファイル）"},
        {"cut.stg", cut, "ファイルの読み込みに失敗"},
        {"long.stg", nameTooLong, "ファイルの読み込みに失敗"},
        {"two.stg", {'S', 'T'}, "ファイルの読み込みに失敗"},
    };
    for (const Case& c : cases) {
        write(c.file, c.bytes);
        // Emptied for each case, so the comparison sees this load's message alone.
        boxes.clear();
        EXPECT_EQ(stage.Load(c.file), 0) << c.file;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(g_stageMap.GetCell(1, 1), nullptr) << c.file;
        EXPECT_EQ(stage.factory.objectCount(), 0u) << c.file;
    }
    boxes.clear();
    EXPECT_EQ(stage.Load("missing.stg"), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"missing.stgのOPENに失敗"});
}

TEST_F(LoadTest, AGridThatRefusesTheSizeKeepsOnlyTheObjectsInsideIt) {
    // 100 x 100 cells written, then the width made 3000 (300000 cells, more
    // than the grid takes): the grid keeps 1600 x 90, and the object in row
    // 95 lies outside it.
    formats::StageFile s = Minimal();
    // Row 95 is a valid row in the file as written; it falls outside only once the grid settles on
    // 90 rows.
    s.header.mapHeight = 100;
    s.objects = {{Record(OBJ_STONE_BLOCK, 5, 5), ""}, {Record(OBJ_STONE_BLOCK, 99, 95), ""}};
    std::vector<uint8_t> bytes = *formats::WriteStage(s);
    const uint32_t width = 3000;
    // Overwrites the four-byte map width in the finished bytes, leaving the rest of the file
    // consistent with 100 columns.
    std::memcpy(bytes.data() + 0x20, &width, 4);
    std::FILE* f = std::fopen("big.stg", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // The size message does not make the load fail: it still returns 1.
    ASSERT_EQ(stage.Load("big.stg"), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"指定したステージのサイズが大きすぎます"});
    EXPECT_EQ(g_stageMap.widthCells, 1600);
    EXPECT_EQ(g_stageMap.heightCells, 90);
    EXPECT_NE(g_stageMap.GetCell(5, 5), nullptr);
    // The object at (99, 95) fits the 1600 columns but not the 90 rows, so only the one at (5, 5)
    // is made.
    EXPECT_EQ(stage.factory.objectCount(), 1u);
}

TEST_F(LoadTest, ATitleImageSlidesFromItsPlace) {
    formats::StageFile s = Minimal();
    s.titleImage = "image/stage/title1_1.img";
    Save("a.stg", s);
    ASSERT_EQ(stage.Load("a.stg"), 1);
    EXPECT_TRUE(stage.hasTitle());
    EXPECT_EQ(stage.titleImage.z_order, 230);
    // 20 pixels from the right edge of the 320-pixel screen.
    EXPECT_EQ(stage.titleImage.x, 300);
    EXPECT_EQ(stage.titleImage.y, 70);
    EXPECT_EQ(stage.titleImage.inList, 1);
    // Takes the stage's path again, so the file must still be there after loading.
    EXPECT_EQ(stage.ReloadImages("a.stg"), 1);
}

}  // namespace
}  // namespace stage_test
