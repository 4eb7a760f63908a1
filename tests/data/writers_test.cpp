// The file writers: ".img" (the codec's own bytes), ".bmp", ".act", ".fai",
// WAVE and Standard MIDI Files.
#include <gtest/gtest.h>

#include <cstring>

#include "codec/ombrix.h"
#include "data/kit/palette.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"
#include "platform/base/message.h"
#include "temp_folder.h"

namespace zkdata {
namespace {

using zkdata_test::ReadBytes;
using zkdata_test::TempFolder;
using zkdata_test::WriteBytes;

// Compares encoded files with layouts worked out by hand, and tests the tone and tune code that
// feeds the sound writers. U32At and U16At read little-endian fields at fixed offsets, and PairsOf
// cuts off the header so that a test can look at the run pairs alone. TestPalette and TwoNoteTune
// give the tests a common input with known bytes. Two image tests go further and pass files in a
// TempFolder through the codec itself, one packing and one unpacking.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is made unsigned before its shift, since 0x80 or more moved up by 24 would
    // reach the sign bit of an int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

// The pairs (count, index) start after 16 header bytes and 256 palette entries of 4 bytes: 16 +
// 1024 = 1040.
std::vector<uint8_t> PairsOf(const std::vector<uint8_t>& img) {
    return {img.begin() + 1040, img.end()};
}

// Several tests rely on the ramp starting at entry 10 with {10, 20, 30}, for example at byte 30 of
// the ".act" file.
Palette TestPalette() {
    Palette p;
    p.AddRamp("a", {{10, 20, 30}, {200, 100, 50}}, 8);
    return p;
}

TEST(ImgWriter, RunsStopAt255AndRunAcrossRows) {
    const Palette p = TestPalette();
    const std::vector<uint8_t> run300(300, 7);
    // A count is one byte, so 300 equal pixels split into 255 + 45.
    EXPECT_EQ(PairsOf(EncodeImgStored(300, 1, run300, p)), (std::vector<uint8_t>{255, 7, 45, 7}));
    const std::vector<uint8_t> run256(256, 9);
    // One pixel past the limit still needs a pair of its own: 255 + 1.
    EXPECT_EQ(PairsOf(EncodeImgStored(256, 1, run256, p)), (std::vector<uint8_t>{255, 9, 1, 9}));
    // 2 x 2 of one index: the rows' padding (2 zero bytes each) breaks the runs.
    const Bitmap b(2, 2, 4);
    EXPECT_EQ(PairsOf(EncodeImg(b, p)), (std::vector<uint8_t>{2, 4, 2, 0, 2, 4, 2, 0}));
    // 1 x 1: the pixel, then three padding bytes.
    const Bitmap one(1, 1, 5);
    const std::vector<uint8_t> img = EncodeImg(one, p);
    EXPECT_EQ(PairsOf(img), (std::vector<uint8_t>{1, 5, 3, 0}));
    // The field at 12 is the length of the packed data: two pairs, 4 bytes.
    EXPECT_EQ(U32At(img, 12), 4u);
    // Stored rows are padded to a multiple of 4, so a 3 x 1 image needs 4 bytes and 3 are refused.
    EXPECT_THROW(EncodeImgStored(3, 1, std::vector<uint8_t>(3), p), std::invalid_argument);
}

TEST(ImgWriter, HeaderHoldsSizeAndPalette) {
    const Palette p = TestPalette();
    const std::vector<uint8_t> img = EncodeImg(Bitmap(33, 3, 1), p);
    EXPECT_EQ(img[0], 'I');
    EXPECT_EQ(img[1], 'M');
    EXPECT_EQ(U16At(img, 2), 0);
    // The header keeps the real width of 33, although a stored row takes 36 bytes.
    EXPECT_EQ(U32At(img, 4), 33u);
    EXPECT_EQ(U32At(img, 8), 3u);
    EXPECT_EQ(U32At(img, 12), img.size() - 1040);
    // Entry 10 as blue, green, red, 0.
    EXPECT_EQ(img[16 + 40], 30);
    EXPECT_EQ(img[16 + 41], 20);
    EXPECT_EQ(img[16 + 42], 10);
    EXPECT_EQ(img[16 + 43], 0);
}

TEST(BmpWriter, BottomUpRowsAfterA1078ByteHeader) {
    const Palette p = TestPalette();
    Bitmap b(3, 2, 0);
    b.Set(0, 0, 11);  // top-left
    b.Set(2, 1, 12);  // bottom-right
    const std::vector<uint8_t> bmp = EncodeBmp(b, p);
    // 1078 is 14 bytes of file header, 40 of info header and 1024 of palette; the two rows of 3
    // pixels are padded to 4 bytes.
    ASSERT_EQ(bmp.size(), 1078u + 4 * 2);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(U32At(bmp, 2), bmp.size());
    EXPECT_EQ(U32At(bmp, 10), 1078u);
    EXPECT_EQ(U32At(bmp, 14), 40u);
    EXPECT_EQ(U32At(bmp, 18), 3u);
    // A positive height marks the rows as stored from the bottom up.
    EXPECT_EQ(U32At(bmp, 22), 2u);
    EXPECT_EQ(U16At(bmp, 28), 8);
    // Stored row 0 is the bottom row: 0 0 12 + one padding byte; then the top.
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 1078, bmp.end()),
              (std::vector<uint8_t>{0, 0, 12, 0, 11, 0, 0, 0}));
}

TEST(ImgWriter, GivesTheBytesThatTheCodecMakesOfTheBitmap) {
    TempFolder dir("img");
    const Palette p = TestPalette();
    // These widths need 3, 2, 1, 0 and 3 padding bytes, so each possible padding occurs.
    for (int w : {1, 2, 3, 4, 33}) {
        for (int h : {1, 2, 3}) {
            Bitmap b(w, h, 10);
            // Runs of three that shift from row to row, with indices 10 to 14: at width 4, row 0
            // is 10 10 10 11 and row 1 is 11 11 11 12.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) b.Set(x, y, static_cast<uint8_t>(10 + (x / 3 + y) % 5));
            WriteBytes(dir / "in.bmp", EncodeBmp(b, p));
            ASSERT_EQ(CompressionFile(nullptr, (dir / "in.bmp").c_str(), (dir / "out.img").c_str()),
                      1);
            EXPECT_EQ(ReadBytes(dir / "out.img"), EncodeImg(b, p)) << w << " x " << h;
        }
    }
}

TEST(ImgWriter, DecodesThroughTheCodecWithoutAMessage) {
    TempFolder dir("decode");
    // Created before the decoding so that a message raised there is recorded and can be checked at
    // the end.
    platform::RecordingMessages boxes;
    const Palette p = TestPalette();
    Bitmap b(5, 3, 10);
    // Marks the top right and bottom left corners, so that swapped rows or mirrored columns would
    // change the bytes.
    b.Set(4, 0, 17);
    b.Set(0, 2, 13);
    WriteBytes(dir / "a.img", EncodeImg(b, p));
    DibSection* dib = nullptr;
    int32_t w = 0, h = 0, bpp = 0, pad = 0;
    uint8_t* pixels = nullptr;
    DibInfo info;
    ASSERT_EQ(
        ExtractData(nullptr, (dir / "a.img").c_str(), &dib, &w, &h, &pixels, &info, &bpp, &pad), 1);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    // 5 pixels fill up to 8 bytes, which leaves 3 of padding.
    EXPECT_EQ(pad, 3);
    const std::vector<uint8_t> stored = StoredPixels(b);
    // The comparison is made in stored form, so it covers the row order and the padding as well as
    // the pixels.
    EXPECT_EQ(std::memcmp(pixels, stored.data(), stored.size()), 0);
    EXPECT_EQ(info.colors[10].red, 10);
    DibDelete(dib);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST(ActWriter, HoldsRedGreenBlueOfEveryEntry) {
    const Palette p = TestPalette();
    const std::vector<uint8_t> act = EncodeAct(p);
    ASSERT_EQ(act.size(), 768u);
    EXPECT_EQ((std::vector<uint8_t>(act.begin() + 30, act.begin() + 33)),
              (std::vector<uint8_t>{10, 20, 30}));
    // TestPalette does not set entry 253, so this magenta comes from the Palette itself.
    EXPECT_EQ((std::vector<uint8_t>(act.begin() + 3 * 253, act.begin() + 3 * 254)),
              (std::vector<uint8_t>{255, 0, 255}));
}

TEST(FaiWriter, LaysOutHeaderDurationsAttributesAndRectangles) {
    Fai fai;
    fai.left = 1, fai.top = 2, fai.right = 17, fai.bottom = 26;
    fai.anchorX = 8;
    fai.framesPerRow = 4;
    fai.playFlags = kAniLoop | kAniReportEnd;
    fai.faceRight = false;
    fai.frames = {
        {3, {{0, 0, 16, 24, 0x10}, {2, 3, 4, 5, 0x20}, {6, 7, 8, 9, 0x30}}},
        {5, {{1, 1, 15, 23, 0x11}, {0, 0, 1, 1, 0x21}, {-1, -2, 3, 4, 0x31}}},
    };
    const std::vector<uint8_t> b = EncodeFai(fai);
    // A 48-byte header, then for 2 frames of 3 rectangles: 2 durations, 6 attributes and 6
    // rectangles of 16 bytes.
    ASSERT_EQ(b.size(), 48u + 2 * 4 + 2 * 3 * 4 + 2 * 3 * 16);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "FAI2");
    const uint32_t header[11] = {1, 2, 17, 26, 8, 4, 0, 2, 3, 6, 0};
    // Eleven 4-byte fields follow the 4-byte tag, which puts the durations at 4 + 44 = 48.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(U32At(b, 4 + 4 * i), header[i]) << i;
    EXPECT_EQ(U32At(b, 48), 3u);
    EXPECT_EQ(U32At(b, 52), 5u);
    const uint32_t attrs[6] = {0x10, 0x20, 0x30, 0x11, 0x21, 0x31};
    // The attributes stand apart from their rectangles, frame by frame, from 48 + 8 = 56 up to 80.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(U32At(b, 56 + 4 * i), attrs[i]);
    EXPECT_EQ(U32At(b, 80), 0u);  // frame 0, rectangle 0
    // A rectangle is left, top, right, bottom; the bottom of the first one is at 80 + 12.
    EXPECT_EQ(U32At(b, 92), 24u);
    EXPECT_EQ(U32At(b, 96), 2u);                                  // frame 0, rectangle 1
    // Frame 1 starts 3 x 16 = 48 bytes after frame 0, and its rectangle 2 another 32 bytes on.
    // Negative coordinates are kept as two's complement.
    EXPECT_EQ(static_cast<int32_t>(U32At(b, 80 + 48 + 32)), -1);  // frame 1, rectangle 2
    EXPECT_EQ(static_cast<int32_t>(U32At(b, 80 + 48 + 36)), -2);
}

TEST(FaiWriter, RefusesWhatTheGameCannotLoad) {
    const HitRect r{0, 0, 1, 1, 0};
    Fai empty;
    Fai tooMany;
    tooMany.frames = {{1, std::vector<HitRect>(17, r)}};
    Fai uneven;
    // Frames must agree in their number of rectangles; here they have one and none.
    uneven.frames = {{1, {r}}, {1, {}}};
    Fai noRow;
    noRow.framesPerRow = 0;
    noRow.frames = {{1, {}}};
    for (const Fai* f : {&empty, &tooMany, &uneven, &noRow}) {
        EXPECT_THROW(EncodeFai(*f), std::invalid_argument);
    }
    // The limit itself is accepted: 16 rectangles pass where 17 threw above.
    Fai sixteen;
    sixteen.frames = {{1, std::vector<HitRect>(16, r)}};
    EXPECT_NO_THROW(EncodeFai(sixteen));
}

TEST(FaiWriter, SheetAnimationCoversEveryFrame) {
    const Sheet s(16, 24, 6, 4, 0);
    const Fai fai = SheetAnimation(s, 4, kAniLoop, true, {{1, 2, 15, 24, 7}});
    // The animation's rectangle is one 16 x 24 cell, not the whole sheet.
    EXPECT_EQ(fai.right, 16);
    EXPECT_EQ(fai.bottom, 24);
    EXPECT_EQ(fai.framesPerRow, 4);
    ASSERT_EQ(fai.frames.size(), 6u);
    // The last of the 6 frames lies in the sheet's second row of 4, so it shows that the duration
    // and the hit rectangle reach past the first row.
    EXPECT_EQ(fai.frames[5].duration, 4u);
    EXPECT_EQ(fai.frames[5].hits[0].attr, 7u);
}

TEST(WavWriter, WritesFmtThenDataAndNothingAfter) {
    const int16_t samples[3] = {0, -2, 32767};
    const std::vector<uint8_t> w = EncodeWav(samples);
    // RIFF header 12, chunk header 8, format 18, chunk header 8, and 3 samples of 2 bytes.
    ASSERT_EQ(w.size(), 12u + 8 + 18 + 8 + 6);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 52 - 8 = 44.
    EXPECT_EQ(U32At(w, 4), w.size() - 8);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32At(w, 16), 18u);
    EXPECT_EQ(U16At(w, 20), 1);  // PCM
    EXPECT_EQ(U16At(w, 22), 1);  // mono
    EXPECT_EQ(U32At(w, 24), 22050u);
    // Bytes a second: 22050 samples of 2 bytes.
    EXPECT_EQ(U32At(w, 28), 44100u);
    EXPECT_EQ(U16At(w, 32), 2);
    EXPECT_EQ(U16At(w, 34), 16);
    // The 18-byte format chunk ends with the size of its extra data, here none.
    EXPECT_EQ(U16At(w, 36), 0);
    EXPECT_EQ(std::string(w.begin() + 38, w.begin() + 42), "data");
    EXPECT_EQ(U32At(w, 42), 6u);
    // The samples start at 46, so 48 holds the second one, -2 in two's complement.
    EXPECT_EQ(U16At(w, 48), 0xFFFE);
    EXPECT_EQ(U16At(w, 50), 0x7FFF);
}

TEST(SynthTest, PcmClipsAndRounds) {
    const Signal s = Signal::FromSamples({2.0, -2.0, 0.5, -0.5, 0.0});
    // Values beyond full scale stop at the ends of the int16 range, which reaches one further
    // below zero than above. The halves come out as mirror images.
    EXPECT_EQ(ToPcm16(s), (std::vector<int16_t>{32767, -32768, 16384, -16384, 0}));
}

TEST(SynthTest, ToneLastsItsLengthPlusReleaseAndEndsSilent) {
    ToneParams t;
    t.wave = Wave::kSquare;
    t.freq = 441;
    t.freqEnd = 882;
    t.seconds = 0.1;
    t.env = {0.01, 0.02, 0.5, 0.05};
    t.volume = 0.5;
    const Signal s = Tone(t);
    // The release is added to the length: 0.1 + 0.05 s.
    EXPECT_EQ(s.size(), SampleCount(0.15));
    double peak = 0;
    for (double v : s.samples()) peak = std::max(peak, v < 0 ? -v : v);
    EXPECT_LE(peak, 0.5 + 1e-12);
    EXPECT_GT(peak, 0.4);
    EXPECT_LT(std::abs(s.samples().back()), 0.01);
    for (Wave w : {Wave::kSine, Wave::kPulse25, Wave::kTriangle, Wave::kSaw, Wave::kNoise}) {
        t.wave = w;
        // Two separate calls must agree, so the noise cannot depend on state left by an earlier
        // call.
        EXPECT_EQ(Tone(t).samples(), Tone(t).samples());  // the same every time
    }
}

// Sign changes of a signal between two times.
int Crossings(const Signal& s, double from, double to) {
    // Starts one sample after "from" because each step looks back at i - 1, which also keeps the
    // index valid at time 0. Zero counts as positive, and "to" must lie within the signal. A sine
    // gives two changes a cycle.
    int n = 0;
    for (size_t i = SampleCount(from) + 1; i < SampleCount(to); ++i) {
        n += (s.samples()[i - 1] < 0) != (s.samples()[i] < 0);
    }
    return n;
}

TEST(SynthTest, SweepsGoBothWays) {
    ToneParams t;
    t.wave = Wave::kSine;
    t.env = {0.001, 0.001, 1.0, 0.01};
    t.seconds = 0.2;
    t.freq = 2000;
    t.freqEnd = 500;
    const Signal down = Tone(t);
    // f(t) = 2000 x 4^(-t / 0.2): over the first 20 ms
    // 2000 x (1 - 4^-0.1) / (5 ln 4) = 37.35 cycles, 75 sign changes; over the
    // last 20 ms 2000 x (4^-0.9 - 4^-1) / (5 ln 4) = 10.7 cycles, 21.
    EXPECT_NEAR(Crossings(down, 0.0, 0.02), 75, 2);
    // The release starts only at 0.2 s, so this window still lies within the sweep.
    EXPECT_NEAR(Crossings(down, 0.18, 0.2), 21, 2);
    t.freq = 500;
    t.freqEnd = 2000;
    const Signal up = Tone(t);
    EXPECT_NEAR(Crossings(up, 0.0, 0.02), 21, 2);  // the same, mirrored
    EXPECT_NEAR(Crossings(up, 0.18, 0.2), 75, 2);
}

TEST(TuneTest, MelodyReadsNamesOctavesAndRests) {
    // The melody starts at beat 4. C4 takes it to 5, and the rest yields no note but moves the
    // next one to 5.5; Bb3 then falls on 6.
    const std::vector<Note> n = Melody("C4:1 r:0.5 F#4:0.5 Bb3:2", 4, 90);
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].key, 60);
    EXPECT_DOUBLE_EQ(n[0].beat, 4);
    EXPECT_EQ(n[1].key, 66);
    EXPECT_DOUBLE_EQ(n[1].beat, 5.5);
    EXPECT_DOUBLE_EQ(n[1].length, 0.5);
    EXPECT_EQ(n[2].key, 58);
    EXPECT_DOUBLE_EQ(n[2].beat, 6);
    EXPECT_EQ(n[2].velocity, 90);
    // An unknown note letter and a missing length are both errors, not rests or defaults.
    EXPECT_THROW(Melody("H4:1"), std::invalid_argument);
    EXPECT_THROW(Melody("C4"), std::invalid_argument);
}

TEST(TuneTest, KeysAreEqualTempered) {
    EXPECT_DOUBLE_EQ(KeyFrequency(69), 440);
    EXPECT_DOUBLE_EQ(KeyFrequency(81), 880);
    EXPECT_DOUBLE_EQ(KeyFrequency(57), 220);
    // Key 60 is nine semitones under 69: 440 x 2^(-9/12).
    EXPECT_NEAR(KeyFrequency(60), 261.6255653, 1e-6);
    EXPECT_NEAR(KeyFrequency(70) / KeyFrequency(69), 1.0594630943592953, 1e-15);
}

Tune TwoNoteTune() {
    Tune t;
    t.bpm = 120;
    t.beats = 4;
    TunePart part;
    part.channel = 0;
    part.program = 5;
    part.volume = 100;
    // Fields are beat, length, key and velocity. The last note would run from 3.5 to 5.5, past the
    // loop point at beat 4, on purpose for the tests below.
    part.notes = {{0, 1, 60, 100}, {1, 1, 64, 100}, {3.5, 2, 67, 80}};
    t.parts.push_back(part);
    return t;
}

TEST(TuneTest, RenderedTuneIsExactlyItsLength) {
    EXPECT_EQ(RenderTune(TwoNoteTune()).size(), 44100u);  // 4 beats at 120 = 2 s
}

TEST(MidiWriter, TempoTrackThenOneTrackPerPartEndingOnTheLoop) {
    const std::vector<uint8_t> m = EncodeMidi(TwoNoteTune(), 480);
    const std::vector<uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0};
    ASSERT_GE(m.size(), header.size());
    EXPECT_EQ(std::vector<uint8_t>(m.begin(), m.begin() + 14), header);
    // Tempo 500000 us (120 a minute) and 4/4 at tick 0; the end after 1920 ticks.
    const std::vector<uint8_t> track0 = {'M',  'T',  'r',  'k',  0,    0,    0,    20,   0, 0xFF,
                                         0x51, 3,    0x07, 0xA1, 0x20, 0,    0xFF, 0x58, 4, 4,
                                         2,    0x18, 8,    0x8F, 0x00, 0xFF, 0x2F, 0};
    // Times are variable-length numbers of 7 bits a byte: 0x8F 0x00 is 15 x 128 + 0 = 1920 ticks,
    // or 4 beats of 480.
    EXPECT_EQ(std::vector<uint8_t>(m.begin() + 14, m.begin() + 14 + track0.size()), track0);
    // Volume and program, the notes (a note off before the next note on at the
    // same tick), the last note cut at the loop point.
    const std::vector<uint8_t> track1 = {
        'M',  'T',  'r',  'k',  0,    0,    0,    39,   0,    0xB0, 7,  100, 0,    0xC0, 5,    0,
        0x90, 60,   100,  0x83, 0x60, 0x80, 60,   0,    0,    0x90, 64, 100, 0x83, 0x60, 0x80, 64,
        0,    0x85, 0x50, 0x90, 67,   80,   0x81, 0x70, 0x80, 67,   0,  0,   0xFF, 0x2F, 0};
    // The last note waits 0x85 0x50 = 720 ticks after beat 2 and ends after 0x81 0x70 = 240, at
    // beat 4. Comparing up to m.end() also shows that nothing follows.
    EXPECT_EQ(std::vector<uint8_t>(m.begin() + 14 + track0.size(), m.end()), track1);
}

TEST(MidiWriter, RefusesValuesOutsideTheFormat) {
    // The tune is built anew for each case, so that just one value is out of range at a time: keys
    // end at 127 and channels at 15.
    Tune t = TwoNoteTune();
    t.parts[0].notes[0].key = 128;
    EXPECT_THROW(EncodeMidi(t), std::invalid_argument);
    t = TwoNoteTune();
    t.parts[0].channel = 16;
    EXPECT_THROW(EncodeMidi(t), std::invalid_argument);
    t = TwoNoteTune();
    t.beats = 0;
    EXPECT_THROW(EncodeMidi(t), std::invalid_argument);
}

}  // namespace
}  // namespace zkdata
