/*
 * Follows a movement from mouse positions to a file and back. The recorder turns a drag into one
 * point per frame, the track functions turn points into pieces to place, and the session ties both
 * to the selected object, its file and the user's answers. The recorder and track tests use plain
 * values. The session tests share g_movePat and the selection, work in a directory of their own
 * and let FakeMovePatUi answer for the user. OnRecord both starts and ends a recording, and the
 * file is written at the second call.
 */
#include <deque>
#include <filesystem>

#include "editor/model/move_pat_session.h"
#include "editor/model/track_placement.h"
#include "editor/model/undo_queue.h"
#include "formats/movement_file.h"
#include "platform/base/textfile.h"
#include "tests/editor_model/model_fixture.h"
#include "world/objects/object_types.h"

namespace {

using formats::MovePatPoint;
using P = MovePatPoint;

// Builds a recorder that is already recording, without a session. The acceleration is the raw one
// in pixels per frame, not the multiple of gravity that the user enters.
MovePatRecorder Recording(double speed, double acceleration) {
    MovePatRecorder r;
    r.recording = true;
    r.speed = speed;
    r.acceleration = acceleration;
    return r;
}

TEST(MovePatRecorder, SpeedTwoMakesPointsTwoPixelsApart) {
    MovePatRecorder r = Recording(2, 0);
    // The mouse at view (70, 40) is stage (110, 50), 10 pixels from this last point, which makes 5
    // frames at speed 2.
    std::vector<P> points{{100, 50}};
    // The view is scrolled by (40, 10): the last point is at view (60, 40).
    EXPECT_EQ(r.Record(points, {0, 0}, {40, 10}, 70, 40, false), 5u);
    EXPECT_EQ(points,
              (std::vector<P>{{100, 50}, {102, 50}, {104, 50}, {106, 50}, {108, 50}, {110, 50}}));
}

TEST(MovePatRecorder, TheFirstPointIsTheObjectsPlace) {
    MovePatRecorder r = Recording(4, 0);
    std::vector<P> points;
    // The object's own place counts in the result, so 8 pixels at speed 4 give 3 and not 2.
    EXPECT_EQ(r.Record(points, {16, 24}, {0, 0}, 24, 24, false), 3u);
    EXPECT_EQ(points, (std::vector<P>{{16, 24}, {20, 24}, {24, 24}}));
}

TEST(MovePatRecorder, ShiftMovesOnlyTheLongerAxis) {
    MovePatRecorder r = Recording(1, 0);
    std::vector<P> points{{0, 0}};
    // The drag is 10 across and 3 down. Shift drops the 3, leaving ten new points after the first.
    r.Record(points, {0, 0}, {0, 0}, 10, 3, true);
    ASSERT_EQ(points.size(), 11u);
    for (const P& p : points) EXPECT_EQ(p.y, 0);
    EXPECT_EQ(points.back().x, 10);
}

TEST(MovePatRecorder, AccelerationFromRestAndTheSpeedCarriesOn) {
    // Speed 0, acceleration 1 over 8 pixels: n = sqrt(16) = 4 frames, moving
    // by 0, 1, 2 and 3 pixels; the speed is 4 afterwards.
    MovePatRecorder r = Recording(0, 1);
    std::vector<P> points{{0, 0}};
    r.Record(points, {0, 0}, {0, 0}, 8, 0, false);
    // Adding up 0, 1, 2 and 3 ends at 6, short of the target at 8. The next drag starts from
    // there, not from the mouse.
    EXPECT_EQ(points, (std::vector<P>{{0, 0}, {0, 0}, {1, 0}, {3, 0}, {6, 0}}));
    EXPECT_DOUBLE_EQ(r.speed, 4);
    // The next drag goes on at that speed: of 8 more pixels (2 frames at 4)
    // the second frame, at 5, would pass the target.
    r.Record(points, {0, 0}, {0, 0}, 14, 0, false);
    // From 6 the first frame reaches 10. The second would reach 15, past 14, so it is left out and
    // one point is added.
    EXPECT_EQ(points.back(), (P{10, 0}));
    EXPECT_EQ(points.size(), 6u);
}

TEST(MovePatRecorder, FramesThatAreNoNumberMakeNoPoints) {
    struct Case {
        double speed, acceleration;
    };
    // Over 30 pixels, 30 / -2 is negative, the root of 60 / -1 is no number, 30 / 0 has no finite
    // value and 30 / 1e-300 is far beyond any list.
    for (Case c : {Case{-2, 0}, Case{0, -1}, Case{0, 0}, Case{1e-300, 0}}) {
        MovePatRecorder r = Recording(c.speed, c.acceleration);
        std::vector<P> points{{0, 0}};
        size_t n = r.Record(points, {0, 0}, {0, 0}, 30, 0, false);
        EXPECT_LE(points.size(), MovePatRecorder::kMaxPoints);
        // The tiny positive speed may make points, so for it only the upper limit is checked.
        if (c.speed <= 0) {
            EXPECT_EQ(n, 0u) << c.speed << " " << c.acceleration;
        }
    }
    // Not recording: nothing.
    MovePatRecorder idle;
    std::vector<P> points;
    EXPECT_EQ(idle.Record(points, {1, 1}, {0, 0}, 30, 0, false), 0u);
    EXPECT_TRUE(points.empty());
}

TEST(MovePatRecorder, PauseRepeatsTheLastPoint) {
    std::vector<P> points;
    // With no last point to repeat, the given place is used. A negative count adds nothing.
    EXPECT_EQ(MovePatRecorder::AddPause(points, {5, 6}, 3), 3u);
    EXPECT_EQ(points, (std::vector<P>{{5, 6}, {5, 6}, {5, 6}}));
    EXPECT_EQ(MovePatRecorder::AddPause(points, {5, 6}, -4), 0u);
}

// Starts at (100, 200) rather than at zero, so that a stage position cannot pass for an offset
// from the first point.
std::vector<P> Straight(int n, int dx) {
    std::vector<P> out;
    for (int i = 0; i < n; ++i) out.push_back({100 + i * dx, 200});
    return out;
}

TEST(TrackPlacement, ByFramesAndTheEndPieces) {
    auto points = Straight(100, 1);
    TrackIntervalValues every20;
    auto pieces = TrackPieces(points, every20, false, true);
    ASSERT_EQ(pieces.size(), 6u);
    // Regular pieces at frames 20 to 80 come first, then the two ends at 0 and 99. The offsets
    // count from the first point, so stage 120 is 20 here. Frame 0 gets no regular piece, or the
    // start would be covered twice.
    int expected[] = {20, 40, 60, 80, 0, 99};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pieces[i].dx, expected[i]) << i;
    EXPECT_EQ(pieces[3].kind, OBJ_MOVE_LOAD);
    EXPECT_EQ(pieces[4].kind, OBJ_MOVE_LOAD_STOP);
    EXPECT_EQ(pieces[5].kind, OBJ_MOVE_LOAD_STOP);
}

TEST(TrackPlacement, EndPieceKindFollowsRepeatAndRoundTrip) {
    // Three points are too few for a regular piece every 20 frames, so only the end pieces come
    // out. They are of the ordinary kind with repeat on and round trip off. The other
    // combinations, with the one in the test above, give the stop kind.
    auto points = Straight(3, 5);
    TrackIntervalValues v;
    EXPECT_EQ(TrackPieces(points, v, true, false).back().kind, OBJ_MOVE_LOAD);
    EXPECT_EQ(TrackPieces(points, v, true, true).back().kind, OBJ_MOVE_LOAD_STOP);
    EXPECT_EQ(TrackPieces(points, v, false, false).back().kind, OBJ_MOVE_LOAD_STOP);
}

TEST(TrackPlacement, ByPixelsAlongTheTrack) {
    // Right 30 pixels, then down 30: a piece every 20 pixels of length.
    std::vector<P> points{{0, 0}, {30, 0}, {30, 30}};
    TrackIntervalValues v{.mode = 1, .frames = 3, .pixels = 20};
    auto pieces = TrackPieces(points, v, true, false);
    // The track is 60 long: pieces at 20 and 40, the latter 10 past the corner, then the two ends.
    // There is none at 60, where the end piece already stands. The 3 frames play no part in this
    // mode.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ((std::pair{pieces[0].dx, pieces[0].dy}), (std::pair{20, 0}));
    EXPECT_EQ((std::pair{pieces[1].dx, pieces[1].dy}), (std::pair{30, 10}));
    EXPECT_EQ((std::pair{pieces[3].dx, pieces[3].dy}), (std::pair{30, 30}));
}

TEST(TrackPlacement, NothingForAnEmptyTrackOrNoInterval) {
    TrackIntervalValues v;
    EXPECT_TRUE(TrackPieces({}, v, true, true).empty());
    // An interval of 0 would never move along the track, so it gives no pieces at all, not even
    // the ends.
    v.frames = 0;
    EXPECT_TRUE(TrackPieces(Straight(10, 1), v, true, true).empty());
    // With a single point both ends coincide, and one piece is placed instead of two.
    EXPECT_EQ(TrackPieces(Straight(1, 1), TrackIntervalValues{}, true, true).size(), 1u);
}

TEST(MovePatValues, Checks) {
    // No value means the speeds are accepted. Starting from rest is fine as long as there is some
    // acceleration.
    EXPECT_FALSE(CheckMovePatSpeed(0, 0.5).has_value());
    EXPECT_EQ(CheckMovePatSpeed(0, 0),
              std::optional<std::string>("速度、加速度ともに0にする事はできません。"));
    TrackIntervalValues v;
    v.frames = 1;
    // One piece per frame is allowed but has to be confirmed, and from 2 on there is no question.
    EXPECT_EQ(CheckTrackInterval(v), IntervalCheck::Confirm);
    v.frames = 2;
    EXPECT_EQ(CheckTrackInterval(v), IntervalCheck::Ok);
    v.mode = 1;
    v.frames = 1;  // ignored in pixel mode
    EXPECT_EQ(CheckTrackInterval(v), IntervalCheck::Ok);
    v.pixels = 0;
    EXPECT_EQ(CheckTrackInterval(v), IntervalCheck::Refuse);
}

// The user interface of the movement commands, scripted.
class FakeMovePatUi : public MovePatUi {
public:
    void Message(std::string_view text) override { messages.emplace_back(text); }
    // Keeps the values the session proposed before the scripted answer overwrites them, so a test
    // can check both. With no answer set it acts as a cancelled dialog.
    bool AskSpeed(MovePatSpeedValues& v) override {
        asked = v;
        if (!speedAnswer) return false;
        v = *speedAnswer;
        return true;
    }
    bool AskChange(MovePatChangeValues& v) override {
        changeAsked = v;
        if (!changeAnswer) return false;
        v = *changeAnswer;
        return true;
    }
    // Unlike the two questions above, this one does not keep what was proposed.
    bool AskTrackInterval(TrackIntervalValues& v) override {
        if (!interval) return false;
        v = *interval;
        return true;
    }
    void SetSaving(bool s) override { saving = s; }
    void SetStatus(std::string_view t) override { status = t; }
    void SetCurrentFrame(int32_t f) override { frame = f; }
    void Redraw() override { ++redraws; }

    std::vector<std::string> messages;
    std::optional<MovePatSpeedValues> asked;
    std::optional<MovePatSpeedValues> speedAnswer;
    std::optional<MovePatChangeValues> changeAsked;
    std::optional<MovePatChangeValues> changeAnswer;
    std::optional<TrackIntervalValues> interval;
    bool saving = false;
    std::string status;
    // No frame has the number -1, so any other value shows that the session made a call.
    int32_t frame = -1;
    int redraws = 0;
};

// Gives each test a working directory of its own, because movement names such as "mvf/log.mvf" are
// relative to the current one.
class MovePatSessionTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SmallGrid(100, 60);
        dir = std::filesystem::temp_directory_path() /
              ("mvp_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "mvf");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        // The session is global, so a new one drops what an earlier test left in it. The interface
        // is attached afterwards, or the assignment would replace it too.
        g_movePat = MovePatSession();
        g_movePat.SetUi(&ui);
    }
    void TearDown() override {
        // The recording ends while the interface and the object still exist. The old working
        // directory is restored before this one is deleted, or the process would be left in a
        // folder that is gone.
        g_movePat.EndForReset();
        g_movePat.SetUi(nullptr);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
        ModelTest::TearDown();
    }

    // The log stands at (80, 160), cell (10, 20), where the expected points below begin. It also
    // becomes the selection, which the session commands act on.
    EditObject* Log(const std::string& name) {
        EditObject* o = Put(OBJ_MOVING_LOG, 80, 160);
        o->movePath = name;
        g_selection.Set({o});
        return o;
    }

    static std::vector<uint8_t> Bytes(const std::string& path) {
        // A missing file reads as empty, so the comparison fails instead of the test crashing.
        return platform::ReadFileBytes(path).value_or(std::vector<uint8_t>{});
    }

    FakeMovePatUi ui;
    std::filesystem::path dir;
    std::filesystem::path previous;
};

TEST_F(MovePatSessionTest, AScriptedMousePathGivesTheFile) {
    EditObject* log = Log("mvf/log.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 2, .acceleration = 0, .repeat = 1};
    g_movePat.OnRecord();
    ASSERT_TRUE(g_movePat.Recording());
    // These are the values proposed for a log without a file. The answer sets repeat and leaves
    // round trip off, and the answer is what the log carries after saving.
    EXPECT_EQ(ui.asked->speed, 1.0);
    EXPECT_EQ(ui.asked->repeat, 1);
    EXPECT_EQ(ui.asked->roundTrip, 1);
    EXPECT_EQ(ui.asked->startWhenRidden, 0);
    EXPECT_TRUE(ui.saving);
    EXPECT_EQ(ui.status, kRecordingStatus);
    // The log is at view (80, 160): 4 pixels right, then 4 down with Shift.
    g_movePat.RecordPoint(84, 160, false);
    // From (84, 160) the mouse is 1 right and 4 down. Shift drops the 1, and 4 pixels at speed 2
    // make two points.
    g_movePat.RecordPoint(85, 164, true);
    // The second call ends the recording, writes the file and clears the status.
    g_movePat.OnRecord();
    EXPECT_FALSE(g_movePat.Recording());
    EXPECT_FALSE(ui.saving);
    EXPECT_EQ(ui.status, "");
    EXPECT_EQ(log->pathRepeat, 1);
    EXPECT_EQ(log->pathRoundTrip, 0);

    // The 12-byte header holds the point count, low byte first, and then the flags, repeat being
    // the first of them. Each point takes 8 bytes, x before y, in stage coordinates.
    const uint8_t expected[] = {
        5,  0, 0, 0, 1,   0, 0, 0, 0, 0, 0, 0,  // 5 points, repeat only
        80, 0, 0, 0, 160, 0, 0, 0,              // the log's place
        82, 0, 0, 0, 160, 0, 0, 0,              //
        84, 0, 0, 0, 160, 0, 0, 0,              //
        84, 0, 0, 0, 162, 0, 0, 0,              // Shift: straight down
        84, 0, 0, 0, 164, 0, 0, 0,
    };
    EXPECT_EQ(Bytes("mvf/log.mvf"), std::vector<uint8_t>(std::begin(expected), std::end(expected)));
}

TEST_F(MovePatSessionTest, RecordingNeedsAMovableObjectWithAName) {
    EditObject* coin = Put(OBJ_N_COIN, 80, 80);
    g_selection.Set({coin});
    ui.speedAnswer = MovePatSpeedValues{.speed = 1};
    // An object that cannot move is passed over without a message, while a movable one with an
    // empty name gets one.
    g_movePat.OnRecord();
    EXPECT_FALSE(g_movePat.Recording());
    EXPECT_TRUE(ui.messages.empty());
    Log("");
    g_movePat.OnRecord();
    EXPECT_EQ(ui.messages, std::vector<std::string>{kNoMovePatName});
    EXPECT_FALSE(g_movePat.Recording());
}

TEST_F(MovePatSessionTest, ANameOutsideTheFolderIsNotWritten) {
    EditObject* log = Log("../outside.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 1};
    g_movePat.OnRecord();
    g_movePat.RecordPoint(90, 160, false);
    // The name is refused at saving, not at the start. The recording stays on, so the points
    // survive until the name is corrected and the next call saves them.
    g_movePat.OnRecord();
    EXPECT_EQ(ui.messages, std::vector<std::string>{kNoMovePatName});
    EXPECT_TRUE(g_movePat.Recording());
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "outside.mvf"));
    log->movePath = "mvf/fixed.mvf";
    g_movePat.OnRecord();
    EXPECT_FALSE(g_movePat.Recording());
    // The log's place and ten points from 81 to 90 make 11.
    EXPECT_EQ(Bytes("mvf/fixed.mvf").size(), 12u + 11 * 8);
}

TEST_F(MovePatSessionTest, CommandsWhileRecordingAskForTheSaveButton) {
    Log("mvf/a.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 1};
    g_movePat.OnRecord();
    g_movePat.OnPlay();
    g_movePat.OnPause();
    g_movePat.OnStop();
    g_movePat.OnShow();
    g_movePat.OnContinue();
    // One message for each of the five commands, and none of them ends the recording.
    EXPECT_EQ(ui.messages, std::vector<std::string>(5, kPressSaveAgain));
    EXPECT_TRUE(g_movePat.Recording());
    // False tells the caller not to go on. The text differs from the one above and is the one the
    // editing commands show.
    EXPECT_FALSE(g_movePat.RefuseWhileRecording());
    EXPECT_EQ(ui.messages.back(), kRecordingRefusal);
}

TEST_F(MovePatSessionTest, DeletingTheRecordedObjectEndsTheRecording) {
    EditObject* log = Log("mvf/a.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 1};
    g_movePat.OnRecord();
    // The deletion goes through the map, not the session, which must still let go of the object.
    // Otherwise the RecordPoint below would write to an object that no longer exists.
    g_editMap.DeleteObject(log);
    EXPECT_FALSE(g_movePat.Recording());
    EXPECT_EQ(g_movePat.Object(), nullptr);
    EXPECT_FALSE(ui.saving);
    g_movePat.RecordPoint(100, 100, false);  // nothing to record on
}

TEST_F(MovePatSessionTest, ContinueKeepsThePointsOfTheFile) {
    formats::MovePatFile file;
    file.roundTrip = 1;
    file.vanishAtEnd = 1;
    file.points = {{80, 160}, {81, 160}};
    ASSERT_TRUE(formats::SaveMovePatFile("mvf/c.mvf", file));
    EditObject* log = Log("mvf/c.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 1, .roundTrip = 1};
    g_movePat.OnContinue();
    ASSERT_TRUE(g_movePat.Recording());
    // The dialog proposes the flags from the file, so repeat is 0 here and not the 1 offered for a
    // new recording.
    EXPECT_EQ(ui.asked->roundTrip, 1);
    EXPECT_EQ(ui.asked->vanishAtEnd, 1);
    EXPECT_EQ(ui.asked->repeat, 0);
    g_movePat.RecordPoint(83, 160, false);  // from the last point, view (81, 160)
    // Two points come from the file, and two pixels at speed 1 add two more.
    EXPECT_EQ(log->pathPoints.size(), 4u);
    EXPECT_EQ(log->pathPoints.back(), (P{83, 160}));
}

TEST_F(MovePatSessionTest, ContinueOnAnEmptyTrackStartsAtTheObject) {
    // This file loads but has no last point to go on from, so the object's place becomes the first
    // point.
    formats::MovePatFile empty;
    ASSERT_TRUE(formats::SaveMovePatFile("mvf/e.mvf", empty));
    EditObject* log = Log("mvf/e.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 1};
    g_movePat.OnContinue();
    g_movePat.RecordPoint(82, 160, false);
    EXPECT_EQ(log->pathPoints, (std::vector<P>{{80, 160}, {81, 160}, {82, 160}}));
}

TEST_F(MovePatSessionTest, SpeedChangeShowsTheAccelerationAsAMultipleOfGravity) {
    EditObject* log = Log("mvf/a.mvf");
    ui.speedAnswer = MovePatSpeedValues{.speed = 1, .acceleration = 0.5};
    g_movePat.OnRecord();
    // One unit of gravity is 5/12 pixel per frame, so 0.5 is kept as about 0.208. ChangeSpeed
    // turns it back to 0.5 for the dialog, and the new 1.2 becomes 0.5 inside.
    EXPECT_DOUBLE_EQ(g_movePat.Recorder().acceleration, 0.5 * 5 / 12);
    ui.changeAnswer = MovePatChangeValues{.speed = 3, .acceleration = 1.2, .pauseFrames = 2};
    g_movePat.ChangeSpeed();
    EXPECT_DOUBLE_EQ(ui.changeAsked->speed, 1);
    EXPECT_DOUBLE_EQ(ui.changeAsked->acceleration, 0.5);
    EXPECT_DOUBLE_EQ(g_movePat.Recorder().speed, 3);
    EXPECT_DOUBLE_EQ(g_movePat.Recorder().acceleration, 0.5);
    // The two pause frames are the first points of this recording, so both are the log's own
    // place.
    EXPECT_EQ(log->pathPoints, (std::vector<P>{{80, 160}, {80, 160}}));
}

TEST_F(MovePatSessionTest, PreviewRunsForwardBackAndForwardWithRepeatAndRoundTrip) {
    formats::MovePatFile file;
    file.repeat = 1;
    file.roundTrip = 1;
    file.points = {{0, 0}, {2, 0}, {5, 1}};
    ASSERT_TRUE(formats::SaveMovePatFile("mvf/p.mvf", file));
    EditObject* log = Log("mvf/p.mvf");
    g_movePat.OnPlay();
    ASSERT_TRUE(g_movePat.PreviewOn());
    EXPECT_EQ(g_movePat.PreviewCount(), 3);
    std::vector<std::pair<int32_t, int32_t>> seen;
    // The frames go 1, 2, back to 1, 0 and forward again, without showing either end twice. The
    // offset is the distance from the first point, so frame 2 moves the log by 5.
    for (int i = 0; i < 6; ++i) {
        g_movePat.StepPreview();
        seen.push_back({g_movePat.PreviewFrame(), log->previewOffsetX});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{
                        {1, 2}, {2, 5}, {1, 2}, {0, 0}, {1, 2}, {2, 5}}));
    EXPECT_EQ(ui.frame, 2);
    // The same command pauses and resumes. A step in between leaves the frame at 2, and the
    // preview still counts as on.
    g_movePat.OnPause();
    g_movePat.StepPreview();
    EXPECT_EQ(g_movePat.PreviewFrame(), 2);
    g_movePat.OnPause();
    EXPECT_TRUE(g_movePat.PreviewOn());
    // Stopping puts the log back in its place, sets the frame to 0 and releases the object.
    g_movePat.OnStop();
    EXPECT_EQ(log->previewOffsetX, 0);
    EXPECT_EQ(g_movePat.Object(), nullptr);
    EXPECT_EQ(ui.frame, 0);
}

TEST_F(MovePatSessionTest, PreviewEndsByItsFlags) {
    struct Case {
        uint8_t repeat, roundTrip;
        int32_t after8;
    };
    // Three points: with round trip alone it comes back and stays at 0;
    // with neither it stays at the last point; with repeat alone it
    // restarts at 0.
    for (Case c : {Case{0, 1, 0}, Case{0, 0, 2}, Case{1, 0, 2}}) {
        formats::MovePatFile file;
        file.repeat = c.repeat;
        file.roundTrip = c.roundTrip;
        file.points = {{0, 0}, {1, 0}, {2, 0}};
        ASSERT_TRUE(formats::SaveMovePatFile("mvf/f.mvf", file));
        Log("mvf/f.mvf");
        g_movePat.OnPlay();
        for (int i = 0; i < 8; ++i) g_movePat.StepPreview();
        EXPECT_EQ(g_movePat.PreviewFrame(), c.after8) << int(c.repeat) << int(c.roundTrip);
        g_movePat.OnStop();
    }
}

TEST_F(MovePatSessionTest, PlayWithoutAFileSaysSo) {
    Log("mvf/none.mvf");
    g_movePat.OnPlay();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"ファイルの読み込みエラー"});
    // A failed load must leave no preview running and no object held.
    EXPECT_FALSE(g_movePat.PreviewOn());
    EXPECT_EQ(g_movePat.Object(), nullptr);
}

TEST_F(MovePatSessionTest, ShowPutsTheTrackOnTheObject) {
    formats::MovePatFile file;
    file.points = {{500, 500}, {503, 501}};
    ASSERT_TRUE(formats::SaveMovePatFile("mvf/s.mvf", file));
    Log("mvf/s.mvf");
    g_movePat.OnShow();
    // The whole track is moved so that its first point lies on the log. The second keeps its
    // distance of (3, 1).
    EXPECT_EQ(g_movePat.ShownTrack(), (std::vector<P>{{80, 160}, {83, 161}}));
    EditObject* coin = Put(OBJ_N_COIN, 8, 8);
    g_selection.Set({coin});
    g_movePat.OnShow();
    EXPECT_EQ(ui.messages.back(), "このオブジェクトは動かせないか、\nファイル名が無効です");
    // A refused request also removes the track shown before.
    EXPECT_TRUE(g_movePat.ShownTrack().empty());
}

TEST_F(MovePatSessionTest, TrackPiecesAreOneUndoStep) {
    formats::MovePatFile file;
    // Repeat without round trip makes the end pieces the ordinary kind too, so both cells checked
    // below hold the same kind.
    file.repeat = 1;
    for (int i = 0; i < 100; ++i) file.points.push_back({80 + i, 160});
    ASSERT_TRUE(formats::SaveMovePatFile("mvf/t.mvf", file));
    EditObject* log = Log("mvf/t.mvf");
    EXPECT_TRUE(MovePatSession::CanTrackBulkPlace());
    UndoQueue undo;
    ui.interval = TrackIntervalValues{};
    g_movePat.OnTrackBulkPlace(undo);
    // The log itself, four regular pieces and the two ends.
    EXPECT_EQ(ObjectCount(), 1 + 6);
    // Points 20, 40, 60, 80 and the ends, 32 pixels right of the track.
    EXPECT_EQ(g_editMap.GetObject((80 + 20 + 32) / 8, 20)->kind, OBJ_MOVE_LOAD);
    // The start is at 80 + 32 = 112, which is column 14, and height 160 is row 20.
    EXPECT_EQ(g_editMap.GetObject((80 + 32) / 8, 20)->kind, OBJ_MOVE_LOAD);
    EXPECT_EQ(undo.ReturnNum(), 1);
    // The log stays selected, whereas a paste selects the new objects.
    EXPECT_EQ(g_selection.First(), log);
    undo.Undo();
    EXPECT_EQ(ObjectCount(), 1);

    Put(OBJ_N_COIN, 8, 8);
    g_selection.Set({g_editMap.GetObject(1, 1)});
    EXPECT_FALSE(MovePatSession::CanTrackBulkPlace());
}

TEST_F(MovePatSessionTest, InfoText) {
    // The four answers in turn: nothing selected, an object that cannot move, no name yet, and a
    // named movement. The frame and the total appear in the last.
    EXPECT_EQ(MovePatInfoText(0, 0), "");
    EditObject* coin = Put(OBJ_N_COIN, 8, 8);
    g_selection.Set({coin});
    EXPECT_EQ(MovePatInfoText(0, 0), "動きの設定はできません");
    Log("");
    EXPECT_EQ(MovePatInfoText(0, 0), "未設定");
    Log("mvf/x.mvf");
    EXPECT_EQ(MovePatInfoText(7, 120),
              "ファイル名：mvf/x.mvf\n現在のフレーム：7\nフレーム総数：120");
}

}  // namespace
