// The General MIDI synthesiser (FluidSynth with a SoundFont), rendered into
// the sound output's mix at the output rate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SynthStatus {
    kReady,
    kNoSoundFont,  // no SoundFont found: ports are silent
    kFailed,       // the synthesiser could not be made: ports are silent
};

// The SoundFont to use: `setting` when that file exists, else the first of
// the usual places that exists; empty when none.
std::string FindSoundFont(std::string_view setting);
// The usual places, in the order they are tried.
const std::vector<std::string>& SoundFontPlaces();
// Tests: replaces the usual places (empty list: none).
void SetSoundFontPlaces(std::vector<std::string> places);

// Makes the synthesiser on the open sound output (silent when no output is
// open) and attaches it to the mix.  A second call re-makes it.
SynthStatus InitSynth(std::string_view soundFontSetting);
void ReleaseSynth();
bool SynthReady();
// The SoundFont loaded, or empty.
std::string SynthSoundFont();

}  // namespace platform
