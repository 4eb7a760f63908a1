/*
 * Finds demo input by repeated trial: a play runs until it fails, an action is added near that
 * frame, and the stage is played again from the start. MakeCourseDemos goes through the stages and
 * calls FindDemoInput, whose Search turns actions into frames and judges them with TryDemo.
 * TryDemo passes the input through the file at `path` and drives g_demoScene, using the global
 * scene, config, playback and map state. Plays must therefore run one after another, and `path`
 * holds the latest trial until it is overwritten or removed.
 */
#include "game/tools/demo_maker.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "formats/stage_set_file.h"
#include "game/app/game_globals.h"
#include "game/play/play_record.h"
#include "game/scenes/demo_scene.h"
#include "platform/base/path.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace {

// The longest record tried: three minutes.
constexpr uint32_t kMaxFrames = 60 * 60 * 3;
// Frames without getting further right that count as being stuck.
constexpr uint32_t kStuckFrames = 150;
// Plays of the stage the search may take, and how deep it goes.
constexpr int kMaxPlays = 500;
// Each level adds one action, so this is also the largest number of actions in an input.
constexpr int kMaxDepth = 32;

// Where the demo scene hands over when the record is used up.
class EndOfDemo : public Scene {
public:
    int Enter() override { return 1; }
    void Leave() override {}
    int Frame() override { return 1; }
    int Restore() override { return 1; }
};

// Keys held for a while on top of running right; `stop` lets go of right.
struct Action {
    // Active from frame `start` up to but not including start + length: {100, 12} covers frames
    // 100 to 111.
    uint32_t start = 0, length = 0;
    uint8_t keys = 0;
    bool stop = false;
};

std::vector<formats::PlayFrame> FramesOf(const std::vector<Action>& actions) {
    std::vector<formats::PlayFrame> frames(kMaxFrames);
    uint8_t previous = 0;
    for (uint32_t f = 0; f < kMaxFrames; ++f) {
        uint8_t held = KEY_RIGHT;
        for (const Action& a : actions) {
            if (f < a.start || f >= a.start + a.length) continue;
            held |= a.keys;
            if (a.stop) held &= uint8_t(~KEY_RIGHT);
        }
        // The three fields are the keys held, those newly pressed and those just released. Holding
        // C in frames 100 to 111 gives a press in frame 100 only and a release in frame 112.
        frames[f] = {held, uint8_t(held & ~previous), uint8_t(previous & ~held)};
        previous = held;
    }
    return frames;
}

int WriteRecord(const std::string& path, int32_t courseNo, int32_t stageNo,
                std::span<const formats::PlayFrame> frames) {
    formats::PlayRecord record;
    record.stageCode = formats::MakeStageCode(courseNo, stageNo);
    record.author = "zekrin data";
    record.frames.assign(frames.begin(), frames.end());
    return formats::SavePlayRecordFile(path, record) ? 1 : 0;
}

// The depth-first search over actions added where the last play failed.
class Search {
public:
    Search(int32_t course, int32_t stage, const std::string& path)
        : course_(course), stage_(stage), path_(path) {}

    std::optional<std::vector<formats::PlayFrame>> Run() {
        std::vector<Action> actions;
        // The first play has no actions, only right held throughout; its failure is where the
        // search begins.
        const DemoOutcome first = Play(actions);
        if (!Solve(actions, first, 0)) return std::nullopt;
        return found_;
    }

private:
    DemoOutcome Play(const std::vector<Action>& actions) {
        ++plays_;
        const std::vector<formats::PlayFrame> frames = FramesOf(actions);
        const DemoOutcome out = TryDemo(course_, stage_, path_, frames);
        // Keeps the frames before goalFrame only, so the record ends where the goal was taken.
        if (out.goal) found_.assign(frames.begin(), frames.begin() + out.goalFrame);
        return out;
    }

    // Tries to get past the failure in `outcome`. On true the winning frames are in found_; on
    // false `actions` is back as it was given, since each action tried is popped again.
    bool Solve(std::vector<Action>& actions, const DemoOutcome& outcome, int depth) {
        if (outcome.goal) return true;
        if (depth >= kMaxDepth) return false;
        const uint32_t fail = outcome.failFrame;
        const uint32_t after = actions.empty() ? 0 : actions.back().start + actions.back().length;
        // Jumps of three heights, a throw of the milda, and a wait.
        const Action kinds[] = {{0, 24, KEY_C, false},
                                {0, 12, KEY_C, false},
                                {0, 6, KEY_C, false},
                                {0, 1, KEY_A, false},
                                {0, 40, 0, true}};
        // Starts at the failing frame and steps back by 4 to 72 frames before it: 19 places with 5
        // kinds each, at most 95 plays on one level.
        for (uint32_t early = 0; early <= 72; early += 4) {
            // Actions must not overlap the previous one, and the first test keeps the unsigned
            // subtraction from wrapping. With fail 100 and the last action ending at 90, starts
            // 100, 96 and 92 are tried; 88 ends the loop, as later steps only go further back.
            if (fail < early || fail - early < after) break;
            for (Action kind : kinds) {
                if (plays_ >= kMaxPlays) return false;
                kind.start = fail - early;
                actions.push_back(kind);
                const DemoOutcome next = Play(actions);
                // Goes deeper only when the action moved the failure to a later frame, so each
                // level makes progress.
                if ((next.goal || next.failFrame > fail) && Solve(actions, next, depth + 1))
                    return true;
                actions.pop_back();
            }
        }
        return false;
    }

    int32_t course_, stage_;
    std::string path_;
    int plays_ = 0;
    std::vector<formats::PlayFrame> found_;
};

}  // namespace

DemoOutcome TryDemo(int32_t courseNo, int32_t stageNo, const std::string& path,
                    std::span<const formats::PlayFrame> frames) {
    DemoOutcome out;
    // PlayDemo reads the input from this file, so it has to be written first. A failed write
    // returns an outcome with no goal and all frames 0.
    if (!WriteRecord(path, courseNo, stageNo, frames)) return out;
    static EndOfDemo end;
    Scene* const next = g_demoScene.next;
    g_demoScene.next = &end;
    g_courseNo = courseNo;
    g_stageNo = stageNo;
    const uint8_t music = g_config.bgmOn;
    // Music is off only while PlayDemo starts the scene; the setting is put back at once, whether
    // or not it worked.
    g_config.bgmOn = 0;
    const int played = g_demoScene.PlayDemo(path);
    g_config.bgmOn = music;
    if (played) {
        g_currentScene = &g_demoScene;
        const Player& p = g_demoScene.player;
        int32_t bestX = INT32_MIN;
        uint32_t bestFrame = 0, lastGround = 0;
        for (;;) {
            if (!g_demoScene.Frame()) break;
            const uint32_t now = g_playbackPos;
            out.framesRun = now;
            // Tested before the scene change, so that a goal taken in the same frame the scene
            // hands over still counts.
            if (g_demoScene.tookGoal) {
                // Reaching the goal with a heart lost is not a success, and the search then treats
                // the goal's frame as the failure.
                out.goal = p.Hearts() == Player::kMaxHearts;
                out.goalFrame = now;
                out.failFrame = now;
                break;
            }
            if (g_currentScene != &g_demoScene) {
                out.failFrame = now;  // the record ran out (or the scene left)
                break;
            }
            if (g_demoScene.tookMiss) {
                // By the time a fall counts as a miss it is too late to jump, so the last frame on
                // the ground is reported instead.
                out.failFrame = lastGround;
                break;
            }
            if (p.Hearts() < Player::kMaxHearts) {
                out.failFrame = now;
                break;
            }
            // Scroll plus the player's own x gives the position in the map, which keeps growing
            // while the screen scrolls along.
            const int32_t x = g_stageMap.scrollX + p.x;
            if (x > bestX) {
                bestX = x;
                bestFrame = now;
            } else if (now - bestFrame > kStuckFrames) {
                out.failFrame = bestFrame;
                break;
            }
            if (!p.airborne) lastGround = now;
        }
        // Leave is called only when the demo scene is still current, as after a goal or a miss,
        // not when it has already handed over.
        if (g_currentScene == &g_demoScene) g_demoScene.Leave();
    }
    g_currentScene = nullptr;
    StopPlayback();
    g_demoScene.next = next;
    return out;
}

std::optional<std::vector<formats::PlayFrame>> FindDemoInput(int32_t courseNo, int32_t stageNo,
                                                             const std::string& path) {
    Search search(courseNo, stageNo, path);
    return search.Run();
}

std::vector<std::string> MakeCourseDemos(int32_t lastCourse) {
    std::vector<std::string> missing;
    for (int32_t course = 1; course <= std::min(lastCourse, 5); ++course) {
        const std::string set = "system/stageset/stageset" + std::to_string(course) + ".sts";
        if (!platform::FileExists(set)) continue;
        formats::Result<formats::StageSetFile> file =
            formats::LoadStageSetFile(platform::ResolveExisting(set));
        if (!file) continue;
        const std::vector<std::string> stages = formats::StageSetEntries(*file);
        for (int32_t stage = 0; stage < int32_t(stages.size()); ++stage) {
            const std::string path = platform::DirectoryOf(stages[size_t(stage)]) + "demo.bin";
            const std::string where =
                std::to_string(course) + "/" + std::to_string(stage) + ": " + path;
            // A record that still reaches the goal stays.
            if (formats::Result<formats::PlayRecord> old = formats::LoadPlayRecordFile(path)) {
                const DemoOutcome out = TryDemo(course, stage, path, old->frames);
                // The length must match too: a record with frames left after the goal is made
                // again. TryDemo has by now rewritten the file, so even a kept record carries the
                // author text of WriteRecord.
                if (out.goal && out.goalFrame == old->frames.size()) continue;
            }
            std::optional<std::vector<formats::PlayFrame>> frames =
                FindDemoInput(course, stage, path);
            if (frames) {
                // The winning trial left its full-length input in the file; this replaces it with
                // the frames cut at the goal.
                WriteRecord(path, course, stage, *frames);
            } else {
                // Removes the last failed trial, which would otherwise be left as the stage's
                // demo.
                std::error_code ignored;
                std::filesystem::remove(path, ignored);
                missing.push_back(where);
            }
        }
    }
    return missing;
}
