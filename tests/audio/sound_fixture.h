// A test in a folder of its own with the null sound output open, so that the
// test pulls every mixed frame itself.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/sound_device.h"
#include "platform/audio/audio_output.h"
#include "platform/base/message.h"
#include "tests/audio/sound_files.h"
#include "tests/platform/temp_dir.h"

class SoundTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        platform::UseNullAudio(true);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        ASSERT_TRUE(platform::AudioPulledByHand());
    }
    void TearDown() override {
        ReleaseDirectSound();
        platform::UseNullAudio(false);
        TempDirTest::TearDown();
    }

    static std::vector<int16_t> Render(size_t frames) {
        std::vector<int16_t> out(frames);
        platform::RenderAudio(out);
        return out;
    }

    platform::RecordingMessages messages;
};
