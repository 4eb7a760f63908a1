/*
 * Runs the GoogleTest cases inside one QApplication, with two known Qt log messages dropped.
 */
#include <cstdlib>

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform's notes on window features say nothing about us.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints")) ||
        text.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (g_standardHandler) g_standardHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform the caller already chose. QApplication reads the variable while
    // it is built, so this must come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    g_standardHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
