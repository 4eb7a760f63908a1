// The millisecond timer on its own thread: Stop waits for the tick in
// progress and no tick follows; a player destroyed while it plays stops its
// timer first.  Nothing here depends on how fast the ticks come.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/sound/midi_player.h"
#include "engine/sound/mm_timer.h"
#include "engine/sound/music_segment.h"
#include "platform/base/message.h"
#include "tests/audio/sound_files.h"

namespace {

using namespace sound_test;

// Ticks counted on the timer's thread and waited for on the main thread.
class TickCounter {
public:
    void Tick() {
        {
            std::lock_guard lock(mutex_);
            ++ticks_;
        }
        ticked_.notify_all();
    }
    void WaitFor(int count) {
        std::unique_lock lock(mutex_);
        ticked_.wait(lock, [&] { return ticks_ >= count; });
    }
    int ticks() {
        std::lock_guard lock(mutex_);
        return ticks_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ticked_;
    int ticks_ = 0;
};

class CountingTimer : public MmTimer {
public:
    // The ticks call OnTimer of this class: its members must outlive them.
    ~CountingTimer() override { Stop(); }
    void OnTimer() override {
        if (stopped.load()) late.fetch_add(1);
        counter.Tick();
    }
    void WaitForTicks(int count) { counter.WaitFor(count); }
    int ticks() { return counter.ticks(); }

    TickCounter counter;
    std::atomic<bool> stopped{false};
    std::atomic<int> late{0};
};

TEST(TimerThread, NoTickRunsAfterStopReturns) {
    CountingTimer first;
    first.Start(1);
    EXPECT_NE(first.timerId, 0u);
    first.WaitForTicks(3);
    first.Stop();
    first.stopped = true;
    EXPECT_EQ(first.timerId, 0u);
    const int ticks = first.ticks();
    // A second timer ticks a few times: a thread of the first one left
    // running would have ticked meanwhile too.
    CountingTimer second;
    second.Start(1);
    second.WaitForTicks(5);
    second.Stop();
    EXPECT_EQ(first.ticks(), ticks);
    EXPECT_EQ(first.late.load(), 0);
}

TEST(TimerThread, StartAgainReplacesTheRunningTimer) {
    CountingTimer timer;
    timer.Start(1);
    timer.WaitForTicks(2);
    timer.Start(1);
    timer.WaitForTicks(4);
    timer.Stop();
    timer.stopped = true;
    CountingTimer other;
    other.Start(1);
    other.WaitForTicks(5);
    EXPECT_EQ(timer.late.load(), 0);
}

TEST(TimerThread, TimerDestroyedWhileRunningStopsFirst) {
    auto timer = std::make_unique<CountingTimer>();
    timer->Start(1);
    timer->WaitForTicks(2);
    timer.reset();  // a tick on a freed object would be caught by the sanitizer build
}

// A piece of notes every tick, so that every millisecond has work.
Bytes Busy() {
    Bytes track;
    for (int i = 0; i < 200; ++i) {
        Bytes note = Ev(1, {0x90, uint8_t(60 + i % 12), uint8_t(i % 2 ? 0 : 90)});
        track.insert(track.end(), note.begin(), note.end());
    }
    Bytes end = EndOfTrack();
    track.insert(track.end(), end.begin(), end.end());
    return Smf(24, {track, track});
}

class CountingPlayer : public MidiPlayer {
public:
    ~CountingPlayer() override { MmTimer::Stop(); }
    void OnTimer() override {
        MidiPlayer::OnTimer();
        counter.Tick();
    }
    void WaitForTicks(int count) { counter.WaitFor(count); }

    TickCounter counter;
};

TEST(TimerThread, PlayerStoppedOrDestroyedWhilePlaying) {
    platform::RecordingMessages messages;
    for (int destroy = 0; destroy < 2; ++destroy) {
        auto player = std::make_unique<CountingPlayer>();
        ASSERT_EQ(player->LoadData(Busy(), "busy.mid"), 1);
        player->Play();
        player->WaitForTicks(5);
        if (destroy) {
            player.reset();
            continue;
        }
        player->Stop();
        EXPECT_FALSE(player->midiOut.IsOpen());
        player->Close();
        EXPECT_TRUE(player->tracks.empty());
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST(TimerThread, SegmentThatEndsIsSeenFromTheMainThread) {
    platform::RecordingMessages messages;
    // One note and the end at tick 0, played once: done on the first tick.
    Bytes once = Smf(480, {Cat({Ev(0, {0x90, 60, 100}), EndOfTrack(0)})});
    MusicSegment segment;
    ASSERT_EQ(segment.LoadData(once, "once.mid", 0, 0, 0), 1);
    segment.Play();
    while (segment.playing()) std::this_thread::yield();
    segment.Stop();
    // Destroyed while playing: the timer stops before the segment goes.
    MusicSegment looping;
    ASSERT_EQ(looping.LoadData(Busy(), "busy.mid", 0, 0, -1), 1);
    looping.Play();
    EXPECT_TRUE(looping.playing());
}

}  // namespace
