/*
 * Sets up the display surfaces, keeps the palette attached to them and shows finished frames at a
 * steady pace. InitDirectDraw borrows the display owned by MainWindow, takes its primary surface
 * and creates the back buffer; UpdateScreen copies that buffer to the primary surface and presents
 * it. The state is global, so MainWindow must exist before InitDirectDraw, and the primary surface
 * before SetPalette can attach a loaded palette. ReleaseDirectDraw drops the surfaces and the
 * palette but leaves MainWindow in place.
 */
#include "engine/video/screen.h"

#include "engine/base/error.h"
#include "engine/sprite/surface_access.h"
#include "platform/base/clock.h"
#include "platform/base/profile.h"

ScreenSettings g_screenSettings;

std::unique_ptr<platform::Display> MainWindow;

// Borrowed from MainWindow, so it must never be deleted through this pointer nor used after the
// window is gone.
platform::Display* DirectDrawObject = nullptr;
std::shared_ptr<platform::Surface> PrimarySurface;
std::shared_ptr<platform::Surface> BackBuffer;
std::shared_ptr<platform::Palette> ScreenPalette;
uint8_t ScreenClipper = 0;
uint8_t ClipperAttached = 0;
uint32_t ScreenBitsPerPixel = 0, ScreenWidth = 0, ScreenHeight = 0;
uint8_t LowVideoMemory = 0;
// SetPalette raises this when it finds the primary surface lost and therefore leaves the palette
// unattached.
uint32_t SurfaceLost = 0;
uint32_t FrameCount = 0;
uint32_t FramesPerSecond = 0;
// Start of the current frame in TickCount milliseconds, from which UpdateScreen measures.
uint32_t LastFrameTime = 0;

namespace {

// The display memory the adapter reports; surfaces live in main memory here.
constexpr uint64_t kVideoMemoryBytes = 256ull * 1024 * 1024;

// The pointers survive a release, so a second ReleaseDirectDraw calls the same functions again.
ReleaseFunction g_releaseSound = nullptr;
ReleaseFunction g_releaseMusic = nullptr;

platform::SurfaceMemory SurfaceMemoryToUse() {
    return g_screenSettings.noVideoMemory ? platform::SurfaceMemory::kSystem
                                          : platform::SurfaceMemory::kVideo;
}

// Returns 0 so that InitDirectDraw can return it directly; the release also runs the registered
// sound and music functions.
int FailInit(platform::SurfaceResult result, std::string_view message) {
    ErrorBox(platform::ResultCode(result), message);
    ReleaseDirectDraw();
    return 0;
}

}  // namespace

void RegisterDirectSoundRelease(ReleaseFunction release) {
    g_releaseSound = release;
}
void RegisterDirectMusicRelease(ReleaseFunction release) {
    g_releaseMusic = release;
}

// Depth 0 skips the check and leaves the screen values alone. Otherwise the desktop's values
// replace them, even when the depths differ and the result is 0.
int CheckColorDepth(int32_t depth) {
    if (depth == 0) return 1;
    platform::DesktopInfo desktop = platform::Desktop();
    ScreenBitsPerPixel = static_cast<uint32_t>(desktop.bitsPerPixel);
    ScreenWidth = static_cast<uint32_t>(desktop.width);
    ScreenHeight = static_cast<uint32_t>(desktop.height);
    if (desktop.bitsPerPixel == depth) return 1;
    ErrorBoxLastError("256色にしてから起動してください。");
    return 0;
}

int InitDirectDraw(int32_t width, int32_t height, int32_t bitsPerPixel) {
    ScreenBitsPerPixel = static_cast<uint32_t>(bitsPerPixel);
    ScreenWidth = static_cast<uint32_t>(width);
    ScreenHeight = static_cast<uint32_t>(height);

    // The window is not resized here; it must already have the requested size.
    if (!MainWindow || MainWindow->width() != width || MainWindow->height() != height) {
        ErrorBox(platform::kInvalidParamsCode, "DirectDrawCreateに失敗");
        return 0;
    }
    DirectDrawObject = MainWindow.get();

    if (g_screenSettings.windowed) {
        if (!CheckColorDepth(bitsPerPixel)) return 0;
        // Unless the depth was 0, CheckColorDepth has put the desktop's size here. A 1920 x 1080
        // desktop gives 2073600 + 2000000 = 4073600, below 268435456, so the flag is 0. The
        // product is taken in 64 bits so that it cannot wrap.
        LowVideoMemory =
            kVideoMemoryBytes <= uint64_t{ScreenWidth} * ScreenHeight + 2000000u ? 1 : 0;
        PrimarySurface = DirectDrawObject->primary();
        BackBuffer = platform::Surface::Create(width, height, SurfaceMemoryToUse());
        if (!BackBuffer)
            return FailInit(platform::SurfaceResult::kFailed, "バックバッファの生成に失敗");
        ScreenClipper = 1;
        ClipperAttached = 0;
        if (platform::GetProfileInt("ZEKRIN", "NOCLIP", 0, "zekrin.ini") != 0) return 1;
        ClipperAttached = 1;
        return 1;
    }

    // Full screen: the display shows exactly the requested mode.
    if (bitsPerPixel != 8) {
        return FailInit(platform::SurfaceResult::kFailed, "ディスプレイモードの設定に失敗");
    }
    LowVideoMemory = kVideoMemoryBytes <= 2000000u ? 1 : 0;
    PrimarySurface = DirectDrawObject->primary();
    BackBuffer = platform::Surface::Create(width, height, SurfaceMemoryToUse());
    if (!BackBuffer)
        return FailInit(platform::SurfaceResult::kFailed, "バックバッファの生成に失敗");
    return 1;
}

void ReleaseDirectDraw() {
    ScreenClipper = 0;
    ClipperAttached = 0;
    ScreenPalette.reset();
    BackBuffer.reset();
    // The surface came from the display, which lives on, so dropping this reference alone might
    // leave the palette attached.
    if (PrimarySurface) PrimarySurface->SetPalette(nullptr);
    PrimarySurface.reset();
    DirectDrawObject = nullptr;
    if (g_releaseSound) g_releaseSound();
    if (g_releaseMusic) g_releaseMusic();
}

int SetPalette() {
    // Having no palette yet is no error, so this may be called before one is loaded.
    if (!ScreenPalette) return 1;
    if (!PrimarySurface) {
        ErrorBox(platform::kInvalidParamsCode, "パレットの主サーフェイスへの接続に失敗");
        return 0;
    }
    if (PrimarySurface->IsLost()) {
        SurfaceLost = 1;
        return 1;
    }
    PrimarySurface->SetPalette(ScreenPalette);
    // Device contexts on the back buffer match colours against it too.
    if (BackBuffer) BackBuffer->SetPalette(ScreenPalette);
    return 1;
}

int UpdateScreen() {
    // Unsigned subtraction stays right when the tick counter wraps. After 10 ms it sleeps 7 and
    // moves the base by exactly 17, so an inexact sleep does not add up; after 20 ms the base
    // moves by 20 and the lost time is not caught up.
    const uint32_t elapsed = platform::TickCount() - LastFrameTime;
    if (elapsed < kFrameMs) {
        platform::SleepMs(kFrameMs - elapsed);
        LastFrameTime += kFrameMs;
    } else {
        LastFrameTime += elapsed;
    }
    if (!BackBuffer || !PrimarySurface || !DirectDrawObject) return 1;

    const bool vsync = g_screenSettings.waitVSync != 0;
    // The settings choose only the wording; the copy and Present below are the same in every mode.
    const char* failed = g_screenSettings.windowed ? "UpdateScreen中のBltに失敗"
                         : (g_screenSettings.noVideoMemory || !vsync)
                             ? "UpdateScreen中のBltFastに失敗"
                             : "UpdateScreen中のFlipに失敗";
    platform::SurfaceResult r = PrimarySurface->BltFast(0, 0, *BackBuffer, BackBuffer->bounds());
    if (r == platform::SurfaceResult::kOk) r = DirectDrawObject->Present(vsync);
    if (r != platform::SurfaceResult::kOk) {
        // The copy involves two surfaces, so a busy back buffer is named as the cause before the
        // primary surface.
        platform::Surface& concerned = BackBuffer->IsBusy() ? *BackBuffer : *PrimarySurface;
        return SurfaceCallResult(r, concerned, failed);
    }
    // Failed or skipped presentations are not counted.
    FrameCount += 1;
    return 1;
}

int FillScreen(uint8_t index) {
    if (!BackBuffer) return 1;
    return SurfaceCallResult(BackBuffer->Fill(index), *BackBuffer, "塗りつぶしに失敗");
}

int ClearScreen() {
    if (!PrimarySurface || !DirectDrawObject) return 1;
    const char* failed = "スクリーンのクリア（黒塗りつぶし）に失敗";
    platform::SurfaceResult r = PrimarySurface->Fill({0, 0, 320, 240}, 0);
    if (r == platform::SurfaceResult::kOk) r = DirectDrawObject->Present(false);
    return SurfaceCallResult(r, *PrimarySurface, failed);
}
