// The title's menu step: the decision on KEY_A, the cancel on the other
// buttons and the cursor moves of every menu and list.
#include <algorithm>
#include <string>

#include "engine/input/input_device.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sprite/sprite_list.h"
#include "engine/sprite/sprite_place.h"
#include "engine/video/screen.h"
#include "formats/stage_set_file.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/scenes/title_scene.h"
#include "game/title/outline_text.h"
#include "platform/base/path.h"
#include "world/play_globals.h"

namespace {

constexpr uint8_t kButtons = KEY_A | KEY_B | KEY_C | KEY_D;
constexpr uint8_t kCancelButtons = KEY_B | KEY_C | KEY_D;

constexpr uint32_t kMainColour = RGB(0, 0, 255);
constexpr uint32_t kCourseColour = RGB(255, 128, 0);
constexpr uint32_t kTimeAttackSetColour = RGB(0, 255, 128);
constexpr uint32_t kTimeAttackStageColour = RGB(200, 0, 200);

// Held frames after which a held direction repeats every third frame.
constexpr int32_t kRepeatAfter = 30;

// The course progress as an index of the menu files (0-5).
int32_t Progress() {
    // A progress beyond kProgressAllCourses shares that last value's menu files.
    return std::min<int32_t>(g_config.progress, formats::kProgressAllCourses);
}

std::string Numbered(std::string_view prefix, int32_t n, std::string_view suffix) {
    return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

// One step of a cursor over `count` entries, wrapping at both ends.
int32_t Wrap(int32_t cursor, int32_t step, int32_t count) {
    if (count <= 0) return 0;
    // The remainder takes the sign of the dividend, so `count` is added and the remainder taken
    // again: cursor 0, step -1, count 3 gives -1, then 2; cursor 2, step 1 gives 0.
    return ((cursor + step) % count + count) % count;
}

// The three choices of a technique or a user stage: up subtracts one and
// down adds one, over all three or (without an explanation) the first two.
int32_t StepChoice(int32_t choice, int32_t step, bool three) {
    // With two choices up and down do the same, swapping 0 and 1. A choice of 2 kept from an entry
    // that had three lands on 0.
    if (!three) return choice == 0 ? 1 : 0;
    return Wrap(choice, step, 3);
}

}  // namespace

// Runs once per Frame in a fixed order: input, fly-in, decision, cancel, cursor. While a hand-over
// is pending it returns before polling, so the choice can't be changed during the blink. A 0 from
// polling, Decide or Cancel is passed on, and Frame then returns 0 as well.
int TitleScene::MenuStep() {
    if (leaving) return 1;
    if (!g_keyboard.Poll()) return 0;
    if (JoystickPresent && !g_joystick.Poll()) return 0;
    const uint8_t joyPressed = JoystickPresent ? g_joystick.pressed : 0;
    const uint8_t joyHeld = JoystickPresent ? g_joystick.now : 0;
    const uint8_t pressed = g_keyboard.pressed | joyPressed;
    const uint8_t held = g_keyboard.now | joyHeld;

    // The counters are 1 on the first held frame and fall back to 0 on release. They also run in
    // menus that don't repeat; Navigate uses them for the lists only.
    rightHeldFrames = (held & KEY_RIGHT) ? rightHeldFrames + 1 : 0;
    leftHeldFrames = (held & KEY_LEFT) ? leftHeldFrames + 1 : 0;
    // Any press restarts the idle time after which Frame starts the demo.
    if (pressed) frameCounter = 0;

    if (g_menuState == MENU_INTRO) {
        // Returning here keeps the press that ends the fly-in from also deciding an item of the
        // main menu that has just appeared.
        if (pressed & kButtons) EndFlyIn();
        return 1;
    }
    if ((pressed & KEY_A) && !Decide()) return 0;
    // A choice made in this frame is final: no cancel or cursor move after it.
    if (leaving) return 1;
    if (pressed & kCancelButtons) {
        if (g_menuState != MENU_MAIN) cancelSound.Play(0);
        if (!Cancel()) return 0;
    }
    Navigate(pressed);
    return 1;
}

// Left and right walk through the entries of the four lists; in the menus loaded from a file up
// and down move the cursor instead, and left and right do nothing.
void TitleScene::Navigate(uint8_t pressed) {
    const bool list = g_menuState == MENU_REPLAYS || g_menuState == MENU_TECHNIQUES ||
                      g_menuState == MENU_USER_STAGES || g_menuState == MENU_USER_REPLAYS;
    auto repeats = [](int32_t heldFrames) {
        // With kRepeatAfter at 30 the first repeat comes on held frame 33, then 36, 39 and so on;
        // the press itself has already stepped once.
        return heldFrames > kRepeatAfter && heldFrames % 3 == 0;
    };
    int32_t across = 0;  // right +1, left -1, each as often as it steps
    if (pressed & KEY_RIGHT) across += 1;
    if (pressed & KEY_LEFT) across -= 1;
    if (list && repeats(rightHeldFrames)) across += 1;
    if (list && repeats(leftHeldFrames)) across -= 1;
    const bool upOrDown = pressed & (KEY_UP | KEY_DOWN);

    switch (g_menuState) {
        case MENU_REPLAYS:
        // A user stage's records are walked with g_menuSubChoice, because g_menuCursor must go on
        // naming the stage they belong to.
        case MENU_USER_REPLAYS: {
            // The replay list's cursor, or the record of one user stage.
            int32_t& cursor = g_menuState == MENU_REPLAYS ? g_menuCursor : g_menuSubChoice;
            if (across == 0) return;
            cursor = Wrap(cursor, across, int32_t(replays.size()));
            // The decision builds the record's path from replayName, not from the cursor, so each
            // move has to refresh it.
            TakeReplay(cursor);
            return;
        }
        case MENU_TECHNIQUES:
        case MENU_USER_STAGES: {
            const bool techniques = g_menuState == MENU_TECHNIQUES;
            const int32_t count = int32_t(techniques ? techs.titles.size() : userStages.size());
            g_menuCursor = Wrap(g_menuCursor, across, count);
            // An empty list must leave here, before hasText is indexed.
            if (!upOrDown || count == 0) return;
            const bool three = !techniques || techs.hasText[size_t(g_menuCursor)];
            if (pressed & KEY_UP) g_menuSubChoice = StepChoice(g_menuSubChoice, -1, three);
            if (pressed & KEY_DOWN) g_menuSubChoice = StepChoice(g_menuSubChoice, 1, three);
            selectSound.Play(0);
            return;
        }
        case MENU_NO_REPLAYS:
            return;
        default:
            if (pressed & KEY_UP) {
                g_menuCursor = Wrap(g_menuCursor, -1, int32_t(items.size()));
                selectSound.Play(0);
            }
            if (pressed & KEY_DOWN) {
                g_menuCursor = Wrap(g_menuCursor, 1, int32_t(items.size()));
                selectSound.Play(0);
            }
            return;
    }
}

// Acts on KEY_A for the current state. It returns 0 only when a menu file that the step needs
// can't be loaded; a refused choice still returns 1 and the menu goes on.
int TitleScene::Decide() {
    // Held by value, so the text stays valid when a handler loads another menu into `items`. In
    // the lists g_menuCursor indexes something other than `items`, hence the range check: a cursor
    // of 20 over a short menu gives an empty text.
    const std::string item = g_menuCursor >= 0 && size_t(g_menuCursor) < items.size()
                                 ? items[size_t(g_menuCursor)]
                                 : std::string();
    switch (g_menuState) {
        case MENU_MAIN:
            DecideMain(item);
            return 1;
        case MENU_COURSE:
            DecideCourse(item);
            return 1;
        case MENU_LOCKED:
            g_menuState = MENU_MAIN;
            g_menuCursor = 0;
            if (!LoadMainMenu()) return 0;
            cancelSound.Play(0);
            return 1;
        case MENU_REPLAYS: {
            if (replays.empty()) return 1;
            const uint32_t code = replays[size_t(g_menuCursor)].code;
            if (!replayScene) return Choose(nullptr), 1;
            // Checked before any global changes, so a refused record leaves the course and stage
            // as they were and the list open.
            if (!ReplayPlayable(code)) return booSound.Play(0), 1;
            const ReplayTarget target = DecodeStageCode(code);
            g_courseNo = target.courseNo;
            g_stageNo = target.stageNo;
            LoadPlayRecordFor("playsave/" + replayName);
            Choose(replayScene);
            return 1;
        }
        case MENU_TA_SETS: {
            if (items.empty()) return 1;
            // Sets count from 0 in the menu and from 1 in the stage set files: cursor 2 reads
            // stageset3.sts, makes g_courseNo 3 and loads timeattack_stage2.bin.
            const int32_t set = g_menuCursor;
            ReadStageSetHeader(Numbered("system/stageset/stageset", set + 1, ".sts"), 0);
            g_courseNo = set + 1;
            if (!LoadTimeAttackStages(set)) return 0;
            g_menuState = MENU_TA_STAGES;
            g_menuCursor = 0;
            enterSound.Play(0);
            return 1;
        }
        case MENU_TA_STAGES:
            if (!timeAttackScene) return Choose(nullptr), 1;
            g_stageNo = g_menuCursor;
            Choose(timeAttackScene);
            return 1;
        case MENU_TECHNIQUES:
            DecideTechnique();
            return 1;
        case MENU_USER_STAGES:
            DecideUserStage();
            return 1;
        case MENU_USER_REPLAYS:
            DecideUserReplay();
            return 1;
        case MENU_NO_REPLAYS:
            BackToUserStages();
            return 1;
        default:
            return 1;
    }
}

void TitleScene::DecideMain(const std::string& item) {
    if (item == "Start") {
        // A failed load only refuses: LoadMenuList keeps the old items, so the main menu stays
        // usable.
        if (!LoadCourseMenu()) return booSound.Play(0), void();
        g_menuState = MENU_COURSE;
        g_menuCursor = 0;
        enterSound.Play(0);
    } else if (item == "Replay") {
        ListReplays();
        // ReplayPlayable checks technique records against `techs`, so the technique list is needed
        // even though the replay list opens.
        LoadTechList();
        OpenList(MENU_REPLAYS, !replays.empty());
    } else if (item == "Practice") {
        LoadTechList();
        if (!OpenList(MENU_TECHNIQUES, !techs.titles.empty())) return;
        g_menuSubChoice = 0;
        ShowMarks(false);
    } else if (item == "Exit") {
        if (MainWindow) MainWindow->PostClose();
    } else if (item == "UserStage") {
        BuildUserStageList();
        if (OpenList(MENU_USER_STAGES, !userStages.empty())) ShowMarks(true);
    }
}

// Returns false for an empty list so that the callers leave out their marks. The state is then
// MENU_LOCKED, from which both Decide and Cancel lead to the main menu.
bool TitleScene::OpenList(int32_t state, bool hasEntries) {
    if (!hasEntries) {
        Refuse(MENU_LOCKED);
        return false;
    }
    g_menuState = state;
    g_menuCursor = 0;
    enterSound.Play(0);
    // Cancel has to list the title again when one of these lists closes.
    Unlist(titleSprite);
    return true;
}

void TitleScene::BackToUserStages() {
    cancelSound.Play(0);
    g_menuState = MENU_USER_STAGES;
    ShowMarks(true);
}

void TitleScene::DecideCourse(const std::string& item) {
    for (int32_t course = 1; course <= 5; ++course) {
        if (item != kCourseNames[size_t(course - 1)]) continue;
        if (course == 2 && g_config.progress == 0) return Refuse(MENU_LOCKED);
        g_courseNo = course;
        return Choose(gameScene);
    }
    if (item == "TimeAttack") {
        if (!LoadTimeAttackSets()) return booSound.Play(0), void();
        g_menuState = MENU_TA_SETS;
        g_menuCursor = 0;
        enterSound.Play(0);
        return;
    }
    // Another item plays the course chosen before, when there is one.
    if (g_courseNo < 1 || g_courseNo > 5) return booSound.Play(0), void();
    Choose(gameScene);
}

// g_menuSubChoice picks the scene: 0 techniqueScene, 1 replayScene, 2 explainScene. The files
// count from 1 and g_stageNo from 0, so cursor 4 gives stage 4 with tech5.bin for the replay or
// tech5t.bin for the explanation.
void TitleScene::DecideTechnique() {
    if (techs.titles.empty()) return;
    const int32_t technique = g_menuCursor + 1;
    Scene* const scenes[3] = {techniqueScene, replayScene, explainScene};
    Scene* const scene = scenes[std::clamp(g_menuSubChoice, 0, 2)];
    if (!scene) return Choose(nullptr);
    // The techniques run as course 8 once AllTechMastered holds and as course 9 until then;
    // ReplayPlayable accepts only 8 of the two.
    g_courseNo = AllTechMastered(kTechsForMasterList) ? 8 : 9;
    g_stageNo = g_menuCursor;
    if (g_menuSubChoice == 1) LoadPlayRecordFor(Numbered("system/tech/tech", technique, ".bin"));
    if (g_menuSubChoice == 2) LoadPlayRecordFor(Numbered("system/tech/tech", technique, "t.bin"));
    Choose(scene);
}

void TitleScene::DecideUserStage() {
    if (userStages.empty()) return;
    const std::string path = UserStagePath(userStages[size_t(g_menuCursor)]);
    switch (g_menuSubChoice) {
        case 0:
            if (!gameScene) return Choose(nullptr);
            Choose(gameScene);
            SetUserStageOf(gameScene, path);
            return;
        case 1:
            ListUserStageReplays();
            if (replays.empty()) {
                g_menuState = MENU_NO_REPLAYS;
                booSound.Play(0);
            } else {
                g_menuState = MENU_USER_REPLAYS;
                // From here g_menuSubChoice counts records instead of choices; Cancel puts back 1,
                // the choice that opened this list.
                g_menuSubChoice = 0;
                enterSound.Play(0);
            }
            HideMarks();
            return;
        default:
            if (!timeAttackScene) return Choose(nullptr);
            Choose(timeAttackScene);
            SetUserStageOf(timeAttackScene, path);
            return;
    }
}

void TitleScene::DecideUserReplay() {
    if (replays.empty() || userStages.empty()) return;
    if (!replayScene) return Choose(nullptr);
    // g_menuCursor still names the stage here, as the record's own cursor is g_menuSubChoice.
    const std::string path = UserStagePath(userStages[size_t(g_menuCursor)]);
    LoadPlayRecordFor(platform::DirectoryOf(path) + "playsave/" + replayName);
    Choose(replayScene);
    SetUserStageOf(replayScene, path);
}

// Goes back one menu. On the way to the main menu the cursor lands on a fixed entry: 1 from the
// replays, 2 from the techniques, 3 from the user stages. LoadMainMenu fits it to the loaded
// items, so it must be set before that call.
int TitleScene::Cancel() {
    switch (g_menuState) {
        case MENU_COURSE:
        case MENU_LOCKED:
            if (g_menuState == MENU_LOCKED) cancelSound.Play(0);
            g_menuState = MENU_MAIN;
            g_menuCursor = 0;
            return LoadMainMenu();
        case MENU_REPLAYS:
            ShowTitle();
            g_menuState = MENU_MAIN;
            g_menuCursor = 1;
            return LoadMainMenu();
        case MENU_TA_SETS:
            // Loaded first, because the cursor below is derived from the size of the new `items`.
            if (!LoadCourseMenu()) return 0;
            g_menuState = MENU_COURSE;
            g_menuCursor = int32_t(items.size()) - 1;
            return 1;
        case MENU_TA_STAGES:
            if (!LoadTimeAttackSets()) return 0;
            g_menuState = MENU_TA_SETS;
            // g_courseNo was set from the cursor when the set was opened, so course 3 goes back to
            // entry 2.
            g_menuCursor = std::clamp(g_courseNo - 1, 0, int32_t(items.size()) - 1);
            return 1;
        case MENU_TECHNIQUES:
            ShowTitle();
            g_menuState = MENU_MAIN;
            g_menuCursor = 2;
            Unlist(starSprite);
            return LoadMainMenu();
        case MENU_USER_STAGES:
            ShowTitle();
            g_menuState = MENU_MAIN;
            g_menuCursor = 3;
            HideMarks();
            return LoadMainMenu();
        case MENU_USER_REPLAYS:
            BackToUserStages();
            g_menuSubChoice = 1;
            return 1;
        case MENU_NO_REPLAYS:
            BackToUserStages();
            return 1;
        default:
            return 1;
    }
}

int TitleScene::LoadMainMenu() {
    const char* name = g_newFlag < 1 ? "system/title/main.bin" : "system/title/main_plus.bin";
    if (!LoadMenuList(name, kMainColour)) return 0;
    // The two main menus may differ in length: a cursor of 3 over three items becomes 2.
    g_menuCursor = std::clamp(g_menuCursor, 0, int32_t(items.size()) - 1);
    return 1;
}

int TitleScene::LoadCourseMenu() {
    return LoadMenuList(Numbered("system/title/cource", Progress(), ".bin"), kCourseColour);
}

int TitleScene::LoadTimeAttackSets() {
    return LoadMenuList(Numbered("system/title/timeattack", Progress(), ".bin"),
                        kTimeAttackSetColour);
}

int TitleScene::LoadTimeAttackStages(int32_t set) {
    return LoadMenuList(Numbered("system/title/timeattack_stage", set, ".bin"),
                        kTimeAttackStageColour);
}

// Only notes the successor: Frame counts frameCounter up from 0 and calls LeaveForChoice when the
// blink is over. The reset matters, as the counter held the idle time until now and could
// otherwise end the blink at once.
void TitleScene::Choose(Scene* scene) {
    if (!scene) {
        // A mode that is not there yet.
        cancelSound.Play(0);
        return;
    }
    next = scene;
    leaving = 1;
    frameCounter = 0;
    decideSound.Play(0);
}

void TitleScene::Refuse(int32_t state) {
    g_menuState = state;
    booSound.Play(0);
}

void TitleScene::ShowTitle() {
    ListOnce(titleSprite);
}

void TitleScene::ShowMarks(bool ribbon) {
    ListOnce(starSprite);
    if (!ribbon) return;
    ListOnce(ribbonSprite);
    ribbonSprite.posX = ribbonSprite.posY = -100.0;
    ribbonSprite.x = ribbonSprite.y = -100;
}

void TitleScene::HideMarks() {
    Unlist(starSprite);
    Unlist(ribbonSprite);
}

void TitleScene::TakeReplay(int32_t index) {
    // An empty list or a stray index keeps the former name and author.
    if (index < 0 || size_t(index) >= replays.size()) return;
    replayName = replays[size_t(index)].name;
    replayAuthor = replays[size_t(index)].author;
}

// Tells whether a record's course and stage can be played now. Course 8 needs a technique in the
// loaded list, courses 1 to 5 are open except that 5 needs a progress of 5, and any other course,
// such as 9, is refused. The stage must also be an entry of the course's stage set file: with 30
// entries stage 29 passes and 30 does not. A file that fails to load refuses the record.
bool TitleScene::ReplayPlayable(uint32_t code) const {
    const ReplayTarget target = DecodeStageCode(code);
    if (target.courseNo == 8) {
        if (target.stageNo < 0 || size_t(target.stageNo) >= techs.titles.size()) return false;
    } else if (target.courseNo < 1 || target.courseNo > 5 ||
               (target.courseNo == 5 && g_config.progress < 5)) {
        return false;
    }
    formats::Result<formats::StageSetFile> set = formats::LoadStageSetFile(
        platform::ResolveExisting(Numbered("system/stageset/stageset", target.courseNo, ".sts")));
    return set && target.stageNo >= 0 &&
           size_t(target.stageNo) < formats::StageSetEntries(*set).size();
}
