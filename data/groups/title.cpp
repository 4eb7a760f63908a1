// The title scene and the screens around it: the title picture, the marks
// of its lists, its five sounds, the menu list files, the technique title
// lists, the new-game flag, the demo's caption and the game-over sounds.  Its
// background stages are the stage editor's templates (editor.cpp).
#include <stdexcept>
#include <string>
#include <vector>

#include "data/art/lettering.h"
#include "data/art/palettes.h"
#include "data/art/sounds.h"
#include "data/groups/groups.h"
#include "data/kit/font.h"
#include "data/kit/shade.h"
#include "data/kit/stage_builder.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"
#include "formats/sjis_text.h"
#include "formats/stage_set_file.h"

namespace zkdata {

namespace {

const char* const kTitle = "the title scene";

// The title picture rests at (50, 20) above the menu wheel (y 115 and
// below): 220 wide to be centred, 90 high to end above the wheel.
constexpr int kTitleWidth = 220, kTitleHeight = 90;

// Lays out three pieces: the word, a smaller "2" to its right, and a pixel-font subtitle below.
// The sizes of the first two are measured before anything is painted, so the pair can be centred
// as one block.
Bitmap TitlePicture() {
    const Palette& p = StagePalette();
    Bitmap b(kTitleWidth, kTitleHeight, kKey);
    LetteringStyle big;
    big.stroke = {40, 6.5, 4};
    big.face = p.ramp("gold");
    big.faceLight = 1.0;
    big.faceDark = 0.3;
    big.highlight = kWhite;
    big.outline = p.ramp("red")[1];
    big.shadow = p.ramp("outline")[0];
    big.shadowDx = 2;
    big.shadowDy = 3;
    const char* word = "ZEKRIN";
    const double wordWidth = StrokeTextWidth(word, big.stroke);
    // A copy of the finished style, so the digit keeps the word's outline, highlight, shadow and
    // light range; only stroke and face differ. A setting added to the first style below this line
    // would not reach the digit.
    LetteringStyle two = big;
    two.stroke = {28, 5.5, 2};
    two.face = p.ramp("pink");
    const double twoWidth = StrokeTextWidth("2", two.stroke);
    // Centres word, gap of 8 and digit together. Widths of 150 and 22 would give left = (220 - 150
    // - 8 - 22) / 2 = 20, and the digit would start at 20 + 150 + 8 = 178.
    const double left = (kTitleWidth - wordWidth - 8 - twoWidth) / 2;
    // Keeps at least 4 pixels free on either side, so the whole block may be at most 212 wide. A
    // longer name or a wider stroke stops the build here instead of being clipped silently at the
    // picture's edge.
    if (left < 4) throw std::logic_error("title: the name does not fit the picture");
    PaintLettering(b, left, 10, word, big);
    // The digit starts 12 lower because it is 12 smaller: 22 + 28 and 10 + 40 both come to 50, so
    // the two stand on one baseline. Changing either size means changing its y as well.
    PaintLettering(b, left + wordWidth + 8, 22, "2", two);

    const char* subtitle = "THE SHRINE MAIDEN AND THE MILDA";
    // Whole-pixel division: when the space left over is odd, the extra pixel falls on the right.
    const int subX = (kTitleWidth - PixelTextWidth(subtitle)) / 2;
    // The subtitle is drawn once into a mask of the picture's size, so that its shadow and its
    // letters come from the same shape and need no further offset.
    Mask sub(b.width(), b.height());
    DrawPixelText(sub, subX, 70, subtitle);
    // The shadow goes down before the letters, which are then painted over it; in the other order
    // it could darken strokes that lie one pixel right and below others.
    DropShadow(b, sub, 1, 1, p.ramp("outline")[0]);
    b.Paint(sub, p.ramp("cloth")[6]);
    // The top-left pixel names the transparent colour of the finished image, so it is set last,
    // after everything that might have painted over it.
    b.Set(0, 0, kKey);
    return b;
}

// "DEMO PLAY" at (140, 120), blinking over the demo.
Bitmap DemoCaption() {
    const Palette& p = StagePalette();
    LetteringStyle style;
    style.stroke = {12, 2.4, 2};
    style.face = p.ramp("cloth");
    style.outline = p.ramp("outline")[0];
    const char* text = "DEMO";
    // The measured width loses its fraction and gains 6: 2 for the left margin at which the text
    // is painted and the rest for the outline on the right. A measure of 47.6 gives 47 + 6 = 53.
    const int width = int(StrokeTextWidth(text, style.stroke)) + 6;
    Bitmap b(width, 18, kKey);
    PaintLettering(b, 2, 2, text, style);
    b.Set(0, 0, kKey);
    return b;
}

// A text file of the game (menus, the new-game flag): Shift-JIS lines ending
// in CR LF, as written by hand on the system.
std::vector<uint8_t> SjisLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The source strings are converted line by line, so a character without a Shift-JIS form
        // stops the build with the very line named in the message.
        formats::Result<std::string> sjis = formats::EncodeSjis(line, 255);
        if (!sjis) throw std::logic_error("title: a menu line has no Shift-JIS form: " + line);
        // The last line gets its CR LF too, so the list {"0"} becomes the three bytes 30 0D 0A,
        // and an empty list becomes an empty file.
        text += *sjis + "\r\n";
    }
    return {text.begin(), text.end()};
}

// Puts the item count in front as a line of its own, taken from the list itself so that the two
// cannot disagree. Two courses and "TimeAttack" give four lines: "3", then the three items.
std::vector<uint8_t> Menu(const std::vector<std::string>& items) {
    std::vector<std::string> lines{std::to_string(items.size())};
    lines.insert(lines.end(), items.begin(), items.end());
    return SjisLines(lines);
}

// The order carries meaning: entry k is course k + 1, and the menus show a prefix of this list. A
// new course therefore belongs at the end, together with a higher cap in CoursesAt.
const char* const kCourses[] = {"基本コース", "上級コース", "ザルバコース", "前作のコース",
                                "ザルバコース改"};

// The courses open at a progress: course 1 and 2 always (2 greyed at 0),
// one more for each step from 2 on.
std::vector<std::string> CoursesAt(int progress) {
    // Progress 0 and 1 give 2 courses, 2 gives 3, 3 gives 4, and 4 and 5 both give 5. The cap is
    // the length of kCourses; without it progress 5 would read a sixth name past the end.
    const int open = progress <= 1 ? 2 : std::min(5, progress + 1);
    return {kCourses, kCourses + open};
}

// The stage names of the time-attack stage menus, course by course: the
// courses' stages in the order of their stage sets.
std::vector<std::vector<std::string>> TimeAttackStages() {
    // Course 1 has its names written out here, while the loop below asks CourseStageName for those
    // of courses 2 to 5. The result is five menus of three, with course c at index c - 1.
    std::vector<std::vector<std::string>> menus = {
        {"1-1 はじめの道", "1-2 妖怪の森", "1-3 流れる雲"}};
    for (int32_t course = 2; course <= 5; ++course) {
        // The reference stays valid only until the next emplace_back on the outer vector, so each
        // course is filled completely before the following one is added.
        std::vector<std::string>& menu = menus.emplace_back();
        for (int32_t stage = 1; stage <= 3; ++stage)
            menu.push_back(std::to_string(course) + "-" + std::to_string(stage) + " " +
                           CourseStageName(course, stage));
    }
    return menus;
}

// The techniques, in the order of their practice stages.  The first 28 are
// the list of "tech.sts"; "stech.sts" goes on with four more.
const char* const kTechniques[] = {"歩く",
                                   "走る",
                                   "ブレーキ",
                                   "ジャンプ",
                                   "大ジャンプ",
                                   "しゃがむ",
                                   "下を見る",
                                   "上を見る",
                                   "ミルダを投げる",
                                   "上に投げる",
                                   "下に投げる",
                                   "ミルダを呼ぶ",
                                   "空中で投げる",
                                   "ミルダを置く",
                                   "ミルダに乗る",
                                   "ミルダにぶらさがる",
                                   "ぶらさがって移動",
                                   "よじのぼる",
                                   "壁にさす",
                                   "天井にさす",
                                   "敵をふりきる",
                                   "置いたミルダを投げる",
                                   "空中で飛ばす",
                                   "ブロックをこわす",
                                   "スイッチを押す",
                                   "反射パネル",
                                   "方向パネル",
                                   "滑空",
                                   "連続ジャンプ",
                                   "空中でキャッチ",
                                   "高速移動",
                                   "すべての技"};

// Writes the first `count` titles, which makes a shorter list an exact prefix of a longer one. The
// count is not checked against the table, so it must not exceed the 32 titles there.
std::vector<uint8_t> TechList(size_t count) {
    formats::StageSetFile file;
    for (size_t i = 0; i < count; ++i) {
        // The limit is 254 and not 255 because the line feed appended below adds one byte, which
        // keeps a whole record within 255.
        formats::Result<std::string> sjis = formats::EncodeSjis(kTechniques[i], 254);
        if (!sjis) throw std::logic_error("title: a technique has no Shift-JIS form");
        file.records.push_back(*sjis + "\n");
    }
    formats::Result<std::vector<uint8_t>> bytes = formats::WriteStageSet(file);
    if (!bytes) throw std::logic_error("title: a technique list cannot be written");
    return std::move(*bytes);
}

// Both pictures are encoded with StagePalette, the palette their painters took their indices from.
// Encoding with another one would keep the pixels but change their colours.
void BuildTitlePictures(DataSet& set) {
    const Palette& p = StagePalette();
    set.Add("image/title/title.img",
            "the title scene: the title picture flying in as four translucent copies from the "
            "corners, resting at (50, 20)",
            "220 x 90: centred on the screen above the menu wheel (y 115); drawn in the default "
            "palette, the backgrounds' palette; top-left pixel transparent (the default key)",
            EncodeImg(TitlePicture(), p));
    set.Add("image/system/demo01.img",
            "the demo scene's caption at (140, 120), blinking every 30 frames",
            "\"DEMO\" in capitals of 12 with an outline; top-left pixel transparent",
            EncodeImg(DemoCaption(), p));
}

// A table drives the work: each row holds a path, the moment the sound is played and the
// synthesised signal. A new sound needs only a new row, as the loop derives the rest of the entry.
void BuildTitleSounds(DataSet& set) {
    const struct {
        const char* path;
        const char* use;
        Signal sound;
    } sounds[] = {
        {"sound/title/select.wav", "the cursor moved", Blip(1320, 0.03)},
        {"sound/title/enter.wav", "a sub-menu opened", Chime({72, 79}, 0.05)},
        {"sound/title/cancel.wav", "a menu left, or a mode not there yet",
         Sweep(900, 400, 0.12, Wave::kSquare)},
        {"sound/title/decition.wav", "a mode chosen (stopped at the hand-over)",
         Chime({72, 76, 79, 84}, 0.06)},
        {"sound/title/boo.wav", "a choice refused", Buzz(0.2)},
        {"sound/gameover/gameover.wav", "played once as it enters",
         Chime({67, 64, 60, 55, 52, 48}, 0.16, Wave::kTriangle)},
        {"sound/gameover/select.wav", "the star moved", Blip(990, 0.04)},
    };
    // The scene named in the description follows from the path: "sound/title" at the start gives
    // the title scene, anything else the game-over scene. A row for a third scene would need a
    // case of its own here.
    for (const auto& s : sounds)
        set.Add(s.path,
                std::string(std::string_view(s.path).starts_with("sound/title")
                                ? kTitle
                                : "the game-over scene") +
                    ": " + s.use,
                "16-bit mono at 22050 Hz, a short chirp in the data set's style",
                EncodeWav(s.sound));
}

void BuildMenus(DataSet& set) {
    const char* const why =
        "text, Shift-JIS with CR LF line ends: the item count, then one item a line (each "
        "at most 31 bytes); every item is also the keyword the title compares";
    // One list feeds both main menus, so an item has the same index in either file. Reordering or
    // renaming an entry changes both at once, and the keywords the title compares with them.
    const std::vector<std::string> main = {"Start", "Replay", "Practice", "UserStage", "Exit"};
    set.Add("system/title/main.bin",
            "the title's main menu while \"system/new.flag\" holds a number below 1", why,
            Menu(main));
    set.Add("system/title/main_plus.bin",
            "the title's main menu once the ending wrote \"system/new.flag\" (or without it); "
            "items 0 to 3 in the same places, as the cancels put the cursor back on them",
            why, Menu(main));
    // Writes two files for each of the six progress values. At progress 3 four courses are open,
    // so the course menu has 5 items with "TimeAttack" as item 4, and the time-attack menu has the
    // 4 courses alone.
    for (int progress = 0; progress <= 5; ++progress) {
        std::vector<std::string> items = CoursesAt(progress);
        // Added after the courses, so its index equals the number of open courses: 2 at progress
        // 0, 5 at progress 5.
        items.push_back("TimeAttack");
        set.Add("system/title/cource" + std::to_string(progress) + ".bin",
                "the title's course menu at course progress " + std::to_string(progress),
                std::string(why) +
                    "; \"上級コース\" is item 1 (greyed and refused at progress 0) and "
                    "\"TimeAttack\" the last (the cancel from the time-attack sets returns "
                    "to it)",
                Menu(items));
        set.Add("system/title/timeattack" + std::to_string(progress) + ".bin",
                "the title's time-attack sets at course progress " + std::to_string(progress),
                std::string(why) + "; item k stands for course k + 1", Menu(CoursesAt(progress)));
    }
    const std::vector<std::vector<std::string>> stages = TimeAttackStages();
    // File numbers count from 0 and courses from 1, so "timeattack_stage0.bin" holds course 1. The
    // underscore in the index's name keeps it from hiding the DataSet parameter used in the body.
    for (size_t set_ = 0; set_ < stages.size(); ++set_) {
        set.Add("system/title/timeattack_stage" + std::to_string(set_) + ".bin",
                "the title's time-attack stages of course " + std::to_string(set_ + 1),
                std::string(why) + "; item i is stage index i of the course's stage set",
                Menu(stages[set_]));
    }
    // The flag is a bare number, so it goes through SjisLines and not Menu, which would put a
    // count line "1" in front of the 0.
    set.AddSettings("system/new.flag",
                    "read at start-up; the ending writes 2 into it (kept when there)",
                    "a number as text: 0, so that a new user sees \"main.bin\" and the "
                    "courses of the progress byte",
                    SjisLines({"0"}));
}

// The two lists differ only in their length. Since TechList takes prefixes of one table, the first
// 28 titles match in text and order, and a technique keeps its index when the title moves on to
// the second list.
void BuildTechniqueLists(DataSet& set) {
    const char* const why =
        "the stage-set layout (\"STGS\", a count, each line a length and its bytes "
        "inverted); one technique title a line in Shift-JIS";
    set.Add("system/tech/tech.sts",
            "the title's technique list and the titles of the replay list's practice "
            "records",
            std::string(why) + "; 28 titles, so that learning them all opens the second list",
            TechList(28));
    set.Add("system/tech/stech.sts",
            "the title's technique list once the first 28 techniques are learned",
            std::string(why) +
                "; the 28 of \"tech.sts\" in the same order and four more "
                "(no more than the 32 learned flags of \"config.bin\")",
            TechList(32));
}

// The sample in "user_stage": a short walk with a few coins, two ribbons and
// the goal, so that the user-stage menu has an entry from the start.
void BuildSampleUserStage(DataSet& set) {
    enum : int32_t { kNCoin = 45, kRibbon = 47, kBigTorii = 50, kArrowRight = 94, kFlower = 66 };
    // Rows grow downwards and the heights below are given relative to this one, so moving the
    // ground moves the whole walk with it.
    constexpr int32_t kGroundRow = 22;
    StageBuilder b(80, 30);
    b.Ground(0, kGroundRow, 10, 1);
    b.Stone(32, kGroundRow - 4, 1, 1);
    // Five coins, at x = 12, 16, 20, 24 and 28, all on row 17.
    for (int32_t x = 12; x <= 28; x += 4) b.Put(kNCoin, x, kGroundRow - 5);
    b.Put(kRibbon, 33, kGroundRow - 9);
    b.Put(kRibbon, 44, kGroundRow - 4);
    b.Put(kArrowRight, 4, kGroundRow - 4);
    b.Put(kFlower, 20, kGroundRow - 2);
    b.Put(kBigTorii, 58, kGroundRow - 12);
    formats::StageFile head;
    head.name = "おためしステージ";
    head.music = "bgm/stage/shrine_path.mid";
    head.author = "zekrin data";
    // Has to agree with the width handed to the StageBuilder above; the two are separate numbers.
    head.header.stageWidth = 80;
    formats::StageFile stage = b.Build(head);
    // The backgrounds are set on the stage that Build returned, since that is the object written
    // out below; `head` only supplies the name, music, author and width.
    stage.layers[0].image = "image/tessaro/bg/kusa/sky.img";
    stage.layers[0].record = formats::LayerRecord{};
    stage.layers[1].image = "image/tessaro/bg/kusa/hills.img";
    // The record is reset to its defaults first and then adjusted. Moved below the next lines,
    // this assignment would wipe out the transparency, position, repeat and scroll factors.
    stage.layers[1].record = formats::LayerRecord{};
    stage.layers[1].record.transparentCorner = 1;
    stage.layers[1].record.y = 120;
    stage.layers[1].record.repeat = 1;
    stage.layers[1].record.scrollFactorX = stage.layers[1].record.scrollFactorY = 0.25;
    const char* const user = "the title's user-stage list, and the game when it is played";
    set.AddEncoded("user_stage/sample/stage.stg", user,
                   "STG2, 80 x 30 cells: ground, a step, coins, two ribbons and the goal torii; "
                   "the backgrounds of the editor's grass template",
                   formats::WriteStage(stage));
    set.AddSettings("user_stage/sample/info.bin",
                    "the title's user-stage list (its clear mark); the game writes it at a clear "
                    "(kept when there)",
                    "a number as text: 1, cleared", SjisLines({"1"}));
}

}  // namespace

// Each step adds its own paths to the set and reads nothing that another step added, so none
// depends on running before the others.
void BuildTitle(DataSet& set) {
    BuildTitlePictures(set);
    BuildTitleSounds(set);
    BuildMenus(set);
    BuildTechniqueLists(set);
    BuildSampleUserStage(set);
}

}  // namespace zkdata
