/*
 * Builds the controls the dialogs share and gives them object names made from their numbers.
 * Number edits come in two kinds: IntEdit limits the input to a range, while DecimalEdit holds
 * text that is read through Value(), which may return nothing. DecimalsValid relies on that to
 * check a whole dialog. Rows and radio groups are returned without a parent, so the caller has to
 * place them.
 */
#include "editor/dialogs/dialog_parts.h"

#include <cmath>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/dialogs/message_box.h"

namespace tessaro {

QString ControlName(int id) {
    return QStringLiteral("c%1").arg(id);
}

QSpinBox* IntEdit(int id, int min, int max, QWidget* parent) {
    auto* edit = Named(new QSpinBox(parent), id);
    // A new QSpinBox takes 0 to 99 and setValue clamps to the range, so the range is set here,
    // before a caller puts in a value such as 120.
    edit->setRange(min, max);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setKeyboardTracking(false);
    return edit;
}

// For 0.125 and 2 places the first text does not read back as the value, so the loop goes on to
// "0.125" and stops; 2 with no places stays "2". A value such as 1/3 ends at 15 decimals and is
// then only approximate.
QString DecimalText(double value, int places) {
    QString text = QString::number(value, 'f', places);
    // More places until the text reads back as the value (at most 15).
    for (int p = places + 1; p <= 15 && text.toDouble() != value; ++p)
        text = QString::number(value, 'f', p);
    return text;
}

DecimalEdit::DecimalEdit(int id, int places, QWidget* parent) : QLineEdit(parent), places_(places) {
    setObjectName(ControlName(id));
    auto* validator = new QDoubleValidator(this);
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    setValidator(validator);
}

void DecimalEdit::SetValue(double value) {
    setText(DecimalText(value, places_));
}

std::optional<double> DecimalEdit::Value() const {
    bool ok = false;
    double v = text().trimmed().toDouble(&ok);
    // The validator lets unfinished input such as "-" stand while typing, so it is caught here.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool DecimalsValid(QWidget* dialog) {
    for (DecimalEdit* edit : dialog->findChildren<DecimalEdit*>()) {
        // Disabled edits are passed over, since the user could not correct them.
        if (!edit->isEnabled() || edit->Value()) continue;
        ShowMessage(dialog, QStringLiteral("数値を入力してください。"));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

TriStateCheck::TriStateCheck(int id, const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    setObjectName(ControlName(id));
}

void TriStateCheck::SetState(uint8_t state) {
    setTristate(state > 1);
    setCheckState(state > 1 ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
}

uint8_t TriStateCheck::State() const {
    switch (checkState()) {
        case Qt::Unchecked:
            return 0;
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            break;
    }
    return 2;
}

// The base class would go from indeterminate to checked. Turning the third state off first leaves
// later clicks toggling between off and on.
void TriStateCheck::nextCheckState() {
    if (checkState() == Qt::PartiallyChecked) {
        setTristate(false);
        setCheckState(Qt::Unchecked);
        return;
    }
    QCheckBox::nextCheckState();
}

QBoxLayout* LabelRow(const QString& label, QWidget* control, const QString& unit) {
    auto* row = new QHBoxLayout;
    if (!label.isEmpty()) row->addWidget(new QLabel(label));
    row->addWidget(control, 1);
    if (!unit.isEmpty()) row->addWidget(new QLabel(unit));
    return row;
}

RadioGroup MakeRadios(const QString& title,
                      std::initializer_list<std::pair<int, const char*>> radios, int checked,
                      bool vertical) {
    auto* box = new QGroupBox(title);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    auto* buttons = new QButtonGroup(box);
    int n = 0;
    for (const auto& [id, caption] : radios) {
        auto* radio = Named(new QRadioButton(QString::fromUtf8(caption)), id);
        // The group numbers the buttons by position, not by identifier, so checkedId() gives 0, 1,
        // ... and can be stored as a variant; with none checked it is -1.
        buttons->addButton(radio, n);
        radio->setChecked(n == checked);
        layout->addWidget(radio);
        ++n;
    }
    return {box, buttons};
}

void AddOkCancel(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    ok->setObjectName(ControlName(1));
    cancel->setObjectName(ControlName(2));
    ok->setDefault(true);
    // accept() is virtual, so the connection reaches a dialog's own override with its checks.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace tessaro
