/*
 * Adds all active voices and the optional source into a 32-bit sum, chunk by chunk, and clamps it
 * to 16 bits. Each voice steps through its data in 32.32 fixed point, which resamples it to the
 * output rate, and sets events as it passes the notified frames. The active list holds plain
 * pointers to voices owned elsewhere, so a voice must be removed before it is freed. Except for
 * Mix, which locks by itself, the public methods that touch this state expect the caller to hold
 * the mutex.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/no_destructor.h"

namespace platform {

namespace {

// One frame as a mono 16-bit value.
inline int32_t FrameValue(const uint8_t* p, const PcmFormat& format) {
    if (format.bitsPerSample == 16) {
        int16_t a;
        std::memcpy(&a, p, 2);
        if (format.channels == 1) return a;
        int16_t b;
        std::memcpy(&b, p + 2, 2);
        return (int32_t(a) + b) >> 1;
    }
    // Unsigned 8-bit samples centre on 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    int32_t a = (int32_t(p[0]) - 128) * 256;
    if (format.channels == 1) return a;
    return (a + (int32_t(p[1]) - 128) * 256) >> 1;
}

void Notify(Voice& voice, uint32_t from, uint32_t to, bool wrapped) {
    for (const FrameNotification& n : voice.notifications) {
        // The stop marker is larger than any frame number and would otherwise count as reached on
        // every wrap.
        if (n.frame == kNotifyStop) continue;
        // Covers the frames after `from` up to and including `to`, so frames jumped over by a
        // large step still count. In a loop of 100 frames, going from 90 to 5 reaches 91 to 99 and
        // 0 to 5.
        bool reached =
            wrapped ? (n.frame > from || n.frame <= to) : (n.frame > from && n.frame <= to);
        if (reached) n.events->Set(n.event);
    }
}

// Adds the voice into `acc`; false when it stopped.
bool MixVoice(Voice& voice, int32_t* acc, size_t count) {
    const uint8_t* data = voice.data->data();
    const PcmFormat& format = voice.format;
    const uint32_t align = format.BlockAlign();
    const uint32_t frames = voice.frames;
    const uint64_t end = uint64_t(frames) << 32;
    const bool notify = !voice.notifications.empty();
    uint64_t position = voice.position;
    for (size_t i = 0; i < count; ++i) {
        uint32_t frame = uint32_t(position >> 32);
        uint32_t fraction = uint32_t(position);
        int32_t value = FrameValue(data + size_t(frame) * align, format);
        if (fraction != 0) {
            uint32_t next = frame + 1;
            // The last frame blends into the first when looping, and otherwise into itself, so
            // nothing past the data is read.
            if (next >= frames) next = voice.loop ? 0 : frame;
            int32_t nextValue = FrameValue(data + size_t(next) * align, format);
            // Linear blend in 64 bits, as the product does not fit in 32: from 100 to 200 with
            // fraction 0x80000000 adds 50.
            value += int32_t((int64_t(nextValue - value) * fraction) >> 32);
        }
        acc[i] += value;
        position += voice.step;
        bool wrapped = false;
        if (position >= end) {
            if (!voice.loop) {
                // A voice that ran out starts from the beginning at the next play.
                voice.position = 0;
                return false;
            }
            // A remainder and not one subtraction, because a step can be longer than a very short
            // loop.
            position %= end;
            wrapped = true;
        }
        if (notify) Notify(voice, frame, uint32_t(position >> 32), wrapped);
    }
    voice.position = position;
    return true;
}

void NotifyStop(Voice& voice) {
    for (const FrameNotification& n : voice.notifications) {
        if (n.frame == kNotifyStop) n.events->Set(n.event);
    }
}

}  // namespace

Mixer::Mixer() : accumulator_(kChunk), music_(kChunk) {
    active_.reserve(256);
}

Mixer& Mixer::Instance() {
    static NoDestructor<Mixer> instance;
    return instance.get();
}

void Mixer::SetOutput(bool open, const PcmFormat& format) {
    if (!open) {
        for (Voice* voice : active_) {
            voice->playing = false;
            NotifyStop(*voice);
        }
        active_.clear();
    }
    open_ = open;
    output_ = format;
}

void Mixer::StartVoice(Voice& voice) {
    // A 22050 Hz voice on a 44100 Hz output steps 0x80000000, half a frame. The maximum avoids
    // dividing by zero.
    voice.step =
        (uint64_t(voice.format.sampleRate) << 32) / std::max<uint32_t>(output_.sampleRate, 1);
    // A second entry in the list would mix the voice twice.
    if (voice.playing) return;
    voice.playing = true;
    active_.push_back(&voice);
}

void Mixer::StopVoice(Voice& voice) {
    if (!voice.playing) return;
    voice.playing = false;
    std::erase(active_, &voice);
    NotifyStop(voice);
}

// Unlike StopVoice, sends no stop notification.
void Mixer::RemoveVoice(Voice& voice) {
    voice.playing = false;
    std::erase(active_, &voice);
}

void Mixer::Mix(int16_t* out, size_t frames) {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        // The scratch buffers hold one chunk, so 2500 frames are mixed as 1024, 1024 and 452.
        size_t n = std::min(frames, kChunk);
        MixChunk(out, n);
        out += n;
        frames -= n;
    }
}

void Mixer::MixChunk(int16_t* out, size_t count) {
    int32_t* acc = accumulator_.data();
    std::fill_n(acc, count, 0);
    for (size_t v = 0; v < active_.size();) {
        Voice& voice = *active_[v];
        // Empty voices end here, before MixVoice could read missing data or take a remainder by
        // zero.
        if (voice.frames == 0 || !MixVoice(voice, acc, count)) {
            voice.playing = false;
            // The last voice fills the gap and `v` stays put, so the moved voice is still mixed in
            // this chunk.
            active_[v] = active_.back();
            active_.pop_back();
            NotifyStop(voice);
        } else {
            ++v;
        }
    }
    if (source_ != nullptr) {
        float* music = music_.data();
        source_->Render(music, count);
        for (size_t i = 0; i < count; ++i) {
            float scaled = std::clamp(music[i], -1.0f, 1.0f) * 32767.0f;
            acc[i] += int32_t(std::lrint(scaled));
        }
    }
    // Clamping only the finished sum lets voices cancel out: 30000 + 10000 - 20000 gives 20000.
    for (size_t i = 0; i < count; ++i) out[i] = int16_t(std::clamp(acc[i], -32768, 32767));
}

}  // namespace platform
