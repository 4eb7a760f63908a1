// The dialog tests: a fresh editor model, every message box recorded (and
// answered from a script), file dialogs answered from a script, and a way
// to work a modal dialog.
#pragma once

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "tests/editor_model/model_fixture.h"

struct Box {
    std::string text;
    std::string caption;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os) {
    *os << "[" << b.caption << "] " << b.text;
}

// A control of a dialog by its identifier.
template <class W>
W* FindControl(QWidget* dialog, int id) {
    W* w = dialog->findChild<W*>(tessaro::ControlName(id));
    EXPECT_NE(w, nullptr) << "control " << id;
    return w;
}

// Runs `act` on the modal dialog of type D that `open` brings up, then closes
// it with Cancel if `act` left it open.
template <class D>
void RunModal(const std::function<void()>& open, const std::function<void(D*)>& act) {
    bool seen = false;
    QTimer timer;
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

class DialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ini = (std::filesystem::temp_directory_path() /
               ("tessaro_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini"))
                  .string();
        std::filesystem::remove(ini);
        Hooks().showMessage = [this](std::string_view t) { boxes.push_back({std::string(t), ""}); };
        previousMessages_ = tessaro::SetMessageSink([this](const tessaro::MessageRequest& r) {
            boxes.push_back({r.text.toStdString(), r.caption.toStdString()});
            if (answers.empty())
                return r.buttons == tessaro::Buttons::YesNoCancel ? tessaro::Answer::Cancel
                                                                  : tessaro::Answer::Ok;
            tessaro::Answer a = answers.front();
            answers.pop_front();
            return a;
        });
        previousFiles_ = tessaro::SetFileSink([this](const tessaro::FileRequest& r) {
            fileRequests.push_back(r);
            std::optional<QString> chosen;
            if (!files.empty()) {
                chosen = files.front();
                files.pop_front();
            }
            return chosen;
        });
    }
    void TearDown() override {
        std::filesystem::remove(ini);
        tessaro::SetMessageSink(previousMessages_);
        tessaro::SetFileSink(previousFiles_);
        ModelTest::TearDown();
    }

    static Box Plain(const std::string& text) { return {text, ""}; }

    template <class W>
    static W* Control(QWidget* dialog, int id) {
        return FindControl<W>(dialog, id);
    }
    template <class D>
    static void WithModal(const std::function<void()>& open, const std::function<void(D*)>& act) {
        RunModal<D>(open, act);
    }

    std::vector<Box> boxes;
    std::deque<tessaro::Answer> answers;
    std::deque<QString> files;  // what the file dialogs return, in turn
    std::vector<tessaro::FileRequest> fileRequests;
    std::string ini;  // a profile of the test's own, missing at first

private:
    tessaro::MessageSink previousMessages_;
    tessaro::FileSink previousFiles_;
};
