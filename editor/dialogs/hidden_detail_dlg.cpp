/*
 * Edits a bit mask of four sides through check boxes. The constructor ticks the boxes from the
 * caller's integer, and accept() builds a new mask from them and stores it through the same
 * reference, so the integer must outlive the dialog and stays unchanged on Cancel.
 */
#include "editor/dialogs/hidden_detail_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"

using tessaro::Named;

namespace {

struct Side {
    int id;
    const char* text;
    int32_t bit;
};
// sides_ uses the same index as this table, which keeps each box paired with its bit; a mask of 5
// ticks 上 (1) and 右 (4).
constexpr Side kSides[4] = {{1064, "上", 1}, {1067, "下", 2}, {1066, "右", 4}, {1065, "左", 8}};

}  // namespace

CHiddenDetailDlg::CHiddenDetailDlg(int32_t& revealDir, QWidget* parent)
    : QDialog(parent), revealDir_(revealDir) {
    setWindowTitle(QStringLiteral("隠し 詳細設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ミルダがどの方向から当たったときに、出現するか")));
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        sides_[i] = Named(new QCheckBox(QString::fromUtf8(kSides[i].text)), kSides[i].id);
        sides_[i]->setChecked((revealDir & kSides[i].bit) != 0);
    }
    // Laid out as a compass: up above, left and right beside, down below.
    grid->addWidget(sides_[0], 0, 1);
    grid->addWidget(sides_[3], 1, 0);
    grid->addWidget(sides_[2], 1, 2);
    grid->addWidget(sides_[1], 2, 1);
    layout->addLayout(grid);
    tessaro::AddOkCancel(this, layout);
}

void CHiddenDetailDlg::accept() {
    int32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        if (sides_[i]->isChecked()) bits |= kSides[i].bit;
    // An empty mask is refused before the reference is written, so the dialog stays open with the
    // old value intact.
    if (bits == 0) {
        tessaro::ShowMessage(this, QStringLiteral("すべてをOFFにすることはできません。"));
        return;
    }
    revealDir_ = bits;
    QDialog::accept();
}
