/*
 * Shows platform messages as modal Qt boxes, or collects them while a DeferredMessages lives. Sink
 * chooses by g_depth, and the destructor that brings the depth back to 0 sends the collected texts
 * out as one message.
 */
#include "editor/view/qt_messages.h"

#include <string>
#include <vector>

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/base/message.h"

namespace {

QPointer<QWidget> g_owner;
int g_depth = 0;
std::vector<std::string> g_queued;

constexpr size_t kMostLines = 30;

void ShowNow(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, g_owner.data());
    box.exec();
}

void Sink(const platform::Message& m) {
    if (g_depth > 0) {
        // Only the text is compared and kept; the caption of a queued message is dropped.
        for (const std::string& q : g_queued)
            if (q == m.text) return;
        g_queued.push_back(m.text);
        return;
    }
    ShowNow(m.text, m.caption);
}

}  // namespace

void InstallQtMessageBoxes(QWidget* owner) {
    g_owner = owner;
    platform::SetMessageSink(&Sink);
}

DeferredMessages::DeferredMessages() {
    ++g_depth;
}

DeferredMessages::~DeferredMessages() {
    // Guards nest: going from 2 to 1 shows nothing, going from 1 to 0 does.
    if (--g_depth > 0 || g_queued.empty()) return;
    std::vector<std::string> texts;
    // Emptied before the box opens, because its event loop can run code that queues new messages.
    texts.swap(g_queued);
    std::string all;
    for (size_t i = 0; i < texts.size() && i < kMostLines; ++i) {
        if (i) all += "\n";
        all += texts[i];
    }
    // 31 texts give 30 lines and the "…" line.
    if (texts.size() > kMostLines) all += "\n…";
    platform::ShowMessageBox(all);
}
