/*
 * Builds windows that take dropped files and pass their paths to a handler given at construction.
 * Qt's drop event is reduced to a list of local paths, and Drop passes that list to the handler.
 * The two converter windows differ in their section name, title and handler, and the stage set one
 * adds a row below the label.
 */
#include "editor/tools/drop_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/model/file_converters.h"

DropWindow::DropWindow(const char* section, const QString& title, Handler handler, QWidget* owner)
    : ToolWindow(section, QPoint(300, 200), false, owner), handler_(std::move(handler)) {
    setWindowTitle(title);
    setAcceptDrops(true);
    // Made here in the base constructor so that a derived constructor can already add to Layout().
    layout_ = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Drag"));
    QFont font;
    font.setFamilies({QStringLiteral("MS ゴシック"), QStringLiteral("IPAGothic")});
    font.setPointSize(20);
    font.setWeight(QFont::Black);  // 900
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(120, 60);
    layout_->addWidget(label);
}

void DropWindow::Drop(const std::vector<std::string>& paths) {
    if (handler_) handler_(paths);
}

void DropWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DropWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    // URLs that are not local files are left out, so a drop of nothing but web links still calls
    // the handler, with an empty list.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    Drop(paths);
}

CStageSetWnd::CStageSetWnd(QWidget* owner)
    : DropWindow("STAGESET", QStringLiteral("ステージセット変換"), DropStageSetFiles, owner) {
    // The two directions are shown; what a file becomes follows its name.
    auto* row = new QHBoxLayout;
    // Neither button is connected to anything, so choosing one does not alter what a drop does.
    auto* toSts = new QRadioButton(QStringLiteral("STSへ"));
    auto* toTxt = new QRadioButton(QStringLiteral("TXTへ"));
    toSts->setChecked(true);
    row->addWidget(toSts);
    row->addWidget(toTxt);
    Layout()->addLayout(row);
}

CMovePatExchangeWnd::CMovePatExchangeWnd(QWidget* owner)
    : DropWindow("EXCHANGE_MVPAT", QStringLiteral("動き設定ファイル変換"), DropMvfFiles, owner) {}
