/*
 * Gives the program a handle on a mixer voice. The output's thread moves the voice's position and
 * can stop it, so calls that touch its playing state hold the mixer's mutex. Create needs an open
 * output, while Duplicate copies only the format, frame count and shared data, leaving position,
 * loop flag and notifications at their defaults.
 */
#include "platform/audio/sound_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/mixer.h"

namespace platform {

SoundBuffer::SoundBuffer(std::unique_ptr<Voice> voice) : voice_(std::move(voice)) {}

SoundBuffer::~SoundBuffer() {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    // The mixer may still list this voice, so it has to go before the member is freed.
    mixer.RemoveVoice(*voice_);
}

std::unique_ptr<SoundBuffer> SoundBuffer::Create(const PcmFormat& format,
                                                 std::vector<uint8_t> bytes) {
    // Also keeps BlockAlign from being zero in the divisions below.
    if (!format.Playable()) return nullptr;
    {
        Mixer& mixer = Mixer::Instance();
        std::lock_guard lock(mixer.mutex());
        if (!mixer.open()) return nullptr;
    }
    auto voice = std::make_unique<Voice>();
    voice->format = format;
    // Rounds down: 10 bytes of 4-byte frames make 2 frames.
    voice->frames = uint32_t(bytes.size() / format.BlockAlign());
    voice->data = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    return std::make_unique<SoundBuffer>(std::move(voice));
}

std::unique_ptr<SoundBuffer> SoundBuffer::Duplicate() const {
    auto voice = std::make_unique<Voice>();
    voice->format = voice_->format;
    voice->frames = voice_->frames;
    voice->data = voice_->data;
    return std::make_unique<SoundBuffer>(std::move(voice));
}

const PcmFormat& SoundBuffer::format() const {
    // Needs no lock, since the format is set before the buffer is handed out and not changed
    // afterwards.
    return voice_->format;
}

uint32_t SoundBuffer::size() const {
    return uint32_t(voice_->data->size());
}

void SoundBuffer::Play(bool loop) {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    if (!mixer.open()) return;
    voice_->loop = loop;
    // The step is worked out from the output rate at this moment, even for a voice that is already
    // playing.
    mixer.StartVoice(*voice_);
}

void SoundBuffer::Stop() {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    // Keeps the position, so a later Play goes on from there, whereas a sound that ends by itself
    // goes back to 0.
    mixer.StopVoice(*voice_);
}

bool SoundBuffer::IsPlaying() const {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    return voice_->playing;
}

void SoundBuffer::SetPosition(uint32_t byteOffset) {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    uint32_t frame = byteOffset / voice_->format.BlockAlign();
    // Rounds down to a whole frame, and an offset at or past the end goes to the start. With
    // 4-byte frames, offset 7 becomes frame 1, which Position reports as 4.
    voice_->position = frame < voice_->frames ? uint64_t(frame) << 32 : 0;
}

uint32_t SoundBuffer::Position() const {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    return uint32_t(voice_->position >> 32) * voice_->format.BlockAlign();
}

void SoundBuffer::Write(uint32_t byteOffset, std::span<const uint8_t> bytes) {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    std::vector<uint8_t>& data = *voice_->data;
    // Also keeps the subtraction below from wrapping around.
    if (byteOffset >= data.size()) return;
    size_t count = std::min(bytes.size(), data.size() - byteOffset);
    std::memcpy(data.data() + byteOffset, bytes.data(), count);
}

// The list is converted before the lock is taken, which keeps the mixer's wait short, and then
// replaces the old one whole.
void SoundBuffer::SetNotifications(std::vector<BufferNotification> notifications) {
    std::vector<FrameNotification> frames;
    frames.reserve(notifications.size());
    for (BufferNotification& n : notifications) {
        // Dividing the stop marker would turn it into an ordinary frame number.
        uint32_t frame =
            n.offset == kNotifyStop ? kNotifyStop : n.offset / voice_->format.BlockAlign();
        frames.push_back({frame, std::move(n.events), n.event});
    }
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    voice_->notifications = std::move(frames);
}

}  // namespace platform
