/*
 * Joins Qt to the editing core in both directions. Qt events become plain calls on ViewCore and
 * its controller, and the core answers through the host methods implemented here, such as Repaint,
 * SetCursor and SetScrollBars. Frames are not prepared in paintEvent: Repaint queues PrepareNow,
 * which lets the core prepare a surface, copies it into frame_ and asks Qt for an update;
 * paintEvent then draws that image and the rubber band. Work that belongs to the surrounding
 * window goes out through callbacks, which are tested before each call.
 */
#include "editor/view/tessaro_view.h"

#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QToolTip>

#include "editor/model/edit_map.h"
#include "editor/render/edit_pictures.h"
#include "editor/view/commands.h"
#include "editor/view/qt_messages.h"

// The view constructed last; null again once that view is destroyed.
CTessaroView* g_view = nullptr;

namespace {

// The values are positional and must follow the field order of KeyMods: shift, ctrl, alt.
KeyMods ModsOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
            m.testFlag(Qt::AltModifier)};
}

// nullopt marks a key that is not an arrow, which the key handlers pass on to Qt.
std::optional<ArrowKey> ArrowOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return ArrowKey::Left;
        case Qt::Key_Right:
            return ArrowKey::Right;
        case Qt::Key_Up:
            return ArrowKey::Up;
        case Qt::Key_Down:
            return ArrowKey::Down;
        default:
            return std::nullopt;
    }
}

// The pick cursor: a pipette whose tip lies 13 pixels below the hot spot.
QCursor PickCursor() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawRect(9, 0, 5, 6);      // the bulb
    g.drawRect(10, 6, 3, 8);     // the glass
    g.drawLine(11, 14, 11, 17);  // the tip at (11, 17)
    g.drawLine(6, 4, 9, 4);      // the hot spot's mark
    // The hot spot (11, 4) and the tip (11, 17) are 17 - 4 = 13 pixels apart. Moving the drawing
    // or the hot spot alone changes that distance.
    return QCursor(p, 11, 4);
}

// The delete cursor: an arrow with a cross.
QCursor DeleteCursor() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    // The first corner (0, 0) is the arrow's point and must agree with the hot spot given below.
    const QPoint arrow[] = {{0, 0}, {0, 15}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}};
    g.drawPolygon(arrow, 7);
    g.setPen(QPen(Qt::red, 2));
    g.drawLine(14, 14, 24, 24);
    g.drawLine(24, 14, 14, 24);
    return QCursor(p, 0, 0);
}

// The one-line bulk form: "%d,%d,%d,%d".
std::optional<BulkPlacement> AskBulkText(QWidget* owner) {
    bool ok = false;
    QString text = QInputDialog::getText(owner, QString::fromUtf8("まとめ置き"),
                                         QString::fromUtf8("まとめ置き（x,y,space_x,space_y)"),
                                         QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    const QStringList parts = text.split(',');
    // Parts that are left out keep these defaults, and a part that is no number becomes 0: "3,2"
    // gives 3, 2, 0, 0 and "3,x,8" gives 3, 0, 8, 0. Parts after the fourth are ignored.
    int values[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i) values[i] = parts[i].trimmed().toInt();
    return BulkPlacement{values[0], values[1], values[2], values[3]};
}

}  // namespace

// Copies the top left part of an 8-bit surface into an indexed image, cut to the surface's size.
// The pixels stay palette indexes; the colours come from the table built here, so a palette change
// shows only after a new image is made. Without a palette, index i is shown as the grey (i, i, i).
QImage SurfaceImage(const platform::Surface& surface, int width, int height) {
    width = std::min(width, surface.width());
    height = std::min(height, surface.height());
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_Indexed8);
    QList<QRgb> colors(256);
    const auto& palette = g_editPictures.palette;
    for (int i = 0; i < 256; ++i) {
        platform::Rgb c =
            palette ? palette->Shown(i) : platform::Rgb{uint8_t(i), uint8_t(i), uint8_t(i)};
        colors[i] = qRgb(c.red, c.green, c.blue);
    }
    image.setColorTable(colors);
    // Copied row by row because QImage pads each scan line to a multiple of 4 bytes: a width of
    // 321 takes 324 bytes in the image.
    for (int y = 0; y < height; ++y) std::copy_n(surface.Row(y), width, image.scanLine(y));
    return image;
}

CTessaroView::CTessaroView(const std::string& profile, EditorUi& ui, QWidget* parent)
    : QAbstractScrollArea(parent), core_(std::make_unique<ViewCore>(profile, ui, *this)) {
    g_view = this;
    // Without tracking, Qt sends moves only while a button is held, and the controller would not
    // see the plain hover.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(8);
    horizontalScrollBar()->setPageStep(320);
    verticalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setPageStep(320);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // tipUpdate is 1 only between the first slider movement and the release of the handle.
        connect(bar, &QScrollBar::sliderMoved, this, [this] { core_->tipUpdate = 1; });
        connect(bar, &QScrollBar::sliderReleased, this, [this] { core_->tipUpdate = 0; });
    }
    dragTimer_.setInterval(100);
    connect(&dragTimer_, &QTimer::timeout, this, [this] { core_->OnDragTimer(); });
    // Gives the core a size at once instead of waiting for the first resize event.
    core_->SetClientSize(viewport()->width(), viewport()->height());
}

CTessaroView::~CTessaroView() {
    // A view constructed later may have taken g_view over; its pointer must survive this
    // destructor.
    if (g_view == this) g_view = nullptr;
}

// Any number of requests made before control returns to the event loop ends in one PrepareNow.
void CTessaroView::Repaint() {
    if (repaintQueued_) return;
    repaintQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before preparing, so that a change made during PrepareNow can queue another
        // frame instead of being swallowed.
        repaintQueued_ = false;
        PrepareNow();
    });
}

void CTessaroView::PrepareNow() {
    // Preparing must not nest. The event loop of a message box can bring a second call in here
    // while the first is still running; it is put off through the queue.
    if (preparing_) {
        Repaint();
        return;
    }
    preparing_ = true;
    {
        // Messages raised while the frame is prepared come after it.
        DeferredMessages later;
        // A null surface leaves frame_ as it was, so the last picture stays on screen.
        if (platform::Surface* surface = core_->PrepareFrame())
            frame_ = SurfaceImage(*surface, core_->ClientWidth(), core_->ClientHeight());
    }
    preparing_ = false;
    viewport()->update();
}

void CTessaroView::RepaintPalette() {
    if (repaintPalette) repaintPalette();
}

void CTessaroView::SetCursor(ViewCursor cursor) {
    // The controller may ask on every mouse move; the custom cursors are drawn anew only when the
    // kind changes.
    if (cursor == cursor_) return;
    cursor_ = cursor;
    switch (cursor) {
        case ViewCursor::Arrow:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
        case ViewCursor::SizeAll:
            viewport()->setCursor(Qt::SizeAllCursor);
            break;
        case ViewCursor::Delete:
            viewport()->setCursor(DeleteCursor());
            break;
        case ViewCursor::Pick:
            viewport()->setCursor(PickCursor());
            break;
    }
}

void CTessaroView::StartDragTimer() {
    dragTimer_.start();
}

void CTessaroView::StopDragTimer() {
    dragTimer_.stop();
}

bool CTessaroView::PreviewVisible() const {
    // Without the callback the preview counts as hidden.
    return previewVisible && previewVisible();
}

void CTessaroView::SetPositionPane(std::string_view text) {
    if (positionPane)
        positionPane(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void CTessaroView::SetZPane(std::string_view text) {
    if (zPane) zPane(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void CTessaroView::SetScrollBars(int32_t maxX, int32_t maxY, int32_t x, int32_t y) {
    // Setting a range or value makes Qt call scrollContentsBy, which would send half-updated
    // positions back to the core as if the designer had scrolled. The flag makes ScrollBarMoved
    // ignore those calls.
    settingBars_ = true;
    // The ranges go first because setValue clamps to the current range: with an old maximum of
    // 100, a value of 300 would end as 100.
    horizontalScrollBar()->setRange(0, maxX);
    verticalScrollBar()->setRange(0, maxY);
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    settingBars_ = false;
}

void CTessaroView::scrollContentsBy(int, int) {
    ScrollBarMoved();
}

void CTessaroView::ScrollBarMoved() {
    if (settingBars_) return;
    core_->ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CTessaroView::ShowPopupMenu(const PopupMenuModel& model, int32_t x, int32_t y) {
    // popup() returns at once, so the menu has to outlive this method. It lives on the heap and
    // deletes itself when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](int id, const char* text, bool enabled = true) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        // An entry needs both the caller's condition and the command table's consent.
        a->setEnabled(enabled && Commands().Enabled(id));
        // The id is captured by value because the action fires after this method and its locals
        // are gone.
        connect(a, &QAction::triggered, this, [this, id] {
            if (runCommand)
                runCommand(id);
            else
                Commands().Run(id);
        });
    };
    if (model.objectMenu) {
        menu->setTitle(QString::fromUtf8("標準オブジェクト"));
        add(ID_POPUP_CUT, "切り取り(&T)");
        add(ID_POPUP_COPY, "コピー(&C)");
        add(ID_POPUP_PASTE, "貼り付け(&P)", model.canPaste);
        menu->addSeparator();
        add(ID_SELECT_RIGHT, "右側をすべて選択");
        add(ID_SELECT_LEFT, "左側をすべて選択");
        add(ID_SELECT_UP, "上側をすべて選択");
        add(ID_SELECT_DOWN, "下側をすべて選択");
        menu->addSeparator();
        add(ID_Z_HIDE_FRONT, "手前を表示しない");
        add(ID_Z_HIDE_BACK, "後ろを表示しない");
        add(ID_Z_HIDE_BOTH, "手前も後ろも表示しない");
        menu->addSeparator();
        add(ID_MOVEMENT_FILE, "動き設定ファイル...", model.canMovementFile);
        add(ID_OBJECT_SETTINGS, "オブジェクトの設定...");
    } else {
        menu->setTitle(QString::fromUtf8("ステージ"));
        // Cut and copy are always disabled in the stage menu, which has no object to act on; they
        // keep the layout like that of the object menu.
        add(ID_STAGE_CUT, "切り取り(&T)", false);
        add(ID_STAGE_COPY, "コピー(&C)", false);
        add(ID_STAGE_PASTE, "貼り付け(&P)", model.canPaste);
        menu->addSeparator();
        add(ID_Z_SHOW_ALL, "すべて表示");
        add(ID_STAGE_SETTINGS, "ステージの設定...");
    }
    menu->popup(viewport()->mapToGlobal(QPoint(x, y)));
}

std::optional<BulkPlacement> CTessaroView::AskBulkPlacement(bool easy) {
    // The one-line form is the fallback and does not use `easy`.
    if (bulkPlacementDialog) return bulkPlacementDialog(easy);
    return AskBulkText(this);
}

void CTessaroView::RefreshToolTip() {
    // The tip is placed at the cursor, so it is shown only while the cursor is over the view.
    if (!underMouse()) return;
    QToolTip::showText(QCursor::pos(),
                       QString("(%1,%2)").arg(g_editMap.scrollX).arg(g_editMap.scrollY), this);
}

void CTessaroView::RepaintPreview() {
    if (repaintPreview) repaintPreview();
}

void CTessaroView::RefreshMovePatInfo() {
    if (refreshMovePatInfo) refreshMovePatInfo();
}

void CTessaroView::Quit() {
    if (quit) quit();
}

void CTessaroView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The frame can be smaller than the viewport, for instance just after a resize; the rest must
    // not keep old pixels.
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.drawImage(0, 0, frame_);
    const EditController& c = core_->controller;
    // Drawn over the finished frame, so the band never becomes part of frame_.
    if (c.bandOn) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(c.bandRect.left, c.bandRect.top),
                               QPoint(c.bandRect.right, c.bandRect.bottom))
                             .normalized());
    }
}

void CTessaroView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The viewport's size is used, not the widget's, because the scroll bars and the border take
    // their share of the latter.
    core_->SetClientSize(viewport()->width(), viewport()->height());
}

void CTessaroView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const KeyMods mods = ModsOf(event->modifiers());
    switch (event->button()) {
        case Qt::LeftButton:
            core_->controller.OnLButtonDown(p.x(), p.y(), mods);
            break;
        case Qt::RightButton:
            core_->controller.OnRButtonDown(p.x(), p.y(), mods);
            break;
        case Qt::MiddleButton:
            core_->controller.OnMButtonDown(p.x(), p.y());
            break;
        default:
            break;
    }
}

void CTessaroView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    core_->controller.OnLButtonUp(p.x(), p.y());
    // The delete cursor lasts only as long as the press. The controller runs first, so a Delete
    // cursor it sets on release is reset too.
    if (cursor_ == ViewCursor::Delete) SetCursor(ViewCursor::Arrow);
}

void CTessaroView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    core_->controller.OnMouseMove(p.x(), p.y(), ModsOf(event->modifiers()));
}

void CTessaroView::keyPressEvent(QKeyEvent* event) {
    // Alt is consumed here and does not reach the base class.
    if (event->key() == Qt::Key_Alt) {
        core_->controller.OnAltKey(true);
        return;
    }
    // When the controller refuses the arrow, with no selection or during a drag, the key falls
    // through to the base class, which scrolls the view by a single step of 8.
    if (auto arrow = ArrowOf(event->key());
        arrow &&
        core_->controller.OnKeyDown(*arrow, event->isAutoRepeat(), ModsOf(event->modifiers())))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

void CTessaroView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt) {
        core_->controller.OnAltKey(false);
        return;
    }
    if (auto arrow = ArrowOf(event->key())) {
        // Auto-repeat can deliver releases while the key is still held. Passing them on would end
        // the key move at each repeat, so only the real release counts.
        if (!event->isAutoRepeat()) core_->controller.OnKeyUp(*arrow);
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

void CTessaroView::focusOutEvent(QFocusEvent* event) {
    // The release of a held key or button may go to another window, so the gesture is ended here.
    core_->controller.OnFocusLost();
    QAbstractScrollArea::focusOutEvent(event);
}

// The tip shows the scroll position, not the point under the cursor. Returning true tells Qt that
// the event is handled.
bool CTessaroView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(),
                           QString("(%1,%2)").arg(g_editMap.scrollX).arg(g_editMap.scrollY), this);
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
