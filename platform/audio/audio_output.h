// The sound output: one device that mixes every playing buffer (and the music
// synthesiser) into the primary format.  The system device plays through SDL
// on its own thread.  The null device plays nothing: the program pulls mixed
// frames from it with RenderAudio, which makes mixing deterministic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/pcm_format.h"

namespace platform {

// Opens the output with `primary` as the mixing format (the mixer mixes one
// channel at the primary rate).  False with a reason in `error`.
bool OpenAudioOutput(const PcmFormat& primary, std::string* error = nullptr);
// Stops every voice and closes the device; buffers stay valid and silent.
void CloseAudioOutput();
bool AudioOutputIsOpen();
PcmFormat AudioOutputFormat();

// Chooses the null device for the following opens (tests, benchmarks).
void UseNullAudio(bool on);
// The open device is the null one: nothing mixes until RenderAudio.
bool AudioPulledByHand();
// Null device: mixes the next `out.size()` frames.  Zeros when no null
// device is open.
void RenderAudio(std::span<int16_t> out);

// A source mixed into every output frame (the MIDI synthesiser).
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Writes `frames` mono samples (-1 .. 1) at the output rate.  Called with
    // the mixer's lock held, on the output's thread.
    virtual void Render(float* out, size_t frames) = 0;
};
// Replaces the source (null: none).  When it returns, the old source is no
// longer in use.
void SetAudioSource(AudioSource* source);

}  // namespace platform
