// The program's own sequencer: plays a Standard MIDI File on the MIDI mapper
// from a 1 ms timer, looping for as long as it plays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sound/midi_out.h"
#include "engine/sound/mm_timer.h"
#include "engine/sound/smf.h"

class MidiPlayer : public MmTimer {
public:
    MidiPlayer() = default;
    ~MidiPlayer() override { Close(); }

    // 1, or 0 after a message box ("%sが見つかりません。").
    int Load(std::string_view name);
    // The same from the file's bytes; `name` is for the message.
    int LoadData(std::span<const uint8_t> file, std::string_view name);
    // Back to the start of every track at the default tempo.
    void Rewind();
    void Play();
    void Stop();
    void Close();
    void Free();
    // One millisecond: sends the events that are due; the piece starts again
    // once every track has ended.
    void OnTimer() override;
    void DispatchEvent(MidiTrack& track);

    // The tick reached after `milliseconds` at the current tempo.
    uint64_t CurrentTick() const;

    uint16_t trackCount = 0;
    uint16_t format = 0;
    uint16_t division = 0;
    uint32_t tempo = kDefaultTempo;
    uint64_t milliseconds = 0;  // since the last tempo change
    uint64_t tickBase = 0;      // ticks at the last tempo change
    std::vector<MidiTrack> tracks;
    MidiOut midiOut;

protected:
    // Dispatches every event due at `now`; false when no track is active
    // afterwards.
    bool DispatchDue(uint64_t now);
    virtual void SendShort(uint8_t status, uint8_t data1, uint8_t data2) {
        midiOut.ShortMsg(status, data1, data2);
    }
    virtual void SendLong(std::span<const uint8_t> message) { midiOut.LongMsg(message); }

private:
    std::vector<uint8_t> sysex_;
};
