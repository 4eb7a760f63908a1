/*
 * Runs the closing credits: a ring of text lines drifts upwards over a scrolling background, with
 * the player sprite in front. The table kScript drives it: each frame StepCredits tests the
 * condition of the current step and, once it holds, runs the action, zeroes stepCounter and goes
 * on to the step named there. Texts are written into lines of the ring, and WrapLines empties a
 * line when it returns to the bottom, ready for use again. Enter also advances the course progress
 * and decides whether the script takes the branch with the notice.
 */
#include "game/scenes/ending_scene.h"

#include <optional>

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/play/status_display.h"
#include "game/scenes/frame_input.h"
#include "game/stage/stage_reader.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "world/play_globals.h"

namespace {

constexpr int32_t kFontHeight = 18;
constexpr double kLineX = 120.0, kLineSpeed = -0.5;
constexpr double kRingTop = -20.0, kRingHeight = 480.0;
constexpr uint8_t kFastForward = KEY_A | KEY_B | KEY_C;
constexpr uint8_t kButtons = KEY_A | KEY_B | KEY_C | KEY_D;
constexpr int32_t kFastMoves = 10;

const EndingCredits kCredits = {
    "川瀬 ひかる",
    "水野 つばさ",
    "春日 まどか",
    "ミルダ音楽隊のみなさん",
    {"青木 りん", "石田 こはる", "上野 さく", "江口 なぎ", "大森 ゆう", "川口 みお", "菊池 そら",
     "久保 ひなた", "小林 あかり", "佐野 いつき", "田中 ほのか"},
};

// Where a step's condition looks.
enum class Until : uint8_t {
    kCounter,      // stepCounter > value
    kPlayerRight,  // the player's x > value
    kLineAbove,    // line `line`'s y < value
    kNever,
};

// The value is the threshold of the condition, and line matters to kLineAbove alone. The action
// may be null for a step that only waits.
struct CreditStep {
    Until until;
    double value;
    int line;
    void (*act)(EndingScene&);
    int32_t next;  // -1: 15 with the notice, else 12
};

void SetLine(EndingScene& e, int line, const std::string& text) {
    e.creditLines[size_t(line)].SetText(text);
}

// Ends the drift only; the line keeps its text and stands still until something sets vy again, as
// step 9 does.
void StopLine(EndingScene& e, int line) {
    e.creditLines[size_t(line)].vy = 0.0;
}

// The script, one row a step.
const CreditStep kScript[] = {
    /* 0 */ {Until::kCounter, 45, 0, [](EndingScene& e) { g_spriteList.Add(&e.player); }, 1},
    /* 1 */
    {Until::kPlayerRight, 50.0, 0,
     [](EndingScene& e) {
         e.player.speedX = 0.0;
         SetLine(e, 22, "ザルバ！ミルダ２");
         SetLine(e, 23, "制作スタッフ");
     },
     2},
    /* 2 */
    {Until::kCounter, 524, 0,
     [](EndingScene& e) {
         SetLine(e, 10, "プログラミング");
         SetLine(e, 11, kCredits.programmer);
     },
     3},
    /* 3 */
    {Until::kCounter, 350, 0,
     [](EndingScene& e) {
         SetLine(e, 19, "グラフィック");
         SetLine(e, 20, kCredits.artist);
     },
     4},
    /* 4 */
    {Until::kCounter, 350, 0,
     [](EndingScene& e) {
         SetLine(e, 4, "声の出演");
         SetLine(e, 5, kCredits.voice);
     },
     5},
    /* 5 */
    {Until::kCounter, 590, 0,
     [](EndingScene& e) {
         SetLine(e, 19, "音楽協力");
         SetLine(e, 20, kCredits.soundGroup);
         SetLine(e, 21, std::string(11, ' ') + "(50音順)");
     },
     6},
    /* 6 */
    {Until::kCounter, 140, 0,
     [](EndingScene& e) {
         constexpr int kOrder[] = {22, 23, 0, 1, 2, 3, 4, 5, 6, 7, 8};
         for (size_t k = 0; k < kCredits.contributors.size(); ++k)
             SetLine(e, kOrder[k], std::string(kCredits.contributors[k]) + "さん");
     },
     7},
    /* 7 */
    {Until::kCounter, 940, 0,
     [](EndingScene& e) {
         SetLine(e, 22, "Presented by");
         SetLine(e, 23, "Vantrelle");
     },
     8},
    /* 8 */
    {Until::kLineAbove, 120.0, 22,
     [](EndingScene& e) {
         StopLine(e, 22);
         StopLine(e, 23);
     },
     9},
    /* 9 */
    {Until::kCounter, 200, 0,
     [](EndingScene& e) {
         SetLine(e, 3, "Presented by");
         SetLine(e, 4, "Vantrelle");
         // The maker's lines hand their texts on and go back into the ring.
         TextSprite& l21 = e.creditLines[21];
         TextSprite& l22 = e.creditLines[22];
         TextSprite& l23 = e.creditLines[23];
         for (TextSprite* l : {&l22, &l23}) {
             l->SetText("");
             l->vy = kLineSpeed;
         }
         l22.posY = l21.posY + 20.0;
         l23.posY = l22.posY + 20.0;
         l22.y = int32_t(l22.posY);
         l23.y = int32_t(l23.posY);
     },
     10},
    /* 10 */
    {Until::kCounter, 350, 0,
     [](EndingScene& e) {
         SetLine(e, 18, "最後まで遊んでくれて");
         SetLine(e, 19, "本当にありがとう");
     },
     11},
    /* 11 */
    {Until::kCounter, 610, 0,
     [](EndingScene& e) {
         // Sends the player off to the upper right. The -1 below leaves the choice of the
         // following step to StepCredits.
         e.player.speedX = 1.0;
         e.player.speedY = -0.4;
     },
     -1},
    /* 12 */ {Until::kCounter, 290, 0, [](EndingScene& e) { SetLine(e, 17, "おしまい"); }, 13},
    /* 13 */ {Until::kLineAbove, 120.0, 17, [](EndingScene& e) { StopLine(e, 17); }, 14},
    /* 14 */ {Until::kNever, 0, 0, nullptr, 14},
    /* 15 */ {Until::kCounter, 290, 0, nullptr, 16},  // the notice (ShowNotice)
    /* 16 */
    {Until::kLineAbove, 20.0, 17,
     [](EndingScene& e) {
         // Halts the whole ring once the first line of the notice is above 20; its seventh line,
         // 120 further down, then rests just above 140.
         for (int line = 0; line < EndingScene::kLines; ++line) StopLine(e, line);
     },
     14},
};

// The notice of step 15, lines 17 to 23 by course; null leaves a line.
constexpr const char* kHyphens = "-----------------";
const char* const kNotices[5][7] = {
    {"新モードのお知らせ", kHyphens, "上級コースが", "選べるように", "なりました。", nullptr,
     nullptr},
    {"新モードのお知らせ", kHyphens, "上級ミルダ使いの", "あなたに", "開発者からの挑戦状!",
     "ザルバコース登場!!", nullptr},
    {"新モードのお知らせ", kHyphens, "マスターオブミルダの", "あなたに", "ちょっとおまけ",
     "前作のステージを追加", nullptr},
    {"新モードのお知らせ", kHyphens, "真のマスターへ送る", "最後の隠しコース", "ザルバコース改",
     "限界を超えろ！", nullptr},
    {"最後までプレイして", "くれてありがとう！", "", "HPにはみなさんから", "投稿していただいた",
     "ステージがあります。", "是非挑戦してください"},
};

}  // namespace

EndingScene& TheEndingScene() {
    // Built at the first call, so it does not depend on the order in which globals are
    // initialised.
    static EndingScene scene;
    return scene;
}

const EndingCredits& TheEndingCredits() {
    return kCredits;
}

int EndingScene::Enter() {
    // Stays 0 until everything below has worked; after an early return Frame sees it and moves on
    // to the next scene.
    entered_ = 0;
    musicLoaded_ = 0;
    // The course played to completion opens the next one.
    if (g_allComplete == 1) {
        const int32_t progress = int8_t(g_config.progress);
        // Finishing course 3 with progress 2 raises it to 3 and shows the notice; finishing it
        // again shows none. Course 5 shows its notice every time.
        if (g_courseNo > progress) {
            g_config.progress = uint8_t(progress + 1);
            SaveConfig();
            showNotice = 1;
        } else {
            showNotice = g_courseNo == 5 ? 1 : 0;
        }
    } else {
        showNotice = 0;
    }
    ReleaseDirectMusic();
    InitDirectMusic();

    std::string music;
    switch (g_courseNo) {
        case 1:
            bgStagePath = "system/tessaro/skeleton_sky.stg";
            music = "bgm/ending/OMOI.MID";
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            bgStagePath = "system/tessaro/skeleton_sky_night.stg";
            music = "bgm/ending/omoi_or.MID";
            break;
        default:
            ErrorBox(g_courseNo, "規定されていないコース番号です");
            return 0;
    }
    if (g_config.bgmOn) {
        // Leave goes by this and not by the setting, so a later change of bgmOn cannot keep the
        // music from being unloaded.
        musicLoaded_ = 1;
        if (g_noDMidi) {
            musicMidi.Load(music);
            musicMidi.Play();
        } else {
            musicSegment.Load(music, 0, 0, 0);
            musicSegment.Play();
        }
    }
    creditStep = 0;
    stepCounter = 0;

    if (!LoadStagePalette(bgStagePath, tranBase)) return 0;
    if (!Scene::Enter()) return 0;
    if (!LoadBackgroundLayers(bgStagePath, layers)) return 0;
    LoadTranTables(tranBase);

    player.type = 0;
    if (player.Init(Player::kZOrder, Player::kFlags) != 1) return 0;
    player.Load(0);
    player.speedX = 0.5;
    player.speedY = 0.0;
    player.gravity = 0.0;
    // Starts beyond the left edge. Step 0 adds it to the sprite list, and at 0.5 a move it needs
    // about 260 moves to pass x 50, where step 1 stops it.
    PlaceAt(player, -80.0, 80.0);

    for (int i = 0; i < kLines; ++i) {
        TextSprite& line = creditLines[size_t(i)];
        line.Create("", kFontHeight, {255, 255, 255}, {0, 0, 0}, 0);
        PlaceAt(line, kLineX, kRingTop + 20.0 * i);
        line.vy = kLineSpeed;
        // Part of the ring lies outside the screen, and a line must survive there to come round
        // again. Being in the sprite list is what makes MoveAll carry the lines along.
        line.killOffscreen = 0;
        g_spriteList.Add(&line);
        line.visible = 0;  // drawn by the scene's own text pass
    }
    entered_ = 1;
    return 1;
}

void EndingScene::Leave() {
    Scene::Leave();
    player.Release();
    if (musicLoaded_) {
        if (g_noDMidi)
            musicMidi.Close();
        else
            musicSegment.Unload();
        musicLoaded_ = 0;
    }
    for (TextSprite& line : creditLines) line.Release();
    ReleaseBackgroundLayers(layers);
    entered_ = 0;
}

int EndingScene::Restore() {
    if (!Scene::Restore()) return 0;
    if (!player.Restore()) return 0;
    return RestoreBackgroundLayers(bgStagePath, layers);
}

EndingScene::InputResult EndingScene::Input() {
    FrameInput in;
    if (!PollFrameInput(in)) return InputResult::kSkipFrame;
    held = in.held;
    pressed = in.pressed;
    released = in.released;
    // Buttons leave the scene only at the end step; before that A, B and C just speed the credits
    // up in Frame.
    if (creditStep == kEndStep && (pressed & kButtons)) {
        if (!SwitchScene(*this, next, HandOver::kStrict)) return InputResult::kEndProgram;
    }
    return InputResult::kGoOn;
}

int EndingScene::Frame() {
    if (SurfaceLost) {
        if (!Restore()) return 0;
        SurfaceLost = 0;
    }
    // An Enter that failed (the scene was made current all the same): on to
    // the logo.
    if (!entered_) return SwitchScene(*this, next, HandOver::kStrict);
    switch (Input()) {
        case InputResult::kSkipFrame:
            return 1;
        case InputResult::kEndProgram:
            return 0;
        case InputResult::kGoOn:
            break;
    }
    // Input may just have switched to the next scene, and then this one must neither move nor draw
    // any more.
    if (g_currentScene != this) return 1;
    if (!g_pause) {
        g_spriteList.MoveAll();
        stepCounter += 1;
        ScrollBackgroundLayers(layers);
    }
    if (!g_spriteList.DrawAll()) return 0;
    CountFrames();
    const int texts = DrawCredits();
    // A lost or busy back buffer, -1, gives up the rest of this frame, the script included, but
    // not the program.
    if (texts <= 0) return texts == 0 ? 0 : 1;
    UpdateScreen();
    if (held & kFastForward) {
        // The counter and the lines advance by the same ten, so waits and positions stay matched.
        // Together with the normal move a line rises 5.5 in such a frame.
        stepCounter += kFastMoves;
        for (int k = 0; k < kFastMoves; ++k) g_spriteList.MoveAll();
    }
    // Wrapping comes before the script, so that a line wrapped in this frame can receive its new
    // text; the other way round that text could be wiped at once.
    WrapLines();
    StepCredits();
    return 1;
}

// 1 drawn, -1 the back buffer was lost or busy (the frame ends), 0 failed.
int EndingScene::DrawCredits() {
    if (!BackBuffer) return 1;
    platform::DeviceContext dc;
    const platform::SurfaceResult r = dc.Open(*BackBuffer);
    if (r != platform::SurfaceResult::kOk)
        return SurfaceCallResult(r, *BackBuffer, "バックバッファのDCの取得に失敗") ? -1 : 0;
    std::optional<platform::Font> font =
        platform::Font::Create(kFontHeight, platform::kFontWeightHeavy);
    if (!font) {
        ErrorBoxLastError("フォントの作成に失敗しました。");
        return 0;
    }
    dc.SelectFont(*font);
    dc.SetBackgroundMode(platform::BackgroundMode::kTransparent);
    // All outlines are drawn before any white text, so that no outline covers the letters of a
    // neighbouring line.
    dc.SetTextColor({0, 0, 0});
    for (const TextSprite& line : creditLines)
        if (!line.text.empty()) TextOutOutline(line.x, line.y, line.text, dc);
    dc.SetTextColor({255, 255, 255});
    for (const TextSprite& line : creditLines)
        if (!line.text.empty()) dc.TextOut(line.x, line.y, line.text);
    return 1;
}

void EndingScene::WrapLines() {
    for (TextSprite& line : creditLines) {
        if (line.posY > kRingTop) continue;
        // Adding the height, instead of setting a fixed place, keeps the overshoot: -20 becomes
        // 460 and -23.5 becomes 456.5, so the spacing holds even after fast frames.
        line.posY += kRingHeight;
        line.y = int32_t(line.posY);
        line.SetText("");
    }
}

void EndingScene::ShowNotice() {
    // Keeps the index into the five rows of kNotices in range.
    if (g_courseNo < 1 || g_courseNo > 5) return;
    const char* const* notice = kNotices[g_courseNo - 1];
    for (int i = 0; i < 7; ++i)
        if (notice[i]) SetLine(*this, 17 + i, notice[i]);
    if (g_courseNo == 4) {
        // The new-game flag: the next start-up opens every course.
        const std::string flag = "2";
        platform::WriteFileAtomically(
            platform::ResolveExisting(kNewFlagFile),
            std::span(reinterpret_cast<const uint8_t*>(flag.data()), flag.size()));
        g_config.progress = formats::kProgressAllCourses;
    }
}

void EndingScene::StepCredits() {
    if (creditStep < 0 || size_t(creditStep) >= std::size(kScript)) return;
    const CreditStep& step = kScript[size_t(creditStep)];
    bool holds = false;
    switch (step.until) {
        case Until::kCounter:
            // Strictly greater: a value of 45 holds once the counter reaches 46.
            holds = stepCounter > step.value;
            break;
        case Until::kPlayerRight:
            holds = player.posX > step.value;
            break;
        case Until::kLineAbove:
            holds = creditLines[size_t(step.line)].posY < step.value;
            break;
        case Until::kNever:
            break;
    }
    if (!holds) return;
    // The notice is written here, as the wait of step 15 ends, because its row in the table has no
    // action.
    if (creditStep == 15) ShowNotice();
    if (step.act) step.act(*this);
    // The counter starts anew with each step, so the values in the table are waits and not times
    // since the start.
    stepCounter = 0;
    // A negative next occurs after step 11 alone. Both branches, 12 and 13 or 15 and 16, end in
    // step 14, whose condition never holds.
    creditStep = step.next >= 0 ? step.next : showNotice ? 15 : 12;
}
