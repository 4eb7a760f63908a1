/*
 * Draws the picture of an object type over a background colour. The picture source and the colour
 * are shared by all previews, while a widget stores only its type number and fetches both again at
 * each paint.
 */
#include "editor/dialogs/obj_preview.h"

#include <utility>

#include <QPainter>

#include "editor/dialogs/dialog_parts.h"

namespace tessaro {
namespace {

TypeImageSource& Source() {
    static TypeImageSource source;
    return source;
}

QColor& Background() {
    static QColor colour = Qt::white;
    return colour;
}

}  // namespace

void SetTypeImageSource(TypeImageSource source) {
    Source() = std::move(source);
}

QImage TypeImage(int32_t type) {
    // Without a source the result is a null image, and Render() then shows the plain background.
    return Source() ? Source()(type) : QImage();
}

void SetPreviewBackground(QColor colour) {
    Background() = colour;
}

QColor PreviewBackground() {
    return Background();
}

ObjPreview::ObjPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(ControlName(1050));
    setMinimumSize(120, 120);
}

void ObjPreview::SetType(int32_t type) {
    type_ = type;
    update();
}

QImage ObjPreview::Render() const {
    // One pixel is left free on each side, so 120 by 120 gives 118 by 118; expandedTo() stops a
    // tiny widget from producing a negative size.
    QSize inner = rect().adjusted(1, 1, -1, -1).size().expandedTo(QSize(0, 0));
    QImage out(inner, QImage::Format_RGB32);
    out.fill(PreviewBackground());
    QImage picture = TypeImage(type_);
    if (!picture.isNull()) {
        QPainter p(&out);
        p.drawImage(0, 0, picture);
    }
    return out;
}

void ObjPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The offset of 1 matches the margin that Render() left out.
    p.drawImage(1, 1, Render());
}

}  // namespace tessaro
