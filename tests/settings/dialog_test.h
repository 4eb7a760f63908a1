// What the dialog tests share: a fresh working folder, the error boxes
// recorded instead of shown, and a way to work a modal dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "formats/config_record.h"
#include "settings/dialog_parts.h"
#include "settings/error_box.h"
#include "tests/platform/temp_dir.h"

struct Box {
    std::string text;
    std::string caption;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os) {
    *os << b.caption << ": " << b.text;
}

class DialogTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        previousSink_ = settings::SetErrorBoxSink(
            [this](QWidget*, const QString& text, const QString& caption) {
                boxes_.push_back({text.toStdString(), caption.toStdString()});
            });
    }
    void TearDown() override {
        settings::SetErrorBoxSink(previousSink_);
        TempDirTest::TearDown();
    }

    static Box Error(const std::string& text) { return {text, "エラー"}; }

    static std::string ImageText(const formats::ConfigRecord& r) {
        formats::ConfigImage image = formats::EncodeConfig(r);
        return std::string(image.begin(), image.end());
    }

    template <class W>
    static W* Control(QWidget* dialog, int id) {
        W* w = dialog->findChild<W*>(settings::ControlName(id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }

    // Runs `act` on the modal dialog that `open` brings up, then closes it
    // with Cancel if `act` left it open.
    template <class D>
    static void WithModal(const std::function<void()>& open, const std::function<void(D*)>& act) {
        bool seen = false;
        QTimer timer;  // stops with this scope even when `open` shows nothing
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = dynamic_cast<D*>(modal)) {
                seen = true;
                act(dialog);
            }
            auto* left = qobject_cast<QDialog*>(modal);
            if (left && left->isVisible()) left->reject();
        });
        timer.start(0);
        open();
        EXPECT_TRUE(seen);
    }

    std::vector<Box> boxes_;
    settings::ErrorBoxSink previousSink_;
};
