// The title's menus drawn on the back buffer: the three-line wheel of the
// menu list files, the notice below it, the lists with their counters and
// the choices of a technique or a user stage.
#include <string>

#include "engine/sprite/sprite_place.h"
#include "game/app/game_globals.h"
#include "game/scenes/title_scene.h"
#include "game/title/outline_text.h"
#include "world/play_globals.h"

namespace {

constexpr int32_t kCentreX = 155;
constexpr int32_t kDefaultSize = 18;
constexpr std::string_view kNoChoice = "選択できません";
constexpr std::string_view kNoNeighbour = "---------";
// The fixed line below the menus.
constexpr std::string_view kNotice = "Ａで決定　Ｂでもどる";
constexpr int32_t kNoticeX = 150, kNoticeY = 210;

constexpr uint32_t kLockedColour = RGB(128, 128, 128);
constexpr uint32_t kRecordColour = RGB(128, 200, 128);
constexpr uint32_t kTitleColour = RGB(128, 140, 220);
constexpr uint32_t kChoiceColour = RGB(255, 128, 128);

void Text(platform::DeviceContext& dc, int32_t y, std::string_view text, uint32_t colour = 0,
          uint8_t selected = 1, int32_t size = kDefaultSize) {
    DrawOutlineText(dc, kCentreX, y, text, colour, selected, size);
}

}  // namespace

// Steady until the menu is being left, then three frames on and three off: frameCounter 13 gives 1
// and shows, 16 gives 4 and hides.
bool TitleScene::BlinkShown() const {
    return !leaving || frameCounter % 6 < 3;
}

// position counts from 0, so position 4 of 12 entries reads "5/12".
void TitleScene::DrawCounter(platform::DeviceContext& dc, int32_t position, int32_t count) {
    DrawOutlineText(dc, 40, 20, std::to_string(position + 1) + "/" + std::to_string(count), 0, 1,
                    12);
}

// The neighbours wrap round: with 5 entries and the cursor at 0 the line above is entry 4, and
// with the cursor at 4 the line below is entry 0. g_menuCursor is used as an index unchecked, so
// it must lie within items; the early return covers the empty list, where no index is valid.
void TitleScene::DrawWheel(platform::DeviceContext& dc) {
    const int32_t count = int32_t(items.size());
    if (count == 0) return;
    const int32_t cursor = g_menuCursor;
    // With one entry both neighbours would be that entry itself, so dashes stand in their place.
    const bool single = count == 1;
    const std::string& previous = items[size_t(cursor == 0 ? count - 1 : cursor - 1)];
    const std::string& following = items[size_t(cursor + 1 >= count ? 0 : cursor + 1)];
    Text(dc, 115, single ? kNoNeighbour : std::string_view(previous), 0, 0, 0);
    // The second course, not open yet at progress 0, is greyed and does not blink.
    if (g_menuState == MENU_COURSE && g_config.progress == 0 && cursor == 1) {
        Text(dc, 130, items[size_t(cursor)], kLockedColour, 1, 0);
    } else if (BlinkShown()) {
        Text(dc, 130, items[size_t(cursor)], menuColour, 1, 0);
    }
    Text(dc, 155, single ? kNoNeighbour : std::string_view(following), 0, 0, 0);
}

// The lines sit at y 170, 190 and 210. Without third the last name is ignored, and a
// g_menuSubChoice of 2 would then leave no line highlighted.
void TitleScene::DrawChoices(platform::DeviceContext& dc,
                             const std::array<std::string_view, 3>& names, bool third) {
    for (int32_t i = 0; i < (third ? 3 : 2); ++i) {
        const int32_t y = 170 + 20 * i;
        if (i == g_menuSubChoice) {
            if (BlinkShown()) Text(dc, y, names[size_t(i)], kChoiceColour);
        } else {
            Text(dc, y, names[size_t(i)], 0, 0, 15);
        }
    }
}

// The cursors are not checked against the list sizes here, so whatever changes a list or a cursor
// must keep them in range; only empty lists are caught, and they draw no entry.
void TitleScene::DrawMenu(platform::DeviceContext& dc) {
    switch (g_menuState) {
        case MENU_MAIN:
        case MENU_COURSE:
        case MENU_TA_SETS:
        case MENU_TA_STAGES:
            DrawWheel(dc);
            DrawOutlineText(dc, kNoticeX, kNoticeY, kNotice, 0, 1, kDefaultSize);
            return;
        case MENU_LOCKED:
        case MENU_NO_REPLAYS:
            Text(dc, 130, kNoChoice, 0, 1, 0);
            if (g_menuState == MENU_LOCKED)
                DrawOutlineText(dc, kNoticeX, kNoticeY, kNotice, 0, 1, kDefaultSize);
            return;
        case MENU_REPLAYS: {
            if (replays.empty()) return;
            const uint32_t code = replays[size_t(g_menuCursor)].code;
            Text(dc, 40, ReplayCourseLabel(code, g_config.progress));
            Text(dc, 60, ReplayStageLabel(code, techs.titles));
            // Author and name come from the title's own members, not from the entry at the cursor,
            // so they must be refreshed whenever the cursor moves.
            Text(dc, 80, "作成者：" + replayAuthor);
            if (BlinkShown()) Text(dc, 130, replayName, kRecordColour);
            DrawCounter(dc, g_menuCursor, int32_t(replays.size()));
            return;
        }
        case MENU_TECHNIQUES: {
            if (techs.titles.empty()) return;
            const size_t t = size_t(g_menuCursor);
            Text(dc, 40, "このゲームの");
            Text(dc, 60, "基本的なテクニックを");
            Text(dc, 80, "練習することができます。");
            Text(dc, 130, techs.titles[t], kTitleColour);
            // Titles beyond the end of techLearned count as not learned.
            const bool learned = t < g_config.techLearned.size() && g_config.techLearned[t];
            // An unlearned technique parks the star off the screen at -100 instead of removing it.
            PlaceAt(starSprite, learned ? 145 : -100, learned ? 110 : -100);
            const bool hasText = techs.hasText[t];
            // Drawing corrects the choice here: moving from a technique with a text to one without
            // would leave 2 selected, which DrawChoices then does not draw.
            if (!hasText && g_menuSubChoice == 2) g_menuSubChoice = 1;
            DrawChoices(dc, {"練習", "手本", "解説"}, hasText);
            DrawCounter(dc, g_menuCursor, int32_t(techs.titles.size()));
            return;
        }
        case MENU_USER_STAGES: {
            if (userStages.empty()) return;
            const UserStageEntry& stage = userStages[size_t(g_menuCursor)];
            Text(dc, 60, stage.path);
            Text(dc, 80, "作成者:" + stage.author);
            Text(dc, 130, stage.title, kTitleColour);
            DrawChoices(dc, {"Play", "Replay", "TimeAttack"}, true);
            // A mark of 1 shows the star alone, 2 the star and the ribbon, and 0 parks both off
            // the screen.
            PlaceAt(starSprite, stage.mark >= 1 ? 145 : -100, stage.mark >= 1 ? 110 : -100);
            PlaceAt(ribbonSprite, stage.mark == 2 ? 165 : -100, stage.mark == 2 ? 97 : -100);
            DrawCounter(dc, g_menuCursor, int32_t(userStages.size()));
            return;
        }
        case MENU_USER_REPLAYS: {
            if (userStages.empty() || replays.empty()) return;
            // Here g_menuCursor still names the user stage, so g_menuSubChoice counts through the
            // replays.
            Text(dc, 50, userStages[size_t(g_menuCursor)].title, kTitleColour);
            Text(dc, 80, "作成者：" + replayAuthor);
            if (BlinkShown()) Text(dc, 130, replayName, kRecordColour);
            DrawCounter(dc, g_menuSubChoice, int32_t(replays.size()));
            return;
        }
        default:
            return;
    }
}
