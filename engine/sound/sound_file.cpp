/*
 * Turns stored sound names into paths and file bytes, and chooses the message box for a refused
 * WAVE file.
 */
#include "engine/sound/sound_file.h"

#include <cerrno>

#include "engine/base/error.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"

std::optional<std::string> SoundFilePath(std::string_view name) {
    std::optional<std::string> path = platform::ResolveDataPath(name);
    // Set by hand so that callers reporting through ErrorBoxLastError, such as StaticSound::Load,
    // have a reason to show.
    if (!path) errno = ENOENT;
    return path;
}

std::optional<std::vector<uint8_t>> ReadSoundFile(std::string_view name) {
    std::optional<std::string> path = SoundFilePath(name);
    if (!path) return std::nullopt;
    return platform::ReadFileBytes(*path);
}

void ReportWaveError(WaveError error, std::string_view name) {
    std::string text = WaveErrorText(error, name);
    if (error == WaveError::kUnsupported || error == WaveError::kDataRead) {
        ErrorBox(0, text);
    } else {
        ErrorBoxLastError(text);
    }
}
