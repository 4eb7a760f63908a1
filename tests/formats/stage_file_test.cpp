#include "formats/stage_file.h"

#include <gtest/gtest.h>

#include "le_bytes.h"

using namespace formats;

namespace {

// The record the editor writes for an empty layer, and its one name byte.
Le& EmptyLayer(Le& b) {
    b.i32(1)         // 0x00 transparent corner: top-left
        .i32(0)      // 0x04 x
        .i32(0)      // 0x08 y
        .u8(1)       // 0x0c repeat
        .zeros(3)    // 0x0d
        .i32(0)      // 0x10 gap
        .zeros(4)    // 0x14
        .zeros(32)   // 0x18-0x37 four doubles 0.0
        .i32(1)      // 0x38 name length
        .i32(0)      // 0x3c layer kind
        .zeros(8);   // 0x40
    return b.u8(0);  // the empty name
}

Le& EndRecord(Le& b) {
    return b.i32(-1).zeros(88);
}

// A stage with no objects: 40 x 90 cells, start (16, 480), horizontal
// auto-scroll on at 0.5, vertical off at -1.25, all five texts empty.
std::vector<uint8_t> GoldenEmptyStage() {
    Le b;
    b.text("STG2")
        .i32(1)
        .i32(1)
        .i32(1)
        .i32(1)   // 0x04-0x10 text lengths
        .i32(40)  // 0x14 stage width
        .i32(16)
        .i32(480)  // 0x18 start x, 0x1c start y
        .i32(40)
        .i32(90)  // 0x20 map width, 0x24 map height
        .u8(1)
        .zeros(7)                    // 0x28 horizontal auto-scroll on
        .bits64(0x3FE0000000000000)  // 0x30 0.5
        .u8(0)
        .zeros(7)                    // 0x38 vertical off
        .bits64(0xBFF4000000000000)  // 0x40 -1.25
        .i32(1)                      // 0x48 author length
        .zeros(4);                   // 0x4c
    b.zeros(5);                      // five empty texts
    for (int i = 0; i < 32; ++i) EmptyLayer(b);
    EndRecord(b);
    return b.get();
}

StageFile EmptyStage() {
    StageFile s;
    s.header.stageWidth = 40;
    s.header.startX = 16;
    s.header.startY = 480;
    s.header.mapWidth = 40;
    s.header.mapHeight = 90;
    s.header.autoScrollX = 1;
    s.header.autoSpeedX = 0.5;
    s.header.autoSpeedY = -1.25;
    return s;
}

// Layers, a landscape, Shift-JIS texts and objects in two rows.
StageFile RichStage() {
    StageFile s = EmptyStage();
    s.header.mapWidth = 100;
    s.name = "ソの森";  // "ソ" is 83 5C: its trail byte is a backslash
    s.music = "bgm/stage1.mid";
    s.titleImage = "image/title/t1.img";
    s.palette = "system/palette/forest.act";
    s.author = "abc";
    StageLayer& picture = s.layers[20];
    picture.record = LayerRecord{};
    picture.record.transparentCorner = 3;
    picture.record.x = -5;
    picture.record.y = 7;
    picture.record.repeat = 1;
    picture.record.gap = 12;
    picture.record.scrollFactorX = 0.1;
    picture.record.scrollFactorY = 1e300;
    picture.record.autoScrollX = -2.5;
    picture.image = "image/bg/cloud.img";
    StageLayer& plane = s.layers[5];
    plane.record = LayerRecord{};
    plane.record.kind = kLayerLandscape;
    plane.record.y = 100;
    plane.record.scrollFactorX = 0.75;
    plane.record.autoScrollX = 0.25;
    plane.record.autoScrollY = -0.125;
    plane.image = "image/bg/sea.img";
    plane.landscape = MakeLandscapeRecord(plane.record, 30, 200, 2);

    StageObject a;
    a.record.type = 21;
    a.record.kind = 21;
    a.record.cellX = 50;
    a.record.cellY = 0;
    a.record.z = 255;
    a.record.hitSideMask = 15;
    a.record.param1 = 65535;
    a.record.revealDir = 2;
    StageObject b;
    b.record.type = 44;
    b.record.kind = 44;
    b.record.cellX = 3;
    b.record.cellY = 7;
    b.record.offsetX = -2;
    b.record.offsetY = 9;
    b.record.numbered = 1;
    b.record.enemyNumber = 1023;
    b.record.appearMethod = 2;
    b.record.appearValue = 60;
    b.record.facingRight = 1;
    b.record.movable = 1;
    b.record.reserved4c = {1, 2, 3, 4};  // carried as read
    b.movePath = "system/move/lift.mvf";
    s.objects = {a, b};
    return s;
}

}  // namespace

TEST(StageFile, EmptyStageIsTheGoldenBytes) {
    const std::vector<uint8_t> golden = GoldenEmptyStage();
    ASSERT_EQ(golden.size(), 2513u);  // 80 + 5 + 32 x 73 + 92

    auto written = WriteStage(EmptyStage());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(*written, golden);

    auto read = ReadStage(golden);
    ASSERT_TRUE(read.ok()) << FormatErrorName(read.error());
    EXPECT_EQ(*read, EmptyStage());
    EXPECT_TRUE(read->objects.empty());
    EXPECT_EQ(*WriteStage(*read), golden);
}

TEST(StageFile, RichStageRoundTripsByteForByte) {
    const StageFile stage = RichStage();
    auto bytes = WriteStage(stage);
    ASSERT_TRUE(bytes.ok()) << FormatErrorName(bytes.error());
    const std::vector<uint8_t>& b = *bytes;

    // Text lengths count Shift-JIS bytes with the NUL: "ソの森" is 6 bytes.
    EXPECT_EQ(LeU32At(b, 0x04), 7u);
    EXPECT_EQ(LeU32At(b, 0x48), 4u);  // "abc"
    EXPECT_EQ(b[80], 0x83);
    EXPECT_EQ(b[81], 0x5C);

    // 2513 + the names' extra bytes + one landscape record + two objects.
    size_t texts = 6 + 14 + 18 + 25 + 3;
    size_t names = 18 + 16 + 20;
    EXPECT_EQ(b.size(), 2513 + texts + names + 40 + 2 * (92 + 1));

    auto read = ReadStage(b);
    ASSERT_TRUE(read.ok()) << FormatErrorName(read.error());
    EXPECT_EQ(*read, stage);
    EXPECT_EQ(*WriteStage(*read), b);

    // The editor's reading of an editor-written file agrees with the game's.
    auto editor = ReadStage(b, StageReadMode::Editor);
    ASSERT_TRUE(editor.ok());
    EXPECT_EQ(*editor, stage);
}

TEST(StageFile, LandscapeRecordFollowsItsNameAndRepeatsTheLayerValues) {
    auto bytes = *WriteStage(RichStage());
    // Layer 5 starts after the header, the texts and five empty layers.
    size_t layer5 = 80 + (7 + 15 + 19 + 26 + 4) + 5 * 73;
    ASSERT_EQ(LeU32At(bytes, layer5 + 0x3c), 1u);   // kind landscape
    ASSERT_EQ(LeU32At(bytes, layer5 + 0x38), 17u);  // "image/bg/sea.img" + NUL
    size_t land = layer5 + 72 + 17;
    EXPECT_EQ(LeU32At(bytes, land + 0x00), 30u);   // angle
    EXPECT_EQ(LeU32At(bytes, land + 0x04), 100u);  // y, as in the layer record
    EXPECT_EQ(0, std::memcmp(&bytes[land + 0x08], &bytes[layer5 + 0x18], 8));   // scroll x
    EXPECT_EQ(0, std::memcmp(&bytes[land + 0x10], &bytes[layer5 + 0x28], 16));  // auto x, y
    EXPECT_EQ(bytes[land + 0x20], 200);                                         // depth
    EXPECT_EQ(bytes[land + 0x21], 2);                                           // draw type
    for (int i = 0x22; i < 0x28; ++i) EXPECT_EQ(bytes[land + i], 0);
    EXPECT_EQ(LeU32At(bytes, land + 40), 1u);  // layer 6 begins: corner 1
}

TEST(StageFile, ObjectsKeepTheirCellsOffsetsAndOrder) {
    auto bytes = *WriteStage(RichStage());
    // The two object records end the file before the end record.
    size_t end = bytes.size() - 92;
    size_t second = end - 92 - 21;
    size_t first = second - 92 - 1;
    EXPECT_EQ(LeU32At(bytes, first + 0x08), 50u);  // row 0, column 50 first
    EXPECT_EQ(LeU32At(bytes, second + 0x08), 3u);
    EXPECT_EQ(LeU32At(bytes, second + 0x0c), 7u);
    EXPECT_EQ(static_cast<int32_t>(LeU32At(bytes, second + 0x10)), -2);
    EXPECT_EQ(LeU32At(bytes, second + 0x14), 9u);
    EXPECT_EQ(LeU32At(bytes, second + 0x4c), 0x04030201u);
    EXPECT_EQ(LeU32At(bytes, second + 0x58), 21u);
    EXPECT_EQ(LeU32At(bytes, end), 0xFFFFFFFFu);
    for (size_t i = end + 4; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0);
}

TEST(StageFile, HeadAndLayersStopEarly) {
    auto bytes = *WriteStage(RichStage());
    auto head = ReadStageHead(bytes);
    ASSERT_TRUE(head.ok());
    EXPECT_EQ(head->name, "ソの森");
    EXPECT_EQ(head->author, "abc");
    EXPECT_EQ(head->layers[5], StageLayer{});

    // Damage after the layers does not concern the layers-only reading.
    bytes.resize(bytes.size() - 100);
    auto layers = ReadStageLayers(bytes);
    ASSERT_TRUE(layers.ok());
    EXPECT_EQ(layers->layers, RichStage().layers);
    EXPECT_TRUE(layers->objects.empty());
    EXPECT_EQ(ReadStage(bytes).error(), FormatError::Truncated);
}

TEST(StageFile, EveryShortenedFileIsRefused) {
    auto bytes = *WriteStage(RichStage());
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto r = ReadStage(std::span(bytes).first(n));
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.error(), FormatError::Truncated) << n;
    }
}

namespace {

struct Damage {
    const char* what;
    size_t at;  // offset into the golden empty stage
    uint32_t value;
    FormatError expected;
};

std::vector<uint8_t> Patched(size_t at, uint32_t value) {
    auto b = GoldenEmptyStage();
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return b;
}

}  // namespace

TEST(StageFile, DamagedFilesAreRefused) {
    const size_t layer0 = 85;
    const Damage cases[] = {
        {"old magic", 0, 0x4754534E /* "NSTG" */, FormatError::OldVersion},
        {"other magic", 0, 0x31475453 /* "STG1" */, FormatError::BadMagic},
        {"name length 0", 0x04, 0, FormatError::BadLength},
        {"name length -5", 0x04, static_cast<uint32_t>(-5), FormatError::BadLength},
        {"name length 257", 0x0c, 257, FormatError::BadLength},
        {"author length huge", 0x48, 0x7fffffff, FormatError::BadLength},
        {"layer name length 0", layer0 + 0x38, 0, FormatError::BadLength},
        {"layer name length 300", layer0 + 0x38, 300, FormatError::BadLength},
        {"end record made an object without a name", 2513 - 92, 5, FormatError::BadLength},
    };
    for (const Damage& d : cases) {
        auto r = ReadStage(Patched(d.at, d.value));
        ASSERT_FALSE(r.ok()) << d.what;
        EXPECT_EQ(r.error(), d.expected) << d.what << ": " << FormatErrorName(r.error());
    }
    // A text longer than the rest of the file.
    auto shortText = GoldenEmptyStage();
    shortText[0x04] = 200;
    shortText.resize(80 + 150);
    EXPECT_EQ(ReadStage(shortText).error(), FormatError::Truncated);
    // A file cut where its end record should be.
    auto noEnd = GoldenEmptyStage();
    noEnd.resize(noEnd.size() - 92);
    EXPECT_EQ(ReadStage(noEnd).error(), FormatError::Truncated);
    EXPECT_EQ(ReadStage(std::vector<uint8_t>{'S', 'T', 'G'}).error(), FormatError::Truncated);
}

TEST(StageFile, MapSizesNoGridTakesAreReadAsTheyStand) {
    // The grid refuses such a size with its own message; the file is read.
    struct Case {
        const char* what;
        int32_t width, height;
        bool valid;
    };
    const Case cases[] = {
        {"2000 x 100: exactly 200000 cells", 2000, 100, true},
        {"2000 x 101", 2000, 101, false},
        {"0 x 90", 0, 90, false},
        {"-1 x 90", -1, 90, false},
        {"65536 x 65536 (wraps to 0 in 32 bits)", 65536, 65536, false},
    };
    for (const Case& c : cases) {
        auto b = Patched(0x20, static_cast<uint32_t>(c.width));
        for (int i = 0; i < 4; ++i) b[0x24 + i] = static_cast<uint8_t>(c.height >> (8 * i));
        auto r = ReadStage(b);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r->header.mapWidth, c.width) << c.what;
        EXPECT_EQ(r->header.mapHeight, c.height) << c.what;
        EXPECT_EQ(ValidMapSize(c.width, c.height), c.valid) << c.what;
        StageFile s = *r;
        EXPECT_EQ(WriteStage(s).ok(), c.valid) << c.what;  // never written
    }
}

namespace {

// The golden empty stage (40 x 90) with object records spliced in before the
// end record: (type, cell x, cell y, numbered, enemy number) each.
struct SplicedObject {
    int32_t type, cellX, cellY, numbered, enemyNumber;
};

std::vector<uint8_t> StageWithObjects(std::span<const SplicedObject> objects,
                                      int32_t mapWidth = 40) {
    auto golden = GoldenEmptyStage();
    for (int i = 0; i < 4; ++i) golden[0x20 + i] = static_cast<uint8_t>(mapWidth >> (8 * i));
    golden.resize(golden.size() - 92);
    Le b;
    b.append(golden);
    for (const SplicedObject& o : objects) {
        b.i32(o.type)
            .zeros(4)
            .i32(o.cellX)
            .i32(o.cellY)
            .zeros(0x20 - 0x10)
            .i32(o.enemyNumber)
            .zeros(0x30 - 0x24)
            .i32(o.numbered)
            .zeros(0x58 - 0x34)
            .i32(1)
            .u8(0);
    }
    EndRecord(b);
    return b.get();
}

}  // namespace

TEST(StageFile, ObjectsOutsideTheirTablesAreRefusedOneByOne) {
    struct Case {
        const char* what;
        int32_t cellX, cellY, numbered, enemyNumber;
        bool ok;
        RecordRefusal reason;
    };
    const Case cases[] = {
        {"last cell", 39, 89, 0, 0, true, {}},
        {"cell x = map width", 40, 0, 0, 0, false, RecordRefusal::CellOutsideMap},
        {"cell y = map height", 0, 90, 0, 0, false, RecordRefusal::CellOutsideMap},
        {"cell y -1", 0, -1, 0, 0, false, RecordRefusal::CellOutsideMap},
        {"enemy 1023", 0, 0, 1, 1023, true, {}},
        {"enemy 1024", 0, 0, 1, 1024, false, RecordRefusal::EnemyNumberOutside},
        {"enemy -1", 0, 0, 1, -1, false, RecordRefusal::EnemyNumberOutside},
        {"not numbered, any number", 0, 0, 0, 5000, true, {}},
    };
    for (const Case& c : cases) {
        StageFile s = EmptyStage();
        StageObject o;
        o.record.cellX = c.cellX;
        o.record.cellY = c.cellY;
        o.record.numbered = c.numbered;
        o.record.enemyNumber = c.enemyNumber;
        s.objects = {o};
        // The writer refuses what the reader would leave out.
        auto written = WriteStage(s);
        EXPECT_EQ(written.ok(), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(written.error(), FormatError::BadRecord) << c.what;
        }

        // The same record by hand between two good ones: only it is left out.
        const SplicedObject objects[] = {
            {0, 1, 1, 0, 0}, {7, c.cellX, c.cellY, c.numbered, c.enemyNumber}, {9, 2, 2, 0, 0}};
        auto r = ReadStage(StageWithObjects(objects));
        ASSERT_TRUE(r.ok()) << c.what;
        if (c.ok) {
            EXPECT_EQ(r->objects.size(), 3u) << c.what;
            EXPECT_TRUE(r->refused.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(r->objects.size(), 2u) << c.what;
        EXPECT_EQ(r->objects[0].record.type, 0);
        EXPECT_EQ(r->objects[1].record.type, 9);
        ASSERT_EQ(r->refused.size(), 1u) << c.what;
        EXPECT_EQ(r->refused[0].position, 1) << c.what;
        EXPECT_EQ(r->refused[0].object.record.type, 7) << c.what;
        EXPECT_EQ(r->refused[0].reason, c.reason) << c.what;
    }
}

TEST(StageFile, RefusedRecordsHaveALogLine) {
    RefusedObject outside;
    outside.position = 4;
    outside.object.record.type = 21;
    outside.object.record.cellX = 40;
    outside.object.record.cellY = -1;
    EXPECT_EQ(RefusalText(outside),
              "5番目のオブジェクト（種類21）はマップの外のセル(40, -1)にあるので読み込みません");
    RefusedObject number = outside;
    number.reason = RecordRefusal::EnemyNumberOutside;
    number.object.record.enemyNumber = 1024;
    EXPECT_EQ(RefusalText(number),
              "5番目のオブジェクト（種類21）は敵番号1024が0～1023の外なので読み込みません");
}

TEST(StageFile, AGridOfAnotherSizeRefusesTheObjectsOutsideIt) {
    // A map too large for any grid: its cells are checked against the grid
    // that kept its own size (here 30 x 90), in file order with the enemy
    // numbers refused on reading.
    const SplicedObject objects[] = {
        {0, 5, 5, 0, 0},       // inside
        {1, 0, 0, 1, 2000},    // bad enemy number
        {2, 35, 0, 0, 0},      // outside the smaller grid
        {3, 29, 89, 0, 0},     // last cell of it
        {4, 100000, 0, 0, 0},  // outside
    };
    auto r = ReadStage(StageWithObjects(objects, 100000));
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(ValidMapSize(r->header.mapWidth, r->header.mapHeight));
    EXPECT_EQ(r->objects.size(), 4u);
    ASSERT_EQ(r->refused.size(), 1u);

    StageFile s = *r;
    RefuseObjectsOutside(s, MapBounds{30, 90});
    ASSERT_EQ(s.objects.size(), 2u);
    EXPECT_EQ(s.objects[0].record.type, 0);
    EXPECT_EQ(s.objects[1].record.type, 3);
    ASSERT_EQ(s.refused.size(), 3u);
    const int32_t positions[] = {1, 2, 4};
    const RecordRefusal reasons[] = {RecordRefusal::EnemyNumberOutside,
                                     RecordRefusal::CellOutsideMap, RecordRefusal::CellOutsideMap};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.refused[i].position, positions[i]) << i;
        EXPECT_EQ(s.refused[i].object.record.type, positions[i]) << i;
        EXPECT_EQ(s.refused[i].reason, reasons[i]) << i;
    }
}

TEST(StageFile, EmptyLandscapeLayerIsReadAsEachProgramReadsIt) {
    // Layer 0 empty but of kind 1, followed by a 40-byte landscape record
    // only the editor expects.  The game takes those 40 bytes as the start of
    // layer 1; here they are layer 1's record, so the game sees a shifted file.
    auto b = GoldenEmptyStage();
    const size_t layer0 = 85;
    b[layer0 + 0x3c] = 1;
    std::vector<uint8_t> land(40, 0);
    land[0] = 45;  // angle
    b.insert(b.begin() + layer0 + 73, land.begin(), land.end());

    auto editor = ReadStage(b, StageReadMode::Editor);
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor->layers[0].landscape.has_value());
    EXPECT_EQ(editor->layers[0].landscape->angle, 45);
    EXPECT_EQ(editor->layers[1], StageLayer{});

    // The game reads the landscape bytes as layer 1's record: its name
    // length is 0 there, which is refused.
    auto game = ReadStage(b, StageReadMode::Game);
    ASSERT_FALSE(game.ok());
    EXPECT_EQ(game.error(), FormatError::BadLength);

    // Without the extra record the game reads the file and the editor does not.
    auto plain = GoldenEmptyStage();
    plain[layer0 + 0x3c] = 1;
    auto g = ReadStage(plain, StageReadMode::Game);
    ASSERT_TRUE(g.ok());
    EXPECT_FALSE(g->layers[0].landscape.has_value());
    EXPECT_FALSE(ReadStage(plain, StageReadMode::Editor).ok());

    // Such an entry is never written.
    EXPECT_EQ(WriteStage(*editor).error(), FormatError::BadRecord);
}

TEST(StageFile, OtherLayerKindsHaveNoLandscapeRecord) {
    StageFile s = RichStage();
    s.layers[20].record.kind = 2;
    auto b = WriteStage(s);
    ASSERT_TRUE(b.ok());
    auto r = ReadStage(*b, StageReadMode::Editor);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->layers[20].record.kind, 2);
    EXPECT_FALSE(r->layers[20].landscape.has_value());
}

TEST(StageFile, WriterRefusesWhatNoReaderTakes) {
    StageFile landscapeWithoutRecord = RichStage();
    landscapeWithoutRecord.layers[5].landscape.reset();
    EXPECT_EQ(WriteStage(landscapeWithoutRecord).error(), FormatError::BadRecord);

    StageFile recordWithoutLandscape = RichStage();
    recordWithoutLandscape.layers[20].landscape = LandscapeRecord{};
    EXPECT_EQ(WriteStage(recordWithoutLandscape).error(), FormatError::BadRecord);

    // The landscape record must repeat the layer record's y, scroll factor x
    // and auto-scroll speeds: the game reads its own copies, the editor the
    // layer record's.
    struct Copy {
        const char* what;
        void (*change)(LandscapeRecord&);
    };
    const Copy copies[] = {
        {"y", [](LandscapeRecord& l) { l.y = 101; }},
        {"scroll factor x", [](LandscapeRecord& l) { l.scrollFactorX = 0.5; }},
        {"auto-scroll x", [](LandscapeRecord& l) { l.autoScrollX = 0; }},
        {"auto-scroll y", [](LandscapeRecord& l) { l.autoScrollY = 0.125; }},
    };
    for (const Copy& c : copies) {
        StageFile differing = RichStage();
        c.change(*differing.layers[5].landscape);
        EXPECT_EQ(WriteStage(differing).error(), FormatError::BadRecord) << c.what;
    }
    // Angle, depth, draw type and the layer's own y scroll factor are not copies.
    StageFile own = RichStage();
    own.layers[5].landscape->angle = -7;
    own.layers[5].landscape->depth = 1;
    own.layers[5].landscape->drawType = 1;
    own.layers[5].record.scrollFactorY = 3;
    EXPECT_TRUE(WriteStage(own).ok());

    StageFile longName = EmptyStage();
    longName.name = std::string(192, 'a');
    for (int i = 0; i < 32; ++i) longName.name += "あ";
    // 192 + 32 x 2 = 256 Shift-JIS bytes: one more than a 256-byte buffer takes.
    EXPECT_EQ(WriteStage(longName).error(), FormatError::BadLength);
    longName.name.pop_back();
    longName.name.pop_back();
    longName.name.pop_back();
    auto fits = WriteStage(longName);  // 254 bytes
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(LeU32At(*fits, 4), 255u);
    EXPECT_EQ(ReadStage(*fits)->name, longName.name);

    StageFile emoji = EmptyStage();
    emoji.author = "\xF0\x9F\x98\x80";
    EXPECT_EQ(WriteStage(emoji).error(), FormatError::Unencodable);

    StageFile noMap = EmptyStage();
    noMap.header.mapHeight = 0;
    EXPECT_EQ(WriteStage(noMap).error(), FormatError::BadSize);

    StageFile endTyped = EmptyStage();
    endTyped.objects.resize(1);
    endTyped.objects[0].record.type = -1;
    EXPECT_EQ(WriteStage(endTyped).error(), FormatError::BadRecord);
}

TEST(StageFile, TextsEndWithTheirOnlyNul) {
    // Name length 3 in place of 1: the three bytes replace the single NUL.
    auto withName = [](std::initializer_list<uint8_t> text) {
        auto b = GoldenEmptyStage();
        b[0x04] = 3;
        b.erase(b.begin() + 80);
        b.insert(b.begin() + 80, text);
        return b;
    };
    auto r = ReadStage(withName({'a', 'b', 0}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->name, "ab");
    EXPECT_EQ(ReadStage(withName({'a', 0, 'b'})).error(), FormatError::BadLength);
    EXPECT_EQ(ReadStage(withName({'a', 0, 0})).error(), FormatError::BadLength);
    EXPECT_EQ(ReadStage(withName({'a', 'b', 'c'})).error(), FormatError::BadLength);
}

TEST(StageFile, TrailingBytesAfterTheEndRecordAreIgnored) {
    auto b = GoldenEmptyStage();
    b.insert(b.end(), {1, 2, 3});
    EXPECT_TRUE(ReadStage(b).ok());
}

TEST(StageFile, SavesAndLoadsThroughFiles) {
    TempDir dir("stage");
    const std::string path = dir.file("a.stg");
    ASSERT_TRUE(SaveStageFile(path, RichStage()).ok());
    auto loaded = LoadStageFile(path);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(*loaded, RichStage());

    // A stage that cannot be written leaves the old file as it was.
    StageFile bad = RichStage();
    bad.header.mapWidth = 0;
    EXPECT_EQ(SaveStageFile(path, bad).error(), FormatError::BadSize);
    EXPECT_EQ(*LoadStageFile(path), RichStage());

    EXPECT_EQ(LoadStageFile(dir.file("missing.stg")).error(), FormatError::OpenFailed);
    EXPECT_EQ(SaveStageFile(dir.file("no/such/dir.stg"), RichStage()).error(),
              FormatError::WriteFailed);
}
