#include "settings/hot_key_edit.h"

#include <QKeyEvent>

namespace settings {
namespace {

// Keys the dialog keeps for itself: focus moves, the default button, Cancel.
bool IsDialogKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

}  // namespace

HotKeyEdit::HotKeyEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);  // key presses, not composed text
    setHotKey({});
}

void HotKeyEdit::setHotKey(VirtualKey key) {
    key_ = key;
    setText(VirtualKeyText(key));
}

bool HotKeyEdit::event(QEvent* event) {
    // Keys that would be shortcuts of the dialog (mnemonics, Alt+letter)
    // come here as presses instead.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsDialogKey(*key)) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event) {
    if (IsDialogKey(*event)) {
        event->ignore();
        return;
    }
    VirtualKey key = VirtualKeyOfEvent(*event);
    if (key.key != 0) setHotKey(key);
    event->accept();
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

}  // namespace settings
