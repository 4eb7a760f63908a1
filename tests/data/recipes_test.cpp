// The sound recipes and the tunes: sound in range, the same every time, and
// tunes that loop on their length in both forms.
#include <gtest/gtest.h>

#include "data/art/sounds.h"
#include "data/art/tunes.h"
#include "data/write/sound_files.h"

namespace zkdata {
namespace {

void ExpectAudible(const Signal& s, const char* what) {
    ASSERT_GT(s.size(), 0u) << what;
    double peak = 0;
    for (double v : s.samples()) peak = std::max(peak, v < 0 ? -v : v);
    EXPECT_GT(peak, 0.05) << what;
    EXPECT_LE(peak, 1.0) << what;
    EXPECT_LT(std::abs(s.samples().back()), 0.02) << what;  // ends quietly, no click
}

TEST(Recipes, EffectsAreAudibleBoundedAndRepeatable) {
    ExpectAudible(Blip(), "blip");
    ExpectAudible(Chime({72, 76, 79, 84}), "chime");
    ExpectAudible(Sweep(300, 900, 0.15), "sweep");
    ExpectAudible(NoiseBurst(), "noise");
    ExpectAudible(Buzz(), "buzz");
    EXPECT_EQ(NoiseBurst().samples(), NoiseBurst().samples());
    EXPECT_EQ(Chime({60, 64}, 0.1).size(), SampleCount(0.1 + 0.1 + 0.2));
}

TEST(Recipes, TuneLoopsOnItsLengthAsWaveAndAsMidi) {
    const Tune t = ShrinePathTune();
    const Signal s = RenderTune(t);
    EXPECT_EQ(s.size(), SampleCount(t.beats * 60.0 / t.bpm));
    const std::vector<uint8_t> wav = EncodeWav(s, 1.0);
    EXPECT_EQ(wav.size(), 46 + 2 * s.size());
    const std::vector<uint8_t> mid = EncodeMidi(t);
    // Every track ends with the end-of-track event; none holds an escape event.
    size_t tracks = 0;
    for (size_t at = 14; at + 8 <= mid.size();) {
        ASSERT_EQ(std::string(mid.begin() + at, mid.begin() + at + 4), "MTrk");
        const size_t len = size_t{mid[at + 4]} << 24 | size_t{mid[at + 5]} << 16 |
                           size_t{mid[at + 6]} << 8 | mid[at + 7];
        ASSERT_LE(at + 8 + len, mid.size());
        EXPECT_EQ(std::vector<uint8_t>(mid.begin() + at + 8 + len - 3, mid.begin() + at + 8 + len),
                  (std::vector<uint8_t>{0xFF, 0x2F, 0x00}));
        at += 8 + len;
        ++tracks;
    }
    EXPECT_EQ(tracks, t.parts.size() + 1);
}

}  // namespace
}  // namespace zkdata
