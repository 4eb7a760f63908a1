// The shared object sounds for tests that check what the objects play: each
// is written as a short WAVE file under its data name into the test's
// folder and loaded on the null sound output, whose log names every sound
// played (TakePlayedSounds).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/sound_device.h"
#include "engine/sound/sound_log.h"
#include "platform/audio/audio_output.h"
#include "tests/audio/sound_files.h"
#include "world/effects/shared_sounds.h"

namespace played_test {

// The file names the objects' sounds are loaded from, as the game names them.
inline constexpr std::string_view kHit = "sound\\hit_poka01.wav";
inline constexpr std::string_view kSCoin = "sound\\s_coin01.wav";
inline constexpr std::string_view kNCoin = "sound\\n_coin01.wav";
inline constexpr std::string_view kRibbon = "sound\\ribon01.wav";
inline constexpr std::string_view kLifeUp = "sound\\life_up01.wav";
inline constexpr std::string_view kBlockBreak = "sound\\block_break01.wav";
inline constexpr std::string_view kGhostLive = "sound\\ghost_live01.wav";
inline constexpr std::string_view kHitBlock = "sound\\hit_block01.wav";
inline constexpr std::string_view kHardSoilBreak = "sound/hard_soil_break01.wav";
inline constexpr std::string_view kShotBee = "sound/shot_bee.wav";
inline constexpr std::string_view kSwitchOn = "sound/switch_on.wav";
inline constexpr std::string_view kSideOnlyOpen = "sound/sideonly_open.wav";
inline constexpr std::string_view kToriiBreak = "sound\\s_torii\\break01.wav";

// Writes a one-sample sound file under the data name (either slash).
inline void WriteSoundFile(std::string_view name) {
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const sound_test::Bytes wave = sound_test::Wave({0x10, 0x00});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
}

// Opens the null output and loads the twelve shared sounds (and writes the
// torii's own) in the working folder; the log starts empty.
inline void OpenSharedSounds() {
    for (std::string_view name :
         {kHit, kSCoin, kNCoin, kRibbon, kLifeUp, kBlockBreak, kGhostLive, kHitBlock,
          kHardSoilBreak, kShotBee, kSwitchOn, kSideOnlyOpen, kToriiBreak})
        WriteSoundFile(name);
    platform::UseNullAudio(true);
    ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
    ASSERT_EQ(LoadSharedSounds(), 1);
    TakePlayedSounds();
}

inline void CloseSharedSounds() {
    ReleaseSharedSounds();
    ReleaseDirectSound();
    TakePlayedSounds();
}

// The sounds played since the last call, by name, each played once.
inline std::vector<PlayedSound> Once(std::initializer_list<std::string_view> names) {
    std::vector<PlayedSound> out;
    for (std::string_view n : names) out.push_back({std::string(n), false});
    return out;
}

}  // namespace played_test
