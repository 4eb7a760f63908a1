// The title scene on the default data set: its background, the fly-in, the
// menu transitions with their sounds, the blink before a hand-over, the idle
// demo, the auto-repeat of the lists and the lists it comes back to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "formats/play_record.h"
#include "formats/stage_file.h"
#include "formats/stage_set_file.h"
#include "game/play/play_record.h"
#include "game/scenes/title_scene.h"
#include "tests/game_title/title_fixture.h"

namespace title_test {
namespace {

// The expected sounds are compared by full path and in the order in which they were asked for.
// Sounds() hands back what was played since its last call and starts afresh, so a test that cares
// about one key press empties it first.
const std::string kSelect = "sound/title/select.wav";
const std::string kEnter = "sound/title/enter.wav";
const std::string kCancel = "sound/title/cancel.wav";
const std::string kDecide = "sound/title/decition.wav";
const std::string kBoo = "sound/title/boo.wav";

// Builds the bytes of a small valid record, as a string for WriteFile. The tens of the code give
// the course and the units the stage counted from 0: 12 is the third stage of course 1, 85 is
// stage 5 of course 8. The four blank frames are the count that the replay test finds again in
// g_playbackFrames.
std::string RecordFile(uint32_t code, std::string_view author) {
    formats::PlayRecord r;
    r.stageCode = code;
    r.author = std::string(author);
    r.frames.resize(4);
    const std::vector<uint8_t> bytes = *formats::WritePlayRecord(r);
    return {bytes.begin(), bytes.end()};
}

// Builds a valid stage that is empty but for its names and its 40 by 30 map size. The user stage
// lists need a file that can be read, not one worth playing.
std::string StageFile(std::string_view name) {
    formats::StageFile s;
    s.name = std::string(name);
    s.author = "someone";
    s.header.mapWidth = 40;
    s.header.mapHeight = 30;
    const std::vector<uint8_t> bytes = *formats::WriteStage(s);
    return {bytes.begin(), bytes.end()};
}

class TitleTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        TitleScene& t = g_titleScene;
        t.next = &game_;
        t.gameScene = &game_;
        t.demoScene = &demo_;
        t.replayScene = &replay_;
        t.timeAttackScene = &timeAttack_;
        t.techniqueScene = &technique_;
        t.explainScene = &explain_;
        // The lists start empty: no records, no user stages.
        fs::remove_all("playsave");
        fs::remove_all("user_stage");
        // Course 1 of three stages, for the checks of the records and the
        // time attack.
        formats::StageSetFile course;
        for (const char* stage : {"a.stg\n", "b.stg\n", "c.stg\n"}) course.records.push_back(stage);
        fs::create_directories("system/stageset");
        // Written only if the data set has no course 1 of its own; a file already there is kept.
        // The time attack and record tests count on three stages, numbers 0 to 2.
        if (!fs::exists("system/stageset/stageset1.sts")) {
            ASSERT_TRUE(formats::SaveStageSetFile("system/stageset/stageset1.sts", course));
        }
    }
    // Enters the title and makes it current.
    void EnterTitle() {
        // A failed ASSERT returns from this helper alone, not from the test that called it. The
        // scene is made current by hand because Enter is called directly here, not through a
        // hand-over.
        ASSERT_EQ(title_.Enter(), 1);
        g_currentScene = &title_;
    }
    // Enters the title and skips the fly-in: the main menu, cursor 0.
    void EnterMain() {
        // Needs g_menuState at MENU_INTRO: with a list left in it, Enter would resume there and
        // the button would act on that list. The button that cuts the fly-in short chooses nothing
        // in the menu, and the last call throws away the sounds so far.
        EnterTitle();
        ASSERT_EQ(Press(kKeyA), 1);
        ASSERT_EQ(g_menuState, MENU_MAIN);
        Sounds();
    }
    bool Listed(const Sprite& s) const { return s.inList != 0; }

public:
    TitleScene& title_ = g_titleScene;
    // Public because the step tables name these scenes by pointer to member, as in &T::game_; a
    // test body is a member of a derived class and could not form that pointer to a protected
    // member of TitleTest.
    StandInScene game_, demo_, replay_, timeAttack_, technique_, explain_;
};

TEST_F(TitleTest, TheBackgroundFollowsTheCourseProgress) {
    struct Case {
        int32_t progress;
        int random;
        std::string_view stage;
    };
    // The random number is wrapped to the number of backgrounds open at that progress. At progress
    // 5 there are eleven, so 11 * 3 + 6 = 39 leaves 6 and gives the same stage as 6 would.
    const Case cases[] = {
        {0, 7, "system/tessaro/skeleton_kusa.stg"},
        {1, 7, "system/tessaro/skeleton_kusa_yoru.stg"},
        {2, 0, "system/tessaro/skeleton_kusa.stg"},
        {2, 2, "system/tessaro/skeleton_forest2.stg"},
        {5, 10, "system/tessaro/skeleton_cave_ice.stg"},
        {5, 11 * 3 + 6, "system/tessaro/skeleton_sea.stg"},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: progress 5 with random 39
        // shows as 539.
        SCOPED_TRACE(c.progress * 100 + c.random);
        EXPECT_EQ(ChooseTitleStage(c.progress, c.random), c.stage);
    }
    // Every background of the data set enters without a message.
    for (int random = 0; random < 11; ++random) {
        SCOPED_TRACE(random);
        // Progress 5 opens the widest choice, and the seed makes the choice inside Enter
        // repeatable, so a failing trace number can be run again.
        g_config.progress = 5;
        platform::SeedRandom(uint32_t(random));
        ASSERT_EQ(title_.Enter(), 1);
        // The layers of the stage file that the title shows: pictures of
        // layers 0-15 and landscapes.
        const formats::StageFile stage = *formats::LoadStageFile(title_.bgStagePath);
        for (size_t i = 0; i < 32; ++i) {
            const formats::StageLayer& l = stage.layers[i];
            // A landscape counts at any index, an ordinary picture (kind 0) only below 16. A kind
            // 0 picture in layer 16 must therefore leave a null entry in title_.layers, as must
            // any layer without an image.
            const bool shown = !l.image.empty() && (l.record.kind == formats::kLayerLandscape ||
                                                    (l.record.kind == 0 && i < 16));
            EXPECT_EQ(title_.layers[i] != nullptr, shown) << i;
            if (shown) {
                EXPECT_TRUE(title_.layers[i]->inList);
            }
        }
        // Leaving before the next Enter keeps the layers of one background from being counted with
        // those of the next.
        title_.Leave();
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TitleTest, TheTitleFliesInAndMeetsOnThe41stFrame) {
    EnterTitle();
    EXPECT_TRUE(Listed(title_.titleCopies[2]));
    // The state is checked after each frame, so a fly-in that ends too early names the frame on
    // which it did.
    for (int frame = 1; frame <= 40; ++frame) {
        ASSERT_EQ(Frame(), 1);
        ASSERT_EQ(g_menuState, MENU_INTRO) << frame;
    }
    // The 41st frame finds the title at x 50 (40 moves of 7.5 from -250).
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g_menuState, MENU_MAIN);
    // Exact comparison of the floating-point position is sound here: -250, 7.5 and all the sums
    // between them have exact binary forms, so no rounding error builds up over the 40 moves.
    EXPECT_EQ(title_.titleSprite.posX, 50.0);
    EXPECT_EQ(title_.titleSprite.posY, 20.0);
    // Meeting ends the effect as a whole: the title turns solid and its trailing copies leave the
    // sprite list.
    EXPECT_EQ(title_.titleSprite.effects & SP_EFFECT_TRANSLUCENT, 0u);
    for (const Sprite& copy : title_.titleCopies) EXPECT_FALSE(Listed(copy));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(TitleTest, AButtonEndsTheFlyInAtOnceADirectionDoesNot) {
    EnterTitle();
    // Five frames put the title well short of its goal, so the later check of x 50 proves a jump
    // and not a fly-in that had already finished.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(Press(kKeyRight), 1);
    EXPECT_EQ(g_menuState, MENU_INTRO);
    // Frame and not Press, so that the menu state is seen on the very frame of the button, before
    // it is let go.
    ASSERT_EQ(Frame({kKeyC}), 1);
    EXPECT_EQ(g_menuState, MENU_MAIN);
    EXPECT_EQ(title_.titleSprite.x, 50);
    EXPECT_EQ(title_.titleSprite.y, 20);
    // The button is used up by the skip: the cursor stays on the first item and no enter or select
    // sound is heard.
    EXPECT_EQ(g_menuCursor, 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(TitleTest, TheNewGameFlagChoosesTheMainMenu) {
    // The menu file holds the number of items on its first line and then one name per line, with
    // CRLF ends. The last name differs from the usual "Exit", which shows which of the two files
    // was read.
    WriteFile("system/title/main_plus.bin",
              "5\r\nStart\r\nReplay\r\nPractice\r\nUserStage\r\nPlus\r\n");
    for (int32_t flag : {0, 1, 2}) {
        SCOPED_TRACE(flag);
        g_newFlag = flag;
        ASSERT_EQ(title_.Enter(), 1);
        ASSERT_EQ(title_.items.size(), 5u);
        // The switch lies between 0 and 1: flag 0 gives the usual menu, 1 and 2 both give the
        // other one.
        EXPECT_EQ(title_.items[4], flag < 1 ? "Exit" : "Plus");
        title_.Leave();
    }
}

// One key press in a menu and what follows it.
struct Step {
    uint8_t key;
    // The values expected once the key has been pressed and let go again, not those before the
    // press.
    int32_t state, cursor, sub;
    std::vector<std::string> sounds;
    // Left out in most rows, where null means that the title must stay. It is a pointer to member
    // because the table describes scenes that belong to the running test object.
    StandInScene TitleTest::*chosen = nullptr;  // the scene the title leaves for, if any
};

// The files that a path needs must exist before the title is entered, so arrange runs first; the
// steps then start at the main menu with cursor and sub-choice 0.
struct Path {
    const char* name;
    std::function<void()> arrange;
    std::vector<Step> steps;
};

TEST_F(TitleTest, MenuTransitionsWithTheirSoundsAndChoices) {
    // Codes 10 and 12 are the first and third stage of course 1, both playable, so a choice in
    // this list is not refused.
    auto records = [] {
        WriteFile("playsave/playsave000.bin", RecordFile(10, "a"));
        WriteFile("playsave/playsave001.bin", RecordFile(12, "b"));
    };
    // Each stage has its own folder, and its records lie in a playsave folder beside it. Only
    // "two" has one, which gives both the refused and the opened record list in a single path.
    auto userStages = [] {
        WriteFile("user_stage/a/one.stg", StageFile("one"));
        WriteFile("user_stage/b/two.stg", StageFile("two"));
        WriteFile("user_stage/b/playsave/playsave000.bin", RecordFile(0, "me"));
    };
    // Texts are taken away explicitly because the clean-up between paths leaves system/tech alone.
    // Removing a file that does not exist is no error for fs::remove.
    auto noText = [] {
        for (int i = 1; i <= 32; ++i) fs::remove("system/tech/tech" + std::to_string(i) + ".txt");
    };
    // With a text, a technique has three sub-choices, 0 to 2, instead of two: Up from 0 lands on 2
    // here and on 1 without it.
    auto withText = [] {
        WriteFile("system/tech/tech1.txt", "0:a::\n");
        // The model and the explanation runs that the choices load.
        WriteFile("system/tech/tech1.bin", RecordFile(80, "model"));
        WriteFile("system/tech/tech1t.bin", RecordFile(80, "model"));
    };
    const auto none = [] {};
    using T = TitleTest;
    // Lists wrap at both ends: Up from 0 reaches 4 in the main menu of five items, and Left from
    // technique 0 reaches 27, the last of 28. Up and Down change the sub-choice inside a list
    // while Left and Right change the entry, the latter without a sound. A refusal plays the boo
    // sound and moves to a state of its own. There the A button goes back with one cancel sound,
    // while a cancel button sounds twice. Leaving the records of a user stage with a cancel also
    // sounds twice.
    const Path paths[] = {
        {"the courses, the locked one and back",
         none,
         {{kKeyA, MENU_COURSE, 0, 0, {kEnter}},
          {kKeyDown, MENU_COURSE, 1, 0, {kSelect}},
          {kKeyA, MENU_LOCKED, 1, 0, {kBoo}},
          {kKeyA, MENU_MAIN, 0, 0, {kCancel}},
          {kKeyA, MENU_COURSE, 0, 0, {kEnter}},
          {kKeyB, MENU_MAIN, 0, 0, {kCancel}},
          {kKeyD, MENU_MAIN, 0, 0, {}}}},
        {"a cancel in the locked state sounds twice",
         none,
         {{kKeyA, MENU_COURSE, 0, 0, {kEnter}},
          {kKeyDown, MENU_COURSE, 1, 0, {kSelect}},
          {kKeyA, MENU_LOCKED, 1, 0, {kBoo}},
          {kKeyC, MENU_MAIN, 0, 0, {kCancel, kCancel}}}},
        {"the first course is chosen",
         none,
         {{kKeyA, MENU_COURSE, 0, 0, {kEnter}}, {kKeyA, MENU_COURSE, 0, 0, {kDecide}, &T::game_}}},
        {"time attack: the sets, the stages and back",
         none,
         {{kKeyA, MENU_COURSE, 0, 0, {kEnter}},
          {kKeyUp, MENU_COURSE, 2, 0, {kSelect}},  // wraps to "TimeAttack"
          {kKeyA, MENU_TA_SETS, 0, 0, {kEnter}},
          {kKeyA, MENU_TA_STAGES, 0, 0, {kEnter}},
          {kKeyDown, MENU_TA_STAGES, 1, 0, {kSelect}},
          {kKeyB, MENU_TA_SETS, 0, 0, {kCancel}},
          {kKeyB, MENU_COURSE, 2, 0, {kCancel}},
          {kKeyA, MENU_TA_SETS, 0, 0, {kEnter}},
          {kKeyA, MENU_TA_STAGES, 0, 0, {kEnter}},
          {kKeyDown, MENU_TA_STAGES, 1, 0, {kSelect}},
          {kKeyA, MENU_TA_STAGES, 1, 0, {kDecide}, &T::timeAttack_}}},
        {"no records: the replay list is refused",
         none,
         {{kKeyDown, MENU_MAIN, 1, 0, {kSelect}}, {kKeyA, MENU_LOCKED, 1, 0, {kBoo}}}},
        {"the replay list and back",
         records,
         {{kKeyDown, MENU_MAIN, 1, 0, {kSelect}},
          {kKeyA, MENU_REPLAYS, 0, 0, {kEnter}},
          {kKeyRight, MENU_REPLAYS, 1, 0, {}},
          {kKeyRight, MENU_REPLAYS, 0, 0, {}},
          {kKeyLeft, MENU_REPLAYS, 1, 0, {}},
          {kKeyB, MENU_MAIN, 1, 0, {kCancel}}}},
        {"a record is chosen",
         records,
         {{kKeyDown, MENU_MAIN, 1, 0, {kSelect}},
          {kKeyA, MENU_REPLAYS, 0, 0, {kEnter}},
          {kKeyRight, MENU_REPLAYS, 1, 0, {}},
          {kKeyA, MENU_REPLAYS, 1, 0, {kDecide}, &T::replay_}}},
        {"the techniques without explanations",
         noText,
         {{kKeyUp, MENU_MAIN, 4, 0, {kSelect}},
          {kKeyDown, MENU_MAIN, 0, 0, {kSelect}},
          {kKeyDown, MENU_MAIN, 1, 0, {kSelect}},
          {kKeyDown, MENU_MAIN, 2, 0, {kSelect}},
          {kKeyA, MENU_TECHNIQUES, 0, 0, {kEnter}},
          {kKeyDown, MENU_TECHNIQUES, 0, 1, {kSelect}},
          {kKeyDown, MENU_TECHNIQUES, 0, 0, {kSelect}},
          {kKeyUp, MENU_TECHNIQUES, 0, 1, {kSelect}},
          {kKeyLeft, MENU_TECHNIQUES, 27, 1, {}},
          {kKeyB, MENU_MAIN, 2, 1, {kCancel}}}},
        {"a technique with its explanation, practised",
         withText,
         {{kKeyDown, MENU_MAIN, 1, 0, {kSelect}},
          {kKeyDown, MENU_MAIN, 2, 0, {kSelect}},
          {kKeyA, MENU_TECHNIQUES, 0, 0, {kEnter}},
          {kKeyDown, MENU_TECHNIQUES, 0, 1, {kSelect}},
          {kKeyDown, MENU_TECHNIQUES, 0, 2, {kSelect}},
          {kKeyDown, MENU_TECHNIQUES, 0, 0, {kSelect}},
          {kKeyUp, MENU_TECHNIQUES, 0, 2, {kSelect}},
          {kKeyUp, MENU_TECHNIQUES, 0, 1, {kSelect}},
          {kKeyUp, MENU_TECHNIQUES, 0, 0, {kSelect}},
          {kKeyA, MENU_TECHNIQUES, 0, 0, {kDecide}, &T::technique_}}},
        {"the explanation of a technique",
         withText,
         {{kKeyDown, MENU_MAIN, 1, 0, {kSelect}},
          {kKeyDown, MENU_MAIN, 2, 0, {kSelect}},
          {kKeyA, MENU_TECHNIQUES, 0, 0, {kEnter}},
          {kKeyUp, MENU_TECHNIQUES, 0, 2, {kSelect}},
          {kKeyA, MENU_TECHNIQUES, 0, 2, {kDecide}, &T::explain_}}},
        {"no user stages",
         none,
         {{kKeyUp, MENU_MAIN, 4, 0, {kSelect}},
          {kKeyUp, MENU_MAIN, 3, 0, {kSelect}},
          {kKeyA, MENU_LOCKED, 3, 0, {kBoo}},
          {kKeyB, MENU_MAIN, 0, 0, {kCancel, kCancel}}}},
        {"the user stages, their records and back",
         userStages,
         {{kKeyUp, MENU_MAIN, 4, 0, {kSelect}},
          {kKeyUp, MENU_MAIN, 3, 0, {kSelect}},
          {kKeyA, MENU_USER_STAGES, 0, 0, {kEnter}},
          {kKeyDown, MENU_USER_STAGES, 0, 1, {kSelect}},
          {kKeyA, MENU_NO_REPLAYS, 0, 1, {kBoo}},  // stage "one" has none
          {kKeyA, MENU_USER_STAGES, 0, 1, {kCancel}},
          {kKeyA, MENU_NO_REPLAYS, 0, 1, {kBoo}},
          {kKeyB, MENU_USER_STAGES, 0, 1, {kCancel, kCancel}},
          {kKeyRight, MENU_USER_STAGES, 1, 1, {}},
          {kKeyA, MENU_USER_REPLAYS, 1, 0, {kEnter}},
          {kKeyB, MENU_USER_STAGES, 1, 1, {kCancel, kCancel}},
          {kKeyUp, MENU_USER_STAGES, 1, 0, {kSelect}},
          {kKeyUp, MENU_USER_STAGES, 1, 2, {kSelect}},
          {kKeyB, MENU_MAIN, 3, 2, {kCancel}}}},
        {"a user stage is played",
         userStages,
         {{kKeyUp, MENU_MAIN, 4, 0, {kSelect}},
          {kKeyUp, MENU_MAIN, 3, 0, {kSelect}},
          {kKeyA, MENU_USER_STAGES, 0, 0, {kEnter}},
          {kKeyA, MENU_USER_STAGES, 0, 0, {kDecide}, &T::game_}}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        boxes_.clear();
        path.arrange();
        // Enter would otherwise resume in the menu where the path before this one stopped.
        g_menuState = MENU_INTRO;
        g_menuCursor = g_menuSubChoice = 0;
        EnterMain();
        for (size_t i = 0; i < path.steps.size(); ++i) {
            const Step& s = path.steps[i];
            SCOPED_TRACE(i);
            ASSERT_EQ(Press(s.key), 1);
            EXPECT_EQ(g_menuState, s.state);
            EXPECT_EQ(g_menuCursor, s.cursor);
            EXPECT_EQ(g_menuSubChoice, s.sub);
            // Read once per step, which also empties the list, so each row states the sounds of
            // its own key alone.
            EXPECT_EQ(Sounds(), s.sounds);
            // A choice only marks the title as leaving. The path ends two frames into the blink,
            // so title_.next can be checked while the title is still current.
            EXPECT_EQ(title_.leaving, s.chosen ? 1 : 0);
            if (s.chosen) {
                EXPECT_EQ(title_.next, &(this->*s.chosen));
            }
        }
        EXPECT_TRUE(Messages().empty());
        // A path may stop with a hand-over pending; leaving here drops it, so that the next path
        // starts from a fresh Enter.
        title_.Leave();
        g_currentScene = nullptr;
        // The keys let go (the title reads none while it leaves).
        input_.ReleaseAllKeys();
        g_keyboard.Poll();
        fs::remove_all("playsave");
        fs::remove_all("user_stage");
    }
}

TEST_F(TitleTest, ListsShowTheirMarks) {
    WriteFile("user_stage/a/one.stg", StageFile("one"));
    WriteFile("user_stage/b/two.stg", StageFile("two"));
    // The "2" in the info file of stage b marks it as cleared complete. Stage a has no such file
    // and counts as not cleared.
    WriteFile("user_stage/b/info.bin", "2");
    EnterMain();
    // Two presses of Up go from item 0 over the wrap to 4 and then to 3, the user stages.
    ASSERT_EQ(Press(kKeyUp), 1);
    ASSERT_EQ(Press(kKeyUp), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(g_menuState, MENU_USER_STAGES);
    EXPECT_FALSE(Listed(title_.titleSprite));
    // Both marks stay in the sprite list as long as this list is open; for a stage that has not
    // earned them they are parked off the screen at x -100 rather than taken out.
    EXPECT_TRUE(Listed(title_.starSprite));
    EXPECT_TRUE(Listed(title_.ribbonSprite));
    EXPECT_EQ(title_.starSprite.x, -100);  // "one": not cleared
    EXPECT_EQ(title_.ribbonSprite.x, -100);
    ASSERT_EQ(Press(kKeyRight), 1);  // "two": cleared complete
    EXPECT_EQ(title_.starSprite.x, 145);
    EXPECT_EQ(title_.starSprite.y, 110);
    EXPECT_EQ(title_.ribbonSprite.x, 165);
    EXPECT_EQ(title_.ribbonSprite.y, 97);
    // Going back swaps the sprites again: the title returns and both marks leave the list, so they
    // cannot show over the main menu.
    ASSERT_EQ(Press(kKeyB), 1);
    EXPECT_TRUE(Listed(title_.titleSprite));
    EXPECT_FALSE(Listed(title_.starSprite));
    EXPECT_FALSE(Listed(title_.ribbonSprite));
}

TEST_F(TitleTest, AChosenCourseBlinks51FramesThenTheGameStartsFromItsFirstStage) {
    EnterMain();
    ASSERT_EQ(Press(kKeyA), 1);
    // A wrong value on purpose, so the 0 checked at the end must have been set on the way to the
    // game.
    g_stageNo = 2;
    ASSERT_EQ(Frame({kKeyA}), 1);  // the choice: frame 0 of the blink
    ASSERT_EQ(title_.leaving, 1);
    // The course number is fixed at the choice itself, long before the game scene is entered.
    EXPECT_EQ(g_courseNo, 1);
    // Frames 1 to 50 after the choice still show the title.
    for (int frame = 1; frame <= 49; ++frame) {
        // Counting the choice as frame 0, this loop runs frames 1 to 49. The single frame after it
        // is number 50, the 51st in all.
        ASSERT_EQ(Frame(), 1);
        ASSERT_EQ(g_currentScene, &title_) << frame;
    }
    // The 51st frame of the blink hands over.
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g_currentScene, &game_);
    EXPECT_EQ(game_.enters, 1);
    EXPECT_EQ(g_stageNo, 0);
    EXPECT_EQ(g_allComplete, 1);
    // The menu position is cleared on the way into the game, so the next visit begins with the
    // fly-in. A time attack keeps its position instead.
    EXPECT_EQ(g_menuState, MENU_INTRO);
    EXPECT_EQ(g_menuCursor, 0);
    EXPECT_EQ(g_menuSubChoice, 0);
}

TEST_F(TitleTest, ButtonsAreIgnoredWhileTheHandOverIsPending) {
    EnterMain();
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Frame({kKeyA, kKeyB}), 1);  // the choice wins over a cancel in the same frame
    EXPECT_EQ(g_menuState, MENU_COURSE);
    EXPECT_EQ(title_.leaving, 1);
    // Drops the sound of the choice, so that the empty list at the end speaks for the ignored keys
    // alone.
    Sounds();
    ASSERT_EQ(Press(kKeyB), 1);
    ASSERT_EQ(Press(kKeyDown), 1);
    EXPECT_EQ(g_menuState, MENU_COURSE);
    EXPECT_EQ(g_menuCursor, 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(TitleTest, AFailingSuccessorEndsTheProgram) {
    game_.enterResult = 0;
    EnterMain();
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Frame({kKeyA}), 1);
    int last = 1;
    // Stops at the first 0. The hand-over falls on frame 50 after the choice, so 60 leaves room
    // and still ends if the failure is never reported.
    for (int frame = 1; frame <= 60 && last; ++frame) last = Frame();
    EXPECT_EQ(last, 0);
    g_currentScene = nullptr;
}

TEST_F(TitleTest, SixHundredIdleFramesStartTheDemoWithoutMusic) {
    g_config.bgmOn = 1;
    EnterMain();  // the frame of the press counted 1, the frame of its release 2
    // These bring the idle count from 2 to 600, at which the title is still current; the demo
    // starts when the count goes past 600.
    for (int frame = 1; frame <= 598; ++frame) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g_currentScene, &title_);
    ASSERT_EQ(Frame(), 1);  // the 600th frame after the press counts 601
    EXPECT_EQ(g_currentScene, &demo_);
    EXPECT_EQ(demo_.enters, 1);
    // The music is off while the demo is entered, yet the setting itself is 1 again afterwards, so
    // the player's choice is not lost.
    EXPECT_EQ(demo_.musicAtEnter, 0);
    EXPECT_EQ(g_config.bgmOn, 1);
}

TEST_F(TitleTest, TheDemoNeverStartsInTheReplayOrTechniqueLists) {
    WriteFile("playsave/playsave000.bin", RecordFile(10, "a"));
    EnterMain();
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(g_menuState, MENU_REPLAYS);
    // 700 frames are well beyond the 600 that start the demo from the main menu.
    for (int frame = 0; frame < 700; ++frame) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g_currentScene, &title_);
    ASSERT_EQ(Press(kKeyB), 1);
    // The cancel came back to item 1, so one Down is enough to reach the techniques at item 2.
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(g_menuState, MENU_TECHNIQUES);
    for (int frame = 0; frame < 700; ++frame) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g_currentScene, &title_);
    EXPECT_EQ(demo_.enters, 0);
}

TEST_F(TitleTest, HoldingRightRepeatsFromThe33rdFrameEveryThirdFrame) {
    // Many more records than the five moves expected, so the cursor cannot wrap and hide a move.
    for (int i = 0; i < 40; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "playsave/playsave%03d.bin", i);
        WriteFile(name, RecordFile(10, "a"));
    }
    EnterMain();
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(g_menuState, MENU_REPLAYS);
    std::vector<int> moves;
    int32_t cursor = g_menuCursor;
    for (int held = 1; held <= 42; ++held) {
        // The key stays down from one call to the next; Press would let it go each time and never
        // reach the repeat.
        ASSERT_EQ(Frame({kKeyRight}), 1);
        if (g_menuCursor != cursor) moves.push_back(held);
        cursor = g_menuCursor;
    }
    // The first frame moves at once, then nothing until frame 33, then every third frame. Five
    // moves from cursor 0 end on record 5.
    EXPECT_EQ(moves, (std::vector<int>{1, 33, 36, 39, 42}));
    EXPECT_EQ(title_.replayName, "playsave005.bin");
    // Up and down repeat nowhere, and the menus do not repeat.
}

TEST_F(TitleTest, ATimeAttackResumesInItsStageMenuOnTheStagePlayed) {
    EnterMain();
    ASSERT_EQ(Press(kKeyA), 1);   // the courses
    ASSERT_EQ(Press(kKeyUp), 1);  // "TimeAttack"
    ASSERT_EQ(Press(kKeyA), 1);   // the sets
    ASSERT_EQ(Press(kKeyA), 1);   // the stages of course 1
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyDown), 1);
    // The third stage of the set is chosen, cursor 2, which becomes g_stageNo 2 because both count
    // from 0.
    ASSERT_EQ(Frame({kKeyA}), 1);
    // Ends as soon as the scene changes, so the time attack is not run any further; the limit of
    // 60 keeps a missing hand-over from looping for ever.
    for (int frame = 0; frame < 60 && g_currentScene == &title_; ++frame) ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(g_currentScene, &timeAttack_);
    EXPECT_EQ(g_courseNo, 1);
    EXPECT_EQ(g_stageNo, 2);
    EXPECT_EQ(g_menuState, MENU_TA_STAGES);

    ASSERT_EQ(title_.Enter(), 1);  // the time attack's way back
    g_currentScene = &title_;
    EXPECT_EQ(g_menuState, MENU_TA_STAGES);
    EXPECT_EQ(g_menuCursor, 2);
    EXPECT_TRUE(Listed(title_.titleSprite));
    // The stage names are read again on the way back: three for the three stages of the course.
    EXPECT_EQ(title_.items.size(), 3u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TitleTest, AListThatShrankMeanwhileIsResumedWithinIt) {
    for (int i = 0; i < 3; ++i)
        WriteFile("playsave/playsave00" + std::to_string(i) + ".bin", RecordFile(10, "a"));
    // Puts the globals as they would stand after leaving from the third record, without playing
    // the steps that lead there.
    g_menuState = MENU_REPLAYS;
    g_menuCursor = 2;
    fs::remove("playsave/playsave002.bin");
    EnterTitle();
    EXPECT_EQ(g_menuState, MENU_REPLAYS);
    // Cursor 2 no longer exists with two records left, so it is pulled back to the last one, 1.
    EXPECT_EQ(g_menuCursor, 1);
    EXPECT_EQ(title_.replayName, "playsave001.bin");
    title_.Leave();

    // Every record gone: the main menu, with the title shown.
    fs::remove_all("playsave");
    EnterTitle();
    // The globals still point to the replay list here, but with no entry to stand on Enter falls
    // back to the main menu.
    EXPECT_EQ(g_menuState, MENU_MAIN);
    EXPECT_EQ(g_menuCursor, 0);
    EXPECT_TRUE(Listed(title_.titleSprite));
    EXPECT_EQ(title_.items.size(), 5u);
}

TEST_F(TitleTest, UnplayableRecordsAreRefused) {
    // Course 0 (an unreadable or old record), course 6, course 5 before it is
    // open, a stage beyond course 1's three, a technique beyond the list.
    const uint32_t codes[] = {0, 61, 50, 13, 80 + 28};
    // Split into tens and units, 61 is course 6, 50 is course 5, and 13 is stage 3 where only 0 to
    // 2 exist. The 28 techniques take the codes 80 to 107, so 108 is the first one too high.
    for (uint32_t code : codes) {
        SCOPED_TRACE(code);
        fs::remove_all("playsave");
        WriteFile("playsave/playsave000.bin", RecordFile(code, "a"));
        // The pass before this one ended in the replay list; without the reset EnterMain would
        // resume there.
        g_menuState = MENU_INTRO;
        g_menuCursor = 0;
        EnterMain();
        ASSERT_EQ(Press(kKeyDown), 1);
        ASSERT_EQ(Press(kKeyA), 1);
        ASSERT_EQ(g_menuState, MENU_REPLAYS);
        Sounds();
        ASSERT_EQ(Press(kKeyA), 1);
        // The record is listed like any other and only the choice is refused, with the title
        // staying where it is.
        EXPECT_EQ(title_.leaving, 0);
        EXPECT_EQ(Sounds(), std::vector<std::string>{kBoo});
        title_.Leave();
    }
}

TEST_F(TitleTest, APractiseRecordIsReplayedAsTheMasterCourse) {
    WriteFile("playsave/playsave000.bin", RecordFile(85, "a"));
    EnterMain();
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Frame({kKeyA}), 1);
    // No course 8 stage set in the data set yet: refused until it is there.
    if (!fs::exists("system/stageset/stageset8.sts")) {
        EXPECT_EQ(title_.leaving, 0);
        return;
    }
    EXPECT_EQ(title_.leaving, 1);
    EXPECT_EQ(g_courseNo, 8);
    EXPECT_EQ(g_stageNo, 5);
}

TEST_F(TitleTest, AChosenRecordIsLoadedForTheReplayOfItsCourseAndStage) {
    // Records in folders below playsave are found too, and are named by their path relative to it.
    WriteFile("playsave/old/playsave007.bin", RecordFile(12, "a"));
    EnterMain();
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(title_.replayName, "old/playsave007.bin");
    ASSERT_EQ(Press(kKeyA), 1);
    EXPECT_EQ(title_.leaving, 1);
    EXPECT_EQ(title_.next, &replay_);
    EXPECT_EQ(g_courseNo, 1);
    EXPECT_EQ(g_stageNo, 2);
    // The record is loaded when it is chosen, before the replay scene is entered: playback is
    // already on, with the four frames of RecordFile.
    EXPECT_EQ(g_playbackMode, 1);
    EXPECT_EQ(g_playbackFrames, 4u);
    EXPECT_TRUE(Messages().empty());
    // Playback is global state and would otherwise run on into the next test.
    StopPlayback();
}

TEST_F(TitleTest, AModeThatIsNotThereYetRefusesWithTheCancelSound) {
    // A null scene pointer stands for a mode that cannot be entered. The list of techniques still
    // opens; the refusal comes with the choice, and the menu stays put.
    title_.techniqueScene = nullptr;
    EnterMain();
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyDown), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(g_menuState, MENU_TECHNIQUES);
    Sounds();
    ASSERT_EQ(Press(kKeyA), 1);
    EXPECT_EQ(title_.leaving, 0);
    EXPECT_EQ(g_menuState, MENU_TECHNIQUES);
    EXPECT_EQ(Sounds(), std::vector<std::string>{kCancel});
}

TEST_F(TitleTest, ExitClosesTheWindow) {
    EnterMain();
    ASSERT_EQ(Press(kKeyUp), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    platform::WindowEvent event;
    // The whole queue is read, since other window events may come before the close.
    bool closed = false;
    while (MainWindow->PollEvent(event)) closed |= event.type == platform::WindowEventType::kClose;
    EXPECT_TRUE(closed);
}

TEST_F(TitleTest, MissingFilesOfTheMenusEndTheProgramWhereTheyMust) {
    EnterMain();
    ASSERT_EQ(Press(kKeyA), 1);  // the courses
    // The main menu was already read once; going back from the courses reads its file again, and
    // only then is the loss noticed.
    fs::remove("system/title/main.bin");
    boxes_.clear();
    // A menu without its file cannot be shown, so the frame itself reports 0, after one message
    // that names the file.
    EXPECT_EQ(Frame({kKeyB}), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"system/title/main.binが見つかりません。"});
}

TEST_F(TitleTest, LostSurfacesAreRestored) {
    EnterMain();
    platform::LoseAllSurfaces();
    ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(Frame(), 1);
    // The flag has to be down again and the surfaces whole: one of the title and one of the
    // background are looked at, as they are loaded from different files.
    EXPECT_EQ(SurfaceLost, 0u);
    EXPECT_FALSE(title_.titleSprite.surface->IsLost());
    EXPECT_FALSE(title_.layers[0]->surface->IsLost());
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace title_test
