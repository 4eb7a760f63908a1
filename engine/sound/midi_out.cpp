/*
 * Holds at most one MIDI port: opening another device closes the old one first, and messages sent
 * while no port is open are dropped.
 */
#include "engine/sound/midi_out.h"

int MidiOut::Open(int device) {
    if (port && deviceId == device) return 1;
    if (port) Close();
    port = platform::OpenMidiPort(device);
    deviceId = device;
    return port ? 1 : 0;
}

void MidiOut::Close() {
    if (!port) return;
    port->Reset();
    port.reset();
}

void MidiOut::ShortMsg(uint8_t status, uint8_t data1, uint8_t data2) {
    if (port) port->ShortMsg(status, data1, data2);
}

void MidiOut::LongMsg(std::span<const uint8_t> message) {
    if (port) port->LongMsg(message);
}
