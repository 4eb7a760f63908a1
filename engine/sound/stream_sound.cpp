/*
 * Streams a WAVE file through a looping buffer of two halves. Open reads the header, creates the
 * buffer and asks for a notification at each half; Start fills both halves and begins playback.
 * From then on each notification leads through HandleEvent to Fill, which rewrites the half that
 * is not sounding, on the refill thread or from Service. The file position and scratch_ have no
 * lock, so the refill thread is joined before Rewind or Close touches them.
 */
#include "engine/sound/stream_sound.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "engine/base/error.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_log.h"
#include "platform/audio/audio_output.h"

namespace {

// Longest buffer accepted, in bytes.
constexpr uint64_t kMaxBufferBytes = 64u << 20;

// 8-bit PCM is unsigned with its midpoint at 0x80, while wider samples are signed and rest at 0.
uint8_t SilenceOf(const WaveFormat& format) {
    return format.bitsPerSample == 8 ? 0x80 : 0;
}

}  // namespace

int StreamSound::Open(std::string_view name, int seconds) {
    Close();
    finished = 0;
    std::optional<std::string> path = SoundFilePath(name);
    std::FILE* f = path ? std::fopen(path->c_str(), "rb") : nullptr;
    if (f == nullptr) {
        ErrorBoxLastError(std::string(name) + "の読み込みに失敗");
        return 0;
    }
    std::unique_ptr<std::FILE, FileCloser> file(f);
    uint64_t fileSize = 0;
    if (fseeko(f, 0, SEEK_END) == 0) fileSize = uint64_t(std::max<off_t>(ftello(f), 0));
    auto read = [f](uint64_t offset, std::span<uint8_t> out) -> int64_t {
        if (fseeko(f, off_t(offset), SEEK_SET) != 0) return -1;
        size_t count = std::fread(out.data(), 1, out.size(), f);
        // Only a real read error gives -1; at the end of the file the shorter count is returned.
        if (count < out.size() && std::ferror(f)) return -1;
        return int64_t(count);
    };
    WaveInfo info = ReadWaveHeader(read, fileSize);
    if (info.error != WaveError::kNone) {
        ReportWaveError(info.error, name);
        return 0;
    }
    dataStart = info.dataStart;
    dataEnd = info.dataStart + info.dataSize;
    format = info.format;
    platform::PcmFormat pcm = PcmFormatOf(format);
    // The rate in bytes still counts the file's own block alignment.
    format.avgBytesPerSec = format.samplesPerSec * info.format.blockAlign;
    format.blockAlign = uint16_t(pcm.BlockAlign());
    // An even number of frames, so that both halves start on a frame.
    uint64_t frames =
        (uint64_t(format.samplesPerSec) * uint64_t(std::max(seconds, 0))) & ~uint64_t(1);
    // For instance 11025 Hz for 3 seconds is 33075 frames, cut to 33074; at 2 bytes a frame that
    // makes 66148 bytes, or 33074 bytes a half.
    uint64_t bytes = frames * pcm.BlockAlign();
    if (!IsPlayable(format) || frames == 0 || bytes > kMaxBufferBytes) {
        ErrorBox(-1, "CreateSoundBufferに失敗");
        return 0;
    }
    bufferBytes = uint32_t(bytes);
    buffer =
        platform::SoundBuffer::Create(pcm, std::vector<uint8_t>(bufferBytes, SilenceOf(format)));
    if (!buffer) {
        ErrorBox(-1, "CreateSoundBufferに失敗");
        return 0;
    }
    events = std::make_shared<platform::EventSet>();
    buffer->SetNotifications(
        {{0, events, 0}, {bufferBytes / 2, events, 1}, {platform::kNotifyStop, events, 2}});
    file_ = std::move(file);
    filePosition_ = dataEnd;  // the first fill starts at the data
    scratch_.assign(bufferBytes / 2, 0);
    this->name = std::string(name);
    return 1;
}

int StreamSound::Start() {
    if (!buffer || started_) return 1;
    LogPlayedSound(name, true);
    // Both halves hold sound before the buffer plays.
    Fill(0);
    Fill(1);
    // A stop event left from an earlier run would end the new refill thread at once. Clearing
    // comes before Play so that no fresh notification is lost.
    events->Clear();
    if (!platform::AudioPulledByHand()) {
        try {
            thread = std::thread(&StreamSound::StreamThread, this);
        } catch (const std::system_error& e) {
            errno = e.code().value();
            ErrorBoxLastError("スレッドの作成に失敗");
            return 0;
        }
    }
    started_ = true;
    buffer->Play(true);
    finished = 0;
    return 1;
}

// The stop event is set by hand so that the thread wakes from its wait in any case. Joining it
// here lets the callers reset the buffer, events and file afterwards.
void StreamSound::StopPlaying() {
    if (buffer) buffer->Stop();
    if (thread.joinable()) {
        events->Set(2);
        thread.join();
    }
    started_ = false;
}

void StreamSound::Rewind() {
    if (!buffer) return;
    StopPlaying();
    events->Clear();
    filePosition_ = dataEnd;
    buffer->SetPosition(0);
}

void StreamSound::Close() {
    StopPlaying();
    buffer.reset();
    events.reset();
    file_.reset();
    scratch_.clear();
    name.clear();
}

// Goes round the data as often as the half needs: with 20000 bytes of data and a half of 33074, it
// reads 20000, seeks back to dataStart and reads 13074 more. Empty data leaves the loop at once,
// as it could never fill the half.
int StreamSound::Fill(int half) {
    if (!buffer || !file_) return 0;
    const size_t size = bufferBytes / 2;
    size_t filled = 0;
    while (filled < size) {
        if (filePosition_ >= dataEnd) {
            // The end of the data chunk: go on from its start.
            if (dataEnd == dataStart || fseeko(file_.get(), off_t(dataStart), SEEK_SET) != 0) break;
            filePosition_ = dataStart;
        }
        size_t want = size_t(std::min<uint64_t>(size - filled, dataEnd - filePosition_));
        size_t got = std::fread(scratch_.data() + filled, 1, want, file_.get());
        filled += got;
        filePosition_ += got;
        if (got < want) {
            // A read error: the rest of this half stays silent and the next
            // fill starts over at the data.
            filePosition_ = dataEnd;
            break;
        }
    }
    std::fill(scratch_.begin() + std::ptrdiff_t(filled), scratch_.end(), SilenceOf(format));
    buffer->Write(uint32_t(half * size), scratch_);
    return 1;
}

// When playback reaches a half, the other one has just been played and can be overwritten, so
// event 0 refills half 1 and event 1 refills half 0.
bool StreamSound::HandleEvent(int event) {
    switch (event) {
        case 0:
            Fill(1);
            return true;  // half 0 is sounding
        case 1:
            Fill(0);
            return true;  // half 1 is sounding
        default:
            return false;
    }
}

// Ends on the stop event, for which HandleEvent returns false.
void StreamSound::StreamThread() {
    while (HandleEvent(events->Wait())) {
    }
}

void StreamSound::Service() {
    // With a refill thread running, filling here as well would have two threads moving the same
    // file position.
    if (!started_ || thread.joinable()) return;
    while (std::optional<int> event = events->TryTake()) {
        if (!HandleEvent(*event)) break;
    }
}
