/*
 * Hands out MIDI ports that either pass messages to the synthesiser or log them in the current
 * RecordingMidi. The choice is made when the port is opened, so a port opened earlier keeps its
 * target. A RecordingPort refers to its recording, which must outlive it.
 */
#include "platform/midi/midi_port.h"

#include "platform/midi/synth_internal.h"

namespace platform {

namespace {

RecordingMidi* g_recording = nullptr;

class SynthPort : public MidiPort {
public:
    void ShortMsg(uint8_t status, uint8_t data1, uint8_t data2) override {
        SynthShortMsg(status, data1, data2);
    }
    void LongMsg(std::span<const uint8_t> message) override { SynthLongMsg(message); }
    void Reset() override { SynthReset(); }
};

class RecordingPort : public MidiPort {
public:
    explicit RecordingPort(RecordingMidi& recording) : recording_(recording) {}
    void ShortMsg(uint8_t status, uint8_t data1, uint8_t data2) override {
        const uint8_t bytes[] = {status, data1, data2};
        recording_.Record(RecordedMidi::kShort, bytes);
    }
    void LongMsg(std::span<const uint8_t> message) override {
        recording_.Record(RecordedMidi::kLong, message);
    }
    // Stored with no bytes; the kind alone tells it apart.
    void Reset() override { recording_.Record(RecordedMidi::kReset, {}); }

private:
    RecordingMidi& recording_;
};

}  // namespace

// The device number is ignored.
std::unique_ptr<MidiPort> OpenMidiPort(int) {
    if (g_recording != nullptr) {
        g_recording->CountOpen();
        return std::make_unique<RecordingPort>(*g_recording);
    }
    return std::make_unique<SynthPort>();
}

RecordingMidi::RecordingMidi() : previous_(g_recording) {
    g_recording = this;
}
RecordingMidi::~RecordingMidi() {
    // Restores the outer recording, so nested ones must end in reverse order.
    g_recording = previous_;
}

RecordingMidi* RecordingMidi::Current() {
    return g_recording;
}

std::vector<RecordedMidi> RecordingMidi::ShortMessages() const {
    std::vector<RecordedMidi> out;
    for (const RecordedMidi& m : messages_) {
        if (m.kind == RecordedMidi::kShort) out.push_back(m);
    }
    return out;
}

void RecordingMidi::Record(RecordedMidi::Kind kind, std::span<const uint8_t> bytes) {
    // The bytes are copied, because the span may point at the caller's temporary array, as in
    // RecordingPort::ShortMsg.
    messages_.push_back({kind, time_, std::vector<uint8_t>(bytes.begin(), bytes.end())});
}

}  // namespace platform
