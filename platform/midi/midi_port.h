// MIDI output ports.  Device -1 (the mapper) and every other number open a
// port on the General MIDI synthesiser; while a RecordingMidi lives, ports
// record what they are sent instead, for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class MidiPort {
public:
    virtual ~MidiPort() = default;
    // A channel message; data bytes beyond 7 bits are masked.
    virtual void ShortMsg(uint8_t status, uint8_t data1, uint8_t data2) = 0;
    // A system-exclusive message, F0 first (a final F7 may be there or not).
    // The bytes are consumed before the call returns.
    virtual void LongMsg(std::span<const uint8_t> message) = 0;
    // All notes off and the sustain pedal up on every channel.
    virtual void Reset() = 0;
};

// Never null: a port on the synthesiser (silent when there is none).
std::unique_ptr<MidiPort> OpenMidiPort(int device);

struct RecordedMidi {
    enum Kind : uint8_t { kShort, kLong, kReset };
    Kind kind;
    uint32_t time;  // the recording's time when it was sent
    std::vector<uint8_t> bytes;
    bool operator==(const RecordedMidi&) const = default;
};

class RecordingMidi {
public:
    RecordingMidi();
    ~RecordingMidi();
    RecordingMidi(const RecordingMidi&) = delete;
    RecordingMidi& operator=(const RecordingMidi&) = delete;

    static RecordingMidi* Current();

    // Stamped on the messages sent from now on.
    void SetTime(uint32_t time) { time_ = time; }
    const std::vector<RecordedMidi>& messages() const { return messages_; }
    // The channel messages only, in order.
    std::vector<RecordedMidi> ShortMessages() const;
    void clear() { messages_.clear(); }
    int portsOpened() const { return portsOpened_; }

    void Record(RecordedMidi::Kind kind, std::span<const uint8_t> bytes);
    void CountOpen() { ++portsOpened_; }

private:
    std::vector<RecordedMidi> messages_;
    uint32_t time_ = 0;
    int portsOpened_ = 0;
    RecordingMidi* previous_;
};

}  // namespace platform
