// Message boxes: an SDL box when a display is there, standard error otherwise,
// or a sink that tests install so that nothing blocks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace platform {

struct Message {
    std::string text;
    std::string caption;
};

// Shows a modal box with an OK button.  `caption` empty: no caption.
void ShowMessageBox(std::string_view text, std::string_view caption = {});

using MessageSink = std::function<void(const Message&)>;

// Replaces where boxes go (empty: back to the default); returns the previous sink.
MessageSink SetMessageSink(MessageSink sink);

// The display registers its window here so that boxes are modal to it.
void SetMessageBoxOwner(SDL_Window* window);

// Records every box shown while it lives.
class RecordingMessages {
public:
    RecordingMessages();
    ~RecordingMessages();
    RecordingMessages(const RecordingMessages&) = delete;
    RecordingMessages& operator=(const RecordingMessages&) = delete;

    const std::vector<Message>& messages() const { return messages_; }
    std::vector<std::string> texts() const;
    void clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
    MessageSink previous_;
};

}  // namespace platform
