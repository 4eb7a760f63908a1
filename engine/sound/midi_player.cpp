/*
 * Plays a Standard MIDI File held in memory. Loading parses it into tracks, Play rewinds them and
 * starts the timer, and each OnTimer call sends the events that are due. Song time is `tickBase`
 * plus the milliseconds since the last tempo change, while each track keeps its own position,
 * running status and next event time. The song loops, as OnTimer rewinds once no track is active.
 */
#include "engine/sound/midi_player.h"

#include <string>

#include "engine/base/error.h"
#include "engine/sound/sound_file.h"

namespace {

// Skips `length` bytes; false when the track is shorter.
bool Skip(MidiTrack& track, uint32_t length) {
    // Compares with the bytes left instead of adding, since position + length could wrap.
    if (length > track.length - track.position) {
        track.position = track.length;
        return false;
    }
    track.position += length;
    return true;
}

}  // namespace

int MidiPlayer::Load(std::string_view name) {
    Stop();
    Free();
    std::optional<std::vector<uint8_t>> file = ReadSoundFile(name);
    if (!file) {
        ErrorBoxLastError(std::string(name) + "が見つかりません。");
        return 0;
    }
    return LoadData(*file, name);
}

int MidiPlayer::LoadData(std::span<const uint8_t> file, std::string_view name) {
    // The timer stops before the tracks are freed, because OnTimer walks them.
    Stop();
    Free();
    SmfHeader header;
    if (ParseSmf(file, header, tracks) != SmfError::kNone) {
        tracks.clear();
        ErrorBox(0, std::string(name) + "が見つかりません。");
        return 0;
    }
    format = header.format;
    trackCount = uint16_t(tracks.size());
    division = header.division;
    tempo = kDefaultTempo;
    Rewind();
    return 1;
}

void MidiPlayer::Rewind() {
    milliseconds = 0;
    tickBase = 0;
    tempo = kDefaultTempo;
    for (MidiTrack& track : tracks) {
        track.position = 0;
        track.runningStatus = 0;
        uint32_t delta = 0;
        // The delta before the first event is read here, so `nextTime` is valid at the first tick.
        // A track without a readable delta starts inactive.
        track.active = ReadVarLen(track, delta) ? 1 : 0;
        track.nextTime = delta;
    }
}

void MidiPlayer::Play() {
    // The timer must not advance the tracks while they are rewound, so it stops first and starts
    // last.
    MmTimer::Stop();
    Rewind();
    midiOut.Open(-1);
    Start(1);
}

void MidiPlayer::Stop() {
    MmTimer::Stop();
    midiOut.Close();
}

void MidiPlayer::Close() {
    Stop();
    Free();
}

void MidiPlayer::Free() {
    tracks.clear();
    trackCount = 0;
}

uint64_t MidiPlayer::CurrentTick() const {
    if (division & 0x8000) {
        // SMPTE: frames a second and ticks a frame; the tempo plays no part.
        uint64_t frames = 256 - (division >> 8);
        // The high byte is a negative frame rate: for division 0xE728, 256 - 0xE7 = 25 frames of
        // 0x28 = 40 ticks make 1000 ticks a second.
        return frames * (division & 0xFF) * milliseconds / 1000 + tickBase;
    }
    // The tempo is microseconds a quarter note: division 480, tempo 500000 and 1000 ms give 960
    // ticks. Multiplying first keeps the fraction until the one division.
    return uint64_t(division) * milliseconds * 1000 / tempo + tickBase;
}

bool MidiPlayer::DispatchDue(uint64_t now) {
    bool anyActive = false;
    // Sends all due events of one track before the next, including several on the same tick. `now`
    // stays fixed even when a tempo event changes the clock.
    for (MidiTrack& track : tracks) {
        while (track.active && track.nextTime <= now) DispatchEvent(track);
        if (track.active) anyActive = true;
    }
    return anyActive;
}

void MidiPlayer::OnTimer() {
    // Events go out before the clock advances, so the first call after a rewind plays tick 0.
    bool anyActive = DispatchDue(CurrentTick());
    ++milliseconds;
    if (!anyActive) Rewind();
}

void MidiPlayer::DispatchEvent(MidiTrack& track) {
    if (track.AtEnd()) {
        track.active = 0;
        return;
    }
    uint8_t status = track.data[track.position];
    // A byte below 128 is already data: the last status applies again and the byte is left unread.
    if (status > 127) {
        ++track.position;
    } else {
        status = track.runningStatus;
    }
    // A truncated event ends only its own track; the others play on.
    auto deactivate = [&track] {
        track.active = 0;
        track.position = track.length;
    };
    switch (status >> 4) {
        case 0x8:
        case 0x9:
        case 0xA:
        case 0xB:
        case 0xE:
            if (track.length - track.position < 2) return deactivate();
            SendShort(status, track.data[track.position], track.data[track.position + 1]);
            track.position += 2;
            break;
        case 0xC:
        case 0xD:
            if (track.AtEnd()) return deactivate();
            // These messages have one data byte, so the second is sent as 0.
            SendShort(status, track.data[track.position], 0);
            track.position += 1;
            break;
        case 0xF: {
            if (status == 0xF0 || status == 0xF7) {
                // System exclusive, or an escape: a length and the bytes.
                uint32_t length = 0;
                if (!ReadVarLen(track, length)) return deactivate();
                uint32_t start = track.position;
                if (!Skip(track, length)) return deactivate();
                // The file keeps F0 outside the counted bytes, so it is put back in front. The
                // bytes of an F7 escape are skipped, not sent.
                if (status == 0xF0) {
                    sysex_.assign(1, 0xF0);
                    sysex_.insert(sysex_.end(), track.data.begin() + start,
                                  track.data.begin() + start + length);
                    SendLong(sysex_);
                }
            } else if (status == 0xFF) {
                if (track.AtEnd()) return deactivate();
                uint8_t type = track.data[track.position++];
                uint32_t length = 0;
                if (!ReadVarLen(track, length)) return deactivate();
                uint32_t start = track.position;
                if (!Skip(track, length)) return deactivate();
                if (type == 0x2F) {
                    track.active = 0;
                    return;
                }
                if (type == 0x51) {
                    // Ticks gone by are fixed under the old tempo before the new one applies, or
                    // past time would be rescaled. With division 480, 1000 ms at 500000 fix 960;
                    // 500 ms more at 250000 add another 960.
                    tickBase = CurrentTick();
                    milliseconds = 0;
                    uint32_t value = 0;
                    for (uint32_t i = 0; i < length && i < 4; ++i) {
                        // Big-endian: 07 A1 20 gives 500000.
                        value = value << 8 | track.data[start + i];
                    }
                    // A tempo of 0 (or an empty event) would stop time: kept out.
                    if (value != 0 && length <= 4) tempo = value;
                }
            }
            break;
        }
        default:
            break;
    }
    track.runningStatus = status;
    uint32_t delta = 0;
    if (!ReadVarLen(track, delta)) return deactivate();
    // Added to the event's due time, not to the present tick, so lateness does not build up.
    track.nextTime += delta;
}
