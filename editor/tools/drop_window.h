// A converter window onto which files are dropped: the label "Drag" and
// whatever the window adds below it; the dropped files are handed on in
// drop order.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "editor/tools/tool_window.h"

class QVBoxLayout;

class DropWindow : public ToolWindow {
    Q_OBJECT
public:
    using Handler = std::function<void(std::span<const std::string> paths)>;
    DropWindow(const char* section, const QString& title, Handler handler, QWidget* owner);

    // What a drop of these files does (tests call it directly).
    void Drop(const std::vector<std::string>& paths);

protected:
    QVBoxLayout* Layout() const { return layout_; }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Handler handler_;
    QVBoxLayout* layout_;
};

// "ステージセット変換": ".txt" lists become ".sts" stage sets and back.
class CStageSetWnd : public DropWindow {
    Q_OBJECT
public:
    explicit CStageSetWnd(QWidget* owner = nullptr);
};

// "動き設定ファイル変換": old movement files are brought to the current form.
class CMovePatExchangeWnd : public DropWindow {
    Q_OBJECT
public:
    explicit CMovePatExchangeWnd(QWidget* owner = nullptr);
};
