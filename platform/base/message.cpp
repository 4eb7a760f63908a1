// Message boxes.  The codec's messages come here too: OmbrixShowMessage is
// defined in this file so that every program that shows boxes receives them.
#include "platform/base/message.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "codec/ombrix.h"

namespace platform {
namespace {

// Guards g_sink and g_owner; both are copied out under it and used after it is released.
std::mutex g_mutex;
MessageSink g_sink;
SDL_Window* g_owner = nullptr;

bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// A real display: an SDL video driver that draws, and an X or Wayland server.
bool HaveDisplay() {
    // The driver SDL has started outranks the environment variable, which is read only when there
    // is no current driver.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    if (IsHeadlessDriver(driver)) return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void ShowDefault(const Message& m, SDL_Window* owner) {
    // SDL returns 0 on success. When the box fails, control goes on to standard error, so the text
    // is still written.
    if (HaveDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, m.caption.c_str(),
                                                  m.text.c_str(), owner) == 0) {
        return;
    }
    if (m.caption.empty()) {
        std::fprintf(stderr, "%s\n", m.text.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", m.caption.c_str(), m.text.c_str());
    }
}

}  // namespace

void ShowMessageBox(std::string_view text, std::string_view caption) {
    Message m{std::string(text), std::string(caption)};
    MessageSink sink;
    SDL_Window* owner;
    {
        // The sink runs after the lock ends, because it may call ShowMessageBox or SetMessageSink
        // itself and one thread cannot lock a std::mutex twice.
        std::lock_guard lock(g_mutex);
        sink = g_sink;
        owner = g_owner;
    }
    if (sink) {
        sink(m);
    } else {
        ShowDefault(m, owner);
    }
}

MessageSink SetMessageSink(MessageSink sink) {
    std::lock_guard lock(g_mutex);
    MessageSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void SetMessageBoxOwner(SDL_Window* window) {
    std::lock_guard lock(g_mutex);
    g_owner = window;
}

// messages_ is declared before previous_, so it exists before the sink that fills it is installed.
// The sink holds this object's address until the destructor runs.
RecordingMessages::RecordingMessages()
    : previous_(SetMessageSink([this](const Message& m) { messages_.push_back(m); })) {}

// Puts back the sink found at construction, so nested recorders must end in reverse order.
RecordingMessages::~RecordingMessages() {
    SetMessageSink(std::move(previous_));
}

std::vector<std::string> RecordingMessages::texts() const {
    std::vector<std::string> out;
    out.reserve(messages_.size());
    for (const Message& m : messages_) out.push_back(m.text);
    return out;
}

}  // namespace platform

// Null text shows an empty box. The owner argument is ignored in favour of the registered window.
extern "C" void OmbrixShowMessage(OmbrixOwner, const char* text) {
    platform::ShowMessageBox(text ? text : "");
}
