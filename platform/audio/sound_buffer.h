// Secondary sound buffers: PCM bytes in their own format that the mixer plays
// into the output, from a position, once or looping.  Duplicates share the
// bytes and play as voices of their own.  A buffer can report, through an
// EventSet, when its play position reaches given byte offsets and when it
// stops; a streaming sound refills the half that is not sounding.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/event_set.h"
#include "platform/audio/pcm_format.h"

namespace platform {

// The offset of a notification sent when the buffer stops playing.
inline constexpr uint32_t kNotifyStop = 0xFFFFFFFF;

struct BufferNotification {
    uint32_t offset;  // bytes, or kNotifyStop
    std::shared_ptr<EventSet> events;
    int event;
};

struct Voice;

class SoundBuffer {
public:
    // A buffer holding `bytes` (whole frames of `format`; a partial last frame
    // is never played).  Null when no output is open or the format cannot be
    // played.
    static std::unique_ptr<SoundBuffer> Create(const PcmFormat& format, std::vector<uint8_t> bytes);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // A new buffer on the same bytes, stopped at position 0.
    std::unique_ptr<SoundBuffer> Duplicate() const;

    const PcmFormat& format() const;
    uint32_t size() const;  // bytes

    // Plays from the current position; a buffer that is playing keeps its
    // position and takes the new loop flag.
    void Play(bool loop);
    void Stop();
    bool IsPlaying() const;
    void SetPosition(uint32_t byteOffset);
    uint32_t Position() const;  // bytes, on a frame boundary

    // Copies bytes into the buffer at `byteOffset` (cut at its end).  The
    // bytes are shared with duplicates.
    void Write(uint32_t byteOffset, std::span<const uint8_t> bytes);
    void SetNotifications(std::vector<BufferNotification> notifications);

    // Made by Create and Duplicate.
    explicit SoundBuffer(std::unique_ptr<Voice> voice);

private:
    std::unique_ptr<Voice> voice_;
};

}  // namespace platform
