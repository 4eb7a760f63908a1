/*
 * Keeps and draws the counters and icons laid over the game and the pages of the pause menu. Load
 * reads each image into one sprite and copies that sprite for the repeats, so Restore goes through
 * the loaded ones only. Draw takes the numbers afresh from the play globals and returns 0 as soon
 * as a member fails to draw. While g_pause is set, pausePage selects what DrawPage shows; its
 * texts go through a device context on the back buffer, after the counters have been drawn.
 */
#include "game/play/status_display.h"

#include <algorithm>
#include <optional>

#include "engine/base/error.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "world/effects/effect_proto.h"
#include "world/keyview/key_view.h"
#include "world/play_globals.h"
#include "world/player/player.h"

namespace {

constexpr int32_t kMemberZ = 1024;

// Writes the whole-number place and the posX, posY pair together, so that the two agree.
void Place(Sprite& s, int32_t x, int32_t y) {
    s.x = x;
    s.y = y;
    s.posX = x;
    s.posY = y;
}

// The named faces of the pages (the default face on page 0).
constexpr std::string_view kGothic = "MS ゴシック";

struct PageText {
    int32_t x, y;
    std::string_view text;
};

}  // namespace

// The outline has to come before the text itself, or the shifted copies would cover the letters.
// The background must be transparent, or each copy would paint over the one before.
void TextOutOutline(int32_t x, int32_t y, std::string_view text, platform::DeviceContext& dc) {
    dc.TextOut(x - 1, y, text);
    dc.TextOut(x + 1, y, text);
    dc.TextOut(x, y - 1, text);
    dc.TextOut(x, y + 1, text);
}

int StatusDisplay::Load(int32_t z) {
    if (!Create(0, 0, z, 0)) return 0;
    // The animation is attached before the copies are made, so that Copy finds hearts[0] complete;
    // the placing below also needs its frameWidth.
    if (hearts[0].Load("image\\system\\heart.img", kMemberZ, SP_COLORKEY | SP_ANIMATE) &&
        heartAni.Load("image\\system\\fai\\heart.fai"))
        hearts[0].SetAni(&heartAni);
    for (int k = 1; k < kHearts; ++k) hearts[size_t(k)].Copy(hearts[0]);
    // The row grows leftwards from the right edge: with frames 16 wide, heart 0 would stand 16
    // left of the edge and heart 7 at 128. Draw starts at index 0, so the rightmost heart is the
    // last to vanish.
    for (int k = 0; k < kHearts; ++k)
        Place(hearts[size_t(k)], kScreenWidth - (k + 1) * hearts[0].frameWidth, 35);

    livesIcon.Load("image\\system\\miko_icon.img", kMemberZ, SP_COLORKEY);
    Place(livesIcon, 250, 0);
    mildaIcon.Load("image\\system\\milda_icon.img", kMemberZ, SP_COLORKEY);
    Place(mildaIcon, 230, 0);
    if (ribbonIcon.Load("image/system/ribon.img", kMemberZ, SP_COLORKEY) &&
        ribbonAni.Load("image/system/fai/ribon.fai"))
        ribbonIcon.SetAni(&ribbonAni);
    Place(ribbonIcon, 120, 35);

    struct Layout {
        int32_t x, y;
        uint8_t alignLeft;
        int8_t minDigits;
    };
    // The rows follow the order of the Number enum and must change with it. Minutes, seconds and
    // hundredths stand at x 10, 32 and 54, with the two separators between them at 17 and 39.
    const Layout layout[kNumbers] = {{295, 9, 1, 0}, {174, 9, 0, 2}, {10, 20, 0, 2},
                                     {32, 20, 0, 2}, {54, 20, 0, 2}, {170, 42, 1, 0},
                                     {115, 3, 0, 2}};
    numbers[0].Create("image\\system\\number02.img", "image\\system\\fai\\number02.fai", kMemberZ,
                      SP_COLORKEY);
    for (int i = 0; i < kNumbers; ++i) {
        NumberSprite& n = numbers[size_t(i)];
        // The other numbers are cloned from number 0, so it has to be created before this loop.
        if (i > 0) n.Clone(numbers[0]);
        Place(n, layout[i].x, layout[i].y);
        n.alignLeft = layout[i].alignLeft;
        n.minDigits = layout[i].minDigits;
    }

    times[0].Load("image\\system\\batu01.img", kMemberZ, SP_COLORKEY);
    times[1].Copy(times[0]);
    times[2].Copy(times[0]);
    Place(times[0], 283, 11);
    Place(times[1], 156, 11);
    Place(times[2], 158, 45);
    if (coinIcon.Load("image\\system\\n_coin_icon.img", kMemberZ, SP_COLORKEY | SP_ANIMATE) &&
        coinAni.Load("image\\system\\fai\\n_coin_icon.fai"))
        coinIcon.SetAni(&coinAni);
    Place(coinIcon, 140, 5);
    separators[0].Load("image\\system\\number_time02.img", kMemberZ, SP_COLORKEY);
    separators[1].Copy(separators[0]);
    Place(separators[0], 17, 20);
    Place(separators[1], 39, 20);
    timeIcon.Load("image\\system\\time_icon.img", kMemberZ, SP_COLORKEY);
    Place(timeIcon, 12, 4);
    playbackMark.Load("image/system/nowloading.img", kMemberZ, SP_COLORKEY);
    Place(playbackMark, 0, 40);
    // Takes g_starEffect as it is at this moment, so that effect has to be loaded before the
    // display.
    CopyEffect(cursor, g_starEffect);
    fpsLabel.Create("FPS:", 15, {255, 255, 255}, {0, 0, 0}, TEXT_OUTLINE);
    Place(fpsLabel, 70, 3);
    pauseCursor = 0;
    pausePage = PAUSE_MENU;
    wasPaused = 0;
    return 1;
}

int StatusDisplay::Restore() {
    struct Owned {
        Sprite* sprite;
        std::string_view image;
    };
    // The paths repeat those in Load and have to be changed together with them. Sprites made by
    // Copy or Clone are not listed.
    const Owned owned[] = {
        {&hearts[0], "image\\system\\heart.img"},
        {&livesIcon, "image\\system\\miko_icon.img"},
        {&mildaIcon, "image\\system\\milda_icon.img"},
        {&ribbonIcon, "image/system/ribon.img"},
        {&numbers[0], "image\\system\\number02.img"},
        {&times[0], "image\\system\\batu01.img"},
        {&coinIcon, "image\\system\\n_coin_icon.img"},
        {&separators[0], "image\\system\\number_time02.img"},
        {&timeIcon, "image\\system\\time_icon.img"},
        {&playbackMark, "image/system/nowloading.img"},
    };
    for (const Owned& o : owned)
        if (!o.sprite->Restore(o.image)) return 0;
    return 1;
}

void StatusDisplay::Release() {
    // The casts give the braced list a single element type, which a range-for over such a list
    // needs; NumberSprite and TextSprite pointers would not fit otherwise.
    for (Sprite* s : {static_cast<Sprite*>(&hearts[0]), &livesIcon, &mildaIcon, &ribbonIcon,
                      static_cast<Sprite*>(&numbers[0]), &times[0], &coinIcon, &separators[0],
                      &timeIcon, &playbackMark, static_cast<Sprite*>(&fpsLabel)})
        s->Release();
    heartAni.Free();
    coinAni.Free();
    ribbonAni.Free();
    Sprite::Release();
}

namespace {

// The result bounds the loops over hearts, so it is held to 0 to 8: ten hearts show as eight, and
// without a player none are shown.
int32_t ShownHearts() {
    return g_player ? std::clamp(g_player->Hearts(), 0, StatusDisplay::kHearts) : 0;
}

}  // namespace

void StatusDisplay::Move() {
    for (int k = 0; k < ShownHearts(); ++k) hearts[size_t(k)].Move();
    coinIcon.Move();
}

int StatusDisplay::Draw() {
    // wasPaused holds g_pause as the previous Draw saw it, so this is true only in the first Draw
    // of a pause. Each pause thus opens on the first row of the menu, and the cursor is left alone
    // while it lasts.
    if (g_pause && !wasPaused) {
        pauseCursor = 0;
        pausePage = PAUSE_MENU;
    }
    wasPaused = g_pause;

    for (int k = 0; k < ShownHearts(); ++k)
        if (!hearts[size_t(k)].Draw()) return 0;

    numbers[LIVES].value = g_lives;
    if (!livesIcon.Draw() || !times[0].Draw() || !numbers[LIVES].Draw()) return 0;
    if (g_mildaOut && !mildaIcon.Draw()) return 0;
    numbers[COINS].value = g_coins;
    if (!coinIcon.Draw() || !times[1].Draw() || !numbers[COINS].Draw()) return 0;

    // 3600 frames make a minute: a count of 7530 shows 2 minutes, 5 seconds and, from the 30
    // frames left over, 50 hundredths. Minutes stop at 99 while the other two run on; the highest
    // hundredths value is 98, from frame 59.
    numbers[MINUTES].value = int32_t(std::min<uint32_t>(g_frameCount / 3600, 99));
    numbers[SECONDS].value = int32_t((g_frameCount % 3600) / 60);
    // Frames of a second at 60 a second, shown as hundredths.
    numbers[HUNDREDTHS].value = int32_t(double(g_frameCount % 60) * 1.6666666666666667);
    if (!timeIcon.Draw() || !numbers[MINUTES].Draw() || !numbers[SECONDS].Draw() ||
        !numbers[HUNDREDTHS].Draw() || !separators[0].Draw() || !separators[1].Draw())
        return 0;

    if (g_config.showFps) {
        numbers[FPS].value = int32_t(FramesPerSecond);
        if (!numbers[FPS].Draw() || !fpsLabel.Draw()) return 0;
    }
    if (g_playbackMode && !playbackMark.Draw()) return 0;
    // Comes after the counters, so that the page lies over them; the key display in turn lies over
    // the page.
    if (g_pause && !DrawPage()) return 0;
    if (g_keyView && !g_keyView->Draw()) return 0;
    return 1;
}

// Moves the cursor from within Draw, once for each page drawn, because StatusDisplay::Move leaves
// it out.
int StatusDisplay::DrawCursor(double x, double y) {
    cursor.posX = x;
    cursor.posY = y;
    cursor.x = int32_t(x);
    cursor.y = int32_t(y);
    cursor.Move();
    // Its Move carried it by its speed; the place stands.
    cursor.posX = x;
    cursor.posY = y;
    cursor.x = int32_t(x);
    cursor.y = int32_t(y);
    return cursor.Draw();
}

int StatusDisplay::DrawPageTexts() {
    // One row for each PauseItem, in the same order and 25 apart; DrawPage places the cursor by
    // that spacing.
    static constexpr PageText kMenu[] = {{109, 79, "文字を消す"},
                                         {109, 104, "画面を保存"},
                                         {109, 129, "あきらめる"},
                                         {109, 154, "タイトルに戻る"},
                                         {109, 179, "ゲームに戻る"}};
    static constexpr PageText kAskTitle[] = {
        {69, 79, "タイトルに戻りますか？"}, {129, 104, "はい"}, {129, 129, "いいえ"}};
    static constexpr PageText kAskGiveUp[] = {
        {69, 79, "本当にあきらめますか？"}, {129, 104, "はい"}, {129, 129, "いいえ"}};
    // The table below holds string_views, so the joined text needs a variable that lives until the
    // drawing is done. A temporary in the table would leave a dangling view.
    const std::string savedLine = shotName + "で";
    const PageText kSaved[] = {{69, 79, savedLine}, {69, 104, "保存しました。"}};

    std::span<const PageText> texts;
    std::string_view face = kGothic;
    switch (pausePage) {
        case PAUSE_MENU:
            texts = kMenu;
            face = {};
            break;
        case PAUSE_ASK_TITLE:
            texts = kAskTitle;
            break;
        case PAUSE_ASK_GIVE_UP:
            texts = kAskGiveUp;
            break;
        case PAUSE_SHOT_SAVED:
            texts = kSaved;
            break;
        // Pages without texts count as drawn and leave before a device context is opened.
        default:
            return 1;
    }
    if (!BackBuffer) return 1;
    platform::DeviceContext dc;
    const platform::SurfaceResult r = dc.Open(*BackBuffer);
    // The helper decides whether this fails the frame: zero makes Draw fail, anything else lets it
    // go on without the texts.
    if (r != platform::SurfaceResult::kOk)
        return SurfaceCallResult(r, *BackBuffer, "バックバッファのDCの取得に失敗");
    dc.SetBackgroundMode(platform::BackgroundMode::kTransparent);
    // Two fonts of one kind: the outlines in black, then the texts in white.
    for (int pass = 0; pass < 2; ++pass) {
        std::optional<platform::Font> font =
            platform::Font::Create(0, platform::kFontWeightHeavy, face);
        if (!font) {
            ErrorBoxLastError("フォントの作成に失敗しました。");
            return 0;
        }
        dc.SelectFont(*font);
        dc.SetTextColor(pass == 0 ? platform::Rgb{0, 0, 0} : platform::Rgb{255, 255, 255});
        // Every outline of the page is laid down in the first pass, so none can cover the white
        // letters of a neighbouring row.
        for (const PageText& t : texts) {
            if (pass == 0)
                TextOutOutline(t.x, t.y, t.text, dc);
            else
                dc.TextOut(t.x, t.y, t.text);
        }
    }
    return 1;
}

int StatusDisplay::DrawPage() {
    switch (pausePage) {
        case PAUSE_MENU:
            numbers[RIBBONS].value = g_ribbons;
            if (!ribbonIcon.Draw() || !times[2].Draw() || !numbers[RIBBONS].Draw()) return 0;
            if (!DrawPageTexts()) return 0;
            // Row 0 puts the cursor at y 80 and row 4 at 180, one below the tops of their texts at
            // 79 and 179.
            return DrawCursor(85.0, pauseCursor * 25 + 80);
        case PAUSE_ASK_TITLE:
        case PAUSE_ASK_GIVE_UP:
            if (!DrawPageTexts()) return 0;
            // Only the two answers are rows here: yes at 105 and no at 130, beside texts at 104
            // and 129. The question above them is not counted.
            return DrawCursor(105.0, pauseCursor * 25 + 105);
        // The screenshot takes three Draws: this one shows no page, the next takes the picture,
        // and the one after that shows the file name. Each case sets the page for the following
        // Draw.
        case PAUSE_SHOT_HIDE:
            pausePage = PAUSE_SHOT_TAKE;
            return 1;
        case PAUSE_SHOT_TAKE:
            // The back buffer holds this frame without the menu.
            SaveScreenshot(&shotName);
            pausePage = PAUSE_SHOT_SAVED;
            return 1;
        case PAUSE_SHOT_SAVED:
            return DrawPageTexts();
        // PAUSE_HIDDEN ends up here: the game stays paused with the counters drawn but neither
        // menu nor cursor.
        default:
            return 1;
    }
}
