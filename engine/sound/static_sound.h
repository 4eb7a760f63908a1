// A short sound read whole from a WAVE file into one buffer, played from its
// start once or looping.  Duplicates share the sound data and play as voices
// of their own.  A sound that is not loaded ignores Play and Stop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sound/wave_file.h"
#include "platform/audio/sound_buffer.h"

class StaticSound {
public:
    StaticSound() = default;
    StaticSound(const StaticSound&) = delete;
    StaticSound& operator=(const StaticSound&) = delete;
    StaticSound(StaticSound&&) = default;
    StaticSound& operator=(StaticSound&&) = default;

    // 1, or 0 after a message box.  `name` is a data path ('\' or '/').
    int Load(std::string_view name);
    int Duplicate(const StaticSound& other);
    void Release();
    int Restore() { return 1; }
    // From the start; 1 also when sound effects are off or nothing is loaded.
    int Play(int loop);
    void Stop();

    bool loaded() const { return buffer != nullptr; }
    bool playing() const { return buffer && buffer->IsPlaying(); }

    std::unique_ptr<platform::SoundBuffer> buffer;
    WaveFormat format;
    uint32_t dataSize = 0;
    std::string name;  // the data name it was loaded from (duplicates keep it)
};
