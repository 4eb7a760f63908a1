// Arbitrary bytes as a menu list file of the title.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/title/menu_list.h"
#include "platform/base/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto items = ParseMenuList(bytes);
    if (!items) return 0;
    if (items->empty() || items->size() > size_t(kMaxMenuItems)) std::abort();
    // Every item came from at most 31 bytes of the file.
    for (const std::string& item : *items)
        if (item.find('\n') != std::string::npos) std::abort();
    return 0;
}
