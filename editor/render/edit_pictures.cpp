/*
 * Loads the editor's palette and pictures into g_editPictures and owns the two back buffers.
 * LoadEditPictures drives the start: it installs the error report and layer loader, reads the
 * palette, then loads each picture through LoadSpriteSurface. The palette has to come first
 * because a surface is given the current one when it is made. After a surface loss
 * RestoreEditPictures reloads what is gone, while a lost back buffer is replaced at the next
 * request for it.
 */
#include "editor/render/edit_pictures.h"

#include <cerrno>

#include "editor/io/stg_error_log.h"
#include "editor/model/bg_layer.h"
#include "engine/video/image.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "platform/gdi/dib.h"

EditPictures g_editPictures;

namespace {

constexpr char kPaletteFile[] = "system/palette/default.act";

// Entry i is the grey (i, i, i), so index 0 is black and 255 white. It stands in so that surfaces
// and colour lookups have a palette before a file is read.
std::shared_ptr<const platform::Palette> GreyPalette() {
    auto p = std::make_shared<platform::Palette>();
    for (int i = 0; i < 256; ++i) {
        uint8_t v = static_cast<uint8_t>(i);
        p->entries[static_cast<size_t>(i)] = {v, v, v, 0};
    }
    return p;
}

// Returns the buffer, replaced when it is absent, too small or lost. A new surface does not
// receive the old pixels, and a reference from an earlier call must not be used after a
// replacement.
platform::Surface& Grown(std::shared_ptr<platform::Surface>& buffer, int32_t width,
                         int32_t height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!buffer || buffer->width() < width || buffer->height() < height || buffer->IsLost()) {
        // Each side keeps the larger of old and new, so the buffer does not shrink. A 640 x 480
        // buffer asked for 320 x 600 becomes 640 x 600.
        if (buffer) {
            width = std::max(width, buffer->width());
            height = std::max(height, buffer->height());
        }
        buffer = platform::Surface::Create(width, height, platform::SurfaceMemory::kSystem);
    }
    // Set on each request, so an existing buffer picks up a palette loaded since the last one.
    buffer->SetPalette(g_editPictures.palette);
    return *buffer;
}

std::shared_ptr<platform::Surface> g_back1;
std::shared_ptr<platform::Surface> g_back2;

void Report(std::string_view text) {
    StgErrorBox(text);
}

bool ApplyKey(platform::Surface& s, const EditKey& key) {
    switch (key.kind) {
        case EditKey::Corner:
            return SetColorKey(s, key.x);
        case EditKey::Pixel:
            SetColorKeyFromPixel(s, key.x, key.y);
            return true;
        case EditKey::None:
            s.ClearColorKey();
            return true;
    }
    return false;
}

EditPicture LoadPicture(const EditImageName& name) {
    EditPicture p;
    if (name.path.empty()) return p;
    p.surface = LoadSpriteSurface(name.path, p.width, p.height, name.key);
    // Keeps the rule that a picture without a surface has size 0 by 0.
    if (!p.surface) p.width = p.height = 0;
    return p;
}

}  // namespace

const EditPicture& EditPictures::Type(int32_t type) const {
    // Static, so the reference returned for a type out of range stays valid.
    static const EditPicture kNone;
    if (type < 0 || type >= kObjectTypeCount) return kNone;
    return types_[static_cast<size_t>(type)];
}

const EditPicture& EditPictures::Special(EditSpecialImage image) const {
    return specials_[static_cast<size_t>(image)];
}

// Drops the pictures but leaves the palette, which LoadEditPictures has set just before calling
// this.
void EditPictures::Clear() {
    types_ = {};
    specials_ = {};
}

platform::Surface& BackBuffer1(int32_t width, int32_t height) {
    return Grown(g_back1, width, height);
}

platform::Surface& BackBuffer2(int32_t width, int32_t height) {
    return Grown(g_back2, width, height);
}

// The key is the palette index stored at the corner, not a colour, so the pixels must be in place
// already and the surface at least 1 x 1.
bool SetColorKey(platform::Surface& s, int32_t corner) {
    const int32_t r = s.width() - 1;
    const int32_t b = s.height() - 1;
    switch (corner) {
        case 0:
            s.SetColorKey(255);
            return true;
        case 1:
            s.SetColorKey(s.Row(0)[0]);
            return true;
        case 2:
            s.SetColorKey(s.Row(0)[r]);
            return true;
        case 3:
            s.SetColorKey(s.Row(b)[r]);
            return true;
        case 4:
            s.SetColorKey(s.Row(b)[0]);
            return true;
        default:
            Report("SetColorKeyのパラメータが間違っています。");
            return false;
    }
}

void SetColorKeyFromPixel(platform::Surface& s, int32_t x, int32_t y) {
    // On a 32 x 32 picture, pixel (63, 2) becomes (31, 2).
    x = std::clamp(x, 0, s.width() - 1);
    y = std::clamp(y, 0, s.height() - 1);
    s.SetColorKey(s.Row(y)[x]);
}

std::shared_ptr<platform::Surface> LoadSpriteSurface(std::string_view path, int32_t& width,
                                                     int32_t& height, const EditKey& key) {
    int32_t w = 0, h = 0;
    platform::DibPtr dib = LoadBmpImage(path, &w, &h);
    // No report here: the image loader sends its own through Report once InstallEditorImageLoading
    // has run. Width and height are written only on success.
    if (!dib) return nullptr;
    auto surface = platform::Surface::Create(w, h, platform::SurfaceMemory::kSystem);
    if (!surface) {
        errno = ENOMEM;
        Report(std::string(path) + "の読み込みに失敗");
        return nullptr;
    }
    // Copied row by row because the two row strides may differ. The bytes are palette indices and
    // are not converted. ApplyKey comes after this, since corner and pixel keys read the copied
    // pixels.
    for (int32_t y = 0; y < h; ++y) std::copy_n(platform::DibRow(*dib, y), w, surface->Row(y));
    surface->SetPalette(g_editPictures.palette);
    ApplyKey(*surface, key);
    width = w;
    height = h;
    return surface;
}

bool LoadEditPalette(std::string_view path) {
    auto resolved = platform::ResolveDataPath(path);
    auto bytes = resolved ? platform::ReadFileBytes(*resolved) : std::nullopt;
    // 256 entries of three bytes make 768; further bytes are ignored. On failure the palette in
    // use stays.
    if (!bytes || bytes->size() < 768) {
        // The file was read but is too short, so no failed call has set errno for it.
        if (bytes) errno = EIO;
        Report("パレットのロードに失敗");
        return false;
    }
    auto palette = std::make_shared<platform::Palette>();
    // Entry 2, for example, comes from bytes 6, 7 and 8.
    for (size_t i = 0; i < 256; ++i)
        palette->entries[i] = {(*bytes)[3 * i], (*bytes)[3 * i + 1], (*bytes)[3 * i + 2], 0};
    g_editPictures.palette = std::move(palette);
    return true;
}

void InstallEditorImageLoading() {
    SetImageLoadReport(&Report);
    // Only when there is none, so that a second call keeps a loaded palette.
    if (!g_editPictures.palette) g_editPictures.palette = GreyPalette();
    SetLayerImageLoader([](std::string_view name, int32_t corner, int32_t& w, int32_t& h) {
        return LoadSpriteSurface(name, w, h, EditKey{EditKey::Corner, corner, 0});
    });
}

std::vector<std::string> LoadEditPictures() {
    InstallEditorImageLoading();
    std::vector<std::string> failed;
    // A failed palette does not stop the loading; the pictures use the one already set.
    if (!LoadEditPalette(kPaletteFile)) failed.emplace_back(kPaletteFile);
    g_editPictures.Clear();
    g_editImageSizes.Reset();
    for (int32_t t = 0; t < kObjectTypeCount; ++t) {
        const EditImageName name = EditTypeImage(t);
        EditPicture& p = g_editPictures.MutableType(t);
        p = LoadPicture(name);
        // An empty path, as for types 24 and 25, is not a failure. The size is recorded either
        // way, as 0 by 0 without a surface.
        if (!name.path.empty() && !p.surface) failed.emplace_back(name.path);
        g_editImageSizes.SetType(t, {p.width, p.height});
    }
    for (int i = 0; i < kEditSpecialImageCount; ++i) {
        const auto which = static_cast<EditSpecialImage>(i);
        const EditImageName name = EditSpecialImageName(which);
        EditPicture& p = g_editPictures.MutableSpecial(which);
        p = LoadPicture(name);
        if (!p.surface) failed.emplace_back(name.path);
        g_editImageSizes.SetSpecial(which, {p.width, p.height});
    }
    return failed;
}

// Only surfaces reported lost are reloaded. A picture that never loaded is skipped and does not
// make the result false, and one failure does not stop the rest.
bool RestoreEditPictures() {
    bool ok = true;
    for (int32_t t = 0; t < kObjectTypeCount; ++t) {
        EditPicture& p = g_editPictures.MutableType(t);
        if (p.surface && p.surface->IsLost()) {
            p = LoadPicture(EditTypeImage(t));
            ok &= p.surface != nullptr;
        }
    }
    for (int i = 0; i < kEditSpecialImageCount; ++i) {
        const auto which = static_cast<EditSpecialImage>(i);
        EditPicture& p = g_editPictures.MutableSpecial(which);
        if (p.surface && p.surface->IsLost()) {
            p = LoadPicture(EditSpecialImageName(which));
            ok &= p.surface != nullptr;
        }
    }
    return ok;
}

uint8_t EditColorIndex(platform::Rgb color) {
    if (!g_editPictures.palette) g_editPictures.palette = GreyPalette();
    return g_editPictures.palette->NearestIndex(color);
}
