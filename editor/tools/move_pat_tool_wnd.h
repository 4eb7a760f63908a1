// "動きの設定": the movement tool window.  Its buttons run the movement
// commands (record or save, play, pause, stop, continue, show the track) on
// the first selected object; it shows that object's track and where the
// preview stands (the application's idle step moves the preview), and is
// the movement commands' user interface.
#pragma once

#include <functional>

#include "editor/model/move_pat_session.h"
#include "editor/tools/tool_window.h"

class QAbstractButton;
class QLabel;

class CMovePatToolWnd : public ToolWindow, public MovePatUi {
    Q_OBJECT
public:
    explicit CMovePatToolWnd(QWidget* owner = nullptr);
    ~CMovePatToolWnd() override;

    // Where the status text goes and how the view is redrawn.
    void SetStatusSink(std::function<void(const QString&)> sink) { status_ = std::move(sink); }
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    // `UpdateMovePatInfo`: the text of static 1081.
    void UpdateMovePatInfo();
    int32_t CurrentFrame() const { return frame_; }
    bool Saving() const { return saving_; }

    // MovePatUi.
    void Message(std::string_view text) override;
    bool AskSpeed(MovePatSpeedValues& values) override;
    bool AskChange(MovePatChangeValues& values) override;
    bool AskTrackInterval(TrackIntervalValues& values) override;
    void SetSaving(bool saving) override;
    void SetStatus(std::string_view text) override;
    void SetCurrentFrame(int32_t frame) override;
    void Redraw() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs a command of a button, then shows what it did.
    void Run(void (MovePatSession::*command)());

    QLabel* info_;
    bool saving_ = false;
    int32_t frame_ = 0;
    std::function<void(const QString&)> status_;
    std::function<void()> redraw_;
};
