/*
 * Asks for the grid of a bulk placement, in four number edits or in one line of text. AskBulkPlace
 * owns the values and lends them by reference to the dialog it runs. Both accept() methods build a
 * fresh set, pass it through Confirmed and write it back only when that succeeds, so a refused or
 * cancelled dialog leaves the caller's values as they were.
 */
#include "editor/dialogs/bulk_place_dlg.h"

#include <climits>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "editor/model/move_pat_values.h"

namespace {

// The checks both dialogs make at OK: false keeps the dialog open.
bool Confirmed(QWidget* dialog, const BulkPlaceValues& v) {
    // Confirm leaves the choice to the user, and Cancel there returns to the open dialog. Refuse
    // falls out of the switch to the invalid-number message.
    switch (CheckBulkPlace(v)) {
        case BulkPlaceCheck::Ok:
            return true;
        case BulkPlaceCheck::Confirm:
            return tessaro::ShowMessage(dialog, QString::fromUtf8(kBulkPlaceWarning),
                                        QStringLiteral("警告"),
                                        tessaro::Buttons::OkCancel) == tessaro::Answer::Ok;
        case BulkPlaceCheck::Refuse:
            break;
    }
    tessaro::ShowMessage(dialog, QString::fromUtf8(kInvalidNumber));
    return false;
}

}  // namespace

CBulkPlaceDlg::CBulkPlaceDlg(BulkPlaceValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle(QStringLiteral("まとめ置き"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    columns_ = tessaro::IntEdit(1039, 0, INT_MAX);
    spaceX_ = tessaro::IntEdit(1041, INT_MIN, INT_MAX);
    rows_ = tessaro::IntEdit(1040, 0, INT_MAX);
    spaceY_ = tessaro::IntEdit(1043, INT_MIN, INT_MAX);
    // Clamped in 64 bits before narrowing: 3000000000 becomes 2147483647, where a bare cast would
    // give -1294967296 and the edit would show 0.
    columns_->setValue(static_cast<int>(std::clamp<int64_t>(values.columns, 0, INT_MAX)));
    rows_->setValue(static_cast<int>(std::clamp<int64_t>(values.rows, 0, INT_MAX)));
    spaceX_->setValue(values.spaceX);
    spaceY_->setValue(values.spaceY);
    grid->addWidget(new QLabel(QStringLiteral("横方向：")), 0, 0);
    grid->addWidget(columns_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("個")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("幅：")), 0, 3);
    grid->addWidget(spaceX_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("縦方向：")), 1, 0);
    grid->addWidget(rows_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("個")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("幅：")), 1, 3);
    grid->addWidget(spaceY_, 1, 4);
    layout->addLayout(grid);
    tessaro::AddOkCancel(this, layout);
}

void CBulkPlaceDlg::accept() {
    // IntEdit turns keyboard tracking off, so value() can lag behind text still being typed; this
    // brings it up to date first.
    for (QSpinBox* edit : {columns_, spaceX_, rows_, spaceY_}) edit->interpretText();
    BulkPlaceValues v{columns_->value(), rows_->value(), spaceX_->value(), spaceY_->value()};
    if (!Confirmed(this, v)) return;
    values_ = v;
    QDialog::accept();
}

// The line starts empty: the values handed in are not shown, only replaced at OK.
CBulkPlaceTextDlg::CBulkPlaceTextDlg(BulkPlaceValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle(QStringLiteral("まとめ置き"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("まとめ置き（x,y,space_x,space_y)")));
    edit_ = tessaro::Named(new QLineEdit, 1145);
    layout->addWidget(edit_);
    tessaro::AddOkCancel(this, layout);
}

QString CBulkPlaceTextDlg::Text() const {
    return edit_->text();
}

void CBulkPlaceTextDlg::accept() {
    BulkPlaceValues v = ParseBulkPlaceText(edit_->text().toStdString());
    if (!Confirmed(this, v)) return;
    values_ = v;
    QDialog::accept();
}

std::optional<BulkPlaceValues> AskBulkPlace(QWidget* parent, bool oneLine) {
    BulkPlaceValues v;
    // The temporary dialog is gone at the end of this statement while v lives on, so the reference
    // it holds stays valid throughout exec().
    bool ok = oneLine ? CBulkPlaceTextDlg(v, parent).exec() == QDialog::Accepted
                      : CBulkPlaceDlg(v, parent).exec() == QDialog::Accepted;
    if (!ok) return std::nullopt;
    return v;
}
