/*
 * Connects the mixer to either an SDL device, whose callback pulls samples on SDL's thread, or a
 * null device that the program pulls through RenderAudio. Opening first readies the device, then
 * tells the mixer the format, then lets the sound run; closing goes the other way. Calls that
 * change or read the mixer's settings take its mutex here, while Mix takes it by itself.
 */
#include "platform/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "platform/audio/mixer.h"

namespace platform {

namespace {

// Main thread only.
struct OutputState {
    bool open = false;
    bool null = false;
    SDL_AudioDeviceID device = 0;
};
OutputState g_output;
// Read only when an output is opened, so a change leaves one that is already open as it is.
std::atomic<bool> g_useNull{false};

void SDLCALL AudioCallback(void*, Uint8* stream, int length) {
    // SDL gives the length in bytes: 1024 bytes are 512 mono 16-bit frames.
    Mixer::Instance().Mix(reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t));
}

bool OpenSystemDevice(const PcmFormat& primary, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = int(primary.sampleRate);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = AudioCallback;
    SDL_AudioSpec have{};
    // SDL converts to whatever the hardware takes.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        // SDL counts the starts of a subsystem, so the successful start above needs its own quit
        // when no device opens.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_output.device = device;
    return true;
}

}  // namespace

bool OpenAudioOutput(const PcmFormat& primary, std::string* error) {
    // Reopening stops all voices first, and if the new open then fails the output stays closed.
    if (g_output.open) CloseAudioOutput();
    PcmFormat format = primary;
    format.channels = 1;
    format.bitsPerSample = 16;
    if (format.sampleRate < 1000 || format.sampleRate > 192000) {
        if (error) *error = "unsupported sample rate";
        return false;
    }
    bool null = g_useNull.load();
    if (!null && !OpenSystemDevice(format, error)) return false;
    Mixer& mixer = Mixer::Instance();
    {
        std::lock_guard lock(mixer.mutex());
        mixer.SetOutput(true, format);
    }
    g_output.open = true;
    g_output.null = null;
    // SDL opens a device paused. It is released only now, so the first callback finds the mixer
    // already set up.
    if (!null) SDL_PauseAudioDevice(g_output.device, 0);
    return true;
}

void CloseAudioOutput() {
    if (!g_output.open) return;
    if (!g_output.null) {
        // Must run without the mixer's mutex: the callback takes it in Mix, and waiting here while
        // holding it would deadlock.
        SDL_CloseAudioDevice(g_output.device);  // waits for the callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_output.device = 0;
    }
    Mixer& mixer = Mixer::Instance();
    {
        std::lock_guard lock(mixer.mutex());
        // Passes the old format back in, so AudioOutputFormat still reports it after the close.
        mixer.SetOutput(false, mixer.outputFormat());
    }
    g_output = {};
}

bool AudioOutputIsOpen() {
    return g_output.open;
}

PcmFormat AudioOutputFormat() {
    Mixer& mixer = Mixer::Instance();
    std::lock_guard lock(mixer.mutex());
    return mixer.outputFormat();
}

void UseNullAudio(bool on) {
    g_useNull = on;
}

bool AudioPulledByHand() {
    return g_output.open && g_output.null;
}

void RenderAudio(std::span<int16_t> out) {
    if (!AudioPulledByHand()) {
        std::fill(out.begin(), out.end(), int16_t(0));
        return;
    }
    Mixer::Instance().Mix(out.data(), out.size());
}

void SetAudioSource(AudioSource* source) {
    Mixer& mixer = Mixer::Instance();
    // Mix holds this mutex while it calls Render, so getting it means the old source is not in the
    // middle of a call.
    std::lock_guard lock(mixer.mutex());
    mixer.SetSource(source);
}

}  // namespace platform
