// The picture control 1050 of the parameter dialogs: the editor picture of
// one object type drawn at the control's top-left, cut at its edges, on the
// colour the previews are cleared with.
#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QImage>
#include <QWidget>

namespace tessaro {

// The editor picture of a type with its colour key made transparent (a null
// image when there is none).  The renderer installs its own source.
using TypeImageSource = std::function<QImage(int32_t type)>;
void SetTypeImageSource(TypeImageSource source);
QImage TypeImage(int32_t type);

// Palette entry 255, which the previews are cleared with (white until the
// renderer sets the editor's palette).
void SetPreviewBackground(QColor colour);
QColor PreviewBackground();

class ObjPreview : public QWidget {
    Q_OBJECT
public:
    explicit ObjPreview(QWidget* parent = nullptr);
    void SetType(int32_t type);
    int32_t Type() const { return type_; }
    // What the control shows: its client area shrunk by 1 pixel on every side.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t type_ = -1;
};

}  // namespace tessaro
