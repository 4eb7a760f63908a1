// A MIDI output: device -1 is the mapper (the General MIDI synthesiser).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/midi/midi_port.h"

class MidiOut {
public:
    // 1 when open (already open on that device: nothing to do).
    int Open(int device);
    // Resets the device (all notes off) and closes it.
    void Close();
    void ShortMsg(uint8_t status, uint8_t data1, uint8_t data2);
    // A system-exclusive message, F0 first; consumed before it returns.
    void LongMsg(std::span<const uint8_t> message);
    bool IsOpen() const { return port != nullptr; }

    std::unique_ptr<platform::MidiPort> port;  // none when closed
    int deviceId = 0;
};
