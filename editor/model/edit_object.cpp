/*
 * Fills, copies, draws and saves the state of one editor object. Init gives a new object neutral
 * values and then the defaults of its kind, after which Assign or LoadRecord may overwrite them
 * from another object or a stage record. Draw sends the picture and its overlays to the canvas and
 * stops at the first reported failure. Joining terrain adds a rule that all such pieces share
 * through one function pointer, run whenever their rect is updated.
 */
#include "editor/model/edit_object.h"

#include <algorithm>
#include <string>

#include "editor/model/edit_canvas.h"
#include "editor/model/edit_images.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/editor_state.h"
#include "editor/model/terrain_join.h"

namespace {

AutoJoinRule g_autoJoinRule = JoinTerrainPiece;

int32_t Word(const std::array<uint8_t, 4>& b) {
    // The lowest byte comes first: {1, 2, 0, 0} gives 1 + 2 * 256 = 513. The bytes are widened to
    // unsigned before the shift so that the top one cannot run into a sign bit.
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24);
}

// Takes 64 bits so that a caller's subtraction cannot overflow before the clamp.
int32_t AtLeastZero(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(0, v));
}

// A blit's result: a lost surface counts as done, any other failure is
// reported and ends the drawing.
bool Blitted(BlitResult result) {
    switch (result) {
        case BlitResult::Done:
            return true;
        case BlitResult::Lost:
            // The flag records the loss while true lets Draw go on with its remaining parts.
            g_surfacesLost = 1;
            return true;
        case BlitResult::Failed:
            break;
    }
    ReportEditorError("バックバッファへのスプライト転送に失敗");
    g_drawFailed = 1;
    return false;
}

// The icon of a carried item: the picture's type and its frame count.
struct ItemIcon {
    int32_t type;
    int32_t frames;
};
// Indexed by item - 1, so the rows must stay in the order of the ITEM_ values from small coin to
// one-up.
constexpr ItemIcon kItemIcons[] = {
    {OBJ_N_COIN, 4},  // small coin
    {OBJ_S_COIN, 6},  // medium coin
    {OBJ_RIBBON, 4},
    {OBJ_ONE_UP, 1},
};

}  // namespace

// Takes effect at a piece's next UpdateRect; null turns joining off for all pieces.
void SetAutoJoinRule(AutoJoinRule rule) {
    g_autoJoinRule = rule;
}

// Fields are copied one by one because the class forbids copying, so a new field must be added
// here too. The target should have been made for the same kind, as it keeps its own movable and
// hasFacingRects.
void EditObject::Assign(const EditObject& s) {
    type = s.type;
    reserved04 = s.reserved04;
    cellX = s.cellX;
    cellY = s.cellY;
    offsetX = s.offsetX;
    offsetY = s.offsetY;
    z = s.z;
    reserved1c = s.reserved1c;
    enemyNumber = s.enemyNumber;
    appearValue = s.appearValue;
    appearMethod = s.appearMethod;
    facingRight = s.facingRight;
    reserved2a[0] = s.reserved2a[0];
    reserved2a[1] = s.reserved2a[1];
    numbered = s.numbered;
    item = s.item;
    viewX = s.viewX;
    viewY = s.viewY;
    imageRect = s.imageRect;
    facingRightRect = s.facingRightRect;
    facingLeftRect = s.facingLeftRect;
    dragX = s.dragX;
    dragY = s.dragY;
    kind = s.kind;
    noAutoJoin = s.noAutoJoin;
    hidden = s.hidden;
    revealDir = s.revealDir;
    reserved4c = s.reserved4c;
    hitSideMask = s.hitSideMask;
    param1 = s.param1;
    param2 = s.param2;
    pathPoints.clear();
    movePath = s.movePath;
    pathRepeat = s.pathRepeat;
    pathRoundTrip = s.pathRoundTrip;
    pathStartWhenRidden = s.pathStartWhenRidden;
    pathVanishAtEnd = s.pathVanishAtEnd;
    pathStaysOffScreen = s.pathStaysOffScreen;
    previewOffsetX = s.previewOffsetX;
    previewOffsetY = s.previewOffsetY;
    retryX = s.retryX;
    retryY = s.retryY;
}

// Image rects, view and drag positions and the path flags are not in the record and keep their
// values, so the object needs its Init first.
void EditObject::LoadRecord(const formats::ObjectRecord& r, std::string_view name) {
    type = r.type;
    reserved04 = Word(r.reserved04);
    cellX = r.cellX;
    cellY = r.cellY;
    offsetX = r.offsetX;
    offsetY = r.offsetY;
    z = r.z;
    reserved1c = Word(r.reserved1c);
    enemyNumber = r.enemyNumber;
    appearValue = r.appearValue;
    // The whole word at 0x28: the method, facing right and two reserved bytes.
    appearMethod = r.appearMethod;
    facingRight = r.facingRight;
    reserved2a[0] = r.reserved2a[0];
    reserved2a[1] = r.reserved2a[1];
    kind = r.kind;
    numbered = r.numbered;
    item = r.item;
    hidden = r.hidden;
    revealDir = r.revealDir;
    retryX = r.retryX;
    retryY = r.retryY;
    movable = r.movable;
    noAutoJoin = r.noAutoJoin;
    reserved4c = Word(r.reserved4c);
    hitSideMask = r.hitSideMask;
    param1 = r.param1;
    param2 = r.param2;
    movePath = std::string(name);
}

void EditObject::Init(int32_t newKind, int32_t x, int32_t y) {
    type = newKind;
    kind = newKind;
    viewX = dragX = x;
    viewY = dragY = y;
    noAutoJoin = 0;
    // The pictures' sizes must already be known here, otherwise the image rect is 0 x 0.
    EditSize size = g_editImageSizes.Type(newKind);
    imageRect = {0, 0, size.width, size.height};
    facingRightRect = facingLeftRect = {0, 0, 1, 1};
    hidden = 0;
    revealDir = 2;
    numbered = 0;
    item = ITEM_NONE;
    reserved4c = 0;
    cellX = cellY = offsetX = offsetY = 0;
    enemyNumber = appearValue = 0;
    appearMethod = APPEAR_NORMAL;
    pathPoints.clear();
    movePath.clear();
    pathRepeat = pathRoundTrip = pathStartWhenRidden = pathVanishAtEnd = pathStaysOffScreen = 0;
    previewOffsetX = previewOffsetY = 0;
    movable = 0;
    hasFacingRects = 0;
    param1 = param2 = 0;
    // The retry point lies 120 left of and 105 above the given position, but not below 0: (500,
    // 100) gives (380, 0).
    retryX = AtLeastZero(int64_t{x} - 120);
    retryY = AtLeastZero(int64_t{y} - 105);
    hitSideMask = 15;
    // Must come last: it looks the kind up in the factory's table and replaces the neutral mask,
    // movable, join and parameter values set above. Z is not reset here, so a kind without a Z in
    // the table keeps what the object had.
    ApplyKindDefaults(*this);
}

void EditObject::UpdateRect() {
    if (hasFacingRects) imageRect = facingRight ? facingRightRect : facingLeftRect;
}

int EditObject::Draw(EditCanvas& canvas) {
    if (!Blitted(canvas.BlitType(type, imageRect, viewX, viewY))) return 0;

    // The range test also guards the index into the icon table.
    if (item >= ITEM_SMALL_COIN && item <= ITEM_ONE_UP) {
        const ItemIcon& icon = kItemIcons[item - 1];
        EditSize size = g_editImageSizes.Type(icon.type);
        // Shows the first frame: a picture 64 wide with 4 frames gives 16. On an object whose
        // image rect ends at 29, the icon starts (29 - 16) / 2 = 6 pixels in.
        int32_t frameWidth = size.width / icon.frames;
        EditRect frame{0, 0, frameWidth, size.height};
        if (!Blitted(canvas.BlitType(icon.type, frame, viewX + (imageRect.right - frameWidth) / 2,
                                     viewY)))
            return 0;
    }

    // The mark is aligned with the bottom-right corner of the object.
    if (hidden) {
        EditSize cross = g_editImageSizes.Special(EditSpecialImage::HiddenCross);
        EditRect src{0, 0, cross.width, cross.height};
        if (!Blitted(canvas.BlitSpecial(EditSpecialImage::HiddenCross, src,
                                        viewX + imageRect.Width() - cross.width,
                                        viewY + imageRect.Height() - cross.height)))
            return 0;
    }

    // Negative numbers are skipped, which also keeps a minus sign out of the digit arithmetic. For
    // 12, the digit 1 comes from x 8 of the sheet and is drawn at viewX, and the digit 2 comes
    // from x 16 and is drawn at viewX + 8.
    if (numbered && enemyNumber >= 0) {
        std::string digits = std::to_string(enemyNumber);
        for (size_t i = 0; i < digits.size(); ++i) {
            int32_t d = digits[i] - '0';
            EditRect src{8 * d, 0, 8 * d + 8, 14};
            if (!Blitted(canvas.BlitSpecial(EditSpecialImage::Digits, src,
                                            viewX + 8 * static_cast<int32_t>(i), viewY)))
                return 0;
        }
    }
    return 1;
}

// Editor state such as view position, rects and path flags is left out, and reserved values loaded
// from a file are not written back.
formats::StageObject EditObject::ToRecord() const {
    formats::StageObject out;
    formats::ObjectRecord& r = out.record;
    r.type = type;
    r.cellX = cellX;
    r.cellY = cellY;
    r.offsetX = offsetX;
    r.offsetY = offsetY;
    r.z = z;
    r.enemyNumber = enemyNumber;
    r.appearValue = appearValue;
    r.appearMethod = appearMethod;
    r.facingRight = facingRight;
    r.kind = kind;
    r.numbered = numbered;
    r.item = item;
    r.hidden = hidden;
    r.revealDir = revealDir;
    r.retryX = retryX;
    r.retryY = retryY;
    r.movable = movable;
    r.noAutoJoin = noAutoJoin;
    r.hitSideMask = hitSideMask;
    r.param1 = param1;
    r.param2 = param2;
    out.movePath = movePath;
    return out;
}

void EditJoinObject::Init(int32_t newKind, int32_t x, int32_t y) {
    EditObject::Init(newKind, x, y);
    // Follows the base Init, which set the rect to the whole picture. Frame 15 is column 7 of the
    // second row, so the rect is (224, 32, 256, 64).
    if (newKind == OBJ_SOIL_BLOCK || newKind == OBJ_ICE_BLOCK || newKind == OBJ_HARD_SOIL_BLOCK)
        imageRect = BlockSheetFrame(15);
}

void EditJoinObject::AutoJoin() {
    // The call names the base class because UpdateRect of this class calls AutoJoin, and a virtual
    // call would recurse without end.
    EditObject::UpdateRect();
    if (g_autoJoinRule) g_autoJoinRule(*this);
}
