// The written files through the engine's own loaders, in the working folder
// as the game reads them, without an error box.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/dataset.h"
#include "data/write/fai.h"
#include "engine/sound/midi_player.h"
#include "engine/sound/music_segment.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/midi/midi_port.h"
#include "platform/midi/periodic_timer.h"
#include "platform/video/display.h"
#include "temp_folder.h"

namespace zkdata {
namespace {

namespace fs = std::filesystem;
using zkdata_test::TempFolder;

// Writes the data set into a folder of its own and works in it.
class InRunFolder : public ::testing::Test {
protected:
    // Writing comes before the change of folder, and the old folder is remembered in between for
    // TearDown to return to.
    void SetUp() override {
        ASSERT_EQ(WriteDataSet(BuildDataSet(), folder_.path()), "");
        previous_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    // Runs before the members are destroyed, so the working folder has already moved away when
    // folder_ goes.
    void TearDown() override { fs::current_path(previous_); }

    TempFolder folder_{"engine"};
    fs::path previous_;
};

TEST_F(InRunFolder, TranslucencyTablesLoadIntoEveryLevel) {
    platform::RecordingMessages boxes;
    for (const char* base : {"system/palette/default", "system/palette/logo"}) {
        for (int level = 0; level < kTranLevels; ++level) {
            const std::string name = std::string(base) + std::to_string(level) + ".img";
            ASSERT_EQ(InitTran(name, level), 1) << name;
            ASSERT_NE(g_tranTables[level], nullptr);
            const TranTable& t = *g_tranTables[level];
            // Row is the colour behind, column the sprite's colour. On the diagonal both are the
            // same, and a colour blended with itself must stay itself at every level.
            for (int c = 0; c < 256; ++c) ASSERT_EQ(t[c * 256 + c], c) << name;
        }
        // Level 3 gives the sprite a share of 4/8. White over black is then 128, 128, 128, which
        // the palette holds at entry 248.
        EXPECT_EQ((*g_tranTables[3])[0 * 256 + 255], 248) << base;  // half black, half white
        // The tables are global, so those of one palette are released before the next palette
        // loads its own.
        FreeTran();
    }
    EXPECT_TRUE(boxes.messages().empty());
    // Looked for in the working folder, which is the run folder here.
    EXPECT_FALSE(fs::exists("error.txt"));
}

TEST_F(InRunFolder, StageMusicLoadsAndPlaysThroughTheMusicPlayers) {
    platform::RecordingMessages boxes;
    // Timer and MIDI output are replaced before the player is made, so that the loop below sets
    // the pace and receives what is sent.
    platform::ManualTimers timers;
    platform::RecordingMidi recording;
    constexpr char kMusic[] = "bgm/stage/shrine_path.mid";
    MusicSegment segment;
    ASSERT_EQ(segment.Load(kMusic, 0, 0, -1), 1);
    // 8 * 4 = 32 beats, or 15360 ticks in all.
    EXPECT_EQ(segment.length(), 32u * 480u) << "8 bars of 4 beats, 480 ticks a beat";
    segment.Unload();

    MidiPlayer player;
    ASSERT_EQ(player.Load(kMusic), 1);
    EXPECT_EQ(player.format, 1);
    EXPECT_EQ(player.trackCount, 4) << "the tempo track, melody, bass and beat";
    EXPECT_EQ(player.division, 480);
    player.Play();
    // The recorder's time is set before the timer advances, so a message sent in that step is
    // stamped with its own millisecond. The last pass is t = 455, just far enough to include the
    // second beat.
    for (uint32_t t = 0; t < 456; ++t) {
        recording.SetTime(t);
        timers.Advance(1);
    }
    player.Stop();
    // 132 beats a minute: 454545 us a beat, so tick 120 (a sixteenth) is due
    // in millisecond 114 and tick 480 (a beat) in millisecond 455.
    auto at = [](uint32_t time, std::vector<uint8_t> bytes) {
        return platform::RecordedMidi{platform::RecordedMidi::kShort, time, std::move(bytes)};
    };
    // The order counts as well as the time: within a millisecond the channels come as 0, 1, 9, and
    // a note ends before the next one on its channel starts. The bass has no entry after 0 because
    // its note outlasts the first beat. As the list is compared after Stop, a short message sent
    // by Stop would also fail the test.
    const std::vector<platform::RecordedMidi> expected = {
        at(0, {0xB0, 7, 100}),   at(0, {0xC0, 73, 0}),     at(0, {0x90, 76, 100}),  // flute, E5
        at(0, {0xB1, 7, 90}),    at(0, {0xC1, 33, 0}),     at(0, {0x91, 48, 90}),   // bass, C3
        at(0, {0xB9, 7, 70}),    at(0, {0x99, 36, 100}),                            // bass drum
        at(114, {0x89, 36, 0}),                                                     // its end
        at(455, {0x80, 76, 0}),  at(455, {0x90, 79, 100}),                          // G5
        at(455, {0x99, 42, 70}),                                                    // hi-hat
    };
    EXPECT_EQ(recording.ShortMessages(), expected);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_FALSE(fs::exists("error.txt"));
}

// A headless screen in the run folder, as the game has it when the logo
// scene starts.
class OnHeadlessScreen : public InRunFolder {
protected:
    // The base goes first, so the files and the working folder are ready. The screen settings are
    // reset because they are global, and the window must be open before InitDirectDraw.
    void SetUp() override {
        InRunFolder::SetUp();
        platform::UseVirtualClock(1000);
        g_screenSettings = {};
        MainWindow = platform::Display::Open({"test", platform::DisplayMode::kHeadless});
        ASSERT_TRUE(MainWindow);
        ASSERT_EQ(InitDirectDraw(320, 240, 8), 1);
    }
    // Undoes SetUp in reverse: drawing, window, clock and then the folder.
    void TearDown() override {
        ReleaseDirectDraw();
        MainWindow.reset();
        platform::UseRealClock();
        InRunFolder::TearDown();
    }
};

TEST_F(OnHeadlessScreen, PalettesLoadWithTheirColours) {
    platform::RecordingMessages boxes;
    for (const char* name : {"system/palette/logo.act", "system/palette/default.act"}) {
        ASSERT_EQ(LoadPalette(name), 1) << name;
        ASSERT_TRUE(ScreenPalette);
        const std::vector<uint8_t> act = zkdata_test::ReadBytes(name);
        // Leaves out the ten entries at either end, which hold the static system colours.
        // Comparing red and blue is enough to notice the two swapped.
        for (int i = 10; i < 246; ++i) {
            EXPECT_EQ(ScreenPalette->entries[i].red, act[3 * i]) << name << " " << i;
            EXPECT_EQ(ScreenPalette->entries[i].blue, act[3 * i + 2]) << name << " " << i;
        }
    }
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(OnHeadlessScreen, LogoScenesPicturesLoadAsItLoadsThem) {
    platform::RecordingMessages boxes;
    ASSERT_EQ(LoadPalette("system/palette/logo.act"), 1);
    // The scene's loading: the halves keyed on their top-right corner, the
    // logo on its top-left pixel.
    Sprite nameA, nameB, logo;
    ASSERT_EQ(nameA.Load("image/logo/vant.img", 150, SP_COLORKEY | SP_MOVE), 1);
    ASSERT_EQ(nameB.Load("image/logo/trelle.img", 150, SP_COLORKEY | SP_MOVE), 1);
    ASSERT_EQ(logo.Load("image/logo/logo.img", 160, SP_COLORKEY | SP_MOVE), 1);
    // Loading took the key from the top-left pixel; mode 2 takes it from the top-right corner
    // instead. All three pictures must end up with 253 as their key.
    ASSERT_EQ(nameA.ChangeColorkey(2), 1);
    ASSERT_EQ(nameB.ChangeColorkey(2), 1);
    EXPECT_EQ(nameA.colorKey, 253u);
    EXPECT_EQ(nameB.colorKey, 253u);
    EXPECT_EQ(logo.colorKey, 253u);
    EXPECT_EQ(nameA.frameWidth, 102);
    EXPECT_EQ(logo.frameWidth, 230);
    EXPECT_EQ(logo.frameHeight, 80);
    // The same pictures through the plain loader.
    for (const char* name :
         {"image/logo/vant.img", "image/logo/trelle.img", "image/logo/logo.img"}) {
        // Starting from zero, the sizes can pass the check below only if the loader has filled
        // them in.
        int32_t w = 0, h = 0;
        EXPECT_TRUE(LoadBmpImage(name, &w, &h)) << name;
        EXPECT_GT(w * h, 0);
    }
    // Released in the test body, while the screen that TearDown closes is still there.
    nameA.Release();
    nameB.Release();
    logo.Release();
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_FALSE(fs::exists("error.txt"));
}

// Needs neither the run folder nor a file, since the encoded bytes go straight to the loader.
TEST(EngineLoaders, FaiFilesLoadAsWritten) {
    Fai fai;
    fai.left = 32, fai.top = 0, fai.right = 64, fai.bottom = 40;
    fai.anchorX = 15;
    fai.framesPerRow = 3;
    // Writer and engine have flag constants of their own; the check on playFlags below holds the
    // two sets together.
    fai.playFlags = kAniPingPong | kAniLoop;
    fai.faceRight = false;
    for (uint32_t f = 0; f < 5; ++f) {
        // Durations run from 2 to 6, and the attributes differ by frame and by slot (0x100 + f,
        // 0x200 + f), so a mix-up of frames or slots cannot go unnoticed.
        fai.frames.push_back({f + 2, {{4, 6, 28, 40, 0x100 + f}, {0, 0, 32, 8, 0x200 + f}}});
    }
    const std::vector<uint8_t> bytes = EncodeFai(fai);
    platform::RecordingMessages boxes;
    AniInit ani;
    ASSERT_EQ(ani.LoadFromBytes("test.fai", bytes), 1);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(ani.rect.left, 32);
    EXPECT_EQ(ani.rect.right, 64);
    EXPECT_EQ(ani.rect.bottom, 40);
    EXPECT_EQ(ani.anchorX, 15);
    EXPECT_EQ(ani.framesPerRow, 3);
    EXPECT_EQ(ani.frameCount, 5);
    EXPECT_EQ(ani.hitsPerFrame, 2);
    EXPECT_EQ(ani.playFlags, ANI_PINGPONG | ANI_LOOP);
    EXPECT_EQ(ani.faceRight, 0);
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(ani.DurationOf(f), static_cast<uint32_t>(f + 2));
        ASSERT_NE(ani.HitRectsOf(f), nullptr);
        EXPECT_EQ(ani.HitRectsOf(f)[0].top, 6);
        EXPECT_EQ(ani.HitRectsOf(f)[1].right, 32);
        // Two rectangles were written, yet a third slot can be read for each frame and must be
        // zero.
        EXPECT_EQ(ani.HitRectsOf(f)[2].right, 0);  // unused slot
        EXPECT_EQ(ani.AttrsOf(f)[1], static_cast<uint32_t>(0x200 + f));
    }
}

}  // namespace
}  // namespace zkdata
