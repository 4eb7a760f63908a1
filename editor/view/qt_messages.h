// Message boxes of the editor under Qt: caption-less boxes modal to the main
// window.  While a frame is prepared (or the pictures load) they wait, and
// are shown after it, so that no box comes up inside drawing.
#pragma once

class QWidget;

// The platform's message boxes (and the model's, which go through them)
// become Qt boxes owned by `owner`.
void InstallQtMessageBoxes(QWidget* owner);

// While one lives, boxes are queued; the last one to go shows them, the
// same text once, together in one box.
class DeferredMessages {
public:
    DeferredMessages();
    ~DeferredMessages();
    DeferredMessages(const DeferredMessages&) = delete;
    DeferredMessages& operator=(const DeferredMessages&) = delete;
};
