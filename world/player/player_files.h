// The names of the files the player loads, exactly as the game has always
// written them (both slashes occur; the data lookup takes either).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/player/player_state.h"

namespace player_files {

// Image i of the player.
std::string_view Image(int32_t image);
// Animation 2k (facing right) or 2k + 1 (facing left) of pair k.
std::string Animation(int32_t index);
std::string_view Sound(int32_t sound);

inline constexpr std::string_view kHeartBreakRightAni = "image/system/fai/heart_break_right.fai";
inline constexpr std::string_view kHeartBreakLeftAni = "image/system/fai/heart_break_left.fai";
inline constexpr std::string_view kHeartBreakRightImage = "image/system/heart_break_right.img";
inline constexpr std::string_view kHeartBreakLeftImage = "image/system/heart_break_left.img";

}  // namespace player_files
