// Arbitrary bytes as a profile file, read and then written key by key (its
// read-modify-write): whatever was there, a key written reads back as written
// and the other keys keep their values.
#include <cstdlib>
#include <string>

#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"
#include "platform/base/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Scratch::Inside inside;
    if (!fuzz::WriteInput("zekrin.ini", data, size)) return 0;
    const std::string file = "zekrin.ini";
    const std::string sound = platform::GetProfileString("ZEKRIN", "SOUND", "none", file);
    const std::string name = platform::GetProfileString("PLAYSAVEFILE", "NAME", "", file);
    platform::GetProfileInt("ZEKRIN", "KEYVIEW", 0, file);
    // A key of its own section, one that may be there, one of a new section.
    if (platform::WriteProfileInt("ZEKRIN", "KEYVIEW", 1, file)) {
        if (platform::GetProfileInt("ZEKRIN", "KEYVIEW", 0, file) != 1) std::abort();
        if (platform::GetProfileString("ZEKRIN", "SOUND", "none", file) != sound) std::abort();
    }
    if (platform::WriteProfileString("FUZZ", "VALUE", "abc", file) &&
        platform::GetProfileString("FUZZ", "VALUE", "", file) != "abc")
        std::abort();
    if (platform::GetProfileString("PLAYSAVEFILE", "NAME", "", file) != name) std::abort();
    return 0;
}
