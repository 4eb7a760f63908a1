// The sound mixer (effects at the output's format and at one needing
// conversion) and the sequencer's millisecond tick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "engine/sound/midi_player.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/sound_buffer.h"
#include "platform/midi/synth.h"

namespace {

std::vector<std::unique_ptr<platform::SoundBuffer>> Voices(const platform::PcmFormat& format,
                                                           int count) {
    std::vector<uint8_t> bytes(size_t(format.sampleRate) * format.BlockAlign());
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    std::vector<std::unique_ptr<platform::SoundBuffer>> voices;
    for (int i = 0; i < count; ++i) {
        voices.push_back(platform::SoundBuffer::Create(format, bytes));
        voices.back()->Play(true);
    }
    return voices;
}

void MixVoices(benchmark::State& state, platform::PcmFormat format) {
    platform::UseNullAudio(true);
    platform::OpenAudioOutput({1, 22050, 16});
    {
        auto voices = Voices(format, int(state.range(0)));
        std::vector<int16_t> out(1024);
        for (auto _ : state) {
            platform::RenderAudio(out);
            benchmark::DoNotOptimize(out.data());
        }
        state.SetItemsProcessed(state.iterations() * int64_t(out.size()));
    }
    platform::CloseAudioOutput();
}

void BM_MixAtOutputFormat(benchmark::State& state) {
    MixVoices(state, {1, 22050, 16});
}
void BM_MixConverted44100Stereo(benchmark::State& state) {
    MixVoices(state, {2, 44100, 16});
}
BENCHMARK(BM_MixAtOutputFormat)->Arg(1)->Arg(16);
BENCHMARK(BM_MixConverted44100Stereo)->Arg(1)->Arg(16);

// A dense piece: 16 tracks of notes every tick.
void BM_SequencerTick(benchmark::State& state) {
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 16, 0x01, 0xE0};
    for (int t = 0; t < 16; ++t) {
        std::vector<uint8_t> track;
        for (int i = 0; i < 2000; ++i) {
            for (uint8_t b :
                 {uint8_t(1), uint8_t(0x90 | t), uint8_t(60 + i % 12), uint8_t(i % 2 ? 0 : 90)}) {
                track.push_back(b);
            }
        }
        for (uint8_t b : {0, 0xFF, 0x2F, 0}) track.push_back(uint8_t(b));
        for (uint8_t b : {'M', 'T', 'r', 'k'}) file.push_back(b);
        for (int shift = 24; shift >= 0; shift -= 8) file.push_back(uint8_t(track.size() >> shift));
        file.insert(file.end(), track.begin(), track.end());
    }
    MidiPlayer player;
    player.LoadData(file, "bench.mid");
    for (auto _ : state) player.OnTimer();
}
BENCHMARK(BM_SequencerTick);

// The synthesiser's start-up: loading the SoundFont, then the CPU time the
// whole process spends in the 300 ms after it while nothing plays (threads
// left spinning by the load show here).  Run it with OMP_NUM_THREADS or
// OMP_WAIT_POLICY set to see the runtime as the user configured it.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000.0 +
           (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000.0;
}

void BM_SynthStartUp_IdleCpuAfterLoad(benchmark::State& state) {
    double idle = 0.0;
    for (auto _ : state) {
        if (platform::InitSynth("") != platform::SynthStatus::kReady) {
            state.SkipWithError("no SoundFont");
            return;
        }
        state.PauseTiming();
        const double before = ProcessCpuMs();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        idle += ProcessCpuMs() - before;
        state.ResumeTiming();
        platform::ReleaseSynth();
    }
    state.counters["idle_cpu_ms_per_300ms"] = idle / double(state.iterations());
}
BENCHMARK(BM_SynthStartUp_IdleCpuAfterLoad)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
