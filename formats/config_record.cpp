/*
 * Converts the settings between a struct, a 68-byte image in file order and the file itself. The
 * table kConfigFields drives the defaults, the byte swapping and access to single values, while
 * compile-time checks tie it to the struct. Since both share one layout, whole records are copied
 * with memcpy and only 16-bit fields may need swapping.
 */
#include "formats/config_record.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/base/path.h"
#include "platform/base/textfile.h"

namespace formats {

// memcpy to and from the record needs the first property, and offsetof the second.
static_assert(std::is_trivially_copyable_v<ConfigRecord> &&
              std::is_standard_layout_v<ConfigRecord>);
// Padding added by the compiler would break the byte-for-byte copy, so it stops the build here.
static_assert(sizeof(ConfigRecord) == kConfigSize);

// The struct's members lie where the table says.
#define ZK_CHECK_FIELD(member)                                                          \
    static_assert(offsetof(ConfigRecord, member) == ConfigFieldNamed(#member).offset && \
                  sizeof(ConfigRecord::member) ==                                       \
                      size_t{ConfigFieldNamed(#member).width} * ConfigFieldNamed(#member).count)
// A new member needs a line here as well as a table entry; otherwise its offset and size go
// unchecked.
ZK_CHECK_FIELD(keyUp);
ZK_CHECK_FIELD(keyDown);
ZK_CHECK_FIELD(keyLeft);
ZK_CHECK_FIELD(keyRight);
ZK_CHECK_FIELD(keyA);
ZK_CHECK_FIELD(keyB);
ZK_CHECK_FIELD(keyC);
ZK_CHECK_FIELD(keyD);
ZK_CHECK_FIELD(joyA);
ZK_CHECK_FIELD(joyB);
ZK_CHECK_FIELD(joyC);
ZK_CHECK_FIELD(joyD);
ZK_CHECK_FIELD(waitVSync);
ZK_CHECK_FIELD(bgmOn);
ZK_CHECK_FIELD(progress);
ZK_CHECK_FIELD(afterImage);
ZK_CHECK_FIELD(seaLevel);
ZK_CHECK_FIELD(windowed);
ZK_CHECK_FIELD(halfFrameDraw);
ZK_CHECK_FIELD(noVideoMemory);
ZK_CHECK_FIELD(showFps);
ZK_CHECK_FIELD(recordPlay);
ZK_CHECK_FIELD(askAfterClear);
ZK_CHECK_FIELD(askAfterMiss);
ZK_CHECK_FIELD(techLearned);
#undef ZK_CHECK_FIELD

namespace {

constexpr bool CoversEveryByte() {
    size_t next = 0;
    for (const ConfigField& f : kConfigFields) {
        // Each field must start where the previous one ended, which rules out gaps, overlaps and
        // wrong order. A field of width 2 and count 3 at offset 10, for example, requires the next
        // one at 16.
        if (f.offset != next || (f.width != 1 && f.width != 2) || f.count == 0) return false;
        next += size_t{f.width} * f.count;
    }
    return next == kConfigSize;
}
static_assert(CoversEveryByte(), "the fields must tile the 68 bytes in order");

// The in-memory struct has the file's layout; only the byte order of the
// 16-bit fields can differ.
void SwapToFileOrder(ConfigImage& image) {
    // On little-endian machines the image already has file order. Elsewhere swapping is its own
    // inverse, so this one function serves both directions.
    if constexpr (std::endian::native == std::endian::little) return;
    for (const ConfigField& f : kConfigFields) {
        if (f.width != 2) continue;
        for (int i = 0; i < f.count; ++i)
            std::swap(image[f.offset + 2 * i], image[f.offset + 2 * i + 1]);
    }
}

// The image is in file order, low byte first. A one-byte field keeps only the low 8 bits: 0x1234
// is stored as 0x34. The index is not checked against the field's count.
void PutValue(ConfigImage& image, const ConfigField& f, int index, uint16_t value) {
    size_t at = f.offset + size_t{f.width} * index;
    image[at] = static_cast<uint8_t>(value & 0xFF);
    if (f.width == 2) image[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Takes the image by value, so the swap leaves the caller's copy untouched.
ConfigRecord FromImage(ConfigImage image) {
    SwapToFileOrder(image);
    ConfigRecord record;
    std::memcpy(&record, image.data(), kConfigSize);
    return record;
}

}  // namespace

ConfigRecord DefaultConfig() {
    ConfigImage image{};
    for (const ConfigField& f : kConfigFields) {
        // An array field gets the same default in each of its elements.
        for (int i = 0; i < f.count; ++i) PutValue(image, f, i, f.defaultValue);
    }
    return FromImage(image);
}

ConfigImage EncodeConfig(const ConfigRecord& record) {
    ConfigImage image;
    std::memcpy(image.data(), &record, kConfigSize);
    SwapToFileOrder(image);
    return image;
}

std::optional<ConfigRecord> DecodeConfig(std::span<const uint8_t> bytes) {
    // A short input is refused whole rather than filled up with defaults; bytes beyond the 68th
    // are ignored.
    if (bytes.size() < kConfigSize) return std::nullopt;
    ConfigImage image;
    std::memcpy(image.data(), bytes.data(), kConfigSize);
    return FromImage(image);
}

uint16_t ConfigValue(const ConfigRecord& record, const ConfigField& field, int index) {
    // Goes through the file image, so the table's offsets and low-byte-first order hold on any
    // machine.
    ConfigImage image = EncodeConfig(record);
    size_t at = field.offset + size_t{field.width} * index;
    uint16_t value = image[at];
    if (field.width == 2) value = static_cast<uint16_t>(value | image[at + 1] << 8);
    return value;
}

// The whole record is encoded, changed in one place and decoded again; the other fields come back
// unchanged.
void SetConfigValue(ConfigRecord& record, const ConfigField& field, uint16_t value, int index) {
    ConfigImage image = EncodeConfig(record);
    PutValue(image, field, index, value);
    record = FromImage(image);
}

// The record is usable whatever the status, as both failures carry the defaults. A file that
// exists but is unreadable or too short counts as kReadFailed, so callers can tell it from a
// missing one.
ConfigReadResult ReadConfigFile(const std::string& path) {
    if (!platform::FileExists(path)) return {ConfigReadStatus::kMissing, DefaultConfig()};
    auto bytes = platform::ReadFileBytes(path);
    std::optional<ConfigRecord> record;
    if (bytes) record = DecodeConfig(*bytes);
    if (!record) return {ConfigReadStatus::kReadFailed, DefaultConfig()};
    return {ConfigReadStatus::kOk, *record};
}

bool WriteConfigFile(const ConfigRecord& record, const std::string& path) {
    ConfigImage image = EncodeConfig(record);
    return platform::WriteFileAtomically(path, image);
}

// The order is fixed: keys at indexes 0 to 7, then the joy fields at 8 to 11, so joyA is entry 8.
// The values are copies, and later changes to the record do not reach them.
std::array<uint32_t, 12> KeyMapOf(const ConfigRecord& r) {
    return {r.keyUp, r.keyDown, r.keyLeft, r.keyRight, r.keyA, r.keyB,
            r.keyC,  r.keyD,    r.joyA,    r.joyB,     r.joyC, r.joyD};
}

}  // namespace formats
