// A field that takes one key press as its value, like the system's hot-key
// control: Shift, Ctrl and Alt are left out of what it keeps.
#pragma once

#include <QLineEdit>

#include "settings/key_conversion.h"

namespace settings {

class HotKeyEdit : public QLineEdit {
public:
    explicit HotKeyEdit(QWidget* parent = nullptr);

    VirtualKey hotKey() const { return key_; }
    void setHotKey(VirtualKey key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    VirtualKey key_;
};

}  // namespace settings
