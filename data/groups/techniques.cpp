// The technique practice: one small stage a technique ("system/tech/tech%d.stg",
// technique numbers from 1, the order of the title's technique lists), the
// stage sets of the technique courses 9 (the first 28) and 8 (all 32), and
// the explanation script beside each stage that has a model run
// ("system/tech/tech%d.txt").  The model runs themselves are recorded by
// playing each stage through the game (zk-techrec, after this generator).
#include <cstdio>
#include <string>
#include <vector>

#include "data/groups/groups.h"
#include "data/kit/object_codes.h"
#include "data/kit/sjis_lines.h"
#include "data/kit/stage_builder.h"
#include "formats/stage_set_file.h"

namespace zkdata {

namespace {

const char* const kLoader =
    "the technique practice, model and explanation scenes (courses 9 and 8, stage index = "
    "technique number - 1), through the stage sets of those courses";

// One screen high; the ground's top row is 22 (y 176).
constexpr int32_t kMapHeight = 30;
constexpr int32_t kGroundRow = 22;
constexpr int32_t kFirstCount = 28;  // the techniques of course 9
constexpr int32_t kAllCount = 32;    // and of course 8

// A stage's layout on top of the common goal: its width in cells and what
// it puts there.
struct Layout {
    int32_t width;
    void (*lay)(StageBuilder& b, int32_t width);
};

struct Technique {
    const char* what;  // the manifest's reason for the stage
    Layout layout;
    // The explanation, one script line each (none when the technique has none).
    std::vector<std::string> script;
};

// The ground from cell 0 to `width`, with the arrow at the start.
void Floor(StageBuilder& b, int32_t width) {
    b.Ground(0, kGroundRow, width / 8, 1);
    b.Put(kArrowRight, 6, kGroundRow - 4);
}

// The ground from cell 0 to `width` with a pit from cell `from` to `to`
// (multiples of a ground block, 8 cells), and the arrow at the start.
void PitFloor(StageBuilder& b, int32_t from, int32_t to, int32_t width) {
    b.Ground(0, kGroundRow, from / 8, 1);
    b.Ground(to, kGroundRow, (width - to) / 8, 1);
    b.Put(kArrowRight, 6, kGroundRow - 4);
}

void Flat(StageBuilder& b, int32_t width) {
    Floor(b, width);
    for (int32_t x = 28; x <= 44; x += 4) b.Put(kNCoin, x, kGroundRow - 4);
    b.Put(kFlower, 20, kGroundRow - 2);
}

void LongFlat(StageBuilder& b, int32_t width) {
    Floor(b, width);
    for (int32_t x = 30; x <= 90; x += 6) b.Put(kNCoin, x, kGroundRow - 4);
}

// A pit of one ground block after a stone step.
void StepAndPit(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 48, width);
    b.Stone(28, kGroundRow - 4, 1, 1);
    for (int32_t x = 38; x <= 50; x += 4) b.Put(kNCoin, x, kGroundRow - 10);
}

// A wall of stone two blocks high: only a jump held to its top clears it.
void HighWall(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Stone(36, kGroundRow - 8, 2, 2);
    b.Put(kSCoin, 38, kGroundRow - 14);
}

// Three pits one after another.
void Pits(StageBuilder& b, int32_t /*width*/) {
    b.Ground(0, kGroundRow, 5, 1);   // 0-39
    b.Ground(48, kGroundRow, 2, 1);  // 48-63
    b.Ground(72, kGroundRow, 2, 1);  // 72-87
    b.Ground(96, kGroundRow, 4, 1);  // 96-127
    b.Put(kArrowRight, 6, kGroundRow - 4);
    for (int32_t x : {42, 66, 90}) b.Put(kNCoin, x, kGroundRow - 10);
}

// A wall of soil blocks two high, which the milda breaks.
void SoilWall(StageBuilder& b, int32_t width) {
    Floor(b, width);
    for (int32_t row = kGroundRow - 8; row < kGroundRow; row += 4) b.Put(kSoil, 44, row);
}

// A switch behind a pit: its blocks bridge the pit.
void SwitchPit(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 56, width);
    b.Put(kSwitchRed, 34, kGroundRow - 4);
    for (int32_t x = 40; x < 56; x += 4) b.Put(kSwitchBlockRed, x, kGroundRow);
}

// A ledge high above the ground, reached with the milda's help.
void Ledge(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Stone(48, kGroundRow - 16, 4, 4);
    b.Put(kSCoin, 52, kGroundRow - 20);
}

// An enemy on the way.
void Enemy(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Put(kZombie, 44, kGroundRow - 5);
    b.Put(kSmallBush, 24, kGroundRow - 2);
}

// A pit too wide to jump, and behind her start a panel that sends the milda
// thrown back at it forward again, at her height: she rides it over.
void PanelBehindPit(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 56, width);  // a pit at 320-447
    b.Put(kPanelRight, 2, kGroundRow - 4);
}

// A pit too wide to jump with a rope across it, above the height of a jump's top.
void RopePit(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 72, width);  // a pit at 320-575
    b.Put(kRopeLeft, 38, 8);     // 304-616, its bar at y 65
    for (int32_t x = 41; x < 74; x += 3) b.Put(kRope, x, 8);
    b.Put(kRopeRight, 74, 8);
}

// A pit under a low ceiling (its underside at y 80): a jump across meets the
// ceiling and comes down in the pit.
void CeilingPit(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 48, width);  // a pit at 320-383
    b.Stone(36, 6, 4, 1);        // 288-415
}

// A ghost behind her start that follows her.
void GhostBehind(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Put(kGhostHoming, 1, 8);
}

// A pit of one ground block, and beyond it a soil block.
void PitAndSoil(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 48, width);  // a pit at 320-383
    b.Put(kSoil, 60, kGroundRow - 4);
}

// A reflector on the way, at the height of a throw.
void ReflectorAhead(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Put(kReflector, 44, kGroundRow - 4);
}

// A reflector behind her start.
void ReflectorBehind(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Put(kReflector, 2, kGroundRow - 4);
}

// A pit bridged by switch blocks; the switch high above the pit, and below
// it, at the height of a throw, a panel pointing up.
void PanelToSwitch(StageBuilder& b, int32_t width) {
    PitFloor(b, 40, 56, width);  // a pit at 320-447
    for (int32_t x = 40; x < 56; x += 4) b.Put(kSwitchBlockRed, x, kGroundRow);
    b.Put(kPanelUp, 44, kGroundRow - 4);
    b.Put(kSwitchRed, 44, 4);
}

// A soil block, a ledge 128 pixels high beyond it and flat ground after.
void SoilAndLedge(StageBuilder& b, int32_t width) {
    Floor(b, width);
    b.Put(kSoil, 30, kGroundRow - 4);    // 240-271
    b.Stone(56, kGroundRow - 16, 4, 4);  // 448-575, its top at y 48
    b.Put(kSCoin, 60, kGroundRow - 20);
}

constexpr Layout kFlat{80, Flat}, kLongFlat{120, LongFlat}, kStepAndPit{96, StepAndPit},
    kHighWall{88, HighWall}, kPits{128, Pits}, kSoilWall{88, SoilWall}, kSwitchPit{96, SwitchPit},
    kLedge{136, Ledge}, kEnemy{96, Enemy}, kPanelBehindPit{136, PanelBehindPit},
    kRopePit{152, RopePit}, kCeilingPit{104, CeilingPit}, kGhostBehind{120, GhostBehind},
    kPitAndSoil{112, PitAndSoil}, kReflectorAhead{96, ReflectorAhead},
    kReflectorBehind{160, ReflectorBehind}, kPanelToSwitch{96, PanelToSwitch},
    kSoilAndLedge{136, SoilAndLedge};

// Texts of the scripts: "condition:line 1:line 2:line 3:keys", conditions
// in hexadecimal (a negative one a wait in frames as written).
const std::vector<Technique> kTechniques = {
    {"1 歩く (walk): flat ground two screens wide, coins on the way",
     kFlat,
     {"-40::", "8:十字キーの右を押すと:右に歩きます。:　:8",
      "-60:ずっと押していると:だんだん速くなります。:", "-90:鳥居に入ればクリアです。::"}},
    {"2 走る (run): flat ground three screens wide",
     kLongFlat,
     {"-40::", "8:右を押し続けると:走り出します。:　:8",
      "-120:走っている間は:速く移動できます。:"}},
    {"3 ブレーキ (brake): flat ground; running, then the opposite direction",
     kFlat,
     {"-40::", "8:まず右に走ります。:　:　:8",
      "4:走っている途中で:逆の方向を押すと:ブレーキがかかります。:4", "8:もう一度右へ。:　:　:8"}},
    {"4 ジャンプ (jump): a stone step and a pit of one ground block",
     kStepAndPit,
     {"-40::", "40:Ｃボタンで:ジャンプします。:　:40", "40:穴もジャンプで:飛びこえます。:　:48"}},
    {"5 大ジャンプ (big jump): a stone wall 64 pixels high; only a jump held to its top "
     "clears it",
     kHighWall,
     {"-40::", "40:Ｃボタンを長く押すと:高くジャンプします。:短く押すと低いジャンプです。:40"}},
    {"6 しゃがむ (crouch): flat ground",
     kFlat,
     {"-40::", "2:十字キーの下で:しゃがみます。:　:2", "8:下を離すと:立ち上がります。:　:8"}},
    {"7 下を見る (look down): flat ground",
     kFlat,
     {"-40::", "2:しゃがんだまま:しばらく待つと:下を見ることができます。:2"}},
    {"8 上を見る (look up): flat ground", kFlat, {"-40::", "1:十字キーの上で:上を見ます。:　:1"}},
    {"9 ミルダを投げる (throw the milda): a zombie on the way",
     kEnemy,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "18:右を押しながらＺボタンで:ミルダを投げます。:敵をたおせます。:18"}},
    {"10 上に投げる (throw up): flat ground",
     kFlat,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "11:上を押しながらＺボタンで:ミルダを上に投げます。:　:11"}},
    {"11 下に投げる (throw down): flat ground",
     kFlat,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10", "40:ジャンプして:　:　:40",
      "12:空中で下を押しながら:Ｚボタンで:ミルダを下に投げます。:12"}},
    {"12 ミルダを呼ぶ (call the milda): flat ground",
     kFlat,
     {"-40::", "10:Ｚボタンを押すと:ミルダが飛んできます。:　:10",
      "-120:ミルダを持ったまま:移動できます。:"}},
    {"13 空中で投げる (throw in the air): an enemy on the way",
     kEnemy,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10", "40:ジャンプして:　:　:40",
      "18:空中で右を押しながら:Ｚボタンで:ミルダを投げます。:18"}},
    {"14 ミルダを置く (put the milda down): flat ground",
     kFlat,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "10:止まってＺボタンで:ミルダを足元に置きます。:　:10",
      "10:置いたミルダの近くで:Ｚボタンを押すと:ひろいます。:10"}},
    {"15 ミルダに乗る (ride the milda): a pit too wide to jump, a panel behind her start",
     kPanelBehindPit,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "14:うしろの方向パネルに:ミルダを投げると:こちらへ飛んできます。:14",
      "-30:飛んできたミルダに:ふれると乗ることができます。:穴もこえられます。:"}},
    {"16 ミルダにぶらさがる (hang from the milda): a ledge 128 pixels high",
     kLedge,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "58:壁に向かってジャンプし:Ｚボタンを押したままにすると:ミルダが壁にささります。:58",
      "44:ジャンプで:いったんはなれます。:　:44",
      "48:ささったミルダに:ジャンプでつかまると:ぶらさがれます。:48",
      "48:ぶらさがったら:ジャンプで:上に登ります。:48"}},
    {"17 ぶらさがって移動 (move while hanging): a pit too wide to jump with a rope across it",
     kRopePit,
     {"-40::", "48:穴の手前でジャンプして:ロープにつかまります。:　:48", "-40::",
      "8:右を押すと:ぶらさがったまま:移動します。:8", "2:下を押すと:手をはなします。:　:2"}},
    {"18 よじのぼる (climb): a pit under a low ceiling",
     kCeilingPit,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "58:天井に向かってジャンプし:Ｚボタンを押したままにすると:ミルダが天井にささります。:58",
      "1:ずり落ちてきたら:上を押して:よじのぼります。:1",
      "48:右を押しながらジャンプで:穴の向こうへ:とびうつります。:48"}},
    {"19 壁にさす (stick into a wall): a ledge 128 pixels high",
     kLedge,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "58:ジャンプの頂上で:ミルダを壁にさすと:ぶらさがれます。:58"}},
    {"20 天井にさす (stick into a ceiling): a pit under a low ceiling",
     kCeilingPit,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "58:天井が低くて:とびこせない穴は:ミルダを天井にさします。:58",
      "48:右を押しながらジャンプで:穴の向こうへ:とびうつります。:48"}},
    {"21 敵をふりきる (shake off a pursuer): a ghost behind her start that follows her",
     kGhostBehind,
     {"-40::", "8:うしろからおばけが:追いかけてきます。:　:8",
      "-60:止まらずに走って:ふりきりましょう。:"}},
    {"22 置いたミルダを投げる (throw the placed milda): a wall of soil blocks two high",
     kSoilWall,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "10:止まってＺボタンで:ミルダを足元に置きます。:　:10",
      "18:置いたミルダのそばで:右とＺボタンを押すと:ミルダを投げます。:18"}},
    {"23 空中で飛ばす (throw the placed milda from the air): a pit, a soil block beyond",
     kPitAndSoil,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "10:止まってＺボタンで:ミルダを置きます。:　:10", "40:穴をジャンプして:　:　:40",
      "18:空中で右とＺボタンを押すと:置いたミルダが:飛んでいきます。:18"}},
    {"24 ブロックをこわす (break blocks): a wall of soil blocks two high",
     kSoilWall,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "18:土のブロックは:ミルダを投げると:こわれます。:18"}},
    {"25 スイッチを押す (press a switch): a switch whose blocks bridge a pit",
     kSwitchPit,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "18:スイッチにミルダを当てると:ブロックが現れます。:　:18"}},
    {"26 反射パネル (reflecting panel): a reflector on the way",
     kReflectorAhead,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "18:反射パネルにミルダを:投げると:はね返ってきます。:18",
      "40:乗ってしまったら:ジャンプでおります。:　:40"}},
    {"27 方向パネル (direction panel): a pit bridged by switch blocks, its switch high above a "
     "panel pointing up",
     kPanelToSwitch,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "18:方向パネルに当てると:ミルダは矢印の方へ:飛んでいきます。:18",
      "-60:スイッチが押されて:足場が現れました。:"}},
    {"28 滑空 (glide): pits",
     kPits,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "40:ミルダを持ってジャンプし:Ｃボタンを押したままにすると:ふわりと浮かびます。:40"}},
    {"29 連続ジャンプ (jumps in a row): three pits one after another",
     kPits,
     {"-40::", "40:穴が続くところは:着地したらすぐに:またジャンプします。:48"}},
    {"30 空中でキャッチ (catch in the air): flat ground",
     kFlat,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "40:飛んでくるミルダに:ジャンプして:空中でキャッチします。:40"}},
    {"31 高速移動 (fast moves): long flat ground, a reflector behind her start",
     kReflectorBehind,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "14:うしろの反射パネルに:ミルダを投げます。:　:14",
      "8:右へ走ると:はね返ったミルダに乗って:高速で移動します。:8"}},
    {"32 すべての技 (every technique): a soil block and a ledge 128 pixels high",
     kSoilAndLedge,
     {"-40::", "10:Ｚボタンでミルダを:呼び出します。:　:10",
      "18:ミルダを投げて:土のブロックをこわします。:　:18",
      "58:壁にミルダをさして:ぶらさがります。:　:58", "48:ジャンプして:上に登ります。:　:48",
      "10:Ｚボタンでミルダを:手元にもどします。:　:10",
      "48:がけからジャンプして:Ｃボタンを押し続けると:ふわりと降ります。:48"}},
};

formats::StageFile TechniqueStage(const Technique& t) {
    const int32_t width = t.layout.width;
    StageBuilder b(width, kMapHeight);
    t.layout.lay(b, width);
    // Far enough from the end that her walk after the goal stays on the ground.
    b.Put(kBigTorii, width - 40, kGroundRow - 12);
    formats::StageFile head;
    head.name = "テクニック";
    head.music = "bgm/stage/shrine_path.mid";
    head.author = "zekrin data";
    head.header.stageWidth = width;
    formats::StageFile s = b.Build(head);
    s.layers[0] = PictureLayer("image/stage/sky_day.img", 0, 0, false, 0, 0, 0, 0);
    s.layers[1] = PictureLayer("image/stage/hills_far.img", 0, 100, true, 0.25, 0);
    return s;
}

std::string TechPath(int32_t number, const char* ending) {
    char path[48];
    std::snprintf(path, sizeof path, "system/tech/tech%d.%s", number, ending);
    return path;
}

std::vector<uint8_t> StageSet(int32_t count) {
    std::string list = "; the technique stages\n";
    for (int32_t n = 1; n <= count; ++n) list += TechPath(n, "stg") + "\n";
    formats::Result<std::vector<uint8_t>> bytes =
        formats::WriteStageSet(formats::StageSetFromText(list));
    return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

}  // namespace

void BuildTechniques(DataSet& set) {
    for (size_t i = 0; i < kTechniques.size(); ++i) {
        const Technique& t = kTechniques[i];
        const int32_t number = int32_t(i) + 1;
        set.AddEncoded(TechPath(number, "stg"), kLoader,
                       std::string("technique ") + t.what +
                           "; the goal torii 40 cells before the end (her walk after the goal "
                           "stays on the ground); no title image",
                       formats::WriteStage(TechniqueStage(t)));
        if (!t.script.empty())
            set.Add(TechPath(number, "txt"),
                    "the explanation scene's message window (the script beside the stage, its "
                    "name the stage's with \"txt\"); the title offers 解説 when it is there",
                    "text, Shift-JIS with CR LF: one step a line, \"condition:text:text:text:"
                    "keys\"; conditions in hexadecimal, negative ones waits written in frames, "
                    "others the model run's keys one frame ahead",
                    SjisLines(t.script));
    }
    set.Add("system/stageset/stageset9.sts",
            "the game scene's stage list of technique course 9 (the practice, model and "
            "explanation of the first 28 techniques)",
            "the 28 technique stages in the order of \"system/tech/tech.sts\", every byte "
            "inverted",
            StageSet(kFirstCount));
    set.Add("system/stageset/stageset8.sts",
            "the game scene's stage list of technique course 8 (once the first 28 are learned)",
            "the 32 technique stages in the order of \"system/tech/stech.sts\" (the 28 of "
            "course 9 first, as records of either course replay as course 8)",
            StageSet(kAllCount));
}

}  // namespace zkdata
