// Sound effects through the mixer, pulled from the null output: the samples
// that come out, looping, restarting, duplicates, conversions and "SOUND".
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/sound_log.h"
#include "engine/sound/static_sound.h"
#include "engine/sound/stream_sound.h"
#include "platform/audio/sound_buffer.h"
#include "tests/audio/sound_fixture.h"

namespace {

using namespace sound_test;
using Samples = std::vector<int16_t>;

class StaticSoundTest : public SoundTest {
protected:
    // A failed load is recorded without leaving the function: gtest's ASSERT macros need a void
    // return type, so a helper that returns a value uses EXPECT.
    StaticSound LoadSound(const Bytes& file, const char* name = "fx.wav") {
        WriteFile(name, file);
        StaticSound sound;
        EXPECT_EQ(sound.Load(name), 1);
        return sound;
    }
};

TEST_F(StaticSoundTest, PlaysItsSamplesOnceFromTheStart) {
    StaticSound sound = LoadSound(Wave(Samples16({1000, -2000, 3000, 4, 5})));
    EXPECT_EQ(sound.dataSize, 10u);
    ASSERT_EQ(sound.Play(0), 1);
    // Pulling three frames past the end shows silence after the data and lets the mixer reach the
    // end, which is what makes playing() false below.
    EXPECT_EQ(Render(8), (Samples{1000, -2000, 3000, 4, 5, 0, 0, 0}));
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(Render(3), (Samples{0, 0, 0}));
}

TEST_F(StaticSoundTest, LoopingRepeatsUntilStopped) {
    StaticSound sound = LoadSound(Wave(Samples16({1, 2, 3})));
    ASSERT_EQ(sound.Play(1), 1);
    // Seven frames cross the loop point twice within a single pull (3 + 3 + 1).
    EXPECT_EQ(Render(7), (Samples{1, 2, 3, 1, 2, 3, 1}));
    sound.Stop();
    EXPECT_EQ(Render(2), (Samples{0, 0}));
}

TEST_F(StaticSoundTest, PlayingAgainRestartsFromTheBeginning) {
    StaticSound sound = LoadSound(Wave(Samples16({10, 20, 30, 40})));
    for (int loop : {0, 1}) {
        sound.Play(loop);
        EXPECT_EQ(Render(3), (Samples{10, 20, 30}));
        // The sound is still at its fourth frame here; without a restart the next value would be
        // 40, not 10.
        sound.Play(loop);
        EXPECT_EQ(Render(2), (Samples{10, 20}));
        sound.Stop();
    }
}

TEST_F(StaticSoundTest, DuplicatesShareTheDataAndSoundAsSeparateVoices) {
    StaticSound original = LoadSound(Wave(Samples16({100, 200, 300})));
    StaticSound copy;
    ASSERT_EQ(copy.Duplicate(original), 1);
    EXPECT_EQ(copy.dataSize, original.dataSize);
    original.Play(0);
    // Pulling one frame before the copy starts sets the voices one frame apart, so the sums below
    // tell them apart: 200 + 100, 300 + 200, then the copy's 300 alone.
    Samples first = Render(1);
    copy.Play(0);
    Samples rest = Render(4);
    EXPECT_EQ(first, (Samples{100}));
    EXPECT_EQ(rest, (Samples{200 + 100, 300 + 200, 300, 0}));
    // Releasing the original leaves the copy's data.
    original.Release();
    copy.Play(0);
    EXPECT_EQ(Render(3), (Samples{100, 200, 300}));
}

TEST_F(StaticSoundTest, DuplicateOfNothingFails) {
    StaticSound empty, copy;
    EXPECT_EQ(copy.Duplicate(empty), 0);
    // The failure must also be reported, with exactly one message.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"コンパチブルなサウンドの生成に失敗"});
}

TEST_F(StaticSoundTest, SumsAreClipped) {
    StaticSound a = LoadSound(Wave(Samples16({30000, -30000})));
    StaticSound b;
    ASSERT_EQ(b.Duplicate(a), 1);
    a.Play(0);
    b.Play(0);
    // The sums are 60000 and -60000. Kept to 16 bits without clipping, the first would wrap round
    // to -5536.
    EXPECT_EQ(Render(2), (Samples{32767, -32768}));
}

TEST_F(StaticSoundTest, FormatsOfTheFilesAreConverted) {
    struct Case {
        const char* what;
        WaveSpec layout;
        Bytes data;
        Samples out;
    };
    WaveSpec eightBit;
    eightBit.bits = 8;
    WaveSpec stereo;
    stereo.channels = 2;
    WaveSpec halfRate;
    halfRate.rate = 11025;
    WaveSpec eightBitStereo;
    eightBitStereo.bits = 8;
    eightBitStereo.channels = 2;
    // 8-bit samples are unsigned around 0x80 and scaled by 256: 0xFF gives 127 x 256 = 32512.
    // Stereo is averaged and rounded down: (-100 - 301) / 2 = -200.5 gives -201. The 8-bit stereo
    // pair gives (-32768 + 32512) / 2 = -128. At 11025 Hz the last sample is repeated, having no
    // successor to blend with. The closing 0 in every row checks that the sound ends there.
    const Case cases[] = {
        {"8-bit", eightBit, {0x80, 0xFF, 0x00, 0x81}, {0, 32512, -32768, 256, 0}},
        {"stereo", stereo, Samples16({100, 300, -100, -301}), {200, -201, 0}},
        {"8-bit stereo", eightBitStereo, {0x00, 0xFF}, {-128, 0}},
        // Half the output rate: every second frame lies halfway between two.
        {"11025 Hz", halfRate, Samples16({0, 1000, 2000}), {0, 500, 1000, 1500, 2000, 2000, 0}},
    };
    for (const Case& c : cases) {
        StaticSound sound = LoadSound(Wave(c.data, c.layout));
        sound.Play(0);
        EXPECT_EQ(Render(c.out.size()), c.out) << c.what;
    }
}

TEST_F(StaticSoundTest, SoundThatIsNotLoadedIsNeverPlayed) {
    StaticSound sound;
    // Play reports success even with nothing loaded, so its result does not tell whether a sound
    // is heard.
    EXPECT_EQ(sound.Play(1), 1);
    sound.Stop();
    EXPECT_FALSE(sound.playing());
    // Just the four id bytes, with no size or chunks after them, so Load has to fail.
    WriteFile("bad.wav", {'R', 'I', 'F', 'F'});
    EXPECT_EQ(sound.Load("bad.wav"), 0);
    EXPECT_EQ(sound.Play(0), 1);
    EXPECT_EQ(Render(2), (Samples{0, 0}));
}

TEST_F(StaticSoundTest, SoundZeroSilencesEffectsButNotStreamedMusic) {
    // SetUp has already opened the output. The setting is picked up by InitDirectSound, so the
    // profile must be written before opening it again.
    ReleaseDirectSound();
    WriteBytes("zekrin.ini", "[ZEKRIN]\r\nSOUND=0\r\n");
    ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
    EXPECT_EQ(SoundEnabled, 0);
    StaticSound effect = LoadSound(Wave(Samples16({500, 600})));
    // One second of values from 1 to 100, never 0, so the music cannot be mistaken for silence.
    WriteFile("music.wav", Wave(Samples16(22050, [](size_t i) { return int(i % 100) + 1; })));
    StreamSound music;
    ASSERT_EQ(music.Open("music.wav", 2), 1);
    EXPECT_EQ(effect.Play(0), 1);
    ASSERT_EQ(music.Start(), 1);
    // An audible effect would have made the first two frames 501 and 602.
    EXPECT_EQ(Render(3), (Samples{1, 2, 3}));
    music.Close();
}

TEST_F(StaticSoundTest, ProfileWithoutTheKeyLeavesSoundOn) {
    EXPECT_EQ(SoundEnabled, 1);
    StaticSound effect = LoadSound(Wave(Samples16({7})));
    effect.Play(0);
    EXPECT_EQ(Render(1), (Samples{7}));
}

TEST_F(StaticSoundTest, BuffersAreSilentOnceTheOutputCloses) {
    StaticSound sound = LoadSound(Wave(Samples16({1, 2, 3})));
    sound.Play(1);
    // The loop is cut off by closing the output, and Play cannot start it again until the output
    // is reopened. The same object then plays from its first sample without a new Load.
    ReleaseDirectSound();
    EXPECT_FALSE(sound.playing());
    sound.Play(1);
    EXPECT_FALSE(sound.playing());
    platform::UseNullAudio(true);
    ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
    sound.Play(0);
    EXPECT_EQ(Render(4), (Samples{1, 2, 3, 0}));
}

TEST_F(StaticSoundTest, TheNullOutputLogsWhatWasPlayedByName) {
    // Empties the log, so that the comparison below covers this test's sounds alone.
    TakePlayedSounds();
    StaticSound effect = LoadSound(Wave(Samples16({7})), "fx.wav");
    StaticSound copy;
    ASSERT_EQ(copy.Duplicate(effect), 1);
    WriteFile("music.wav", Wave(Samples16(22050, [](size_t) { return 1; })));
    StreamSound music;
    ASSERT_EQ(music.Open("music.wav", 2), 1);
    StaticSound unloaded;
    effect.Play(0);
    copy.Play(1);
    unloaded.Play(0);  // nothing loaded: nothing played
    ASSERT_EQ(music.Start(), 1);
    // Entries come in the order of starting. The copy is logged under the name of the file its
    // original loaded, and the flag tells whether the sound loops, which the stream does.
    EXPECT_EQ(TakePlayedSounds(),
              (std::vector<PlayedSound>{{"fx.wav", false}, {"fx.wav", true}, {"music.wav", true}}));
    EXPECT_TRUE(TakePlayedSounds().empty());
    music.Close();
    // Sound effects switched off play nothing, so nothing is logged.
    SoundEnabled = 0;
    effect.Play(0);
    // SoundEnabled is a global, so it is set back before the test ends.
    SoundEnabled = 1;
    EXPECT_TRUE(TakePlayedSounds().empty());
}

}  // namespace
