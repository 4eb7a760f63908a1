// "config.bin": the 68-byte settings record that the settings program writes
// and the game reads (and writes its progress back into).  Little-endian,
// packed, no header.  kConfigFields describes every field once; the struct
// below is checked against it at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace formats {

inline constexpr size_t kConfigSize = 68;
inline constexpr char kConfigFileName[] = "config.bin";
inline constexpr int kTechniqueCount = 32;

// Values of seaLevel.
inline constexpr uint8_t kSeaLight = 0;
inline constexpr uint8_t kSeaFull = 1;
inline constexpr uint8_t kSeaNone = 2;

// Courses opened when progress holds this value (every course).
inline constexpr uint8_t kProgressAllCourses = 5;

struct ConfigRecord {
    uint16_t keyUp;  // DirectInput key codes (formats/dik_codes.h)
    uint16_t keyDown;
    uint16_t keyLeft;
    uint16_t keyRight;
    uint16_t keyA;  // KEY_A, the milda
    uint16_t keyB;  // KEY_B
    uint16_t keyC;  // KEY_C, jump
    uint16_t keyD;  // KEY_D, pause
    uint16_t joyA;  // joystick button numbers 0 .. 7
    uint16_t joyB;
    uint16_t joyC;
    uint16_t joyD;
    uint8_t waitVSync;
    uint8_t bgmOn;
    uint8_t progress;
    uint8_t afterImage;
    uint8_t seaLevel;
    uint8_t windowed;
    uint8_t halfFrameDraw;
    uint8_t noVideoMemory;
    uint8_t showFps;
    uint8_t recordPlay;
    uint8_t askAfterClear;
    uint8_t askAfterMiss;
    std::array<uint8_t, kTechniqueCount> techLearned;

    bool operator==(const ConfigRecord&) const = default;
};

// One field of the file.
struct ConfigField {
    std::string_view name;
    uint8_t offset;
    uint8_t width;          // bytes of one value: 2 (u16) or 1 (u8)
    uint8_t count;          // values: 1, or 32 for techLearned
    uint16_t defaultValue;  // the settings program's value when the file is missing
    std::string_view meaning;
};

inline constexpr auto kConfigFields = std::to_array<ConfigField>({
    {"keyUp", 0, 2, 1, 200, "keyboard key for up (DirectInput key code)"},
    {"keyDown", 2, 2, 1, 208, "keyboard key for down"},
    {"keyLeft", 4, 2, 1, 203, "keyboard key for left"},
    {"keyRight", 6, 2, 1, 205, "keyboard key for right"},
    {"keyA", 8, 2, 1, 44, "keyboard key for KEY_A, the milda (Z)"},
    {"keyB", 10, 2, 1, 45, "keyboard key for KEY_B (X)"},
    {"keyC", 12, 2, 1, 46, "keyboard key for KEY_C, jump (C)"},
    {"keyD", 14, 2, 1, 47, "keyboard key for KEY_D, pause (V)"},
    {"joyA", 16, 2, 1, 0, "joystick button (0 to 7) for KEY_A"},
    {"joyB", 18, 2, 1, 1, "joystick button for KEY_B"},
    {"joyC", 20, 2, 1, 2, "joystick button for KEY_C"},
    {"joyD", 22, 2, 1, 3, "joystick button for KEY_D"},
    {"waitVSync", 24, 1, 1, 0, "1: wait for the vertical blank before presenting"},
    {"bgmOn", 25, 1, 1, 1, "1: play background music"},
    {"progress", 26, 1, 1, 0, "courses opened, 0 to 5 (5 = all); written by the game"},
    {"afterImage", 27, 1, 1, 1, "1: draw afterimages of the player and the milda"},
    {"seaLevel", 28, 1, 1, 1, "sea stages: 1 full, 0 light, 2 none"},
    {"windowed", 29, 1, 1, 0, "1: start in a window; 0: full screen"},
    {"halfFrameDraw", 30, 1, 1, 0, "1: draw only every second frame (waitVSync is then 0)"},
    {"noVideoMemory", 31, 1, 1, 1, "1: screen and sprite surfaces in system memory"},
    {"showFps", 32, 1, 1, 0, "1: show the frames per second"},
    {"recordPlay", 33, 1, 1, 1, "1: record each stage's input for a play record"},
    {"askAfterClear", 34, 1, 1, 0, "after a clear: 1 always ask to save; 0 only with Ctrl held"},
    {"askAfterMiss", 35, 1, 1, 0, "after a miss: 1 always ask to save; 0 only with Ctrl held"},
    {"techLearned", 36, 1, kTechniqueCount, 0, "1 = technique learned; written by the game"},
});

// The table's entry of that name; a name not in the table does not compile.
consteval const ConfigField& ConfigFieldNamed(std::string_view name) {
    for (const ConfigField& f : kConfigFields) {
        if (f.name == name) return f;
    }
    throw "no such config field";
}

using ConfigImage = std::array<uint8_t, kConfigSize>;

// The settings program's record for a missing "config.bin".
ConfigRecord DefaultConfig();

// The file's bytes.
ConfigImage EncodeConfig(const ConfigRecord& record);

// The record of the first 68 bytes; nullopt for fewer bytes.
std::optional<ConfigRecord> DecodeConfig(std::span<const uint8_t> bytes);

// One value of a field (index < count), read or written through its bytes.
uint16_t ConfigValue(const ConfigRecord& record, const ConfigField& field, int index = 0);
void SetConfigValue(ConfigRecord& record, const ConfigField& field, uint16_t value, int index = 0);

enum class ConfigReadStatus {
    kOk,
    kMissing,     // no such file
    kReadFailed,  // cannot be read, or shorter than 68 bytes
};

struct ConfigReadResult {
    ConfigReadStatus status;
    ConfigRecord record;  // the file's record when kOk, otherwise DefaultConfig()
};

// Reads "config.bin" (or `path`), found case-insensitively.
ConfigReadResult ReadConfigFile(const std::string& path = kConfigFileName);

// Writes all 68 bytes through a temporary file renamed over `path`, so a
// failed write leaves the old file as it was.
bool WriteConfigFile(const ConfigRecord& record, const std::string& path = kConfigFileName);

// The twelve key-map entries in the game's order: up, down, left, right,
// KEY_A .. KEY_D (key codes), then the joystick buttons of KEY_A .. KEY_D.
std::array<uint32_t, 12> KeyMapOf(const ConfigRecord& record);

}  // namespace formats
