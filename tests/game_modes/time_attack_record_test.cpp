/*
 * Tests the time attack record from the clock to the ghost: frame counts turned into clock digits,
 * a best time loaded from a file, a run gathered and written back, and ghost frames shown on a
 * player. LoadBestTime fills the best time and the ghost frames together. In the other direction
 * AllocGhostBuffer takes its capacity from g_playSaveFrame, RecordRun adds one frame per call, and
 * SaveBestTime writes the run under g_stageNo. With the ghost on, the saved run also replaces the
 * ghost. The stage number and the capacity are globals, so they have to be set before these calls.
 */
#include <gtest/gtest.h>

#include "formats/time_attack_file.h"
#include "game/app/game_globals.h"
#include "game/app/window_proc.h"
#include "game/scenes/time_attack_record.h"
#include "tests/game/game_fixture.h"
#include "tests/world_player/support.h"
#include "world/play_globals.h"
#include "world/player/player.h"

namespace game_test {
namespace {

using formats::GhostFrame;

TEST(ClockDigits, FramesAsMinutesSecondsAndHundredths) {
    // Sixty frames make a second and fractions are cut off: 59 x 5/3 = 98.33 shows as 98. Only the
    // minutes are capped. The largest count is 71582788 seconds and 15 frames, which still gives
    // 28 seconds and 15 x 5/3 = 25 hundredths.
    const struct {
        uint32_t frames;
        ClockDigits shown;
    } cases[] = {
        {0, {0, 0, 0}},
        {59, {0, 0, 98}},
        {60, {0, 1, 0}},
        // One minute, two seconds of the 125 frames left, 5 x 1.666… = 8.33.
        {3725, {1, 2, 8}},
        {36000, {10, 0, 0}},
        {359999, {99, 59, 98}},
        {360000, {99, 0, 0}},  // past 99 minutes the minutes stay at 99
        {0xffffffff, {99, 28, 25}},
    };
    for (const auto& c : cases) {
        const ClockDigits d = ClockDigitsOf(c.frames);
        EXPECT_EQ(d.minutes, c.shown.minutes) << c.frames;
        EXPECT_EQ(d.seconds, c.shown.seconds) << c.frames;
        EXPECT_EQ(d.hundredths, c.shown.hundredths) << c.frames;
    }
}

TEST(ClockDigits, HundredthsNeverFallShortOfFiveThirdsOfTheFrames) {
    // Whole-number arithmetic sets the expected value. With a rounded 1.666… the multiples of
    // three are at risk: 3 frames could come to 4.99 and be cut to 4 where 5 is due.
    for (uint32_t r = 0; r < 60; ++r)
        EXPECT_EQ(ClockDigitsOf(r).hundredths, int32_t(r * 5 / 3)) << r;
}

class TimeAttackRecordTest : public FolderTest {
protected:
    // Stage 2 is the one the loaded records are compared with, and 36000 frames is room for a run
    // of ten minutes.
    void SetUp() override {
        FolderTest::SetUp();
        ResetMessageState();
        g_stageNo = 2;
        g_playSaveFrame = 36000;
    }
    void TearDown() override {
        ResetMessageState();
        FolderTest::TearDown();
    }

    // The values follow from the index, so a loaded frame can be told by its numbers: frame 4 is
    // at x 4, y 8. A failed ASSERT in here leaves only this helper, and the test that called it
    // goes on.
    static void WriteRecord(const std::string& path, int32_t stage, uint32_t best, size_t frames) {
        formats::TimeAttackRecord r;
        r.stageNo = stage;
        r.bestTime = best;
        for (size_t i = 0; i < frames; ++i)
            r.frames.push_back({int32_t(i), int32_t(2 * i), uint32_t(i % 3), PLAYER_WALK, {}});
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty()) fs::create_directories(folder);
        ASSERT_TRUE(formats::SaveTimeAttackFile(path, r));
    }

    TimeAttackRecord record_;
};

TEST_F(TimeAttackRecordTest, ARecordOfThisStageGivesItsTimeAndGhost) {
    WriteRecord("timeattack.bin", 2, 1234, 5);
    // Set away from 0 so that the load can be seen to rewind the ghost.
    record_.ghostPos = 3;
    EXPECT_EQ(record_.LoadBestTime("timeattack.bin"), 1);
    EXPECT_EQ(record_.bestTime, 1234u);
    EXPECT_EQ(record_.ghostCount, 5);
    EXPECT_EQ(record_.ghostPos, 0);
    EXPECT_EQ(record_.ghostFrames[4].y, 8);
    EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(TimeAttackRecordTest, ARecordOfAnotherStageIsReportedAndUsedAllTheSame) {
    WriteRecord("timeattack.bin", 0, 999, 2);
    // 0 does not mean that nothing was loaded: the time and the ghost are filled in here too. An
    // unreadable file also returns 0, but leaves kNoBestTime.
    EXPECT_EQ(record_.LoadBestTime("timeattack.bin"), 0);
    EXPECT_EQ(record_.bestTime, 999u);
    EXPECT_EQ(record_.ghostCount, 2);
    ASSERT_EQ(messages_.texts().size(), 1u);
    EXPECT_NE(messages_.texts()[0].find("ステージ番号が違います"), std::string::npos);
}

TEST_F(TimeAttackRecordTest, AnUnreadableRecordLeavesNothingOfTheStagePlayedBefore) {
    WriteRecord("a/timeattack.bin", 2, 100, 3);
    // Fills the record first, so that there is something old to be cleared.
    ASSERT_EQ(record_.LoadBestTime("a/timeattack.bin"), 1);
    // An empty file and one shorter than its header says, then none at all.
    WriteBytes("b/timeattack.bin", "");
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first byte.
    WriteBytes("c/timeattack.bin", std::string("\x02\0\0\0\x20\0\0\0\x10\0\0\0", 12));
    for (const char* path : {"b/timeattack.bin", "c/timeattack.bin", "d/timeattack.bin"}) {
        // Switched on again for each file, since the failed load before it has switched it off.
        record_.ghostOn = 1;
        EXPECT_EQ(record_.LoadBestTime(path), 0) << path;
        EXPECT_EQ(record_.bestTime, kNoBestTime) << path;
        EXPECT_EQ(record_.ghostCount, 0) << path;
        EXPECT_TRUE(record_.ghostFrames.empty()) << path;
        EXPECT_EQ(record_.ghostOn, 0) << path;
    }
    // The first two files open but cannot be read; the third cannot be opened, and its message
    // names the path.
    const std::vector<std::string> texts = messages_.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("ベストタイムプレイデータの読み込みに失敗"), std::string::npos);
    EXPECT_NE(texts[1].find("ベストタイムプレイデータの読み込みに失敗"), std::string::npos);
    EXPECT_NE(texts[2].find("d/timeattack.binを開くのに失敗"), std::string::npos);
}

TEST_F(TimeAttackRecordTest, ABetterRunIsWrittenAndBecomesTheGhostOnlyWithTheGhostOn) {
    for (int32_t ghostOn : {1, 0}) {
        record_ = {};
        record_.ghostOn = ghostOn;
        record_.timeAttackPath = "timeattack.bin";
        record_.AllocGhostBuffer();
        // A ghost of one frame plays the earlier best run, so its length tells afterwards whether
        // the new run of four has replaced it.
        record_.ghostFrames = {GhostFrame{}};
        record_.ghostCount = 1;
        Player p;
        for (int32_t i = 0; i < 4; ++i) {
            p.x = 10 + i;
            p.y = 20;
            p.frameIndex = i;
            p.state = PLAYER_RUN;
            // The two offsets are added to her position: the last frame is stored at 13 + 100 =
            // 113 and 20 + 50 = 70.
            record_.RecordRun(p, 100, 50);
        }
        record_.bestTime = 4;
        ASSERT_EQ(record_.SaveBestTime(), 1);
        EXPECT_EQ(record_.runCount, 0);
        formats::Result<formats::TimeAttackRecord> saved =
            formats::LoadTimeAttackFile("timeattack.bin");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->stageNo, 2);
        EXPECT_EQ(saved->bestTime, 4u);
        ASSERT_EQ(saved->frames.size(), 4u);
        EXPECT_EQ(saved->frames[3], (GhostFrame{113, 70, 3, PLAYER_RUN, {}}));
        EXPECT_EQ(record_.ghostCount, ghostOn ? 4 : 1) << ghostOn;
    }
}

TEST_F(TimeAttackRecordTest, TheRunStopsAtItsCapacityAndOutsideTheScriptedStates) {
    // Has to come before AllocGhostBuffer, which takes the capacity from it.
    g_playSaveFrame = 3;
    record_.AllocGhostBuffer();
    Player p;
    p.state = PLAYER_ENTER;
    record_.RecordRun(p, 0, 0);
    p.state = PLAYER_GOAL;
    record_.RecordRun(p, 0, 0);
    EXPECT_EQ(record_.runCount, 0);
    p.state = PLAYER_STAND;
    // Five calls against a capacity of three: the last two are dropped and the count stays at 3.
    for (int i = 0; i < 5; ++i) record_.RecordRun(p, 0, 0);
    EXPECT_EQ(record_.runCount, 3);
}

class GhostFrameTest : public player_test::PlayerTest {};

TEST_F(GhostFrameTest, StatesAndFramesFromTheFileGoThroughBoundedTables) {
    Player& ghost = MakePlayer();
    ghost.id = -1;
    TimeAttackRecord record;
    record.ghostFrames = {
        {500, 300, 2, PLAYER_RUN, {}},
        {510, 300, 1000, PLAYER_JUMP, {}},  // a frame beyond the animation
        {520, 300, 1, 7, {}},               // no such state
        {530, 300, 1, 255, {}},
    };
    // The frames were put in by hand, so the count has to be set to match them.
    record.ghostCount = int32_t(record.ghostFrames.size());

    // The offsets are taken off again, the reverse of RecordRun: 500 - 400 = 100 and 300 - 200 =
    // 100.
    record.ShowGhostFrame(ghost, 0, 400, 200);
    EXPECT_TRUE(ghost.AniIs(PANI_RUN, true));
    EXPECT_EQ(ghost.frameIndex, 2);
    EXPECT_EQ(ghost.x, 100);
    EXPECT_EQ(ghost.y, 100);
    EXPECT_EQ(ghost.state, PLAYER_STAND);  // the ghost's own state byte is left alone

    record.ShowGhostFrame(ghost, 1, 400, 200);
    EXPECT_TRUE(ghost.AniIs(PANI_JUMP, true));
    // Frame 1000 is held at the animation's last frame.
    EXPECT_EQ(ghost.frameIndex, ghost.ani->frameCount - 1);

    // A state without an animation keeps the one shown before, the jump, but the ghost still
    // moves: to 120, then 130.
    for (int32_t i : {2, 3}) {
        record.ShowGhostFrame(ghost, i, 400, 200);
        EXPECT_TRUE(ghost.AniIs(PANI_JUMP, true)) << i;
        EXPECT_EQ(ghost.x, 120 + 10 * (i - 2)) << i;
    }
    // An index outside the ghost changes nothing.
    record.ShowGhostFrame(ghost, 9, 0, 0);
    EXPECT_EQ(ghost.x, 130);
}

}  // namespace
}  // namespace game_test
