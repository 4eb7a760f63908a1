/*
 * Reads the keyboard as a 256-byte table indexed by DirectInput codes, translating from SDL's
 * table indexed by scancodes. The pair list is turned at compile time into a direct lookup array,
 * which both SdlKeyboard::Read and KeyCodeOfScancode use. OpenKeyboard chooses between the
 * scripted keyboard and SDL's once, at opening, so a device already open does not switch when a
 * ScriptedInput appears later.
 */
#include "platform/input/keyboard_device.h"

#include <SDL.h>

#include <utility>

#include "formats/dik_codes.h"
#include "platform/input/scripted_input.h"

namespace platform {

namespace {

// SDL scancodes are the keys' positions (USB usage codes); the DirectInput
// codes are the PC scan codes of the same positions.
constexpr std::pair<SDL_Scancode, dik::Code> kScancodeTable[] = {
    {SDL_SCANCODE_ESCAPE, dik::kEscape},
    {SDL_SCANCODE_1, dik::k1},
    {SDL_SCANCODE_2, dik::k2},
    {SDL_SCANCODE_3, dik::k3},
    {SDL_SCANCODE_4, dik::k4},
    {SDL_SCANCODE_5, dik::k5},
    {SDL_SCANCODE_6, dik::k6},
    {SDL_SCANCODE_7, dik::k7},
    {SDL_SCANCODE_8, dik::k8},
    {SDL_SCANCODE_9, dik::k9},
    {SDL_SCANCODE_0, dik::k0},
    {SDL_SCANCODE_MINUS, dik::kMinus},
    {SDL_SCANCODE_EQUALS, dik::kEquals},
    {SDL_SCANCODE_BACKSPACE, dik::kBackspace},
    {SDL_SCANCODE_TAB, dik::kTab},
    {SDL_SCANCODE_Q, dik::kQ},
    {SDL_SCANCODE_W, dik::kW},
    {SDL_SCANCODE_E, dik::kE},
    {SDL_SCANCODE_R, dik::kR},
    {SDL_SCANCODE_T, dik::kT},
    {SDL_SCANCODE_Y, dik::kY},
    {SDL_SCANCODE_U, dik::kU},
    {SDL_SCANCODE_I, dik::kI},
    {SDL_SCANCODE_O, dik::kO},
    {SDL_SCANCODE_P, dik::kP},
    {SDL_SCANCODE_LEFTBRACKET, dik::kLeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, dik::kRightBracket},
    {SDL_SCANCODE_RETURN, dik::kReturn},
    {SDL_SCANCODE_LCTRL, dik::kLeftControl},
    {SDL_SCANCODE_A, dik::kA},
    {SDL_SCANCODE_S, dik::kS},
    {SDL_SCANCODE_D, dik::kD},
    {SDL_SCANCODE_F, dik::kF},
    {SDL_SCANCODE_G, dik::kG},
    {SDL_SCANCODE_H, dik::kH},
    {SDL_SCANCODE_J, dik::kJ},
    {SDL_SCANCODE_K, dik::kK},
    {SDL_SCANCODE_L, dik::kL},
    {SDL_SCANCODE_SEMICOLON, dik::kSemicolon},
    {SDL_SCANCODE_APOSTROPHE, dik::kApostrophe},
    {SDL_SCANCODE_GRAVE, dik::kGrave},
    {SDL_SCANCODE_LSHIFT, dik::kLeftShift},
    {SDL_SCANCODE_BACKSLASH, dik::kBackslash},
    {SDL_SCANCODE_NONUSHASH, dik::kBackslash},
    {SDL_SCANCODE_Z, dik::kZ},
    {SDL_SCANCODE_X, dik::kX},
    {SDL_SCANCODE_C, dik::kC},
    {SDL_SCANCODE_V, dik::kV},
    {SDL_SCANCODE_B, dik::kB},
    {SDL_SCANCODE_N, dik::kN},
    {SDL_SCANCODE_M, dik::kM},
    {SDL_SCANCODE_COMMA, dik::kComma},
    {SDL_SCANCODE_PERIOD, dik::kPeriod},
    {SDL_SCANCODE_SLASH, dik::kSlash},
    {SDL_SCANCODE_RSHIFT, dik::kRightShift},
    {SDL_SCANCODE_KP_MULTIPLY, dik::kNumpadMultiply},
    {SDL_SCANCODE_LALT, dik::kLeftAlt},
    {SDL_SCANCODE_SPACE, dik::kSpace},
    {SDL_SCANCODE_CAPSLOCK, dik::kCapsLock},
    {SDL_SCANCODE_F1, dik::kF1},
    {SDL_SCANCODE_F2, dik::kF2},
    {SDL_SCANCODE_F3, dik::kF3},
    {SDL_SCANCODE_F4, dik::kF4},
    {SDL_SCANCODE_F5, dik::kF5},
    {SDL_SCANCODE_F6, dik::kF6},
    {SDL_SCANCODE_F7, dik::kF7},
    {SDL_SCANCODE_F8, dik::kF8},
    {SDL_SCANCODE_F9, dik::kF9},
    {SDL_SCANCODE_F10, dik::kF10},
    {SDL_SCANCODE_NUMLOCKCLEAR, dik::kNumLock},
    {SDL_SCANCODE_SCROLLLOCK, dik::kScrollLock},
    {SDL_SCANCODE_KP_7, dik::kNumpad7},
    {SDL_SCANCODE_KP_8, dik::kNumpad8},
    {SDL_SCANCODE_KP_9, dik::kNumpad9},
    {SDL_SCANCODE_KP_MINUS, dik::kNumpadSubtract},
    {SDL_SCANCODE_KP_4, dik::kNumpad4},
    {SDL_SCANCODE_KP_5, dik::kNumpad5},
    {SDL_SCANCODE_KP_6, dik::kNumpad6},
    {SDL_SCANCODE_KP_PLUS, dik::kNumpadAdd},
    {SDL_SCANCODE_KP_1, dik::kNumpad1},
    {SDL_SCANCODE_KP_2, dik::kNumpad2},
    {SDL_SCANCODE_KP_3, dik::kNumpad3},
    {SDL_SCANCODE_KP_0, dik::kNumpad0},
    {SDL_SCANCODE_KP_PERIOD, dik::kNumpadDecimal},
    {SDL_SCANCODE_NONUSBACKSLASH, dik::kOem102},
    {SDL_SCANCODE_F11, dik::kF11},
    {SDL_SCANCODE_F12, dik::kF12},
    {SDL_SCANCODE_F13, dik::kF13},
    {SDL_SCANCODE_F14, dik::kF14},
    {SDL_SCANCODE_F15, dik::kF15},
    {SDL_SCANCODE_INTERNATIONAL2, dik::kKana},
    {SDL_SCANCODE_INTERNATIONAL1, dik::kRo},
    {SDL_SCANCODE_INTERNATIONAL4, dik::kConvert},
    {SDL_SCANCODE_INTERNATIONAL5, dik::kNoConvert},
    {SDL_SCANCODE_INTERNATIONAL3, dik::kYen},
    {SDL_SCANCODE_KP_EQUALS, dik::kNumpadEquals},
    {SDL_SCANCODE_KP_ENTER, dik::kNumpadEnter},
    {SDL_SCANCODE_RCTRL, dik::kRightControl},
    {SDL_SCANCODE_MUTE, dik::kMute},
    {SDL_SCANCODE_AUDIOPLAY, dik::kPlayPause},
    {SDL_SCANCODE_AUDIOSTOP, dik::kMediaStop},
    {SDL_SCANCODE_VOLUMEDOWN, dik::kVolumeDown},
    {SDL_SCANCODE_VOLUMEUP, dik::kVolumeUp},
    {SDL_SCANCODE_KP_COMMA, dik::kNumpadComma},
    {SDL_SCANCODE_KP_DIVIDE, dik::kNumpadDivide},
    {SDL_SCANCODE_PRINTSCREEN, dik::kPrintScreen},
    {SDL_SCANCODE_RALT, dik::kRightAlt},
    {SDL_SCANCODE_PAUSE, dik::kPause},
    {SDL_SCANCODE_HOME, dik::kHome},
    {SDL_SCANCODE_UP, dik::kUp},
    {SDL_SCANCODE_PAGEUP, dik::kPageUp},
    {SDL_SCANCODE_LEFT, dik::kLeft},
    {SDL_SCANCODE_RIGHT, dik::kRight},
    {SDL_SCANCODE_END, dik::kEnd},
    {SDL_SCANCODE_DOWN, dik::kDown},
    {SDL_SCANCODE_PAGEDOWN, dik::kPageDown},
    {SDL_SCANCODE_INSERT, dik::kInsert},
    {SDL_SCANCODE_DELETE, dik::kDelete},
    {SDL_SCANCODE_LGUI, dik::kLeftWindows},
    {SDL_SCANCODE_RGUI, dik::kRightWindows},
    {SDL_SCANCODE_APPLICATION, dik::kApplication},
    {SDL_SCANCODE_POWER, dik::kPower},
    {SDL_SCANCODE_SLEEP, dik::kSleep},
};

// The pair list spread out into an array indexed by scancode, so a lookup costs one access instead
// of a search through the pairs for each key on each read.
struct ScancodeMap {
    // Starts as zeros, and zero is what marks a scancode without a code; a key missing from the
    // pair list is therefore ignored by Read.
    std::array<uint8_t, SDL_NUM_SCANCODES> codes{};
    constexpr ScancodeMap() {
        // Two scancodes may share a code, as BACKSLASH and NONUSHASH do, but each scancode can
        // have only one: a second pair for the same scancode would replace the first.
        for (const auto& [scancode, code] : kScancodeTable) codes[scancode] = uint8_t(code);
    }
};
// Built by the compiler, so it is ready before any other static object could ask for a code.
constexpr ScancodeMap kScancodeMap;

class SdlKeyboard : public KeyboardDevice {
public:
    // Gives back the reference on the events subsystem that OpenKeyboard took; an SdlKeyboard must
    // not be made without that step.
    ~SdlKeyboard() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Rebuilds the whole state from SDL's current key table. On kFailed the caller's state is left
    // as it was.
    DeviceRead Read(KeyState& state) override {
        int count = 0;
        // The array belongs to SDL and must not be freed; count receives its length.
        const Uint8* keys = SDL_GetKeyboardState(&count);
        if (keys == nullptr) return DeviceRead::kFailed;
        // Only held keys are written below, so without this a key released since the last read
        // would stay down.
        state.fill(0);
        // Keeps i inside kScancodeMap.codes, whatever length SDL reports.
        if (count > SDL_NUM_SCANCODES) count = SDL_NUM_SCANCODES;
        for (int i = 0; i < count; ++i) {
            uint8_t code = kScancodeMap.codes[i];
            // Released keys write nothing, because with a shared code the released key could
            // otherwise clear the one that is held: NONUSHASH up would undo BACKSLASH down. A
            // uint8_t code cannot run past the 256 bytes of the state.
            if (keys[i] && code != 0) state[code] = 0x80;
        }
        return DeviceRead::kOk;
    }
    // Read never reports kLost here, so there is nothing to win back.
    bool Acquire() override { return true; }
};

}  // namespace

uint8_t KeyCodeOfScancode(int sdlScancode) {
    // Scancodes from outside may be any int; those beyond the table answer like a key without a
    // code.
    if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) return 0;
    return kScancodeMap.codes[sdlScancode];
}

std::unique_ptr<KeyboardDevice> OpenKeyboard() {
    if (ScriptedInput* scripted = ScriptedInput::Current()) return scripted->OpenKeyboardDevice();
    // SDL counts subsystem starts, so this one is matched by the destructor and leaves other users
    // of the events subsystem running.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return nullptr;
    return std::make_unique<SdlKeyboard>();
}

}  // namespace platform
