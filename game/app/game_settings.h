// The settings the game reads at start-up: "config.bin", the key map derived
// from it, the game's keys of "zekrin.ini" and the new-game flag file; and
// the writing back of "config.bin" and of the key display switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/play_globals.h"

// g_config, g_keyViewOn and g_playSaveFrame ("PLAYSAVE_FRAME") live with the
// play globals (world/play_globals.h).
extern uint32_t g_demoVer;        // "DEMOVER"
extern uint32_t g_noDMidi;        // "NODMIDI"
extern std::string g_authorName;  // "NAME" of "PLAYSAVEFILE", UTF-8, at most 255 bytes in Shift-JIS
extern int32_t g_newFlag;         // "system/new.flag"; 1 when the file is missing

inline constexpr char kNewFlagFile[] = "system/new.flag";

// 1, or 0 after a message box: the settings program's message when
// "config.bin" cannot be opened (missing, a folder, no permission), the read
// message when it cannot be read or is shorter than its 68 bytes.  The key
// codes and button numbers go into the key map unchanged.
int LoadConfig();

// Writes g_config over the existing "config.bin" (never creates it).  1, or
// 0 after a message box.
int SaveConfig();

// Writes g_keyViewOn to "KEYVIEW" of the profile.
void SaveKeyView();

// The number a text's first line (at most 255 characters of it) starts
// with, as "%d" reads it: blanks first, an optional sign, digits; nullopt
// without one.  Values beyond 32 bits are held at the nearest end.
std::optional<int32_t> LeadingNumber(std::string_view text);
