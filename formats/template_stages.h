// The eleven template stages in "system/tessaro": the stage editor's new
// stages start from them, and the title and the ending show them behind
// their menus and credits.
#pragma once

#include <array>
#include <string_view>

namespace formats {

inline constexpr std::array<std::string_view, 11> kTemplateStages = {
    "system/tessaro/skeleton_kusa.stg",     "system/tessaro/skeleton_kusa_yoru.stg",
    "system/tessaro/skeleton_forest2.stg",  "system/tessaro/skeleton_forest_night.stg",
    "system/tessaro/skeleton_sky.stg",      "system/tessaro/skeleton_sky_night.stg",
    "system/tessaro/skeleton_sea.stg",      "system/tessaro/skeleton_sea_night.stg",
    "system/tessaro/skeleton_cave.stg",     "system/tessaro/skeleton_cave_night.stg",
    "system/tessaro/skeleton_cave_ice.stg",
};

}  // namespace formats
