// The settings files, so that the game starts on a fresh folder: "config.bin"
// as the settings program writes it from its defaults, and "zekrin.ini" with
// the keys the programs write, at their defaults.
#include <string>
#include <string_view>
#include <vector>

#include "data/groups/groups.h"
#include "formats/config_record.h"
#include "formats/profile_keys.h"

namespace zkdata {

namespace {

// The profile as the settings program and the game leave it: every key that
// one of them writes (not the ones only set by hand), at its default, in
// sections in the order of the key table; CR LF line ends, ASCII only.
std::vector<uint8_t> DefaultProfile() {
    std::vector<std::string_view> sections;
    for (const formats::ProfileKey& k : formats::profile_keys::kAll) {
        bool known = false;
        for (std::string_view s : sections) known = known || s == k.section;
        if (!known) sections.push_back(k.section);
    }
    std::string text;
    for (std::string_view section : sections) {
        text += "[" + std::string(section) + "]\r\n";
        for (const formats::ProfileKey& k : formats::profile_keys::kAll) {
            if (k.section != section || k.writer.starts_with("nobody")) continue;
            text +=
                std::string(k.key) + "=" + (k.text ? "" : std::to_string(k.defaultValue)) + "\r\n";
        }
    }
    return {text.begin(), text.end()};
}

}  // namespace

void BuildSettings(DataSet& set) {
    const formats::ConfigImage config = formats::EncodeConfig(formats::DefaultConfig());
    set.AddSettings(formats::kConfigFileName,
                    "the game's settings loading at start-up (twice; a missing file ends the "
                    "start-up before the window opens) and the settings program",
                    "68 bytes, the settings program's defaults for a missing file: cursor keys, "
                    "Z X C V, joystick buttons 0-3, bytes 24-35 = 0 1 0 1 1 0 0 1 0 1 0 0 "
                    "(full screen, music on, afterimages on), progress 0, no technique "
                    "learned; kept when already there, since the game writes progress into it",
                    {config.begin(), config.end()});
    set.AddSettings(formats::kProfileFileName,
                    "the game's settings loading, its display, sound and time-attack set-up, "
                    "and the settings program",
                    "the keys the programs write, at their defaults (GHOST_ON 1, "
                    "PLAYSAVE_FRAME 36000, KEYVIEW 0, NAME empty); the keys only set by hand "
                    "are left out and read as their defaults; kept when already there",
                    DefaultProfile());
}

}  // namespace zkdata
