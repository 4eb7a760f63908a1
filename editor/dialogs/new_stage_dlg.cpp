/*
 * Lists the stage texts and returns the number of the chosen row through the caller's reference.
 * The row number is the result itself, so the list must keep the order of kNewStageTexts and stays
 * unsorted.
 */
#include "editor/dialogs/new_stage_dlg.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/model/bulk_place_values.h"

CNewStageDlg::CNewStageDlg(int& line, QWidget* parent) : QDialog(parent), line_(line) {
    setWindowTitle(QStringLiteral("ステージの新規作成"));
    // Set before the dialog is shown, so that Cancel leaves -1.
    line_ = -1;
    auto* layout = new QVBoxLayout(this);
    list_ = tessaro::Named(new QListWidget, 1111);
    list_->setSortingEnabled(false);
    for (std::string_view text : kNewStageTexts)
        list_->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    list_->setCurrentRow(-1);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    layout->addWidget(list_);
    tessaro::AddOkCancel(this, layout);
}

void CNewStageDlg::accept() {
    int row = list_->currentRow();
    // A row can stay current after its selection is removed, so both are tested.
    if (row < 0 || list_->selectedItems().isEmpty()) return;
    line_ = row;
    QDialog::accept();
}
