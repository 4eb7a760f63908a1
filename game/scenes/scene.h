// The scene machine: every state of the game is a Scene singleton with four
// operations; exactly one is current, and a scene hands over to one of its
// successors by leaving itself and entering the successor.
#pragma once

#include <cstdint>

class Scene {
public:
    virtual ~Scene() = default;

    // Nonzero on success.
    virtual int Enter();
    virtual void Leave();
    // Nonzero to go on, 0 to end the program.
    virtual int Frame();
    // Reloads whatever the display lost; nonzero on success.
    virtual int Restore();

    Scene* next = nullptr;  // the first successor
    uint32_t secondStart = 0;
    uint32_t frameTime = 0;

protected:
    // The frames-per-second count, done just before UpdateScreen.
    void CountFrames();
};

extern Scene* g_currentScene;

enum class HandOver {
    kStrict,   // a failed Enter ends the program
    kLenient,  // the successor becomes current whatever its Enter gave
};

// The play flags and counters that the game-over and demo scenes start from:
// no pause, miss, goal, checkpoint or milda in play, no coins or ribbons, the
// play clock at 0, five lives.
void ResetPlayGlobals();

// `from` leaves, `to` enters and becomes current.  Returns what the caller's
// Frame returns: 0 only when a strict hand-over's Enter failed.  A successor
// that is not there ends the program the ordinary way: nothing is current and
// the quit message is posted.
int SwitchScene(Scene& from, Scene* to, HandOver form);

// The title's idle switch to the demo: `to` is made current before it enters,
// and enters with the music switch off for that call only.  Enter's result is
// ignored.
void SwitchSceneWithoutMusic(Scene& from, Scene* to);
