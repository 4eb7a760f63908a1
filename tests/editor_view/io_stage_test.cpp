// Reading and writing stages in the editor: byte-identical round trips, the
// pre-save checks, inner corners that exist only in the file, the refusals
// of the reader and the import of first-game stages.
#include <algorithm>
#include <cstdlib>

#include "editor/io/stage_io.h"
#include "editor/model/stage_model.h"
#include "editor/model/terrain_join.h"
#include "editor_fixture.h"
#include "formats/first_stage_file.h"
#include "formats/stage_file.h"

namespace editor_test {
namespace {

using StageIoTest = EditorTest;

// Fills the fields the tests compare or depend on; the rest keep the defaults of the record. The
// text fields stay empty, so a caller that needs a move path sets it on the returned object.
formats::StageObject Record(int32_t type, int32_t kind, int32_t cx, int32_t cy, int32_t z) {
    formats::StageObject o;
    o.record.type = type;
    o.record.kind = kind;
    o.record.cellX = cx;
    o.record.cellY = cy;
    o.record.z = z;
    o.record.revealDir = 2;
    o.record.hitSideMask = 15;
    return o;
}

// A stage the editor writes back unchanged: objects row by row, texts,
// a picture layer and a landscape layer, auto-scroll.
formats::StageFile RichStage() {
    formats::StageFile s;
    s.header.stageWidth = 60;
    s.header.startX = 16;
    s.header.startY = 400;
    s.header.mapWidth = 64;
    s.header.mapHeight = 70;
    s.header.autoScrollY = 1;
    s.header.autoSpeedY = -0.75;
    s.name = "試しのステージ";
    s.music = "bgm\\test.mid";
    s.titleImage = "image\\title\\t.img";
    s.palette = "system\\palette\\default.act";
    s.layers[0].image = "image\\bg\\far.img";
    s.layers[0].record.transparentCorner = 0;
    s.layers[0].record.y = 20;
    s.layers[0].record.scrollFactorX = 0.125;
    s.layers[5].image = "image\\bg\\plane.img";
    s.layers[5].record.kind = formats::kLayerLandscape;
    s.layers[5].record.repeat = 0;
    s.layers[5].record.y = 100;
    s.layers[5].record.scrollFactorX = 0.5;
    // The landscape record is made from the layer's record, so the kind, repeat, y and scroll
    // factor have to be set before this call; a later change to them would not reach it.
    s.layers[5].landscape = formats::MakeLandscapeRecord(s.layers[5].record, 30, 4, 1);
    s.layers[20].image = "image\\bg\\front.img";
    s.layers[20].record.repeat = 1;
    s.layers[20].record.gap = 12;
    // The objects stand in rows 0, 3 and 5, in rising order. The round trip compares them by index
    // and the files byte for byte, so an object added out of row order would come back in another
    // place.
    s.objects.push_back(Record(OBJ_STONE_UL, OBJ_STONE_BLOCK, 2, 0, 140));
    // Differs from the 15 that Record sets, so the comparison of whole records also shows that
    // this mask comes back as 9.
    s.objects.back().record.hitSideMask = 9;
    formats::StageObject zombie = Record(OBJ_ZOMBIE, OBJ_ZOMBIE, 9, 3, 120);
    // A numbered enemy goes into the enemy number table when the stage is loaded; it is the only
    // one here, hence the count of 1 in the round trip.
    zombie.record.numbered = 1;
    zombie.record.appearMethod = APPEAR_COORDINATE;
    zombie.record.appearValue = 640;
    zombie.record.facingRight = 1;
    zombie.record.item = ITEM_RIBBON;
    s.objects.push_back(zombie);
    formats::StageObject log = Record(OBJ_MOVING_LOG, OBJ_MOVING_LOG, 1, 5, 160);
    log.record.movable = 1;
    // The offsets are pixels within the cell: cell (1, 5) with offset (3, 7) is pixel (1 x 8 + 3,
    // 5 x 8 + 7) = (11, 47).
    log.record.offsetX = 3;
    log.record.offsetY = 7;
    log.movePath = "mvf\\log01.mvf";
    s.objects.push_back(log);
    return s;
}

TEST_F(StageIoTest, AStageWrittenByTheFormatComesBackByteForByte) {
    auto bytes = formats::WriteStage(RichStage());
    ASSERT_TRUE(bytes);
    WriteBytes(Path("rich.stg"), *bytes);
    ASSERT_EQ(view->io.LoadStage(Path("rich.stg")), LoadResult::Loaded);
    EXPECT_EQ(view->texts.name, "試しのステージ");
    EXPECT_EQ(g_editMap.GetWidth(), 64);
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    ASSERT_EQ(view->io.SaveStage(Path("again.stg"), false), SaveResult::Written);
    // The saved file is read by the format code and not by the editor, so its fields can be
    // compared one by one. A mismatch then names the layer or object, which the byte comparison at
    // the end cannot do.
    auto again = formats::LoadStageFile(Path("again.stg"), formats::StageReadMode::Editor);
    ASSERT_TRUE(again);
    const formats::StageFile rich = RichStage();
    EXPECT_EQ(again->header, rich.header);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(again->layers[i], rich.layers[i]) << i;
    ASSERT_EQ(again->objects.size(), rich.objects.size());
    for (size_t i = 0; i < rich.objects.size(); ++i)
        EXPECT_EQ(again->objects[i].record, rich.objects[i].record) << i;
    // Also covers what the comparisons above leave out, such as the stage's texts and the move
    // path of the log, since only the record part of each object is compared there.
    EXPECT_EQ(ReadBytes(Path("again.stg")), *bytes);
}

TEST_F(StageIoTest, EveryTemplateStageOfTheDataSetIsWrittenBackUnchanged) {
    // The variable must name the folder with the data set; without it the test fails instead of
    // being skipped.
    const char* run = std::getenv("ZK_RUN_DIR");
    ASSERT_NE(run, nullptr);
    // Both the editor's start folder and the working folder are pointed at the data set, so that
    // the relative picture paths in the stages lead to real files.
    g_startFolder = run;
    fs::current_path(run);
    int seen = 0;
    for (int i = 1; i <= kTemplateStageCount; ++i) {
        const std::string path = std::string(run) + "/" + std::string(TemplateStagePath(i));
        ASSERT_EQ(view->io.LoadStage(path), LoadResult::Loaded) << path;
        // A layer that names a picture must also have got its surface; a picture that failed to
        // load would not show in the written bytes.
        for (const BgLayer& layer : g_mainScene.layers) {
            if (!layer.Empty()) {
                EXPECT_NE(layer.surface, nullptr) << layer.image;
            }
        }
        // The stage is built and encoded in memory, so the data set itself is never written to.
        const formats::StageFile file = view->io.MakeStageFile();
        auto bytes = formats::WriteStage(file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, ReadBytes(path)) << path;
        ++seen;
    }
    // Pins the number of templates, so a smaller kTemplateStageCount cannot make the test pass
    // with fewer stages.
    EXPECT_EQ(seen, 11);
    EXPECT_TRUE(boxes.texts().empty());
    // The working folder belongs to the whole process and the start folder is a global, so both go
    // back to the test's own folder.
    g_startFolder = folder_.string();
    fs::current_path(folder_);
}

TEST_F(StageIoTest, TheAuthorComesFromTheSettingsAndNeverFromTheFile) {
    formats::StageFile s = RichStage();
    s.author = "誰か";
    auto bytes = formats::WriteStage(s);
    ASSERT_TRUE(bytes);
    WriteBytes(Path("a.stg"), *bytes);
    ASSERT_EQ(view->io.LoadStage(Path("a.stg")), LoadResult::Loaded);
    // Set after loading a file that names someone else: the saved author has to come from this
    // option, not from what was read.
    view->options.creatorName = "作り手";
    ASSERT_EQ(view->io.SaveStage(Path("b.stg"), false), SaveResult::Written);
    auto back = formats::LoadStageFile(Path("b.stg"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->author, "作り手");
}

// One stage for the checks before saving. The list holds the questions in the order they must
// come; an empty list means that the stage is saved without a question.
struct CheckCase {
    const char* name;
    int ribbons;
    bool timeAtZero;
    int32_t startX;  // stage width 10 cells: 80 pixels
    std::vector<std::string> asked;
};

class PreSaveChecks : public StageIoTest, public ::testing::WithParamInterface<CheckCase> {};

// Saves the same stage twice: once with every question accepted, then with the last one cancelled.
// The second pass is skipped when there is nothing to ask.
TEST_P(PreSaveChecks, AskInOrderAndCancelWritesNothing) {
    const CheckCase& c = GetParam();
    SmallGrid(10, 10);
    for (int i = 0; i < c.ribbons; ++i) Put(OBJ_RIBBON, i * 8, 0);
    if (c.timeAtZero) {
        EditObject* e = Put(OBJ_ZOMBIE, 0, 40);
        // The zombie has to be numbered and in the table for the check to find it. It is the only
        // enemy inserted, so the question speaks of number 0.
        e->numbered = 1;
        e->appearMethod = APPEAR_TIME;
        g_enemyNumberTable.Insert(e, false);
    }
    // The stage is 10 x 8 = 80 pixels wide and its right edge still counts as inside: 0 and 80
    // raise no question, 81 does.
    g_editMap.startX = c.startX;
    // Ok to everything: every check asks, the file is written.
    ASSERT_EQ(view->io.SaveStage(Path("ok.stg"), true), SaveResult::Written);
    EXPECT_EQ(ui.asked, c.asked);
    EXPECT_TRUE(fs::exists(Path("ok.stg")));
    // Cancel at the last question: nothing is written.
    if (c.asked.empty()) return;
    // Drops the questions of the first save, so that the next comparison sees only those of the
    // second.
    ui.asked.clear();
    // Accepts all questions but the last. With three questions the answers are Ok, Ok, Cancel, so
    // the save gets through the earlier checks before it is stopped.
    for (size_t i = 0; i + 1 < c.asked.size(); ++i) ui.answers.push_back(UiAnswer::Ok);
    ui.answers.push_back(UiAnswer::Cancel);
    // Set again after the successful save, so that the last check can tell that a cancelled save
    // leaves the stage marked as modified.
    g_modified = 1;
    EXPECT_EQ(view->io.SaveStage(Path("no.stg"), true), SaveResult::Cancelled);
    EXPECT_EQ(ui.asked, c.asked);
    EXPECT_FALSE(fs::exists(Path("no.stg")));
    EXPECT_EQ(g_modified, 1);
}

const std::string kTimeQuestion = "敵システムの0番が時間出現設定になっています。\n保存しますか？";
const std::string kStartQuestion = "スタート座標がマップの中に入っていません。\n保存しますか？";
// Builds the question with the stage's actual count; it is asked when that count is not five, as
// the cases with 4 and 0 show.
std::string RibbonQuestion(int n) {
    return "現在のリボンの数は" + std::to_string(n) + "です。\n5つにしてください。\n保存しますか？";
}

// Each of the first three cases isolates one condition; the last one breaks all three rules and so
// fixes the order: time, start, ribbons. The lambda puts the case's name into the test's name in
// place of an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreSaveChecks,
    ::testing::Values(CheckCase{"fiveRibbons", 5, false, 80, {}},
                      CheckCase{"fourRibbons", 4, false, 0, {RibbonQuestion(4)}},
                      CheckCase{"startOutside", 5, false, 81, {kStartQuestion}},
                      CheckCase{
                          "all", 0, true, 200, {kTimeQuestion, kStartQuestion, RibbonQuestion(0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageIoTest, InnerCornersAreOnlyInTheFile) {
    // An L of stone blocks: one with a right and an upper neighbour and no
    // block up and right of it.
    SmallGrid(10, 10);
    // The blocks stand 32 pixels apart, so the other two touch this one on its right and on its
    // top, while the place at (48, 0) stays free. That gap is what calls for an inner corner.
    EditObject* corner = Put(OBJ_STONE_BLOCK, 16, 32);
    Put(OBJ_STONE_BLOCK, 48, 32);
    Put(OBJ_STONE_BLOCK, 16, 0);
    // Taken before saving: the corner piece is needed for the file alone, and the grid must hold
    // the same objects afterwards.
    const auto before = CollectStageObjects();
    ASSERT_EQ(view->io.SaveStage(Path("l.stg"), false), SaveResult::Written);
    EXPECT_EQ(CollectStageObjects(), before);
    auto file = formats::LoadStageFile(Path("l.stg"));
    ASSERT_TRUE(file);
    std::vector<formats::StageObject> pieces;
    for (const auto& o : file->objects)
        if (o.record.type == OBJ_STONE_VALLEY_UR) pieces.push_back(o);
    ASSERT_EQ(pieces.size(), 1u);
    // At (cell x 8 + (32 - 16), cell y x 8), one Z in front of the block.
    EXPECT_EQ(pieces[0].record.cellX * 8 + pieces[0].record.offsetX, 16 + 16);
    // Cell and offset are added up, so the check holds however the position is split between them.
    // The piece lies at pixel (32, 32), the right half of the block at its upper edge.
    EXPECT_EQ(pieces[0].record.cellY * 8 + pieces[0].record.offsetY, 32);
    EXPECT_EQ(pieces[0].record.z, corner->z + 1);
    EXPECT_EQ(pieces[0].record.kind, OBJ_STONE_VALLEY_UR);
    // Read back by the editor the piece is gone again.
    ASSERT_EQ(view->io.LoadStage(Path("l.stg")), LoadResult::Loaded);
    // Only the three blocks remain. If the reader kept the piece, each load and save would add
    // another one to the stage.
    EXPECT_EQ(ObjectCount(), 3);
}

// Uses the same L of blocks as the test above, so the save has an inner corner to deal with when
// the write fails; the grid must come out unchanged on this path too.
TEST_F(StageIoTest, AFailedWriteIsReportedAndKeepsTheGridAsItWas) {
    SmallGrid(10, 10);
    Put(OBJ_STONE_BLOCK, 16, 32);
    Put(OBJ_STONE_BLOCK, 48, 32);
    Put(OBJ_STONE_BLOCK, 16, 0);
    const auto before = CollectStageObjects();
    fs::create_directories(Path("taken.stg"));  // a folder where the file should go
    EXPECT_EQ(view->io.SaveStage(Path("taken.stg"), false), SaveResult::Failed);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ファイルの生成に失敗"});
    EXPECT_NE(Log().find("Error:ファイルの生成に失敗\r\n"), std::string::npos);
    EXPECT_EQ(CollectStageObjects(), before);
    EXPECT_TRUE(fs::is_directory(Path("taken.stg")));
}

TEST_F(StageIoTest, ATextWithoutShiftJisCannotBeWritten) {
    // These four bytes are one UTF-8 character that Shift-JIS has no code for, so encoding the
    // name fails although the target can be written.
    view->texts.name = "\xF0\x9F\x98\x80";  // an emoji
    fs::path target = Path("t.stg");
    // The target exists already with known bytes. That they are still there afterwards shows that
    // a stage which cannot be encoded does not cost the user the old file.
    WriteBytes(target, std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(view->io.SaveStage(target.string(), false), SaveResult::Failed);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ファイルの書き込みに失敗"});
    EXPECT_EQ(ReadBytes(target), (std::vector<uint8_t>{1, 2, 3}));
}

struct RefusalCase {
    const char* name;
    std::vector<uint8_t> bytes;  // empty: no file at all
    LoadResult result;
    std::vector<std::string> told;   // through the interface
    std::vector<std::string> boxed;  // through the error report
};

class LoadRefusals : public StageIoTest, public ::testing::WithParamInterface<RefusalCase> {};

// A load that does not succeed still empties the stage. Files of another format are refused with a
// message through the interface; missing or cut files count as failed and go through the error
// report.
TEST_P(LoadRefusals, LeaveAnEmptyStage) {
    const RefusalCase& c = GetParam();
    // Gives the stage an object and a name beforehand, so that the empty result at the end is the
    // work of the failed load.
    Put(OBJ_STONE_BLOCK, 0, 500);
    view->texts.name = "old";
    if (!c.bytes.empty()) WriteBytes(Path("x.stg"), c.bytes);
    EXPECT_EQ(view->io.LoadStage(Path("x.stg")), c.result);
    EXPECT_EQ(ui.asked, c.told);
    EXPECT_EQ(boxes.texts(), c.boxed);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(view->texts.name, "");
}

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// ST is too short to hold the four letters of the format, so it counts as a read error and not as
// another format. STG2 is accepted as the start, but the file ends before the header does.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRefusals,
    ::testing::Values(
        RefusalCase{"missing", {}, LoadResult::Failed, {}, {"ファイルのOPENに失敗"}},
        RefusalCase{"firstGame",
                    Bytes("NSTG and more"),
                    LoadResult::Refused,
                    {"このファイルはバージョンが古いので、開けません。"},
                    {}},
        RefusalCase{"otherMagic",
                    Bytes("BM12345"),
                    LoadResult::Refused,
                    {"このファイル形式には対応していません。"},
                    {}},
        RefusalCase{"short", Bytes("ST"), LoadResult::Failed, {}, {"ファイルの読み込みに失敗"}},
        RefusalCase{"headerCut",
                    Bytes("STG2\x01\x00\x00\x00"),
                    LoadResult::Failed,
                    {},
                    {"ファイルの読み込みに失敗"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageIoTest, ReplacingTheBackgroundKeepsTheGridAndHeader) {
    formats::StageFile other = RichStage();
    auto bytes = formats::WriteStage(other);
    ASSERT_TRUE(bytes);
    WriteBytes(Path("bg.stg"), *bytes);
    SmallGrid(20, 20);
    EditObject* keep = Put(OBJ_STONE_BLOCK, 8, 8);
    // Both this start and the grid's 20 columns differ from the file's 16 and 64, so a header
    // value taken over by mistake would show.
    g_editMap.startX = 99;
    ASSERT_EQ(view->io.ReplaceBackground(Path("bg.stg")), LoadResult::Loaded);
    // Compares pointers: the object has to be the very one that was put there, not an equal one
    // built anew. Pixel (8, 8) is cell (1, 1).
    EXPECT_EQ(g_editMap.GetObject(1, 1), keep);
    EXPECT_EQ(g_editMap.GetWidth(), 20);
    EXPECT_EQ(g_editMap.startX, 99);
    // The music is replaced together with the layers. These are checked in both the main and the
    // preview scene, since each has its own set.
    EXPECT_EQ(view->texts.music, "bgm\\test.mid");
    EXPECT_EQ(g_mainScene.layers[20].image, "image\\bg\\front.img");
    EXPECT_EQ(g_previewScene.layers[20].gap, 12);
    EXPECT_EQ(g_mainScene.layers[5].angle, 30);
}

TEST_F(StageIoTest, ResettingEmptiesTheStageButKeepsTheZRanges) {
    Put(OBJ_STONE_BLOCK, 8, 500);
    // The block put at pixel (8, 500) is found in row 62, because 500 / 8 is cut to whole cells.
    g_selection.Set({g_editMap.GetObject(1, 62)});
    view->texts.name = "n";
    g_mainScene.layers[3].Set("x.img", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    g_mainScene.SetZMax(100);
    // A second block is put and recorded, to give the undo list something that the reset has to
    // clear.
    EditObject* placed[] = {Put(OBJ_STONE_BLOCK, 80, 500)};
    view->undo.RecordAfter(placed, false);
    view->io.ResetStage();
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_TRUE(g_selection.Empty());
    EXPECT_EQ(view->texts, StageTexts{});
    EXPECT_TRUE(g_mainScene.layers[3].Empty());
    EXPECT_EQ(view->undo.ReturnNum(), 0);
    EXPECT_EQ(g_mainScene.zMax, 100);
}

// Wraps the objects in a small first-game stage. The stage width of 300 and the start x of 24 are
// looked for again after the import; no map width is given here, and the import makes the grid
// 1600 columns wide.
formats::FirstStageFile FirstGameStage(std::vector<formats::StageObject> objects) {
    formats::FirstStageFile f;
    f.header.stageWidth = 300;
    f.header.startX = 24;
    f.header.startY = 100;
    f.name = "前作";
    f.objects = std::move(objects);
    return f;
}

TEST_F(StageIoTest, AFirstGameStageIsImportedWithItsTypesMapped) {
    // One record and what becomes of it: type and column in the old file, whether it is kept, then
    // its type, kind, column and movable flag in the grid.
    struct Case {
        int32_t type;
        int32_t cx;
        bool kept;
        int32_t newType = 0, newKind = 0, newCx = 0;
        uint8_t movable = 0;
    };
    // The first five types are dropped. The others change type and kind; 34 also moves two
    // columns, from 10 to 12, and 55 turns into 54 with the movable flag set. Type 99 with kind 98
    // stays as it is.
    const Case cases[] = {
        {14, 0, false},
        {24, 1, false},
        {43, 2, false},
        {61, 3, false},
        {65, 4, false},
        {30, 5, true, 77, 77, 5, 0},
        {33, 6, true, 80, 77, 6, 0},
        {34, 10, true, 79, 77, 12, 0},
        {36, 14, true, 85, 84, 14, 0},
        {40, 16, true, 91, 84, 16, 0},
        {55, 18, true, 54, 54, 18, 1},
        {99, 20, true, 99, 98, 20, 0},
    };
    std::vector<formats::StageObject> records;
    for (const Case& c : cases) {
        formats::StageObject o = Record(c.type, c.type == 99 ? 98 : c.type, c.cx, 5, 120);
        records.push_back(o);
    }
    auto bytes = formats::WriteFirstStage(FirstGameStage(records));
    ASSERT_TRUE(bytes);
    WriteBytes(Path("old.stg"), *bytes);
    ASSERT_EQ(view->io.ImportFirstStage(Path("old.stg")), LoadResult::Loaded);
    // The import leaves the stage marked as modified.
    EXPECT_EQ(g_modified, 1);
    EXPECT_EQ(g_editMap.GetWidth(), 1600);
    EXPECT_EQ(g_editMap.stageWidth, 300);
    EXPECT_EQ(g_editMap.startX, 24);
    for (const Case& c : cases) {
        if (!c.kept) continue;
        const EditObject* o = g_editMap.GetObject(c.newCx, 5);
        ASSERT_NE(o, nullptr) << c.type;
        EXPECT_EQ(o->type, c.newType) << c.type;
        EXPECT_EQ(o->kind, c.newKind) << c.type;
        EXPECT_EQ(o->movable, c.movable) << c.type;
    }
    // Seven of the twelve records are kept. The loop passes over the dropped ones, so only this
    // count would notice if one of them got in.
    EXPECT_EQ(ObjectCount(), 7);
}

TEST_F(StageIoTest, ImportRefusesOtherMagicsAndLogsRecordsItCannotHold) {
    WriteBytes(Path("two.stg"), Bytes("STG2...."));
    EXPECT_EQ(view->io.ImportFirstStage(Path("two.stg")), LoadResult::Refused);
    EXPECT_EQ(ui.asked, std::vector<std::string>{"このファイルは２のステージファイルです。"});
    formats::StageObject bad = Record(200, 0, 3, 4, 100);
    formats::StageObject number = Record(OBJ_ZOMBIE, OBJ_ZOMBIE, 5, 6, 100);
    number.record.numbered = 1;
    number.record.enemyNumber = 7;
    // A value chosen to be found again: it is stored low byte first as 78 56 34 12, which the
    // search below looks for in the written file.
    number.record.appearValue = 0x12345678;
    auto bytes = formats::WriteFirstStage(FirstGameStage({bad, number}));
    ASSERT_TRUE(bytes);
    // The enemy number (before the appearance value) becomes 5000.
    const uint8_t marker[] = {0x78, 0x56, 0x34, 0x12};
    auto at = std::search(bytes->begin(), bytes->end(), std::begin(marker), std::end(marker));
    ASSERT_NE(at, bytes->end());
    // 5000 is 0x1388, so its four bytes are 88 13 00 00, low byte first. They go over the four
    // bytes just before the marker, where the 7 was written.
    const uint8_t number5000[] = {0x88, 0x13, 0, 0};
    std::copy(std::begin(number5000), std::end(number5000), at - 4);
    WriteBytes(Path("old.stg"), *bytes);
    ASSERT_EQ(view->io.ImportFirstStage(Path("old.stg")), LoadResult::Loaded);
    // Neither record gets in, yet the import as a whole counts as loaded: a bad record is skipped
    // and logged, and reading goes on.
    EXPECT_EQ(ObjectCount(), 0);
    const std::string log = Log();
    EXPECT_NE(
        log.find("Error:セル(3, 4)のオブジェクト（種類200、基本の種類0）はエディタで扱えないの"
                 "で読み込みません\r\n"),
        std::string::npos)
        << log;
    // The message counts objects from one, so the second record is number 2; enemy numbers from 0
    // to 1023 are accepted.
    EXPECT_NE(log.find("Error:2番目のオブジェクト（種類51）は敵番号5000が0～1023の外なので読み込"
                       "みません\r\n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(boxes.texts().empty());
    // What is left can be saved.
    EXPECT_EQ(view->io.SaveStage(Path("new.stg"), false), SaveResult::Written);
}

TEST_F(StageIoTest, RecordsOutsideTheMapAreLoggedAndTheRestIsRead) {
    // The stone block at cell (2, 0) moves to cell x 500, outside the map.
    formats::StageFile moved = RichStage();
    // The width of 600 lets column 500 be written as a place inside the map. It is 0x0258 in the
    // file, low byte first, so both bytes at 0x20 and 0x21 have to be replaced to get 64.
    moved.header.mapWidth = 600;  // written so, then the header is narrowed again
    moved.objects[0].record.cellX = 500;
    auto wide = formats::WriteStage(moved);
    ASSERT_TRUE(wide);
    (*wide)[0x20] = 64;  // map width 64 again
    (*wide)[0x21] = 0;
    WriteBytes(Path("out.stg"), *wide);
    ASSERT_EQ(view->io.LoadStage(Path("out.stg")), LoadResult::Loaded);
    EXPECT_EQ(ObjectCount(), 2);
    EXPECT_NE(Log().find("Error:1番目のオブジェクト（種類1）はマップの外のセル(500, 0)にあるので読"
                         "み込みません\r\n"),
              std::string::npos)
        << Log();
    // Other boxes may appear during the load; only the skipped record must not be among them.
    for (const std::string& box : boxes.texts())
        EXPECT_EQ(box.find("読み込みません"), std::string::npos) << box;
}

TEST_F(StageIoTest, ASizeTheGridRefusesIsToldAndObjectsComeToItsEdge) {
    formats::StageFile s = RichStage();
    s.header.mapWidth = 2000;
    s.header.mapHeight = 100;  // 200000 cells: one more than the grid holds
    // Without layers no picture is looked for, so the list of boxes can be compared as a whole
    // below.
    s.layers = {};
    // Column 1900 is inside the file's map of 2000 columns, so the record is not skipped as in the
    // test above; it only lies outside the grid that stays in use.
    s.objects[0].record.cellX = 1900;
    auto bytes = formats::WriteStage(s);
    ASSERT_TRUE(bytes);
    WriteBytes(Path("big.stg"), *bytes);
    SmallGrid(100, 40);
    ASSERT_EQ(view->io.LoadStage(Path("big.stg")), LoadResult::Loaded);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{
                  "マップの大きさは変更されませんでした。\nマップの大きさは縦横かけて"
                  "200000以下にしてください。"});
    // The grid it had: the object of column 1900 stands in the last column.
    EXPECT_EQ(g_editMap.GetWidth(), 100);
    // The column is cut to the last one of the kept grid, from 1900 to 100 - 1 = 99, and the row
    // stays 0.
    ASSERT_NE(g_editMap.GetObject(99, 0), nullptr);
    EXPECT_EQ(g_editMap.GetObject(99, 0)->type, OBJ_STONE_UL);
    // The stage width still comes from the file, although the file's map size was refused.
    EXPECT_EQ(g_editMap.stageWidth, 60);
}

}  // namespace
}  // namespace editor_test
