// The demo records of the course stages ("demo.bin" beside each), made by
// playing a scripted input through the demo scene itself: the shrine maiden
// runs right and the maker tries jumps and throws of the milda at the places
// where she fell, was hurt or got stuck, until one input reaches the goal
// without harm.  The record then replays to its end in the demo scene, as it
// was found there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/play_record.h"

// What one play of a record in the demo scene came to.
struct DemoOutcome {
    bool goal = false;       // the goal was reached without harm
    uint32_t goalFrame = 0;  // the frames of the record used up to the goal
    uint32_t failFrame = 0;  // the frame to act before: the last on the ground
                             // before a fall, a hurt or the start of being stuck
    uint32_t framesRun = 0;
};

// Plays the frames as the demo of course `courseNo`, stage index `stageNo`
// (written to `path` first) until the goal, a miss, a hurt, being stuck or
// the end of the frames.  The scene environment (screen, sound, input, lists)
// must be set up.
DemoOutcome TryDemo(int32_t courseNo, int32_t stageNo, const std::string& path,
                    std::span<const formats::PlayFrame> frames);

// An input that plays the stage to its goal, cut at the goal; nullopt when
// none was found within the maker's budget of plays.
std::optional<std::vector<formats::PlayFrame>> FindDemoInput(int32_t courseNo, int32_t stageNo,
                                                             const std::string& path);

// For every stage of the stage sets of courses 1 to `lastCourse` in the
// working folder: keeps a "demo.bin" that still reaches its goal, otherwise
// makes one.  Returns the stages that got no demo (as "course/stage: path").
std::vector<std::string> MakeCourseDemos(int32_t lastCourse = 5);
