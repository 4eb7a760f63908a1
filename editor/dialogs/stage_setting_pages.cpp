/*
 * Implements the stage sheet's pages, the background preview and the landscape dialog. The size
 * and auto-scroll pages hold their state in the controls until Read() copies it out. The
 * background page instead keeps its own array of 32 layers, which its handlers update on each
 * edit, with a parallel array of loaded pictures. The preview holds pointers into both arrays, so
 * a changed layer needs only a repaint. File names, typed or chosen, are checked against the start
 * folder.
 */
#include "editor/dialogs/stage_setting_pages.h"

#include <climits>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "editor/dialogs/obj_preview.h"
#include "editor/model/subdir_path.h"
#include "editor/render/edit_render.h"
#include "platform/base/path.h"

using tessaro::DecimalEdit;
using tessaro::IntEdit;
using tessaro::LabelRow;
using tessaro::Named;

namespace {

// A function-local static is built on first use, so a source can be installed even during another
// file's static initialisation.
LayerPictureSource& PictureSource() {
    static LayerPictureSource source;
    return source;
}

constexpr char kImageFilter[] =
    "すべてのイメージファイル(*.*)|*.bmp;*.img|BMPファイル(*.bmp)|*.bmp|256色イメージファイル(*."
    "img)|*."
    "img||";

// A stored path typed into a field must stay below the start folder, as a
// chosen one does.
bool TypedPathValid(const QString& text) {
    // Trimmed as the pages trim when they store, so the text checked is the text kept. An empty
    // field means no file and passes.
    std::string path = text.trimmed().toStdString();
    if (path.empty()) return true;
    std::string normal = path;
    // Both separators are treated alike; only this copy is changed, not the field.
    for (char& c : normal)
        if (c == '\\') c = '/';
    // Refuses rooted paths such as "/a" or "\a" and drive paths such as "C:a". front() needs the
    // empty case to be handled above.
    if (normal.front() == '/' || (normal.size() > 1 && normal[1] == ':')) return false;
    size_t at = 0;
    // Walks the path segment by segment. "bg/../x" yields "bg" at 0 to 2, then ".." at 3 to 5, and
    // is refused; "..bg" passes because whole segments are compared. The last segment ends at
    // size(), which sets `at` to size() + 1 and ends the loop.
    while (at <= normal.size()) {
        size_t end = normal.find('/', at);
        if (end == std::string::npos) end = normal.size();
        if (normal.compare(at, end - at, "..") == 0) return false;
        at = end + 1;
    }
    return true;
}

// Stops at the first bad field, so one message appears however many are wrong.
bool PathsValid(QWidget* page, std::initializer_list<const QLineEdit*> edits) {
    for (const QLineEdit* edit : edits) {
        if (TypedPathValid(edit->text())) continue;
        tessaro::ShowMessage(
            page, QStringLiteral("カレントディレクトリより下のディレクトリを指定してください。"));
        return false;
    }
    return true;
}

// A chosen file made relative to the start folder; nothing when refused.
std::optional<QString> BrowseFor(QWidget* page, const char* extension, const char* filter) {
    auto chosen = tessaro::ChooseFile(
        page, {tessaro::FileMode::Open, QString::fromUtf8(extension), QString::fromUtf8(filter)});
    if (!chosen) return std::nullopt;
    std::string path = chosen->toStdString();
    if (!CheckSubdirPath(path, QDir::currentPath().toStdString())) return std::nullopt;
    return QString::fromStdString(path);
}

// The range is set before the value, because a spin box clamps setValue() to its current range.
// The default minimum lets any stored int show unchanged.
QSpinBox* Number(int id, int value, int min = INT_MIN) {
    QSpinBox* edit = IntEdit(id, min, INT_MAX);
    edit->setValue(value);
    return edit;
}

}  // namespace

void SetLayerPictureSource(LayerPictureSource source) {
    PictureSource() = std::move(source);
}

// Calling an empty std::function would throw, so a source that is not installed gives a null
// image, as an empty name does.
QImage LayerPicture(const std::string& name, int32_t corner) {
    if (name.empty() || !PictureSource()) return QImage();
    return PictureSource()(name, corner);
}

// Layers 16 to 31 count from zero again behind a prefix. Layer 27 gives 27 % 16 = 11, so the
// digits 1 and 1 follow the prefix, while layer 5 is a single digit with no prefix.
QString LayerName(int layer) {
    static const QString kDigits = QStringLiteral("０１２３４５６７８９");
    int n = layer % 16;
    QString number = n >= 10 ? QString(kDigits[n / 10]) + kDigits[n % 10] : QString(kDigits[n]);
    return (layer >= 16 ? QStringLiteral("手前") : QString()) + number + QStringLiteral("番");
}

// "一般" ------------------------------------------------------------------

CStageSettingSize::CStageSettingSize(const StageSettingsValues& v, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    name_ = Named(new QLineEdit(QString::fromStdString(v.name)), 1101);
    layout->addLayout(LabelRow(QStringLiteral("ステージ名："), name_));
    // `edit` refers to the member pointer itself, so the loop below sets music_, logo_ and
    // palette_ through the table.
    struct File {
        QLineEdit*& edit;
        int editId, buttonId;
        const char* label;
        const std::string& value;
        const char* extension;
        const char* filter;
    };
    const File files[] = {
        {music_, 1021, 1102, "BGM：", v.music, ".mid",
         "すべてのサウンドファイル(*.*)|*.mid;*.wav|MIDIファイル(*.mid)|*.mid|WAVファイル(*.wav)|*."
         "wav||"},
        {logo_, 1023, 1103, "ステージロゴ：", v.logo, ".bmp", kImageFilter},
        {palette_, 1025, 1104, "パレット：", v.palette, ".act", "パレットファイル(*.act) |*.act||"},
    };
    for (const File& f : files) {
        f.edit = Named(new QLineEdit(QString::fromStdString(f.value)), f.editId);
        auto* browse = Named(new QPushButton(QStringLiteral("...")), f.buttonId);
        // The table is gone when a button is clicked, so the lambda captures copies of these
        // pointers. The strings they point to are literals or static and stay valid.
        QLineEdit* edit = f.edit;
        const char* extension = f.extension;
        const char* filter = f.filter;
        connect(browse, &QPushButton::clicked, this,
                [this, edit, extension, filter] { Browse(edit, extension, filter); });
        auto* row = LabelRow(QString::fromUtf8(f.label), edit);
        row->addWidget(browse);
        layout->addLayout(row);
    }
    width_ = Number(1020, v.widthField);
    layout->addLayout(LabelRow(QStringLiteral("ステージの幅："), width_));
    layout->addWidget(
        new QLabel(QStringLiteral("ステージの幅は自動で８の倍数になります。（繰り上げ）")));

    auto* start = new QGroupBox(QStringLiteral("スタート座標（左上）"));
    auto* startRow = new QHBoxLayout(start);
    startX_ = Number(1022, v.startX);
    startY_ = Number(1024, v.startY);
    startRow->addLayout(LabelRow(QStringLiteral("X座標："), startX_));
    startRow->addLayout(LabelRow(QStringLiteral("Ｙ座標："), startY_));
    layout->addWidget(start);

    auto* size = new QGroupBox(QStringLiteral("ステージのサイズ"));
    auto* sizeLayout = new QVBoxLayout(size);
    mapWidth_ = Number(1026, v.mapWidth);
    mapHeight_ = Number(1027, v.mapHeight);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addLayout(LabelRow(QStringLiteral("幅："), mapWidth_));
    sizeRow->addLayout(LabelRow(QStringLiteral("高さ："), mapHeight_));
    sizeLayout->addLayout(sizeRow);
    sizeLayout->addWidget(new QLabel(QStringLiteral("基準となる位置：")));
    // The resize keeps the objects at the bottom left unless chosen otherwise.
    auto anchors = tessaro::MakeRadios(
        {}, {{1132, "左上"}, {1133, "右上"}, {1134, "左下"}, {1135, "右下"}}, 2, false);
    anchor_ = anchors.buttons;
    anchors.box->setFlat(true);
    sizeLayout->addWidget(anchors.box);
    layout->addWidget(size);
}

void CStageSettingSize::Browse(QLineEdit* edit, const char* extension, const char* filter) {
    // A cancelled or refused choice leaves the field as it was.
    if (auto path = BrowseFor(this, extension, filter)) edit->setText(*path);
}

bool CStageSettingSize::Read(StageSettingsValues& v) const {
    // The paths are checked before anything is written, so a false return leaves `v` untouched.
    // The cast is there because the message box needs a non-const parent.
    if (!PathsValid(const_cast<CStageSettingSize*>(this), {music_, logo_, palette_})) return false;
    // Takes over numbers still being typed before value() is read.
    for (QSpinBox* e : {width_, startX_, startY_, mapWidth_, mapHeight_}) e->interpretText();
    v.name = name_->text().toStdString();
    v.music = music_->text().trimmed().toStdString();
    v.logo = logo_->text().trimmed().toStdString();
    v.palette = palette_->text().trimmed().toStdString();
    v.widthField = width_->value();
    v.startX = startX_->value();
    v.startY = startY_->value();
    v.mapWidth = mapWidth_->value();
    v.mapHeight = mapHeight_->value();
    // The stored anchor is one above the button id, so id 2 becomes 3. Qt reports -1 when no
    // button is checked, which would give 0.
    v.anchor = anchor_->checkedId() + 1;
    return true;
}

// The background preview ---------------------------------------------------

BgPreview::BgPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(tessaro::ControlName(1036));
    // With one pixel taken off each side, this leaves at least 320 by 120 for the picture.
    setMinimumSize(322, 122);
    setCursor(Qt::SizeAllCursor);
}

// Only the pointers are kept: both objects must outlive their use here, and later changes to them
// show at the next repaint.
void BgPreview::SetLayer(const LayerSettings* layer, const QImage* picture) {
    layer_ = layer;
    picture_ = picture;
    update();
}

QImage BgPreview::Render() const {
    // A widget under 2 pixels wide or high would give a negative size, which is raised to 0.
    QSize inner = rect().adjusted(1, 1, -1, -1).size().expandedTo(QSize(0, 0));
    QImage out(inner, QImage::Format_RGB32);
    out.fill(tessaro::PreviewBackground());
    // A layer in landscape mode is not drawn here; the control then shows only the background
    // colour.
    if (!layer_ || !picture_ || picture_->isNull() || layer_->landscape) return out;
    QPainter p(&out);
    // Without repetition there is one copy, at the pan offset. With it, RepeatPositions() supplies
    // the left edge of each copy from the offset, the picture's width and the gap.
    std::vector<int32_t> copies{pan_.x()};
    if (layer_->repeat) copies = RepeatPositions(pan_.x(), picture_->width(), layer_->gap);
    for (int32_t x : copies) p.drawImage(x, pan_.y(), *picture_);
    return out;
}

void BgPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The offset of 1 matches the pixel that Render() takes off each side.
    p.drawImage(1, 1, Render());
}

void BgPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // The pan at the press is kept so that each move is measured from the start of the drag and no
    // rounding or missed event adds up.
    dragStartPan_ = pan_;
    pressedAt_ = event->position().toPoint();
}

void BgPreview::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // With a starting pan of (5, 0), a press at (10, 10) and the mouse now at (30, 12), the pan
    // becomes (25, 2).
    pan_ = dragStartPan_ + (event->position().toPoint() - pressedAt_);
    update();
}

void BgPreview::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

// "背景" ------------------------------------------------------------------

CStageSettingBG::CStageSettingBG(const std::array<LayerSettings, 32>& layers, int current,
                                 QWidget* parent)
    : QWidget(parent), layers_(layers), current_(std::clamp(current, 0, 31)) {
    // The layers were copied and the index clamped to 0..31 in the initialisers, so a bad opening
    // layer cannot index outside the arrays.
    auto* layout = new QVBoxLayout(this);
    layer_ = Named(new QComboBox, 1024);
    for (int i = 0; i < 32; ++i) layer_->addItem(LayerName(i));
    layout->addWidget(new QLabel(QStringLiteral("背景番号（数が大きいほど手前）：")));
    layout->addWidget(layer_);

    file_ = Named(new QLineEdit, 1025);
    auto* browse = Named(new QPushButton(QStringLiteral("...")), 1026);
    auto* fileRow = LabelRow(QStringLiteral("ファイル名："), file_);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);

    auto* grid = new QGridLayout;
    // The zeros here are placeholders; ShowLayer() fills in the layer's values at the end of the
    // constructor.
    x_ = Number(1030, 0);
    y_ = Number(1029, 0);
    grid->addLayout(LabelRow(QStringLiteral("X座標："), x_), 0, 0);
    grid->addLayout(LabelRow(QStringLiteral("Y座標："), y_), 0, 1);
    repeat_ = Named(new QCheckBox(QStringLiteral("横に連続表示")), 1037);
    gap_ = Number(1038, 0);
    grid->addWidget(repeat_, 1, 0);
    grid->addLayout(LabelRow(QStringLiteral("次のイメージまでの幅："), gap_), 1, 1);
    layout->addLayout(grid);

    auto* scroll = new QGroupBox(QStringLiteral("スクロール速度"));
    auto* scrollRow = new QHBoxLayout(scroll);
    factorX_ = new DecimalEdit(1027, 2);
    factorY_ = new DecimalEdit(1028, 2);
    scrollRow->addLayout(LabelRow(QStringLiteral("横方向："), factorX_, QStringLiteral("倍")));
    scrollRow->addLayout(LabelRow(QStringLiteral("縦方向："), factorY_, QStringLiteral("倍")));
    layout->addWidget(scroll);

    auto* autoScroll = new QGroupBox(QStringLiteral("自動スクロール速度"));
    auto* autoRow = new QHBoxLayout(autoScroll);
    autoX_ = new DecimalEdit(1039, 1);
    autoY_ = new DecimalEdit(1040, 1);
    autoRow->addLayout(LabelRow(QStringLiteral("横方向："), autoX_));
    autoRow->addLayout(LabelRow(QStringLiteral("縦方向："), autoY_));
    layout->addWidget(autoScroll);

    auto corners = tessaro::MakeRadios(
        QStringLiteral("透明色設定"),
        {{1031, "なし"}, {1032, "左上"}, {1033, "右上"}, {1034, "右下"}, {1035, "左下"}}, -1,
        false);
    corner_ = corners.buttons;
    layout->addWidget(corners.box);
    auto* landscape = Named(new QPushButton(QStringLiteral("ランドスケープ")), 1120);
    layout->addWidget(landscape);
    preview_ = new BgPreview;
    layout->addWidget(preview_);

    // The pictures of all layers are loaded up front, so switching layers only moves pointers.
    for (int i = 0; i < 32; ++i) LoadPicture(i);
    connect(layer_, &QComboBox::currentIndexChanged, this, &CStageSettingBG::SelectLayer);
    // textEdited fires for the user's typing but not for setText(). The casts give the list one
    // element type.
    for (QLineEdit* e : {static_cast<QLineEdit*>(factorX_), static_cast<QLineEdit*>(factorY_),
                         static_cast<QLineEdit*>(autoX_), static_cast<QLineEdit*>(autoY_)})
        connect(e, &QLineEdit::textEdited, this, &CStageSettingBG::Store);
    // valueChanged also fires on setValue(), which is why Store() has to look at `filling_`.
    for (QSpinBox* e : {x_, y_, gap_})
        connect(e, &QSpinBox::valueChanged, this, &CStageSettingBG::Store);
    connect(file_, &QLineEdit::textEdited, this, &CStageSettingBG::Store);
    connect(repeat_, &QCheckBox::clicked, this, &CStageSettingBG::OnRepeat);
    connect(corner_, &QButtonGroup::idClicked, this, &CStageSettingBG::OnCorner);
    connect(browse, &QPushButton::clicked, this, &CStageSettingBG::OnBrowse);
    connect(landscape, &QPushButton::clicked, this, &CStageSettingBG::OnLandscape);
    // An index other than 0 emits the signal and runs SelectLayer(). The combo already stands at 0
    // after its first item, so for layer 0 nothing is emitted and the call below is needed. Both
    // need `preview_` to exist.
    layer_->setCurrentIndex(current_);
    ShowLayer();
}

// Must run again whenever a layer's image or corner is to show in the preview, since the cached
// picture depends on both.
void CStageSettingBG::LoadPicture(int layer) {
    const LayerSettings& l = layers_[layer];
    pictures_[layer] = LayerPicture(l.image, l.corner);
}

void CStageSettingBG::SelectLayer(int layer) {
    // A combo box reports -1 when it has no current item.
    if (layer < 0 || layer >= 32) return;
    current_ = layer;
    // Setting the index calls this method again through the signal; the nested call finds the
    // index equal, so the recursion ends there.
    if (layer_->currentIndex() != layer) layer_->setCurrentIndex(layer);
    ShowLayer();
}

// Without the flag, the first setValue() that changed a number would run Store(), which would
// write the controls still showing the previous layer into the new one.
void CStageSettingBG::ShowLayer() {
    // Filling the controls stores nothing back.
    filling_ = true;
    const LayerSettings& l = layers_[current_];
    file_->setText(QString::fromStdString(l.image));
    x_->setValue(l.x);
    y_->setValue(l.y);
    repeat_->setChecked(l.repeat);
    gap_->setValue(l.gap);
    factorX_->SetValue(l.factorX);
    factorY_->SetValue(l.factorY);
    autoX_->SetValue(l.autoX);
    autoY_->SetValue(l.autoY);
    // The stored corner is clamped to the five button ids. setChecked() does not emit idClicked,
    // so OnCorner() does not run and the picture is not reloaded.
    if (QAbstractButton* b = corner_->button(std::clamp(l.corner, 0, 4))) b->setChecked(true);
    filling_ = false;
    UpdateEnabling();
    // Both pointers lead into this page's own arrays, whose elements never move while the page
    // exists.
    preview_->SetLayer(&layers_[current_], &pictures_[current_]);
    preview_->ResetPan();
}

// Landscape mode switches off the vertical factor and repetition; the gap also needs repetition to
// be on. Call this after either flag changes.
void CStageSettingBG::UpdateEnabling() {
    const LayerSettings& l = layers_[current_];
    factorY_->setEnabled(!l.landscape);
    repeat_->setEnabled(!l.landscape);
    gap_->setEnabled(!l.landscape && l.repeat);
}

void CStageSettingBG::Store() {
    // The values come from the layer being shown, so there is nothing to write back.
    if (filling_) return;
    LayerSettings& l = layers_[current_];
    l.image = file_->text().trimmed().toStdString();
    l.x = x_->value();
    l.y = y_->value();
    l.gap = gap_->value();
    // A decimal field that yields no value, for instance while half typed, leaves the layer's last
    // number in place.
    if (auto v = factorX_->Value()) l.factorX = *v;
    if (auto v = factorY_->Value()) l.factorY = *v;
    if (auto v = autoX_->Value()) l.autoX = *v;
    if (auto v = autoY_->Value()) l.autoY = *v;
    preview_->update();
}

void CStageSettingBG::OnRepeat(bool on) {
    LayerSettings& l = layers_[current_];
    l.repeat = on;
    if (!on) {
        l.gap = 0;
        // The layer's gap is already 0; the flag keeps this display change from running Store().
        filling_ = true;
        gap_->setValue(0);
        filling_ = false;
    }
    UpdateEnabling();
    preview_->ResetPan();
}

void CStageSettingBG::OnCorner(int corner) {
    layers_[current_].corner = corner;
    // The transparent colour is part of the loaded picture, so another corner means loading it
    // again. It lands in the same array slot, which the preview already points to.
    LoadPicture(current_);
    preview_->update();
}

void CStageSettingBG::OnBrowse() {
    auto path = BrowseFor(this, ".bmp", kImageFilter);
    if (!path) return;
    LayerSettings& l = layers_[current_];
    // The name goes in first because LoadPicture() reads it from the layer.
    l.image = path->toStdString();
    LoadPicture(current_);
    // A picture that does not load leaves no name.
    if (pictures_[current_].isNull()) l.image.clear();
    filling_ = true;
    file_->setText(QString::fromStdString(l.image));
    filling_ = false;
    preview_->ResetPan();
}

void CStageSettingBG::OnLandscape() {
    // The dialog writes straight into this layer, but only when accepted.
    CLandscapeSettingDlg dialog(layers_[current_], this);
    if (dialog.exec() == QDialog::Accepted) UpdateEnabling();
    preview_->update();
}

bool CStageSettingBG::Check() const {
    // Goes through all 32 layers, not just the one on show, since any of them may have been edited
    // before OK.
    for (const LayerSettings& l : layers_) {
        if (TypedPathValid(QString::fromStdString(l.image))) continue;
        tessaro::ShowMessage(
            const_cast<CStageSettingBG*>(this),
            QStringLiteral("カレントディレクトリより下のディレクトリを指定してください。"));
        return false;
    }
    return true;
}

// "自動スクロール" ----------------------------------------------------------

CStageSettingAutoScroll::CStageSettingAutoScroll(const StageSettingsValues& v, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // Builds one axis group. `check` and `edit` are references to the member pointers, so each
    // call below also sets the members that Read() uses.
    auto axis = [&](const char* title, int checkId, int editId, bool on, double speed,
                    QCheckBox*& check, DecimalEdit*& edit) {
        auto* group = new QGroupBox(QString::fromUtf8(title));
        auto* row = new QVBoxLayout(group);
        check = Named(new QCheckBox(QStringLiteral("有効にする")), checkId);
        edit = new DecimalEdit(editId, 1);
        check->setChecked(on);
        edit->SetValue(speed);
        edit->setEnabled(on);
        // Connected after the box got its first state, so that state is passed to the edit by hand
        // above; from then on the edit follows the box.
        connect(check, &QCheckBox::toggled, edit, &QWidget::setEnabled);
        row->addWidget(check);
        row->addLayout(LabelRow(QStringLiteral("スピード："), edit));
        layout->addWidget(group);
    };
    axis("横方向", 1137, 1138, v.autoScrollX, v.autoSpeedX, onX_, speedX_);
    axis("縦方向", 1139, 1140, v.autoScrollY, v.autoSpeedY, onY_, speedY_);
    layout->addStretch();
}

void CStageSettingAutoScroll::Read(StageSettingsValues& v) const {
    v.autoScrollX = onX_->isChecked();
    v.autoScrollY = onY_->isChecked();
    // The speed is read even when its axis is off, so unticking the box does not lose the number.
    // A field without a value keeps the speed already in `v`.
    if (auto s = speedX_->Value()) v.autoSpeedX = *s;
    if (auto s = speedY_->Value()) v.autoSpeedY = *s;
}

// "ランドスケープの設定" ------------------------------------------------------

CLandscapeSettingDlg::CLandscapeSettingDlg(LayerSettings& layer, QWidget* parent)
    : QDialog(parent), layer_(layer) {
    // The controls start from the layer's values, and the layer itself is written only in
    // accept().
    setWindowTitle(QStringLiteral("ランドスケープの設定"));
    auto* layout = new QVBoxLayout(this);
    on_ = Named(new QCheckBox(QStringLiteral("ランドスケープをする")), 1124);
    on_->setChecked(layer.landscape);
    layout->addWidget(on_);
    angle_ = Number(1121, layer.angle);
    layout->addLayout(LabelRow(QStringLiteral("描写角度："), angle_));
    // The file keeps the depth in one byte.
    depth_ = IntEdit(1125, 0, 255);
    // A stored depth outside the byte range is pulled in, so 300 shows as 255.
    depth_->setValue(std::clamp(layer.depth, 0, 255));
    layout->addLayout(LabelRow(QStringLiteral("奥行き："), depth_));
    auto types =
        tessaro::MakeRadios(QStringLiteral("タイプ"),
                            {{1122, "すべて描写"}, {1126, "上だけ描写"}, {1127, "下だけ描写"}},
                            std::clamp(layer.drawType, 0, 2));
    type_ = types.buttons;
    layout->addWidget(types.box);
    layout->addWidget(new QLabel(QStringLiteral("縦横のサイズは、256だけ！！")));
    tessaro::AddOkCancel(this, layout);
}

void CLandscapeSettingDlg::accept() {
    // Commits typed text before the values go into the layer.
    angle_->interpretText();
    depth_->interpretText();
    layer_.landscape = on_->isChecked();
    layer_.angle = angle_->value();
    layer_.depth = depth_->value();
    // With no button checked the id is -1, which is stored as type 0.
    layer_.drawType = std::max(0, type_->checkedId());
    QDialog::accept();
}
