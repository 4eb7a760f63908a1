// The mixer behind the output device (inside platform/audio only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/pcm_format.h"
#include "platform/audio/sound_buffer.h"

namespace platform {

struct FrameNotification {
    uint32_t frame;  // or kNotifyStop
    std::shared_ptr<EventSet> events;
    int event;
};

// One playing source: a buffer's state.  Guarded by the mixer's mutex.
struct Voice {
    std::shared_ptr<std::vector<uint8_t>> data;
    PcmFormat format;
    uint32_t frames = 0;
    uint64_t position = 0;  // frames, 32.32 fixed point
    uint64_t step = 0;      // source frames an output frame, 32.32
    bool playing = false;
    bool loop = false;
    std::vector<FrameNotification> notifications;
};

class Mixer {
public:
    static Mixer& Instance();
    Mixer();  // use Instance()

    std::mutex& mutex() { return mutex_; }

    // With the mutex held.
    bool open() const { return open_; }
    const PcmFormat& outputFormat() const { return output_; }
    void SetOutput(bool open, const PcmFormat& format);
    void StartVoice(Voice& voice);
    void StopVoice(Voice& voice);  // sends the stop notification when it was playing
    void RemoveVoice(Voice& voice);
    void SetSource(AudioSource* source) { source_ = source; }

    // Takes the mutex; mixes `frames` mono frames of the output format.
    void Mix(int16_t* out, size_t frames);

private:
    static constexpr size_t kChunk = 1024;

    void MixChunk(int16_t* out, size_t frames);

    std::mutex mutex_;
    bool open_ = false;
    PcmFormat output_;
    std::vector<Voice*> active_;
    AudioSource* source_ = nullptr;
    std::vector<int32_t> accumulator_;
    std::vector<float> music_;
};

}  // namespace platform
