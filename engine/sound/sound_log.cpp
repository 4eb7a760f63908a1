/*
 * Collects started sounds in one list for the whole program, which grows until TakePlayedSounds
 * swaps it for an empty one.
 */
#include "engine/sound/sound_log.h"

#include "platform/audio/audio_output.h"

namespace {

std::vector<PlayedSound>& Log() {
    static std::vector<PlayedSound> log;
    return log;
}

}  // namespace

void LogPlayedSound(std::string_view name, bool loop) {
    if (!platform::AudioPulledByHand()) return;
    Log().push_back({std::string(name), loop});
}

std::vector<PlayedSound> TakePlayedSounds() {
    std::vector<PlayedSound> out;
    out.swap(Log());
    return out;
}
