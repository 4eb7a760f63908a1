/*
 * Shows the kinds of object that can be placed as a scrolling palette of two columns. All buttons
 * are created once and kept hidden; Layout shows those of the current category and scroll row. The
 * buttons, both icon sets and the highlight share one index, the palette entry. A click goes
 * through Choose, which highlights and emits, while SetPlaceKind only highlights, so outside code
 * can follow a change without causing another signal.
 */
#include "editor/tools/obj_tool_wnd.h"

#include <algorithm>

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/obj_preview.h"
#include "platform/base/profile.h"

using tessaro::Named;

namespace {

// Two columns of 44 with gaps of 4 end at 100, where the scroll bar begins.
constexpr int kSlotWidth = 44;
constexpr int kSlotHeight = 34;
constexpr int kTop = 30;

// A button's picture: the kind's editor picture made to fit, on the
// previews' colour; lit, with a red frame on a pale ground.
QIcon ButtonIcon(int32_t kind, bool lit) {
    QPixmap pixmap(kSlotWidth - 4, kSlotHeight - 4);
    pixmap.fill(lit ? QColor(255, 230, 200) : tessaro::PreviewBackground());
    QPainter p(&pixmap);
    QImage picture = tessaro::TypeImage(kind);
    if (!picture.isNull()) {
        // The picture is scaled up or down to 36 x 26 at most with its proportions kept: 64 x 64
        // becomes 26 x 26 and is drawn at (7, 2) of the 40 x 30 icon. A kind without a picture
        // shows the bare ground.
        QImage fitted = picture.scaled(pixmap.size() - QSize(4, 4), Qt::KeepAspectRatio);
        p.drawImage((pixmap.width() - fitted.width()) / 2, (pixmap.height() - fitted.height()) / 2,
                    fitted);
    }
    if (lit) {
        p.setPen(QPen(Qt::red, 2));
        // Drawn one pixel in, so that the pen of width 2 is not cut off at the edge.
        p.drawRect(pixmap.rect().adjusted(1, 1, -1, -1));
    }
    return QIcon(pixmap);
}

}  // namespace

CObjToolWnd::CObjToolWnd(QWidget* owner) : ToolWindow("OBJTOOL", QPoint(650, 150), true, owner) {
    setWindowTitle(QStringLiteral("オブジェクトツール"));
    setFixedSize(116, 324);
    category_ = Named(new QComboBox(this), 1044);
    category_->addItems({QStringLiteral("ブロック"), QStringLiteral("アイテム"),
                         QStringLiteral("敵"), QStringLiteral("効果物"), QStringLiteral("装飾")});
    category_->setGeometry(4, 4, 92, 22);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setGeometry(100, 0, 16, 324);
    scroll_->setRange(0, kPaletteScrollMax);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(4);
    auto all = PaletteButtons();
    for (int i = 0; i < kPaletteButtons; ++i) {
        const PaletteButton& b = all[i];
        auto* button = Named(new QToolButton(this), b.control);
        button->setIconSize(QSize(kSlotWidth - 4, kSlotHeight - 4));
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, kind = b.kind] { Choose(kind); });
        // Stored by entry and not by loop position, because every later lookup uses the entry.
        buttons_[b.entry] = button;
    }
    // Needs every button in place, as it sets their icons.
    ReloadPictures();
    connect(category_, &QComboBox::currentIndexChanged, this, [this] {
        // Setting the value signals nothing when the bar is already at 0, so Layout is called
        // explicitly as well.
        scroll_->setValue(0);
        Layout();
    });
    connect(scroll_, &QScrollBar::valueChanged, this, &CObjToolWnd::Layout);
    Layout();
}

// Slots run left to right, then down: slot 5 is column 1 of row 2, at (52, 98).
QRect CObjToolWnd::SlotRect(int slot) {
    return QRect(4 + (slot % 2) * (kSlotWidth + 4), kTop + (slot / 2) * kSlotHeight, kSlotWidth,
                 kSlotHeight);
}

void CObjToolWnd::ReloadPictures() {
    for (const PaletteButton& b : PaletteButtons()) {
        normal_[b.entry] = ButtonIcon(b.kind, false);
        lit_[b.entry] = ButtonIcon(b.kind, true);
        // Keeps the highlighted entry lit when the pictures are replaced.
        buttons_[b.entry]->setIcon(b.entry == highlighted_ ? lit_[b.entry] : normal_[b.entry]);
    }
}

void CObjToolWnd::Layout() {
    // Everything is hidden first, so buttons of the previous category or row cannot remain under
    // the new ones.
    for (QToolButton* b : buttons_) b->hide();
    for (const PaletteShown& s : PaletteLayout(Category(), ScrollRow())) {
        QToolButton* b = buttons_[s.button.entry];
        b->setGeometry(SlotRect(s.slot));
        b->show();
    }
}

int CObjToolWnd::Category() const {
    return category_->currentIndex();
}

void CObjToolWnd::SetCategory(int category) {
    category_->setCurrentIndex(std::clamp(category, 0, kPaletteCategories - 1));
}

int CObjToolWnd::ScrollRow() const {
    return scroll_->value();
}

void CObjToolWnd::ScrollTo(int row) {
    scroll_->setValue(std::clamp(row, 0, kPaletteScrollMax));
}

void CObjToolWnd::SetPlaceKind(int32_t kind) {
    placeKind_ = kind;
    int entry = PaletteEntryOfKind(kind);
    // The old highlight is cleared before the new one is set; in the other order, choosing the
    // same kind again would leave it unlit. A negative entry leaves nothing lit.
    if (highlighted_ >= 0) buttons_[highlighted_]->setIcon(normal_[highlighted_]);
    highlighted_ = entry;
    if (entry >= 0) buttons_[entry]->setIcon(lit_[entry]);
}

void CObjToolWnd::Choose(int32_t kind) {
    SetPlaceKind(kind);
    emit placeKindChosen(kind);
}

void CObjToolWnd::mousePressEvent(QMouseEvent* event) {
    // A left press on the window itself, outside its buttons, chooses kind -1 and tells the
    // listeners so.
    if (event->button() == Qt::LeftButton) Choose(-1);
    ToolWindow::mousePressEvent(event);
}

void CObjToolWnd::LoadPlacement(const std::string& profile) {
    ToolWindow::LoadPlacement(profile);
    // A category the profile names outside the five is the first one.
    int category = platform::GetProfileInt("OBJTOOL", "combo", 0, profile);
    // Checked here because SetCategory would clamp instead: a stored 7 would become the last
    // category, not the first.
    SetCategory(category >= 0 && category < kPaletteCategories ? category : 0);
}

void CObjToolWnd::SaveCategory(const std::string& profile) const {
    platform::WriteProfileInt("OBJTOOL", "combo", Category(), profile);
}
