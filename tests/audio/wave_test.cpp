// The WAVE reader: the accepted layouts and every refusal, with the messages
// the loaders show.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/static_sound.h"
#include "engine/sound/stream_sound.h"
#include "engine/sound/wave_file.h"
#include "tests/audio/sound_fixture.h"

namespace {

using namespace sound_test;

// A small valid chunk that is neither format nor data. Placed before the data it must cause a
// refusal; placed after the data it must stay out of the data size.
Bytes ListChunk() {
    Bytes b;
    PutChunk(b, "LIST", {'I', 'N', 'F', 'O'});
    return b;
}

TEST(WaveHeader, FormatAndDataAreAccepted) {
    // The plain layout is 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data header, so
    // the samples begin at 44. Three 16-bit samples make 6 bytes.
    Bytes file = Wave(Samples16({1, 2, 3}));
    WaveInfo info = ReadWaveHeader(file);
    ASSERT_EQ(info.error, WaveError::kNone);
    EXPECT_EQ(info.dataStart, 44u);
    EXPECT_EQ(info.dataSize, 6u);
    EXPECT_EQ(info.format.formatTag, 1);
    EXPECT_EQ(info.format.channels, 1);
    EXPECT_EQ(info.format.samplesPerSec, 22050u);
    EXPECT_EQ(info.format.bitsPerSample, 16);
    EXPECT_EQ(info.format.blockAlign, 2);
}

TEST(WaveHeader, FactGivesTheFrameCount) {
    WaveSpec layout;
    layout.fact = true;
    // Two frames of 2 bytes give a data size of 4 although the chunk holds three samples, 6 bytes:
    // a smaller fact count overrides the chunk size.
    layout.factFrames = 2;
    layout.formatSize = 18;
    WaveInfo info = ReadWaveHeader(Wave(Samples16({1, 2, 3}), layout));
    ASSERT_EQ(info.error, WaveError::kNone);
    EXPECT_EQ(info.dataStart, 12u + 8 + 18 + 12 + 8);
    EXPECT_EQ(info.dataSize, 4u);
}

TEST(WaveHeader, StereoDataSizeIsWholeFrames) {
    WaveSpec layout;
    layout.channels = 2;
    // Five samples are 10 bytes and a stereo frame takes 4, so two whole frames, 8 bytes, count
    // and the odd sample is dropped.
    WaveInfo info = ReadWaveHeader(Wave(Samples16({1, 2, 3, 4, 5}), layout));
    ASSERT_EQ(info.error, WaveError::kNone);
    EXPECT_EQ(info.dataSize, 8u);
}

struct Refusal {
    const char* what;
    Bytes file;
    WaveError error;
};

std::vector<Refusal> Refusals() {
    // Many cases below are this file with bytes cut or changed. It is 52 bytes long: the format id
    // is at 12, its size at 16, the data id at 36, its size at 40 and 8 bytes of samples at 44.
    Bytes good = Wave(Samples16({1, 2, 3, 4}));
    std::vector<Refusal> cases;
    cases.push_back({"empty", {}, WaveError::kNotRiff});
    cases.push_back({"three bytes", {'R', 'I', 'F'}, WaveError::kNotRiff});
    Bytes notRiff = good;
    notRiff[0] = 'X';
    cases.push_back({"not RIFF", notRiff, WaveError::kNotRiff});
    // Tag and size only: the RIFF check passes, and the form type missing at 8 decides the error.
    cases.push_back({"RIFF only", Bytes(good.begin(), good.begin() + 8), WaveError::kNotWave});
    Bytes notWave = good;
    notWave[8] = 'A';
    cases.push_back({"not WAVE", notWave, WaveError::kNotWave});
    cases.push_back({"no chunk", Bytes(good.begin(), good.begin() + 12), WaveError::kNoFormat});
    Bytes noFmt = good;
    noFmt[12] = 'd';
    cases.push_back({"other first chunk", noFmt, WaveError::kNoFormat});
    WaveSpec list;
    list.between = ListChunk();
    cases.push_back({"LIST before data", Wave(Samples16({1}), list), WaveError::kUnsupported});
    WaveSpec factList;
    factList.fact = true;
    factList.factFrames = 1;
    factList.trailing = {};
    Bytes factThenList = Wave(Samples16({1}), factList);
    // The 12-byte fact chunk moves the data id from 36 to 48, so this puts a LIST chunk where the
    // data chunk would stand.
    std::copy_n("LIST", 4, factThenList.begin() + 48);
    cases.push_back({"fact then LIST", factThenList, WaveError::kUnsupported});
    WaveSpec extensible;
    extensible.formatSize = 40;
    cases.push_back({"40-byte format", Wave(Samples16({1}), extensible), WaveError::kUnsupported});
    WaveSpec shortFormat;
    shortFormat.formatSize = 14;
    Bytes shortFmt = Wave(Samples16({1}), shortFormat);
    cases.push_back({"14-byte format", shortFmt, WaveError::kUnsupported});
    Bytes fmtBeyond = good;
    fmtBeyond[16] = 0x10;
    fmtBeyond[17] = 0x27;  // 10000 bytes
    cases.push_back({"format beyond the file", fmtBeyond, WaveError::kUnsupported});
    // Cut between the data id and its size field.
    cases.push_back(
        {"no data header", Bytes(good.begin(), good.begin() + 40), WaveError::kUnsupported});
    Bytes dataBeyond = good;
    // Claims one byte more than the 8 that follow.
    dataBeyond[40] = 9;
    cases.push_back({"data beyond the file", dataBeyond, WaveError::kDataRead});
    Bytes dataHuge = good;
    // The top byte of the little-endian size: 0xFF000008 would be negative if it were read as a
    // signed 32-bit number.
    dataHuge[43] = 0xFF;
    cases.push_back({"data size near 4 GB", dataHuge, WaveError::kDataRead});
    WaveSpec zeroAlign;
    zeroAlign.blockAlign = 0;
    cases.push_back(
        {"zero block alignment", Wave(Samples16({1}), zeroAlign), WaveError::kUnsupported});
    WaveSpec fourBits;
    fourBits.bits = 4;
    cases.push_back({"4 bits a sample", Wave(Samples16({1}), fourBits), WaveError::kUnsupported});
    WaveSpec smallAlign;
    // Four data bytes then count as 4 frames, and 4 frames of 16-bit mono need 8 bytes, twice what
    // the file holds.
    smallAlign.blockAlign = 1;  // 16-bit frames counted as single bytes
    cases.push_back(
        {"alignment below the frame", Wave(Samples16({1, 2}), smallAlign), WaveError::kDataRead});
    WaveSpec factBeyond;
    factBeyond.fact = true;
    // 100 frames of 2 bytes need 200 bytes, and the chunk has 2.
    factBeyond.factFrames = 100;
    cases.push_back(
        {"fact beyond the data", Wave(Samples16({1}), factBeyond), WaveError::kDataRead});
    return cases;
}

TEST(WaveHeader, BadFilesAreRefused) {
    for (const Refusal& c : Refusals()) {
        EXPECT_EQ(ReadWaveHeader(c.file).error, c.error) << c.what;
    }
}

TEST(WaveHeader, ChunksAfterTheDataAreNotData) {
    WaveSpec layout;
    layout.trailing = ListChunk();
    WaveInfo info = ReadWaveHeader(Wave(Samples16({1, 2}), layout));
    ASSERT_EQ(info.error, WaveError::kNone);
    EXPECT_EQ(info.dataSize, 4u);
}

class WaveLoadTest : public SoundTest {};

// Both loaders must treat a bad file alike: exactly one message, a result of 0 and an object that
// stays unloaded.
TEST_F(WaveLoadTest, LoadersShowTheReadersMessages) {
    struct Case {
        Bytes file;
        std::string message;
    };
    Bytes notRiff = Wave(Samples16({1}));
    // A change of case is enough, since the tags are compared exactly.
    notRiff[0] = 'r';
    Bytes notWave = Wave(Samples16({1}));
    notWave[9] = 'x';
    Bytes noFmt = Wave(Samples16({1}));
    noFmt[14] = 'X';
    WaveSpec list;
    list.between = ListChunk();
    Bytes dataBeyond = Wave(Samples16({1}));
    // Adds 256 to the data size: 258 bytes claimed, 2 present.
    dataBeyond[41] = 1;
    WaveSpec float32;
    // As its expected message shows, this file gets past the header checks and is refused when the
    // sound buffer is created.
    float32.tag = 3;
    float32.bits = 32;
    const Case cases[] = {
        {notRiff, "s.wavはRIFFファイルではありません。"},
        {notWave, "s.wavはWAVEファイルではありません。"},
        {noFmt, "s.wavはfmt ファイルではありません。"},
        {Wave(Samples16({1}), list), "このファイルフォーマットには対応していません。"},
        {dataBeyond, "Waveデータの読み込みに失敗"},
        {Wave(Samples16({1, 2}), float32), "CreateSoundBufferに失敗"},
    };
    for (const Case& c : cases) {
        WriteFile("s.wav", c.file);
        for (int stream = 0; stream < 2; ++stream) {
            messages.clear();
            StaticSound sound;
            StreamSound music;
            int result = stream ? music.Open("s.wav", 2) : sound.Load("s.wav");
            EXPECT_EQ(result, 0) << c.message;
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message}) << stream;
            EXPECT_FALSE(sound.loaded() || music.open());
        }
    }
}

TEST_F(WaveLoadTest, MissingFilesAndNamesOutsideTheFolderAreNotRead) {
    // This file exists but is empty, so reading it would bring the not-RIFF message. The read
    // failure expected below shows that the name itself was refused.
    WriteBytes("../outside.wav", "");
    for (std::string name : {"nothing.wav", "..\\outside.wav", "/etc/passwd"}) {
        messages.clear();
        StaticSound sound;
        EXPECT_EQ(sound.Load(name), 0);
        StreamSound music;
        EXPECT_EQ(music.Open(name, 2), 0);
        // One message from each loader, in the order of the two calls.
        EXPECT_EQ(messages.texts(), std::vector<std::string>(2, name + "の読み込みに失敗"));
    }
    std::filesystem::remove("../outside.wav");
}

TEST_F(WaveLoadTest, BlockAlignmentComesFromBitsAndChannels) {
    // 16-bit mono stored with a block alignment of 4: 8 data bytes are two
    // frames of the file's alignment, kept as 2 x 2 bytes.
    WaveSpec layout;
    layout.blockAlign = 4;
    WriteFile("wide.wav", Wave(Samples16({1, 2, 3, 4}), layout));
    StaticSound sound;
    ASSERT_EQ(sound.Load("wide.wav"), 1);
    EXPECT_EQ(sound.format.blockAlign, 2);
    EXPECT_EQ(sound.dataSize, 4u);
    StreamSound music;
    ASSERT_EQ(music.Open("wide.wav", 2), 1);
    EXPECT_EQ(music.format.blockAlign, 2);
    // The byte rate still goes with the alignment of 4, so the buffer size cannot come from it:
    // 22050 x 2 bytes x 2 gives 88200, while the byte rate x 2 would give 176400.
    EXPECT_EQ(music.format.avgBytesPerSec, 22050u * 4);
    EXPECT_EQ(music.bufferBytes, 22050u * 2 * 2);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(WaveLoadTest, BackslashNamesFindTheirFiles) {
    std::filesystem::create_directories("sound/miko");
    WriteFile("sound/miko/jump.wav", Wave(Samples16({5, 6})));
    StaticSound sound;
    // The file was written under forward slashes, so the loader has to translate the separators
    // where a backslash is an ordinary character in a name.
    ASSERT_EQ(sound.Load("sound\\miko\\jump.wav"), 1);
    EXPECT_EQ(sound.dataSize, 4u);
    EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
