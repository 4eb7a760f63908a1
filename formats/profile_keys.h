// The keys of the profile file "zekrin.ini" in the working folder, shared by
// the game and the settings program, and the reads and writes of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

inline constexpr char kProfileFileName[] = "zekrin.ini";

struct ProfileKey {
    std::string_view section;
    std::string_view key;
    bool text;         // a string value (otherwise an integer)
    int defaultValue;  // integer keys; text keys default to ""
    std::string_view writer;
    std::string_view meaning;
};

namespace profile_keys {

inline constexpr ProfileKey kGhostOn{"ZEKRIN",
                                     "GHOST_ON",
                                     false,
                                     1,
                                     "the settings program, on OK",
                                     "time attack shows the best-time ghost"};
inline constexpr ProfileKey kPlaySaveFrame{"ZEKRIN",
                                           "PLAYSAVE_FRAME",
                                           false,
                                           36000,
                                           "the settings program, on OK",
                                           "capacity of the play recording in frames"};
inline constexpr ProfileKey kName{"PLAYSAVEFILE",
                                  "NAME",
                                  true,
                                  0,
                                  "the settings program, play-record dialog OK",
                                  "author name written into play records (Shift-JIS)"};
inline constexpr ProfileKey kKeyView{"ZEKRIN", "KEYVIEW",          false,
                                     0,        "the game at exit", "key display on or off"};
inline constexpr ProfileKey kDemoVer{
    "ZEKRIN", "DEMOVER", false, 0, "nobody (set by hand)", "the demo plays one demo after another"};
inline constexpr ProfileKey kNoDMidi{"ZEKRIN",
                                     "NODMIDI",
                                     false,
                                     0,
                                     "nobody (set by hand)",
                                     "MIDI through the program's own sequencer"};
inline constexpr ProfileKey kSound{
    "ZEKRIN", "SOUND", false, 1, "nobody (set by hand)", "0 silences the sound effects"};
inline constexpr ProfileKey kNoClip{
    "ZEKRIN", "NOCLIP", false, 0, "nobody (set by hand)", "the windowed screen has no clipper"};

inline constexpr std::array kAll{kGhostOn, kPlaySaveFrame, kName,  kKeyView,
                                 kDemoVer, kNoDMidi,       kSound, kNoClip};

}  // namespace profile_keys

// Frames of play a minute (60 a second).
inline constexpr int kFramesPerMinute = 3600;
// Longest play recording: 600 minutes, so that the recording buffers (16
// bytes a frame for the time-attack ghost) stay far inside 32 bits.
inline constexpr int kMaxPlaySaveMinutes = 600;
inline constexpr int kMaxPlaySaveFrame = kMaxPlaySaveMinutes * kFramesPerMinute;
// Longest author name, in Shift-JIS bytes.
inline constexpr size_t kMaxAuthorNameBytes = 255;

// "zekrin.ini" in the current folder, as a full path.
std::string ProfilePath();

int ReadProfileInt(const ProfileKey& key, const std::string& file);
bool WriteProfileInt(const ProfileKey& key, int value, const std::string& file);

// A text key in UTF-8; at most 255 bytes of it as stored in Shift-JIS.
std::string ReadProfileText(const ProfileKey& key, const std::string& file);
// False when the text has no Shift-JIS form, is longer than 255 Shift-JIS
// bytes, or the file cannot be written.
bool WriteProfileText(const ProfileKey& key, std::string_view text, const std::string& file);

// "PLAYSAVE_FRAME" kept within 1 .. kMaxPlaySaveFrame.
int ClampPlaySaveFrame(int frames);
// "PLAYSAVE_FRAME" as read, clamped.
int ReadPlaySaveFrame(const std::string& file);

// The name (UTF-8) has a Shift-JIS form of at most 255 bytes.
bool AuthorNameFits(std::string_view text);

}  // namespace formats
