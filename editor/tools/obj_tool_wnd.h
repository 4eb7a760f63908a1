// "オブジェクトツール": the object palette.  Picture buttons of the kinds the
// next click in the view places, a category at a time in two columns that
// scroll by rows; the button of the current placement kind is highlighted.
#pragma once

#include <array>

#include <QIcon>

#include "editor/model/palette_layout.h"
#include "editor/tools/tool_window.h"

class QComboBox;
class QScrollBar;
class QToolButton;

class CObjToolWnd : public ToolWindow {
    Q_OBJECT
public:
    explicit CObjToolWnd(QWidget* owner = nullptr);

    // The place, the visibility and the category ("combo").
    void LoadPlacement(const std::string& profile) override;
    // Writes the category (the frame writes the place and the visibility).
    void SaveCategory(const std::string& profile) const;

    // The placement kind changed elsewhere (a pick in the view, the end of
    // a placement): the highlight follows it.
    void SetPlaceKind(int32_t kind);
    int32_t PlaceKind() const { return placeKind_; }
    int Category() const;
    void SetCategory(int category);
    int ScrollRow() const;
    void ScrollTo(int row);
    // The highlighted entry, -1 for none.
    int Highlighted() const { return highlighted_; }
    // The button of an entry.
    QToolButton* Button(int entry) const { return buttons_[entry]; }
    // Builds the buttons' pictures again from the editor's pictures.
    void ReloadPictures();
    // The slot rectangles of the template, in client coordinates.
    static QRect SlotRect(int slot);

signals:
    // A button chose a kind, or a click on the background chose select
    // mode (-1).
    void placeKindChosen(int32_t kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Layout();
    void Choose(int32_t kind);

    QComboBox* category_;
    QScrollBar* scroll_;
    std::array<QToolButton*, kPaletteButtons> buttons_{};
    std::array<QIcon, kPaletteButtons> normal_;
    std::array<QIcon, kPaletteButtons> lit_;
    int32_t placeKind_ = -1;
    int highlighted_ = -1;
};
