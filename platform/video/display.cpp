/*
 * Shows an 8-bit primary surface in an SDL window and turns SDL events into a queue of window
 * events. Open builds the object step by step, and the destructor undoes whatever part was
 * reached, so a failure at any step just returns. Present converts the surface through its palette
 * into a texture, and Show draws that texture, also on its own when the window is resized or
 * uncovered. Headless displays skip SDL entirely and get their close from process signals, which
 * PollEvent picks up.
 */
#include "platform/video/display.h"

#include <SDL.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/base/message.h"

namespace platform {
namespace {

std::atomic<int32_t> g_desktopBits{8};

// Without a window nothing turns a termination signal into a close: the
// headless display catches SIGTERM and SIGINT itself and reports a close at
// the next poll, so the program ends through its normal exit path.
volatile std::sig_atomic_t g_terminateSignal = 0;
struct sigaction g_previousTerm, g_previousInt;
int g_headlessDisplays = 0;

// Only sets a flag, because little else is allowed inside a signal handler; PollEvent does the
// rest.
void OnTerminateSignal(int) {
    g_terminateSignal = 1;
}

void CatchTerminateSignals() {
    // The handlers belong to the process, so headless displays share them: the first one installs
    // them and the last one released puts the previous handlers back.
    if (g_headlessDisplays++ > 0) return;
    // Cleared before the handlers go in, so that a signal left unread by an earlier display does
    // not close this one.
    g_terminateSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnTerminateSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_previousTerm);
    sigaction(SIGINT, &action, &g_previousInt);
}

void ReleaseTerminateSignals() {
    if (--g_headlessDisplays > 0) return;
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
}

// Letters, digits and F1 to F12 are consecutive in both numberings, so an offset is enough: SDLK_c
// is 2 past SDLK_a and gives 'C'. Left and right modifiers fall together, as do both Enter keys;
// the event's scancode still tells them apart.
int32_t VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        case SDLK_PAUSE:
            return VK_PAUSE;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_END:
            return VK_END;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_DELETE:
            return VK_DELETE;
        default:
            return 0;
    }
}

}  // namespace

// The size is the real one of the first screen once SDL video is up, else 1024 x 768. The depth is
// the emulated setting and is not asked of SDL.
DesktopInfo Desktop() {
    DesktopInfo info;
    info.bitsPerPixel = g_desktopBits.load();
    info.width = 1024;
    info.height = 768;
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 &&
        mode.h > 0) {
        info.width = mode.w;
        info.height = mode.h;
    }
    return info;
}

void SetDesktopBitsPerPixel(int32_t bits) {
    g_desktopBits.store(bits);
}

Rect LetterBox(int32_t outputWidth, int32_t outputHeight, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    // The tighter direction decides. A 320 x 240 picture in 1920 x 1080 fits 6 times across and 4
    // times down, so it is shown at 4 as 1280 x 960, with left 320 and top 60. In 300 x 200 the
    // scale stays 1 and the corner becomes -10, -20, so the edges are cut evenly.
    const int32_t scale =
        std::max(1, std::min(std::max(outputWidth, 0) / width, std::max(outputHeight, 0) / height));
    const int32_t w = width * scale, h = height * scale;
    // Centred; an output smaller than the picture shows its middle.
    const int32_t left = (outputWidth - w) / 2, top = (outputHeight - h) / 2;
    return {left, top, left + w, top + h};
}

Display::Display(const DisplayConfig& config) : config_(config) {}

std::unique_ptr<Display> Display::Open(const DisplayConfig& config) {
    if (config.width <= 0 || config.height <= 0) return nullptr;
    // The constructor is private, hence no make_unique. From here on each early return destroys
    // the object and with it whatever was already set up.
    std::unique_ptr<Display> display(new Display(config));
    display->primary_ = Surface::Create(config.width, config.height);
    if (!display->primary_) return nullptr;
    if (display->headless()) {
        CatchTerminateSignals();
        // Remembered so that the destructor releases the handlers exactly when this display took
        // them; otherwise the shared count would go wrong.
        display->catchesSignals_ = true;
    } else if (!display->OpenWindow()) {
        return nullptr;
    }
    // Showing the window activates the application.
    display->PostEvent({WindowEventType::kActivate, 0, 0, false, true});
    return display;
}

bool Display::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return false;
    }
    // Set right after the start succeeds, so that the destructor balances the SDL_InitSubSystem
    // call even when a later step fails.
    videoStarted_ = true;
    // Has to come before the texture is created, since SDL reads this hint at that point.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour

    const bool full = config_.mode == DisplayMode::kFullScreen;
    int32_t windowW = config_.width, windowH = config_.height;
    scale_ = 1;
    if (!full) {
        scale_ = config_.scale;
        SDL_Rect usable;
        if (scale_ <= 0) {
            scale_ = 1;
            if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
                // Leave room for the window's frame and caption.
                const int32_t roomW = usable.w - 16, roomH = usable.h - 64;
                // For a usable area of 1920 x 1040 the room is 1904 x 976; a 320 x 240 picture
                // fits 5 times across and 4 times down, giving 4 and a 1280 x 960 window. On a
                // screen too small for even one copy it stays 1.
                scale_ = std::max(1, std::min(roomW / config_.width, roomH / config_.height));
            }
        }
        windowW = config_.width * scale_;
        windowH = config_.height * scale_;
    }
    Uint32 flags = 0;
    int windowX = SDL_WINDOWPOS_CENTERED, windowY = SDL_WINDOWPOS_CENTERED;
    if (full) {
        // Made as large as the screen, without a frame, so that it covers the
        // screen even where no window manager makes it full screen.
        flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            windowX = bounds.x;
            windowY = bounds.y;
            windowW = bounds.w;
            windowH = bounds.h;
        }
    }
    window_ = SDL_CreateWindow(config_.title.c_str(), windowX, windowY, windowW, windowH, flags);
    if (!window_) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Drivers without a working accelerated renderer still get a picture this way.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        return false;
    }
    // Scaled by whole factors and letter-boxed in the renderer's real output
    // (Present measures it every frame).
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 config_.width, config_.height);
    if (!texture_) {
        std::fprintf(stderr, "SDL texture: %s\n", SDL_GetError());
        return false;
    }
    SetCursorVisible(!config_.hideCursor);
    SetMessageBoxOwner(window_);
    return true;
}

// Takes things down in the reverse order of OpenWindow. The texture must go before its renderer,
// because SDL frees a renderer's textures along with it, and the message box owner is cleared
// while the window still exists.
Display::~Display() {
    if (catchesSignals_) ReleaseTerminateSignals();
    if (window_) SetMessageBoxOwner(nullptr);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        // Cursor visibility is SDL-wide rather than per window, so a hidden cursor would stay
        // hidden for the next window.
        SDL_ShowCursor(SDL_ENABLE);
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A lost or busy surface returns before the count goes up, so presentCount covers only accepted
// frames, headless ones included.
SurfaceResult Display::Present(bool waitVerticalBlank) {
    const Surface& p = *primary_;
    if (p.IsLost()) return SurfaceResult::kLost;
    if (p.IsBusy()) return SurfaceResult::kBusy;
    ++presentCount_;
    if (headless()) return SurfaceResult::kOk;

    // Built anew for each frame, so a palette change shows at the next Present although no pixel
    // was touched. Without a palette the static colours are used.
    uint32_t lut[256];
    const Palette* palette = p.palette().get();
    for (int i = 0; i < 256; ++i) {
        Rgb c = palette ? palette->Shown(i) : StaticColor(i);
        // Packs to the texture's ARGB8888 with full alpha: red 0x12, green 0x34, blue 0x56 become
        // 0xFF123456.
        lut[i] = 0xFF000000u | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
    // Allocates on the first frame only, as the size does not change afterwards. A non-empty
    // buffer also tells Translate that there is a picture to redraw.
    frame_.resize(static_cast<size_t>(config_.width) * static_cast<size_t>(config_.height));
    for (int32_t y = 0; y < config_.height; ++y) {
        const uint8_t* src = p.Row(y);
        uint32_t* dst = frame_.data() + static_cast<size_t>(y) * static_cast<size_t>(config_.width);
        for (int32_t x = 0; x < config_.width; ++x) dst[x] = lut[src[x]];
    }
    SDL_UpdateTexture(texture_, nullptr, frame_.data(), config_.width * 4);
    const int vsync = waitVerticalBlank ? 1 : 0;
    // vsync_ starts at -1, which matches neither setting, so the first frame always sets it; later
    // frames touch the renderer only on a change.
    if (vsync != vsync_) {
        SDL_RenderSetVSync(renderer_, vsync);
        vsync_ = vsync;
    }
    Show();
    return SurfaceResult::kOk;
}

// Draws from the texture alone and never reads the primary surface, so it can repeat the last
// frame even while that surface is lost or busy.
void Display::Show() {
    // The picture goes where the window really is: a full-screen window that
    // never became one (no window manager) keeps its own size, and a window
    // may be resized at any time.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) {
        outW = config_.width * scale_;
        outH = config_.height * scale_;
    }
    const Rect box = LetterBox(outW, outH, config_.width, config_.height);
    const SDL_Rect to{box.left, box.top, box.Width(), box.Height()};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output on each call: this paints the black bars, and SDL does not keep the
    // previous contents after a present.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

// Appends at most one event for each SDL event; many add none. Takes an untyped pointer so that
// the header needs no SDL include.
void Display::Translate(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            WindowEvent w;
            w.type = e.type == SDL_KEYDOWN ? WindowEventType::kKeyDown : WindowEventType::kKeyUp;
            // A key without a virtual-key code is queued all the same, with 0 here and its
            // scancode below.
            w.virtualKey = VirtualKeyOf(e.key.keysym.sym);
            w.scancode = e.key.keysym.scancode;
            w.repeat = e.key.repeat != 0;
            queue_.push_back(w);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                WindowEvent w;
                w.type = WindowEventType::kActivate;
                w.active = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                queue_.push_back(w);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                queue_.push_back({WindowEventType::kClose});
            } else if ((e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_EXPOSED) &&
                       !frame_.empty()) {
                Show();  // the last frame again, placed in the new size
            }
            break;
        // Closing the last window can make SDL send this after the window's own close event, so a
        // reader may see two closes.
        case SDL_QUIT:
            queue_.push_back({WindowEventType::kClose});
            break;
        default:
            break;
    }
}

bool Display::PollEvent(WindowEvent& event) {
    // SDL is asked only when the queue is empty, so posted events come out before SDL's newer
    // ones. The loop passes over SDL events that queue nothing and stops at the first that does,
    // leaving the rest with SDL.
    if (queue_.empty() && !headless()) {
        SDL_Event e;
        while (queue_.empty() && SDL_PollEvent(&e)) Translate(&e);
    }
    if (headless() && g_terminateSignal) {
        // Reset as it is read, so several signals between two polls give a single close. It joins
        // the end of the queue, behind events already waiting.
        g_terminateSignal = 0;
        queue_.push_back({WindowEventType::kClose});
    }
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    return true;
}

void Display::SetTitle(const std::string& title) {
    config_.title = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Display::SetCursorVisible(bool visible) {
    if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
