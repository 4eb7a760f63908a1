/*
 * Turns the player's image, animation and sound numbers into file paths. Images and sounds are
 * looked up whole in tables, while an animation's path is put together from a folder, a stem, a
 * side and an ending, so that two indices share one stem. Numbers outside a table give an empty
 * result instead of an error. The tables are positional: their order has to follow the PIMG_,
 * PANI_ and PSND_ constants, and moving an entry silently gives a number another file.
 */
#include "world/player/player_files.h"

namespace player_files {

namespace {

// A list shorter than PIMG_COUNT still compiles and leaves empty views at its end, so a new
// constant needs its path added here by hand. The same goes for the two tables below.
constexpr std::array<std::string_view, PIMG_COUNT> kImages = {
    "image\\miko\\miko_stand01.img",
    "image\\miko\\miko_walk01.img",
    "image\\miko\\miko_run01.img",
    "image\\miko\\miko_jump01.img",
    "image\\miko\\miko_brake01.img",
    "image\\miko\\miko_sit01.img",
    "image\\miko\\miko_damage01.img",
    "image\\miko\\miko_putattack_lr01.img",
    "image\\miko\\miko_putattack_u01.img",
    "image\\miko\\miko_putattack_d01.img",
    "image\\miko\\miko_skyputattack_lr01.img",
    "image\\miko\\miko_skyputattack_d01.img",
    "image\\miko\\miko_dead01.img",
    "image\\miko\\miko_piyo01.img",
    "image/miko/miko_lookup01.img",
    "image/miko/miko_hang01.img",
    "image/miko/miko_hangup01.img",
    "image/miko/miko_hangmove01.img",
    "image/miko/miko_complete.img",
    "image/miko/miko_pi-su.img",
    "image\\miko\\miko_hstand01.img",
    "image\\miko\\miko_hwalk01.img",
    "image\\miko\\miko_hjump01.img",
    "image\\miko\\miko_hskycatch01.img",
    "image\\miko\\miko_hcatch01.img",
    "image\\miko\\miko_hfly01.img",
    "image\\miko\\miko_hskythrow_u01.img",
    "image\\miko\\miko_hskythrow_d_r01.img",
    "image\\miko\\miko_hskythrow_d_l01.img",
    "image\\miko\\miko_hskythrow_r01.img",
    "image\\miko\\miko_hskythrow_l01.img",
    "image\\miko\\miko_hdamage01.img",
    "image\\miko\\miko_hthrow_r01.img",
    "image\\miko\\miko_hthrow_l01.img",
    "image\\miko\\miko_hput01.img",
    "image\\miko\\miko_hbrake01.img",
    "image\\miko\\miko_hsit01.img",
    "image\\miko\\miko_hrunr01.img",
    "image\\miko\\miko_hrunl01.img",
    "image/miko/miko_hlookup01.img",
    "image/miko/miko_hfloat01.img",
    "image/miko/miko_hpi-su.img",
};

// Hskycatch stands here twice on purpose: its second pair differs only in the 2 that Animation
// appends.
constexpr std::array<std::string_view, PANI_PAIRS> kStems = {
    "stand",      "headturn1",  "headturn2",    "headturn3",     "headturn4",    "walk",
    "run",        "jump",       "brake",        "sit",           "damage_a",     "putattack",
    "putattackU", "putattackD", "skyputattack", "skyputattackD", "dead",         "piyo",
    "lookup",     "reput",      "hang",         "hangup",        "hangup_climb", "nothang_jump",
    "hang_move",  "complete",   "pi-su",        "Hstand",        "Hheadturn1",   "Hheadturn2",
    "Hheadturn3", "Hheadturn4", "Hwalk",        "Hjump",         "Hskycatch",    "Hskycatch",
    "Hcatch",     "Hfly",       "HskythrowU",   "HskythrowD",    "HskythrowLR",  "Hdamage_a",
    "HthrowLR",   "Hput",       "Hbrake",       "Hsit",          "Hrun",         "Hlookup",
    "Hfloat",     "Hpi-su",
};

constexpr std::array<std::string_view, PSND_COUNT> kSounds = {
    "sound\\miko\\milda_catch01.wav",
    "sound\\miko\\damage01.wav",
    "sound\\miko\\brake01.wav",
    "sound/miko/jump.wav",
    "sound/miko/float.wav",
    "sound/miko/milda_put.wav",
    "sound/miko/milda_recall.wav",
    "sound/miko/milda_reput.wav",
    "voice/miko/attack_normal.wav",
    "voice/miko/damage.wav",
    "voice/miko/down.wav",
    "voice/miko/s_jump.wav",
    "voice/miko/complete.wav",
    "voice/miko/clear.wav",
    "voice/miko/hopstep2.wav",
    "voice/miko/recall1.wav",
};

// The pairs written with forward slashes.
bool ForwardSlashes(int32_t pair) {
    // Both tests are ranges over the pair order, so a pair inserted between these constants takes
    // on their slashes.
    return (pair >= PANI_LOOKUP && pair <= PANI_PISU) || pair >= PANI_HLOOKUP;
}

}  // namespace

// The views point at string literals and stay valid for the whole run. The empty one has a null
// data pointer, so test for emptiness before handing data() on.
std::string_view Image(int32_t image) {
    return image >= 0 && image < PIMG_COUNT ? kImages[size_t(image)] : std::string_view();
}

std::string Animation(int32_t index) {
    // There are two indices to a pair, hence the doubled limit. Index 3 is pair 1 facing left and
    // gives the stem headturn1 with _left.
    if (index < 0 || index >= 2 * PANI_PAIRS) return {};
    const int32_t pair = index / 2;
    const bool right = index % 2 == 0;
    std::string name(ForwardSlashes(pair) ? "image/miko/fai/" : "image\\miko\\fai\\");
    name += kStems[size_t(pair)];
    name += right ? "_right" : "_left";
    // The 2 comes after the side, as in Hskycatch_right2.fai, which is why it cannot be part of
    // the stem.
    if (pair == PANI_HSKYCATCH2) name += "2";
    name += ".fai";
    return name;
}

std::string_view Sound(int32_t sound) {
    return sound >= 0 && sound < PSND_COUNT ? kSounds[size_t(sound)] : std::string_view();
}

}  // namespace player_files
