// Pieces the editor's dialogs and tool windows are built from: controls
// named after their identifiers, number edits, three-state check boxes and
// the OK and Cancel buttons.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QGroupBox;
class QLabel;
class QWidget;

namespace tessaro {

// Controls are named "c" + their identifier ("c1017"), so that code and
// tests find them; OK is "c1" and Cancel "c2".
QString ControlName(int id);

template <class W>
W* Named(W* widget, int id) {
    widget->setObjectName(ControlName(id));
    return widget;
}

// A named whole-number edit taking `min` .. `max` (other input cannot be typed).
QSpinBox* IntEdit(int id, int min, int max, QWidget* parent = nullptr);

// A decimal edit: shows a value with as many places as it needs (at least
// `places`) and reads back what is typed.
class DecimalEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DecimalEdit(int id, int places = 0, QWidget* parent = nullptr);
    void SetValue(double value);
    // Nothing when the text is not a finite number.
    std::optional<double> Value() const;

private:
    int places_;
};

// The text of a decimal: `places` decimals at least, more when the value
// needs them to be shown exactly ("%.2lf" would round 0.125).
QString DecimalText(double value, int places);

// Reads every decimal edit of `dialog`; on one that holds no number the
// framework's message is shown, it gets the focus and the result is false.
bool DecimalsValid(QWidget* dialog);

// A check box that may show the indeterminate state: set to 2 it becomes a
// three-state box; a click turns it into a plain box, from indeterminate to
// off.
class TriStateCheck : public QCheckBox {
    Q_OBJECT
public:
    TriStateCheck(int id, const QString& text, QWidget* parent = nullptr);
    void SetState(uint8_t state);  // 0, 1 or 2 (indeterminate)
    uint8_t State() const;

protected:
    void nextCheckState() override;
};

// A label and its control side by side.
QBoxLayout* LabelRow(const QString& label, QWidget* control, const QString& unit = {});

// A group box of radio buttons: (identifier, caption) pairs, numbered 0, 1,
// ... in the button group; `checked` is the number checked (-1 none).
struct RadioGroup {
    QGroupBox* box;
    QButtonGroup* buttons;
};
RadioGroup MakeRadios(const QString& title,
                      std::initializer_list<std::pair<int, const char*>> radios, int checked,
                      bool vertical = true);

// OK (the default button) and Cancel at the bottom, tied to accept() and reject().
void AddOkCancel(QDialog* dialog, QBoxLayout* layout);

}  // namespace tessaro
