// A long sound (music as a WAVE file) played from a looping buffer of a few
// seconds that is refilled from the file half by half, looping over the
// file's data chunk for as long as it plays.
//
// With the system output each started stream has a refill thread woken by the
// buffer's notifications (reached 0, reached half, stopped).  With the null
// output nothing runs by itself: the owner calls Service after mixing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/sound/wave_file.h"
#include "platform/audio/event_set.h"
#include "platform/audio/sound_buffer.h"

class StreamSound {
public:
    StreamSound() = default;
    ~StreamSound() { Close(); }
    StreamSound(const StreamSound&) = delete;
    StreamSound& operator=(const StreamSound&) = delete;

    // 1, or 0 after a message box.  The file stays open.
    int Open(std::string_view name, int seconds);
    // Fills the buffer, starts the refill thread and plays; 1 also when
    // nothing is open (nothing plays).
    int Start();
    // Stops, waits for the refill thread and goes back to the start of the
    // data; a following Start plays from the beginning.
    void Rewind();
    // Rewind's stop, then frees the buffer and closes the file.
    void Close();
    // Reads the next half buffer of data into half 0 or 1.
    int Fill(int half);
    void StreamThread();
    // Does the refill work of the notifications that have come, without
    // waiting (null output only; with a refill thread it does nothing).
    void Service();

    bool open() const { return buffer != nullptr; }

    std::unique_ptr<platform::SoundBuffer> buffer;
    WaveFormat format;
    std::shared_ptr<platform::EventSet> events;  // 0: reached 0, 1: reached half, 2: stopped
    uint64_t dataStart = 0;
    uint64_t dataEnd = 0;  // just past the data chunk
    uint32_t bufferBytes = 0;
    uint8_t finished = 0;
    std::thread thread;
    std::string name;  // the data name it was opened from

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    bool HandleEvent(int event);  // false: the buffer stopped
    void StopPlaying();

    std::unique_ptr<std::FILE, FileCloser> file_;
    uint64_t filePosition_ = 0;
    bool started_ = false;
    std::vector<uint8_t> scratch_;
};
