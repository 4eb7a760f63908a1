/*
 * Puts buttons on the movement commands and serves as the user interface those commands talk to. A
 * click goes through Run to the global session, which can call back for questions, messages,
 * status and the current frame; Run then refreshes the text and the view. The window registers
 * itself with the session at the end of its constructor and withdraws in its destructor, so one
 * such window at a time is the session's interface.
 */
#include "editor/tools/move_pat_tool_wnd.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "editor/dialogs/move_pat_speed_dlg.h"
#include "editor/dialogs/track_bulk_place_dlg.h"

using tessaro::Named;

namespace {

enum class Glyph { Play, Pause, Stop, Record };

// The pictures of the four buttons, drawn here.
QIcon GlyphIcon(Glyph glyph) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // No outline, so the shapes keep exactly the sizes given: the pause bars cover 4 to 8 and 12
    // to 16, even about the middle at 10.
    p.setPen(Qt::NoPen);
    switch (glyph) {
        case Glyph::Play:
            p.setBrush(Qt::black);
            p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(16, 10), QPoint(5, 17)}));
            break;
        case Glyph::Pause:
            p.setBrush(Qt::black);
            p.drawRect(4, 3, 4, 14);
            p.drawRect(12, 3, 4, 14);
            break;
        case Glyph::Stop:
            p.setBrush(Qt::black);
            p.drawRect(4, 4, 12, 12);
            break;
        case Glyph::Record:
            p.setBrush(QColor(200, 0, 0));
            p.drawEllipse(3, 3, 14, 14);
            break;
    }
    return QIcon(pixmap);
}

}  // namespace

CMovePatToolWnd::CMovePatToolWnd(QWidget* owner)
    : ToolWindow("MOVEPAT", QPoint(300, 200), false, owner) {
    setWindowTitle(QStringLiteral("動きの設定"));
    auto* layout = new QVBoxLayout(this);
    auto* transport = new QHBoxLayout;
    struct Button {
        int id;
        Glyph glyph;
        void (MovePatSession::*command)();
    };
    // The order here is the order on screen, which is not that of the control ids.
    const Button buttons[] = {{1085, Glyph::Record, &MovePatSession::OnRecord},
                              {1082, Glyph::Play, &MovePatSession::OnPlay},
                              {1083, Glyph::Pause, &MovePatSession::OnPause},
                              {1084, Glyph::Stop, &MovePatSession::OnStop}};
    for (const Button& b : buttons) {
        auto* button = Named(new QToolButton, b.id);
        button->setIcon(GlyphIcon(b.glyph));
        // The command is copied into the handler because the table is local to the constructor.
        connect(button, &QToolButton::clicked, this, [this, c = b.command] { Run(c); });
        transport->addWidget(button);
    }
    layout->addLayout(transport);
    auto* edit = Named(new QPushButton(QStringLiteral("編集")), 1080);
    auto* show = Named(new QPushButton(QStringLiteral("軌道を表示")), 1096);
    connect(edit, &QPushButton::clicked, this, [this] { Run(&MovePatSession::OnContinue); });
    connect(show, &QPushButton::clicked, this, [this] { Run(&MovePatSession::OnShow); });
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(show);
    layout->addLayout(row);
    auto* group = new QGroupBox(QStringLiteral("動きの設定"));
    auto* groupLayout = new QVBoxLayout(group);
    info_ = Named(new QLabel, 1081);
    // Keeps room for three lines of text even while the label is empty.
    info_->setMinimumHeight(3 * info_->fontMetrics().height());
    groupLayout->addWidget(info_);
    layout->addWidget(group);
    // Last, because a call such as SetCurrentFrame writes to info_, which has to exist by then.
    g_movePat.SetUi(this);
}

CMovePatToolWnd::~CMovePatToolWnd() {
    // The session is global, so it must not keep a pointer to this window.
    g_movePat.SetUi(nullptr);
}

// The text is refreshed after the command, since the command may change what it shows, such as the
// preview's count.
void CMovePatToolWnd::Run(void (MovePatSession::*command)()) {
    (g_movePat.*command)();
    UpdateMovePatInfo();
    Redraw();
}

void CMovePatToolWnd::UpdateMovePatInfo() {
    info_->setText(QString::fromStdString(MovePatInfoText(frame_, g_movePat.PreviewCount())));
}

void CMovePatToolWnd::paintEvent(QPaintEvent* event) {
    // Also refreshed on painting, so a change that came by none of the other routes appears with
    // the next paint.
    UpdateMovePatInfo();
    ToolWindow::paintEvent(event);
}

void CMovePatToolWnd::Message(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    tessaro::ShowMessage(this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool CMovePatToolWnd::AskSpeed(MovePatSpeedValues& values) {
    // Returns true only when the dialog is accepted. The dialog belongs to this window's parent,
    // and the temporary lives until exec() has returned.
    return CMovePatSpeedDlg(values, parentWidget()).exec() == QDialog::Accepted;
}

bool CMovePatToolWnd::AskChange(MovePatChangeValues& values) {
    return CMovePatChangeDlg(values, parentWidget()).exec() == QDialog::Accepted;
}

bool CMovePatToolWnd::AskTrackInterval(TrackIntervalValues& values) {
    return CTrackBulkPlaceDlg(values, parentWidget()).exec() == QDialog::Accepted;
}

void CMovePatToolWnd::SetSaving(bool saving) {
    // The flag is kept beside the title so that Saving() need not read it back from the text.
    saving_ = saving;
    setWindowTitle(saving ? QStringLiteral("動きの設定[保存中]") : QStringLiteral("動きの設定"));
}

void CMovePatToolWnd::SetStatus(std::string_view text) {
    // Without a sink the text is dropped, so the session may report before the frame has connected
    // one.
    if (status_) status_(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void CMovePatToolWnd::SetCurrentFrame(int32_t frame) {
    frame_ = frame;
    UpdateMovePatInfo();
}

void CMovePatToolWnd::Redraw() {
    if (redraw_) redraw_();
}
