// Opening a sound or music file named by the game or a data file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/wave_file.h"

// The path to open for a stored name ('\' or '/', below the working folder);
// nullopt for a name that leaves it (errno is then ENOENT).
std::optional<std::string> SoundFilePath(std::string_view name);

// The whole file of a stored name, or nullopt (errno tells why).
std::optional<std::vector<uint8_t>> ReadSoundFile(std::string_view name);

// The message box of a WAVE file that was refused.
void ReportWaveError(WaveError error, std::string_view name);
