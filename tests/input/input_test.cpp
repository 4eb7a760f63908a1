// Keyboard and joystick: the held, pressed and released bytes over polls, the
// key map, the dead zone, and the failures that leave the game without a
// joystick.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/joystick.h"
#include "engine/input/key_map.h"
#include "engine/input/keyboard.h"
#include "formats/dik_codes.h"
#include "platform/base/message.h"
#include "platform/input/scripted_input.h"
#include "tests/platform/temp_dir.h"

namespace {

// One poll of a device as a value: the buttons held now, those that went down since the poll
// before, and those that came up. The defaulted comparison lets whole sequences of polls be
// compared at once.
struct Bytes {
    uint8_t now, pressed, released;
    bool operator==(const Bytes&) const = default;
};

// Copies the bytes, because the next poll overwrites them in the device. It takes the common base,
// so it serves keyboard and joystick alike.
Bytes Of(const InputDevice& d) {
    return {d.now, d.pressed, d.released};
}

// The keyboard and joystick are globals shared by the tests, so each test opens the keyboard anew,
// which also brings back its default keys, and releases both at the end. The joystick is left to
// the tests, as most want it absent or set up in a special way.
class InputTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        ASSERT_EQ(g_keyboard.Init(), 1);
    }
    void TearDown() override {
        g_joystick.Release();
        g_keyboard.Release();
        TempDirTest::TearDown();
    }

    // Built before SetUp runs and destroyed after TearDown, so the scripted keys are in place when
    // the keyboard is opened and still there when it is released.
    platform::ScriptedInput input;
    platform::RecordingMessages messages;
};

TEST_F(InputTest, JumpHeldOverThreePollsIsPressedOnceAndReleasedAfter) {
    input.SetKey(dik::kC, true);
    std::vector<Bytes> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(g_keyboard.Poll(), 1);
        seen.push_back(Of(g_keyboard));
    }
    input.SetKey(dik::kC, false);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    seen.push_back(Of(g_keyboard));
    ASSERT_EQ(g_keyboard.Poll(), 1);
    seen.push_back(Of(g_keyboard));
    // The pressed bit lasts for one poll however long the key is held, and so does the released
    // bit after it.
    EXPECT_EQ(seen,
              (std::vector<Bytes>{
                  {KEY_C, KEY_C, 0}, {KEY_C, 0, 0}, {KEY_C, 0, 0}, {0, 0, KEY_C}, {0, 0, 0}}));
}

// A poll compares two states and keeps no queue of key events, so a tap that falls between two
// polls leaves no trace.
TEST_F(InputTest, PressAndReleaseBetweenPollsIsNotSeen) {
    input.SetKey(dik::kZ, true);
    input.SetKey(dik::kZ, false);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    EXPECT_EQ(Of(g_keyboard), (Bytes{0, 0, 0}));
}

TEST_F(InputTest, DefaultKeyMapGivesTheEightButtons) {
    struct Case {
        uint8_t key;
        uint8_t bit;
    };
    const Case cases[] = {{dik::kUp, KEY_UP},       {dik::kDown, KEY_DOWN}, {dik::kLeft, KEY_LEFT},
                          {dik::kRight, KEY_RIGHT}, {dik::kZ, KEY_A},       {dik::kX, KEY_B},
                          {dik::kC, KEY_C},         {dik::kV, KEY_D}};
    for (const Case& c : cases) {
        input.ReleaseAllKeys();
        // Takes in the release of the key before. Without this poll, Down would be read together
        // with the release of Up, and the released byte would not be 0.
        ASSERT_EQ(g_keyboard.Poll(), 1);
        input.SetKey(c.key, true);
        ASSERT_EQ(g_keyboard.Poll(), 1);
        EXPECT_EQ(Of(g_keyboard), (Bytes{c.bit, c.bit, 0})) << int(c.key);
    }
}

TEST_F(InputTest, SeveralButtonsChangeInOnePoll) {
    input.SetKey(dik::kLeft, true);
    input.SetKey(dik::kZ, true);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    input.SetKey(dik::kZ, false);
    input.SetKey(dik::kC, true);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    // Left was held in both polls and appears only as held; C is new and A is gone, each in its
    // own byte.
    EXPECT_EQ(Of(g_keyboard), (Bytes{KEY_LEFT | KEY_C, KEY_C, KEY_A}));
}

TEST_F(InputTest, NumberPadKeysAreNotTheCursorKeys) {
    for (uint8_t key : {dik::kNumpad8, dik::kNumpad2, dik::kNumpad4, dik::kNumpad6}) {
        input.SetKey(key, true);
    }
    ASSERT_EQ(g_keyboard.Poll(), 1);
    EXPECT_EQ(g_keyboard.now, 0);
}

TEST_F(InputTest, ConfiguredKeysReplaceTheDefaultsAndCodesBeyondTheStateAreUnassigned) {
    // The order is up, down, left, right, A, B, C, D. Left and right get codes past the 256 keys
    // of the state, so they match no key at all, and the cursor key pressed below no longer counts
    // as left. Number pad 8 and D give up and C.
    KeyMap.keys = {dik::kNumpad8, dik::kNumpad2, 300, 65535, dik::kA, dik::kS, dik::kD, dik::kF};
    input.SetKey(dik::kNumpad8, true);
    input.SetKey(dik::kD, true);
    input.SetKey(dik::kLeft, true);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    EXPECT_EQ(g_keyboard.now, KEY_UP | KEY_C);
    // Init puts the defaults back.
    ASSERT_EQ(g_keyboard.Init(), 1);
    EXPECT_EQ(KeyMap.keys, kDefaultKeys);
}

TEST_F(InputTest, LostInputIsAcquiredAgainAndCountsAsAllUp) {
    input.SetKey(dik::kV, true);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    // Taken as a difference, since opening the keyboard may have acquired it already.
    int acquired = input.acquireCount();
    input.FailNextKeyboardRead(platform::DeviceRead::kLost);
    ASSERT_EQ(g_keyboard.Poll(), 1);
    EXPECT_EQ(input.acquireCount(), acquired + 1);
    // The poll that lost the device succeeds but reads as all keys up. The key was never let go,
    // so the next poll reports it as pressed a second time.
    EXPECT_EQ(Of(g_keyboard), (Bytes{0, 0, KEY_D}));
    ASSERT_EQ(g_keyboard.Poll(), 1);
    EXPECT_EQ(Of(g_keyboard), (Bytes{KEY_D, KEY_D, 0}));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(InputTest, FailedReadReportsAndReturnsZero) {
    input.FailNextKeyboardRead(platform::DeviceRead::kFailed);
    EXPECT_EQ(g_keyboard.Poll(), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"キーボードの状態の取得に失敗"});
}

TEST_F(InputTest, KeyboardThatCannotBeOpenedFailsInit) {
    input.FailKeyboardOpen(true);
    // SetUp has already opened the keyboard once; this second Init is the one that meets the
    // failure.
    EXPECT_EQ(g_keyboard.Init(), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"DirectInputの生成に失敗"});
}

TEST_F(InputTest, WithoutJoystickInitFailsQuietlyAndPollLeavesZeros) {
    // No joystick is attached unless a test asks for it. That is an ordinary state: Init returns 0
    // without a message, and Poll still returns 1 so that the game goes on.
    EXPECT_EQ(g_joystick.Init(), 0);
    EXPECT_EQ(JoystickPresent, 0);
    EXPECT_EQ(g_joystick.Poll(), 1);
    EXPECT_EQ(Of(g_joystick), (Bytes{0, 0, 0}));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(InputTest, JoystickDeadZoneIsPlusMinus500) {
    input.AttachJoystick(true);
    ASSERT_EQ(g_joystick.Init(), 1);
    ASSERT_EQ(JoystickPresent, 1);
    struct Case {
        int32_t x, y;
        uint8_t held;
    };
    // The limit itself still counts as centred: 500 gives nothing, 501 gives a direction. Negative
    // y is up, and the two axes are judged apart, so a diagonal sets two bits.
    const Case cases[] = {
        {-500, 0, 0},
        {-501, 0, KEY_LEFT},
        {500, 0, 0},
        {501, 0, KEY_RIGHT},
        {0, -500, 0},
        {0, -501, KEY_UP},
        {0, 500, 0},
        {0, 501, KEY_DOWN},
        {-1000, -1000, KEY_LEFT | KEY_UP},
        {1000, 1000, KEY_RIGHT | KEY_DOWN},
    };
    for (const Case& c : cases) {
        input.SetAxes(c.x, c.y);
        ASSERT_EQ(g_joystick.Poll(), 1);
        EXPECT_EQ(g_joystick.now, c.held) << c.x << "," << c.y;
    }
}

TEST_F(InputTest, JoystickButtonsFollowTheKeyMap) {
    input.AttachJoystick(true);
    KeyMap.buttons = {9, 8, 7, 6};  // Init puts the defaults back
    ASSERT_EQ(g_joystick.Init(), 1);
    EXPECT_EQ(KeyMap.buttons, kDefaultButtons);
    // Set after Init, which would undo it. A is on button 7, B on 31, C on 32 and D on 2. Button
    // 0, A's place in no entry of this map, must give nothing when pressed.
    KeyMap.buttons = {7, 31, 32, 2};
    input.SetButton(7, true);
    input.SetButton(31, true);
    input.SetButton(0, true);
    ASSERT_EQ(g_joystick.Poll(), 1);
    EXPECT_EQ(Of(g_joystick), (Bytes{KEY_A | KEY_B, KEY_A | KEY_B, 0}));
    input.SetButton(7, false);
    input.SetButton(2, true);
    ASSERT_EQ(g_joystick.Poll(), 1);
    // B stays held from the poll before, D is new, and A shows only as released.
    EXPECT_EQ(Of(g_joystick), (Bytes{KEY_B | KEY_D, KEY_D, KEY_A}));
}

TEST_F(InputTest, JoystickWhoseSetUpFailsLeavesTheGameWithoutOne) {
    input.AttachJoystick(true);
    input.FailJoystickOpen(true);
    EXPECT_EQ(g_joystick.Init(), 0);
    EXPECT_EQ(JoystickPresent, 0);
    // Unlike a joystick that is not there, one that is attached but cannot be opened is reported.
    // The outcome for the game is the same: none present, and its buttons are not read.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"ジョイスティックデバイスの取得に失敗"});
    input.SetButton(0, true);
    EXPECT_EQ(g_joystick.Poll(), 1);
    EXPECT_EQ(g_joystick.now, 0);
}

TEST_F(InputTest, UnpluggedJoystickCountsAsAllUp) {
    input.AttachJoystick(true);
    ASSERT_EQ(g_joystick.Init(), 1);
    input.SetButton(1, true);
    ASSERT_EQ(g_joystick.Poll(), 1);
    input.AttachJoystick(false);
    EXPECT_EQ(g_joystick.Poll(), 1);
    // The held button is released rather than left stuck, and the poll neither fails nor shows a
    // message.
    EXPECT_EQ(Of(g_joystick), (Bytes{0, 0, KEY_B}));
    EXPECT_TRUE(messages.messages().empty());
}

TEST(ScancodeTable, PositionsGiveTheirKeyCodes) {
    // SDL scancodes are the USB keyboard usage codes.
    struct Case {
        int usage;
        uint8_t code;
    };
    const Case cases[] = {
        {82, dik::kUp},
        {81, dik::kDown},
        {80, dik::kLeft},
        {79, dik::kRight},
        {29, dik::kZ},
        {27, dik::kX},
        {6, dik::kC},
        {25, dik::kV},
        {40, dik::kReturn},
        {88, dik::kNumpadEnter},
        {96, dik::kNumpad8},
        {90, dik::kNumpad2},
        {224, dik::kLeftControl},
        {228, dik::kRightControl},
        {44, dik::kSpace},
        {41, dik::kEscape},
        {135, dik::kRo},
        {137, dik::kYen},
        {0, 0},
        {-1, 0},
        {100000, 0},
    };
    // The last three rows are usages with no key, below the table and far beyond it; they must
    // give code 0 and not read outside the table.
    for (const Case& c : cases) EXPECT_EQ(platform::KeyCodeOfScancode(c.usage), c.code) << c.usage;
}

TEST(ScancodeTable, NoTwoPositionsShareACodeButTheTwoBackslashKeys) {
    // One counter for each value that a code of eight bits can take.
    std::vector<int> seen(256, 0);
    for (int usage = 0; usage < 512; ++usage) {
        uint8_t code = platform::KeyCodeOfScancode(usage);
        // Code 0 means no key and is shared by many usages, so it is not counted.
        if (code != 0) ++seen[code];
    }
    for (int code = 0; code < 256; ++code) {
        EXPECT_LE(seen[code], code == dik::kBackslash ? 2 : 1) << code;
    }
    // A table that gave 0 throughout would pass the loop above; this makes sure that it is filled.
    EXPECT_EQ(seen[dik::kUp], 1);
}

// The range is uneven, with one step more below zero than above, yet both ends must reach 1000.
// Dividing by 32768 and cutting off would turn 32767 into 999.
TEST(JoystickAxis, SdlRangeIsScaledToPlusMinus1000) {
    EXPECT_EQ(platform::ScaleAxis(-32768), -1000);
    EXPECT_EQ(platform::ScaleAxis(0), 0);
    EXPECT_EQ(platform::ScaleAxis(32767), 1000);
    EXPECT_EQ(platform::ScaleAxis(-16384), -500);
    EXPECT_EQ(platform::ScaleAxis(16384), 500);
}

}  // namespace
