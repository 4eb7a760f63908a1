/*
 * Turns MIDI messages into sound through one process-wide FluidSynth instance. InitSynth builds it
 * privately, loads the first SoundFont that works, then publishes it in the globals and hands it
 * to the audio output, which pulls samples through Render. The message functions look the instance
 * up under the globals' mutex and do nothing while there is none. Render does not take that mutex,
 * so messages and rendering meet only inside FluidSynth. ReleaseSynth detaches the source before
 * destroying it.
 */
#include "platform/midi/synth.h"

#include <fluidsynth.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/audio/audio_output.h"
#include "platform/base/no_destructor.h"
#include "platform/midi/synth_internal.h"

namespace platform {

namespace {

constexpr size_t kRenderChunk = 1024;
constexpr double kGain = 1.0;

std::vector<std::string>& Places() {
    static std::vector<std::string> places = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
    };
    return places;
}

// Follows symbolic links, so a link to a font counts; a directory or an empty path does not.
bool IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void QuietLog(int, const char*, void*) {}

// FluidSynth reads a SoundFont's samples in OpenMP loops; the OpenMP
// runtime's workers then go on spinning for more work long after the load
// (most of the start-up's CPU time).  Unless the user chose the OpenMP
// settings, those loops run on the loading thread alone.
void LoadOnOneThread() {
    if (std::getenv("OMP_NUM_THREADS") || std::getenv("OMP_WAIT_POLICY")) return;
    using SetThreads = void (*)(int);
    // Present when FluidSynth was built with OpenMP (it then brought the runtime).
    auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (set) set(1);
}

class Synth : public AudioSource {
public:
    ~Synth() override {
        // The synth goes first because it still refers to the settings it was made from. Either
        // pointer may be null when Make failed part way.
        if (synth_ != nullptr) delete_fluid_synth(synth_);
        if (settings_ != nullptr) delete_fluid_settings(settings_);
    }

    bool Make(double rate) {
        settings_ = new_fluid_settings();
        if (settings_ == nullptr) return false;
        fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        fluid_settings_setnum(settings_, "synth.gain", kGain);
        fluid_settings_setint(settings_, "synth.cpu-cores", 1);
        // Needed because Render may run while another thread is sending messages: FluidSynth
        // itself has to serialise the two.
        fluid_settings_setint(settings_, "synth.threadsafe-api", 1);
        synth_ = new_fluid_synth(settings_);
        left_.resize(kRenderChunk);
        right_.resize(kRenderChunk);
        return synth_ != nullptr;
    }

    bool Load(const std::string& path) {
        LoadOnOneThread();
        // The 1 makes the channels pick their presets again from the newly loaded font.
        // LoadOnOneThread comes first, on this same thread, because the OpenMP thread count
        // belongs to the thread that sets it.
        return fluid_synth_sfload(synth_, path.c_str(), 1) != FLUID_FAILED;
    }

    // Writes one float per frame, overwriting `out`. FluidSynth renders stereo into the two
    // scratch buffers, which hold kRenderChunk frames, so longer requests go in pieces: 2500
    // frames become 1024, 1024 and 452.
    void Render(float* out, size_t frames) override {
        while (frames > 0) {
            size_t n = std::min(frames, kRenderChunk);
            fluid_synth_write_float(synth_, int(n), left_.data(), 0, 1, right_.data(), 0, 1);
            // The mean of both sides, so two full-scale channels cannot add up beyond full scale:
            // 0.6 and 0.2 give 0.4.
            for (size_t i = 0; i < n; ++i) out[i] = (left_[i] + right_[i]) * 0.5f;
            out += n;
            frames -= n;
        }
    }

    fluid_synth_t* get() const { return synth_; }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::vector<float> left_;
    std::vector<float> right_;
};

struct SynthGlobals {
    std::mutex mutex;  // guards `synth` against the ports' threads
    std::unique_ptr<Synth> synth;
    std::string soundFont;
};

SynthGlobals& Globals() {
    static NoDestructor<SynthGlobals> globals;
    return globals.get();
}

}  // namespace

// Refers to the live list, so a later SetSoundFontPlaces changes what the caller sees.
const std::vector<std::string>& SoundFontPlaces() {
    return Places();
}

void SetSoundFontPlaces(std::vector<std::string> places) {
    Places() = std::move(places);
}

// Checks only that the file exists. InitSynth may settle on a later place when this one does not
// load; SynthSoundFont tells which one it was.
std::string FindSoundFont(std::string_view setting) {
    std::string named(setting);
    if (IsFile(named)) return named;
    for (const std::string& place : Places()) {
        if (IsFile(place)) return place;
    }
    return {};
}

SynthStatus InitSynth(std::string_view soundFontSetting) {
    ReleaseSynth();
    // Silences every FluidSynth log level before the first call that could print, so failures show
    // only in the returned status.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, QuietLog, nullptr);
    }
    std::vector<std::string> candidates;
    if (IsFile(std::string(soundFontSetting))) candidates.emplace_back(soundFontSetting);
    for (const std::string& place : Places()) {
        if (IsFile(place)) candidates.push_back(place);
    }
    if (candidates.empty()) return SynthStatus::kNoSoundFont;

    double rate = AudioOutputIsOpen() ? AudioOutputFormat().sampleRate : 22050;
    auto synth = std::make_unique<Synth>();
    if (!synth->Make(rate)) return SynthStatus::kFailed;
    // The search does the loading: it tries the candidates in order and stops at the first that
    // loads. A file that exists but is no usable SoundFont is thus passed over, and only when all
    // fail is the result kNoSoundFont.
    auto loaded = std::find_if(candidates.begin(), candidates.end(),
                               [&](const std::string& path) { return synth->Load(path); });
    if (loaded == candidates.end()) return SynthStatus::kNoSoundFont;

    SynthGlobals& globals = Globals();
    {
        std::lock_guard lock(globals.mutex);
        // Published only now, fully loaded, so the lock is not held during the slow load and
        // messages arriving meanwhile are dropped.
        globals.synth = std::move(synth);
        globals.soundFont = *loaded;
    }
    if (AudioOutputIsOpen()) SetAudioSource(globals.synth.get());
    return SynthStatus::kReady;
}

void ReleaseSynth() {
    SynthGlobals& globals = Globals();
    SetAudioSource(nullptr);
    std::lock_guard lock(globals.mutex);
    globals.synth.reset();
    globals.soundFont.clear();
}

bool SynthReady() {
    SynthGlobals& globals = Globals();
    std::lock_guard lock(globals.mutex);
    return globals.synth != nullptr;
}

std::string SynthSoundFont() {
    SynthGlobals& globals = Globals();
    std::lock_guard lock(globals.mutex);
    // Returned as a copy made under the lock, since ReleaseSynth may clear the string right
    // afterwards.
    return globals.soundFont;
}

// The high half of the status selects the message and the low half the channel: 0x93 is a note-on
// for channel 3. System messages (0xF0 and up) and values below 0x80 match no case and are
// ignored.
void SynthShortMsg(uint8_t status, uint8_t data1, uint8_t data2) {
    SynthGlobals& globals = Globals();
    std::lock_guard lock(globals.mutex);
    if (!globals.synth) return;
    fluid_synth_t* s = globals.synth->get();
    int channel = status & 0x0F;
    data1 &= 0x7F;
    data2 &= 0x7F;
    switch (status >> 4) {
        case 0x8:
            fluid_synth_noteoff(s, channel, data1);
            break;
        case 0x9:
            fluid_synth_noteon(s, channel, data1, data2);
            break;
        case 0xA:
            fluid_synth_key_pressure(s, channel, data1, data2);
            break;
        case 0xB:
            fluid_synth_cc(s, channel, data1, data2);
            break;
        case 0xC:
            fluid_synth_program_change(s, channel, data1);
            break;
        case 0xD:
            fluid_synth_channel_pressure(s, channel, data1);
            break;
        case 0xE:
            // Two 7-bit halves, low one first, make a 14-bit value: 0x00 and 0x40 give 8192, the
            // centre position.
            fluid_synth_pitch_bend(s, channel, data1 | (data2 << 7));
            break;
        default:
            break;
    }
}

// FluidSynth wants the body without its frame, so F0 7E 7F 09 01 F7 is passed on as 7E 7F 09 01.
// The closing F7 may be absent; a buffer that does not begin with F0, or has nothing inside the
// frame, is dropped.
void SynthLongMsg(std::span<const uint8_t> message) {
    if (message.empty() || message.front() != 0xF0) return;
    message = message.subspan(1);
    if (!message.empty() && message.back() == 0xF7) message = message.first(message.size() - 1);
    SynthGlobals& globals = Globals();
    std::lock_guard lock(globals.mutex);
    if (!globals.synth || message.empty()) return;
    fluid_synth_sysex(globals.synth->get(), reinterpret_cast<const char*>(message.data()),
                      int(message.size()), nullptr, nullptr, nullptr, 0);
}

void SynthReset() {
    SynthGlobals& globals = Globals();
    std::lock_guard lock(globals.mutex);
    if (!globals.synth) return;
    fluid_synth_t* s = globals.synth->get();
    for (int channel = 0; channel < 16; ++channel) {
        // Lifts the sustain pedal (controller 64) first, as a held pedal would keep the notes
        // sounding after all-notes-off. Programs and other controllers keep their values.
        fluid_synth_cc(s, channel, 64, 0);
        fluid_synth_all_notes_off(s, channel);
    }
}

}  // namespace platform
