// The screen: display set-up in window or full-screen mode, the screen
// palette and ".act" palette files, the paced presentation of the 320 x 240
// back buffer, screen fills and screenshots, and the rule for lost surfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/video/display.h"
#include "platform/video/palette.h"
#include "platform/video/surface.h"

// The settings of "config.bin" that the screen reads.  The game copies them
// from its settings record after loading it; tests set them directly.
struct ScreenSettings {
    uint8_t waitVSync = 0;      // byte 24: wait for the vertical blank (0 when byte 30 is set)
    uint8_t windowed = 1;       // byte 29: window mode
    uint8_t noVideoMemory = 0;  // byte 31: surfaces in system memory
};
extern ScreenSettings g_screenSettings;

// The game window: made by the program's entry before InitDirectDraw, the
// owner of the message boxes.
extern std::unique_ptr<platform::Display> MainWindow;

// Set up by InitDirectDraw, cleared by ReleaseDirectDraw.
extern platform::Display* DirectDrawObject;                // the display in use
extern std::shared_ptr<platform::Surface> PrimarySurface;  // what the window shows
extern std::shared_ptr<platform::Surface> BackBuffer;      // 320 x 240, every Part draws here
extern std::shared_ptr<platform::Palette> ScreenPalette;
extern uint8_t ScreenClipper;    // windowed: 1 while the clipper exists
extern uint8_t ClipperAttached;  // 1 when the clipper is attached ("NOCLIP" 0)
extern uint32_t ScreenBitsPerPixel, ScreenWidth, ScreenHeight;
extern uint8_t LowVideoMemory;
extern uint32_t SurfaceLost;
extern uint32_t FrameCount;
extern uint32_t FramesPerSecond;
extern uint32_t LastFrameTime;

// Frames start at most this often.
constexpr uint32_t kFrameMs = 17;

int InitDirectDraw(int32_t width, int32_t height, int32_t bitsPerPixel);
void ReleaseDirectDraw();

// ReleaseDirectDraw releases the sound and the music objects last, through
// these (set by the sound and music code when it starts; null: nothing).
using ReleaseFunction = void (*)();
void RegisterDirectSoundRelease(ReleaseFunction release);
void RegisterDirectMusicRelease(ReleaseFunction release);

int CheckColorDepth(int32_t depth);
int LoadPalette(std::string_view name);
int SetPalette();
int UpdateScreen();
int FillScreen(uint8_t index);
int ClearScreen();

// Writes the back buffer as "screenshot/screenshotNN.bmp" with the first free
// NN; the chosen file name (without the folder) goes to `name` when given.
// 0 when it could not be written (all 100 names taken included).
int SaveScreenshot(std::string* name);

// The rule for lost and busy surfaces is SurfaceCallResult (engine/sprite/surface_access.h).
