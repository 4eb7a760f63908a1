// What the null sound output was asked to play, in order: the data name of
// each sound started and whether it loops.  Headless runs (tests, zk-replay)
// read it to see which sounds a frame played; with a real device nothing is
// kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PlayedSound {
    std::string name;
    bool loop = false;

    bool operator==(const PlayedSound&) const = default;
};

// Appends to the log when the null output is in use.
void LogPlayedSound(std::string_view name, bool loop);
// The sounds played since the last call, oldest first; empties the log.
std::vector<PlayedSound> TakePlayedSounds();
