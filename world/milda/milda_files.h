// The names of the files the milda and its balloon load, exactly as the game
// has always written them (both slashes occur; the data lookup takes either).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace milda_files {

inline constexpr std::string_view kNormalImage = "image/milda/milda_normal01.img";
inline constexpr std::string_view kAttackImage = "image\\milda\\milda_attack01.img";
inline constexpr std::string_view kAttackTateImage = "image/milda/milda_attack_tate01.img";
inline constexpr std::string_view kPutImage = "image\\milda\\milda_put01.img";
inline constexpr std::string_view kAppearImage = "image\\milda\\milda_appear01.img";
inline constexpr std::string_view kShakeImage = "image/milda/milda_shake01.img";

// The stems of the 22 animations, in the order of MildaAnim.
inline constexpr std::array<std::string_view, 22> kAnimationStems = {
    "notlive",
    "appear_right",
    "appear_left",
    "attack",
    "attack_tate",
    "put_right",
    "put_left",
    "get_and_attack",
    "get_and_attack_tate",
    "fly_comeon_right",
    "fly_comeon_left",
    "attack_cancel",
    "attack_cancel_tate",
    "rightput",
    "leftput",
    "upput",
    "shake_right",
    "shake_left",
    "shake_up",
    "rightput_cancel",
    "leftput_cancel",
    "upput_cancel",
};

// Animation `index` of MildaAnim: "image\milda\fai\<stem>.fai"; "" outside.
std::string Animation(int index);

inline constexpr std::string_view kThrowSound = "sound\\miko\\milda_throw01.wav";
inline constexpr std::string_view kComeSound = "sound\\miko\\milda_come01.wav";
inline constexpr std::string_view kFlySound = "sound\\miko\\fly_circle01.wav";
inline constexpr std::string_view kReflectSound = "sound/milda_reflect.wav";

inline constexpr std::string_view kBalloonCanCallImage = "image/milda/fukidasi.img";
inline constexpr std::string_view kBalloonCannotImage = "image/milda/fukidasi_cannot.img";
// By MildaBalloon::Tail: down, up, left, right, down-left, down-right,
// up-left, up-right.
inline constexpr std::array<std::string_view, 8> kBalloonAnimations = {
    "image/milda/fai/fukidasi_d.fai",  "image/milda/fai/fukidasi_u.fai",
    "image/milda/fai/fukidasi_l.fai",  "image/milda/fai/fukidasi_r.fai",
    "image/milda/fai/fukidasi_dl.fai", "image/milda/fai/fukidasi_dr.fai",
    "image/milda/fai/fukidasi_ul.fai", "image/milda/fai/fukidasi_ur.fai",
};

}  // namespace milda_files
