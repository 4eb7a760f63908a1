// The time attack's records: the best time of a stage with the run that made
// it ("timeattack.bin" in the stage's folder), the ghost that replays that
// run, and the run in progress, recorded a frame at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/time_attack_file.h"

class Player;

// The best time of a stage without a record: ten minutes.
inline constexpr uint32_t kNoBestTime = 36000;

// A play time as the best-time display shows it.
struct ClockDigits {
    int32_t minutes = 0;  // at most 99
    int32_t seconds = 0;
    int32_t hundredths = 0;  // 0 to 98
};
ClockDigits ClockDigitsOf(uint32_t frames);

class TimeAttackRecord {
public:
    using GhostFrame = formats::GhostFrame;

    uint32_t bestTime = kNoBestTime;
    int32_t ghostOn = 1;                // "GHOST_ON": the ghost is shown
    std::string timeAttackPath;         // the stage's folder + "timeattack.bin"
    std::vector<GhostFrame> runFrames;  // room for the whole run, allocated once
    int32_t runCount = 0;
    std::vector<GhostFrame> ghostFrames;
    int32_t ghostPos = 0;
    int32_t ghostCount = 0;

    // Reads the best time and its ghost.  0 after the message when the file
    // cannot be opened or read (then no best time and no ghost), and when it
    // belongs to another stage index (its time and ghost are used all the same).
    int LoadBestTime(const std::string& path);
    // Room for g_playSaveFrame frames; without memory for it the message and
    // ten minutes.  Returns 1.
    int AllocGhostBuffer();
    // Writes the best time with the run in progress, which becomes the ghost
    // when the ghost is on; 0 after the message when the file cannot be written.
    int SaveBestTime();
    // The stage without a record: best time ten minutes, no ghost.
    void ForgetBest();
    void FreeBuffers();

    // The player's frame of the run in progress, while there is room.
    void RecordRun(const Player& player, int32_t cameraX, int32_t cameraY);
    // Puts the ghost on the ghost frame `index`: its state's look, its
    // animation frame, its place on the screen for the camera.
    void ShowGhostFrame(Player& ghost, int32_t index, int32_t cameraX, int32_t cameraY) const;
};
