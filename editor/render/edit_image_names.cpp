/*
 * Maps an object type number, or one of the special editor pictures, to an image path and the rule
 * for its transparent colour. Nothing is loaded here: the lookups hand out constant data, and
 * edit_pictures.cpp opens the file and then applies the key to the surface it made. Object types
 * sit in one table indexed by the type number itself, while the special pictures go through a
 * switch. An empty path is the shared answer for "no picture", both for table rows without one and
 * for values out of range.
 */
#include "editor/render/edit_image_names.h"

#include <iterator>

#include "world/objects/object_types.h"

namespace {

// Packs a corner number into the x field and leaves y at 0. C(3) becomes {Corner, 3, 0}; ApplyKey
// in edit_pictures.cpp passes that 3 to SetColorKey, which reads the bottom-right pixel. The
// number is not checked here.
constexpr EditKey C(int corner) {
    return {EditKey::Corner, corner, 0};
}
// Px(31, 13) takes the colour at column 31, row 13. SetColorKeyFromPixel clamps both numbers into
// the picture, so a position beyond a smaller image gives its edge pixel instead of a read outside
// the row.
constexpr EditKey Px(int x, int y) {
    return {EditKey::Pixel, x, y};
}
// For pictures without a transparent colour: ApplyKey clears the surface's key and ignores both
// numbers.
constexpr EditKey kNoKey{EditKey::None, 0, 0};
// Equal to a default-constructed EditKey, so leaving the key out of an EditImageName means the
// top-left corner too.
constexpr EditKey kC1 = C(1);

// In type order, 0 to 151.
constexpr EditImageName kTypeImages[] = {
    {"image\\st1_bg\\isi_block.img", kC1},
    {"image\\st1_bg\\isi_ul01.img", kC1},
    {"image\\st1_bg\\isi_u01.img", Px(12, 0)},
    {"image\\st1_bg\\isi_ur01.img", C(2)},
    {"image\\st1_bg\\isi_r01.img", Px(31, 13)},
    {"image\\st1_bg\\isi_dr01.img", C(3)},
    {"image\\st1_bg\\isi_d01.img", Px(13, 31)},
    {"image\\st1_bg\\isi_dl01.img", C(4)},
    {"image\\st1_bg\\isi_l01.img", Px(0, 13)},
    {"image\\st1_bg\\isi_01.img", kNoKey},
    {"image\\st1_bg\\isi_u02.img", kC1},
    {"image\\st1_bg\\isi_d02.img", C(3)},
    {"image\\st1_bg\\isi_r02.img", C(2)},
    {"image\\st1_bg\\isi_l02.img", kC1},
    {"image\\st1_bg\\isitani_ul01.img", kNoKey},
    {"image\\st1_bg\\isitani_ur01.img", kNoKey},
    {"image\\st1_bg\\isitani_dl01.img", kNoKey},
    {"image\\st1_bg\\isitani_dr01.img", kNoKey},
    {"image\\st1_bg\\isi_ud01.img", Px(14, 0)},
    {"image\\st1_bg\\isi_lr01.img", Px(0, 15)},
    {"image\\st1_bg\\soil_block01.img", kC1},
    {"image\\st1_bg\\kusa01.img", kC1},
    {"image\\st1_bg\\kusa01noright.img", kC1},
    {"image\\st1_bg\\kusa01noleft.img", kC1},
    {"", kNoKey},  // 24 and 25 have no picture
    {"", kNoKey},
    {"image\\st1_bg\\maruta01lr.img", kC1},
    {"image\\st1_bg\\maruta01l.img", kC1},
    {"image\\st1_bg\\maruta01r.img", C(2)},
    {"image\\st1_bg\\maruta01c.img", kNoKey},
    {"image\\st1_bg\\vmaruta01.img", kC1},
    {"image\\st1_bg\\vmaruta01u.img", kC1},
    {"image\\st1_bg\\vmaruta01d.img", C(4)},
    {"image\\st1_bg\\vmaruta01c.img", kNoKey},
    {"image\\st1_bg\\vmaruta01ne.img", kC1},
    {"image\\st1_bg\\oka_ulr01.img", kC1},
    {"image\\st1_bg\\oka_ul01.img", kC1},
    {"image\\st1_bg\\oka_ur01.img", C(2)},
    {"image\\st1_bg\\oka_u01.img", kC1},
    {"image\\st1_bg\\oka_lr01.img", kC1},
    {"image\\st1_bg\\oka_l01.img", kC1},
    {"image\\st1_bg\\oka_r01.img", C(2)},
    {"image\\st1_bg\\oka01.img", kNoKey},
    {"image\\st1_bg\\trans_block.img", kNoKey},
    {"image\\st1_bg\\move_maruta01.img", kC1},
    {"image\\system\\n_coin.img", kC1},
    {"image\\system\\s_coin.img", kC1},
    {"image\\system\\ribon.img", kC1},
    {"image\\tessaro\\sky_circle.img", kC1},
    {"image\\tessaro\\s_torii.img", kC1},
    {"image\\tessaro\\b_torii.img", kC1},
    {"image\\zonbi1\\zonbi_walk01.img", kC1},
    {"image/system/miko_icon.img", kC1},
    {"image/red_zonbi1/walk01.img", kC1},
    {"image/ghost1/ghost1_livefly01.img", kC1},
    {"image/ghost1/ghost1_livefly01.img", kC1},
    {"image/gaikotsu1/walk01.img", kC1},
    {"image/st1_bg/ibara01.img", kC1},
    {"image/st1_bg/ibara_r01.img", kC1},
    {"image/st1_bg/ibara_l01.img", kC1},
    {"image/st1_bg/ibara_lr01.img", kC1},
    {"image/st1_bg/rope01.img", kC1},
    {"image/st1_bg/rope01.img", kC1},
    {"image/st1_bg/rope01.img", kC1},
    {"image/st1_bg/move_load.img", kC1},
    {"image/st1_bg/move_load.img", kC1},
    {"image/st1_bg/flower01.img", kC1},
    {"image/st1_bg/s_sigemi01.img", kC1},
    {"image/st1_bg/b_sigemi01.img", kC1},
    {"image/st1_bg/kumo_lr01.img", kC1},
    {"image/st1_bg/kumo_l01.img", kC1},
    {"image/st1_bg/kumo_r01.img", C(2)},
    {"image/st1_bg/kumo_c01.img", C(2)},
    {"image/st1_bg/big_maruta01lr.img", kC1},
    {"image/st1_bg/big_maruta01l.img", kC1},
    {"image/st1_bg/big_maruta01r.img", C(2)},
    {"image/st1_bg/big_maruta01c.img", kNoKey},
    {"image/st1_bg/big_vmaruta01lr.img", kC1},
    {"image/st1_bg/big_vmaruta01u.img", kC1},
    {"image/st1_bg/big_vmaruta01d.img", C(3)},
    {"image/st1_bg/big_vmaruta01c.img", kNoKey},
    {"image\\st1_bg\\milda_reflect01.img", kC1},
    {"image\\st1_bg\\ice_block01.img", kC1},
    {"image\\st1_bg\\hard_soil01.img", kNoKey},
    {"image\\st1_bg\\mini_oka_ulr01.img", kC1},
    {"image\\st1_bg\\mini_oka_ul01.img", kC1},
    {"image\\st1_bg\\mini_oka_ur01.img", C(2)},
    {"image\\st1_bg\\mini_oka_uc01.img", kNoKey},
    {"image\\st1_bg\\move_kumo01.img", kC1},
    {"image\\st1_bg\\move_toge_maruta01.img", kC1},
    {"image\\st1_bg\\mini_oka_lr01.img", kC1},
    {"image\\st1_bg\\mini_oka_l01.img", kC1},
    {"image\\st1_bg\\mini_oka_r01.img", C(2)},
    {"image\\st1_bg\\mini_oka01.img", kNoKey},
    {"image\\st1_bg\\arrow_right.img", kC1},
    {"image\\st1_bg\\arrow_left.img", kC1},
    {"image\\st1_bg\\arrow_up.img", kC1},
    {"image\\st1_bg\\arrow_down.img", kC1},
    {"image\\st1_bg\\milda_direction_right.img", kC1},
    {"image\\st1_bg\\milda_direction_left.img", kC1},
    {"image\\st1_bg\\milda_direction_up.img", kC1},
    {"image\\st1_bg\\milda_direction_down.img", kC1},
    {"image\\st1_bg\\toge_up.img", kC1},
    {"image\\st1_bg\\toge_down.img", C(3)},
    {"image\\st1_bg\\toge_right.img", C(2)},
    {"image\\st1_bg\\toge_left.img", kC1},
    {"image\\st1_bg\\maruta_block.img", kC1},
    {"image\\st1_bg\\kusa02.img", kC1},
    {"image\\st1_bg\\kusa02r.img", kC1},
    {"image\\st1_bg\\kusa02l.img", kC1},
    {"image\\st1_bg\\kusa02c.img", kC1},
    {"image/st1_bg/grand_block.img", kC1},
    {"image/st1_bg/grand_ul.img", kC1},
    {"image/st1_bg/grand_u.img", Px(2, 0)},
    {"image/st1_bg/grand_ur.img", C(2)},
    {"image/st1_bg/grand_r.img", Px(63, 2)},
    {"image/st1_bg/grand_dr.img", C(3)},
    {"image/st1_bg/grand_d.img", Px(61, 63)},
    {"image/st1_bg/grand_dl.img", C(4)},
    {"image/st1_bg/grand_l.img", Px(0, 60)},
    {"image/st1_bg/grand.img", kNoKey},
    {"image/st1_bg/grand_u2.img", kC1},
    {"image/st1_bg/grand_d2.img", C(3)},
    {"image/st1_bg/grand_r2.img", C(2)},
    {"image/st1_bg/grand_l2.img", kC1},
    {"image/st1_bg/grand_tani_ul.img", kC1},
    {"image/st1_bg/grand_tani_ur.img", kC1},
    {"image/st1_bg/grand_tani_dl.img", kC1},
    {"image/st1_bg/grand_tani_dr.img", kC1},
    {"image/st1_bg/grand_ud.img", Px(2, 0)},
    {"image/st1_bg/grand_lr.img", Px(0, 61)},
    {"image/big_ghost/walk_left.img", kC1},
    {"image/big_ghost/walk_left.img", kC1},
    {"image/shield_ghost/shield_ghost.img", kC1},
    {"image/shield_ghost/shield_ghost.img", kC1},
    {"image/big_shield_ghost/walk_left.img", kC1},
    {"image/big_shield_ghost/walk_left.img", kC1},
    {"image/flower_bee/shot_flower.img", kC1},
    {"image/pumpkin/pumpkin.img", kC1},
    {"image/st1_bg/fall_block.img", kC1},
    {"image/karasu/karasu.img", kC1},
    {"image/fish/fish.img", kC1},
    {"image/switch/block_red.img", kC1},
    {"image/switch/block_green.img", kC1},
    {"image/switch/block_blue.img", kC1},
    {"image/switch/switch_red.img", kC1},
    {"image/switch/switch_green.img", kC1},
    {"image/switch/switch_blue.img", kC1},
    {"image/sideonly/sideonly_right.img", kC1},
    {"image/sideonly/sideonly_left.img", kC1},
    {"image/sideonly/sideonly_up.img", kC1},
    {"image/sideonly/sideonly_down.img", kC1},
};
// The array takes its size from its rows, so this catches a row added or dropped without a
// matching change to kObjectTypeCount. It cannot see two rows swapped. A row's position is its
// type number, so a type without a picture still needs an empty row to keep the later ones in
// place.
static_assert(std::size(kTypeImages) == kObjectTypeCount);

}  // namespace

// The returned path views a string literal, so it stays valid for the whole run and callers may
// keep it.
EditImageName EditTypeImage(int32_t type) {
    // Both ends are tested before the cast below, which would turn a negative type into a huge
    // index. LoadPicture takes the empty path as an empty picture and reports no error.
    if (type < 0 || type >= kObjectTypeCount) return {};
    return kTypeImages[static_cast<size_t>(type)];
}

// A special picture is expected to have a file: LoadEditPictures counts a missing surface as a
// failure here without asking whether the path was empty, as it does for types.
EditImageName EditSpecialImageName(EditSpecialImage image) {
    switch (image) {
        case EditSpecialImage::PlayerMarker:
            return {"image\\miko\\miko_tool_stand.img", kC1};
        case EditSpecialImage::HiddenCross:
            return {"image/tessaro/batu01.img", kC1};
        case EditSpecialImage::Digits:
            return {"image/system/number02.img", kC1};
        case EditSpecialImage::ScreenFrame:
            return {"image/tessaro/preview_line.img", Px(4, 4)};
        case EditSpecialImage::DimMask:
            // Keyed from the first pixel of the second row. TileMask in edit_render.cpp repeats
            // this picture over the client area, and the keyed pixels are what leaves the objects
            // beneath visible.
            return {"image/tessaro/mask.img", Px(0, 1)};
    }
    // Reached only by a value with no case above. Without a default label, compilers that check
    // enum switches can point out a forgotten enumerator.
    return {};
}
