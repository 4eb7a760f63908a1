/*
 * Converts stage sets between the binary file, records held in memory, text, and decoded entries.
 * Reading undoes the bitwise inversion and writing applies it again, so records in memory hold
 * plain Shift-JIS bytes. Text is cut into records that keep their line feeds, which lets
 * StageSetToText rebuild it by simple joining; only StageSetEntries strips line ends and decodes.
 * The load and save functions pair the byte-level conversions with file access.
 */
#include "formats/stage_set_file.h"

#include <algorithm>
#include <cstring>

#include "formats/byte_io.h"
#include "formats/file_io.h"
#include "formats/sjis_text.h"
#include "platform/base/textfile.h"

namespace formats {

namespace {

constexpr uint8_t kStgs[4] = {'S', 'T', 'G', 'S'};

}  // namespace

Result<StageSetFile> ReadStageSet(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    if (!in.Has(kStageSetHeaderBytes)) return FormatError::Truncated;
    if (std::memcmp(in.Bytes(4).data(), kStgs, 4) != 0) return FormatError::BadMagic;
    uint32_t count = in.U32();
    // Every record takes at least its 4-byte length.
    if (count > in.remaining() / 4) return FormatError::Truncated;
    StageSetFile f;
    // The check above bounds this allocation by the input's size: a 20-byte file has 12 bytes
    // after its header, so a count above 3 never gets here.
    f.records.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t length = in.U32();
        if (!in.ok()) return FormatError::Truncated;
        // Checked before the bytes are taken, so a length of 256 gives BadLength even when the
        // file also ends too early.
        if (length > kStageSetRecordBytes) return FormatError::BadLength;
        auto line = in.Bytes(length);
        if (!in.ok()) return FormatError::Truncated;
        std::string& record = f.records.emplace_back(line.size(), '\0');
        // Inversion undoes itself: a stored 0xC4 becomes 0x3B (';') here, and WriteStageSet turns
        // it back into 0xC4.
        std::transform(line.begin(), line.end(), record.begin(),
                       [](uint8_t b) { return static_cast<char>(~b); });
    }
    return f;
}

Result<std::vector<uint8_t>> WriteStageSet(const StageSetFile& f) {
    if (f.records.size() > UINT32_MAX) return FormatError::BadSize;
    ByteWriter out;
    // Byte by byte: GCC 12 takes inserting the array into the empty buffer for
    // an overflow (-Wstringop-overflow).
    for (uint8_t b : kStgs) out.U8(b);
    out.U32(static_cast<uint32_t>(f.records.size()));
    for (const std::string& record : f.records) {
        if (record.size() > kStageSetRecordBytes) return FormatError::BadLength;
        out.U32(static_cast<uint32_t>(record.size()));
        for (char c : record) out.U8(static_cast<uint8_t>(~static_cast<uint8_t>(c)));
    }
    return out.Take();
}

StageSetFile StageSetFromText(std::string_view fileBytes) {
    const std::string text = platform::TextModeFromBytes(fileBytes);
    StageSetFile f;
    std::string_view rest = text;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        // The line feed counts as part of its line, and a last line without one takes the rest, so
        // a line is never empty and front() below is valid.
        end = end == std::string_view::npos ? rest.size() : end + 1;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end);
        // A comment is known by its line, so all pieces of a long one go.
        if (line.front() == ';') continue;
        // A 300-byte line gives records of 255 and 45 bytes, with the line feed in the second.
        for (; !line.empty(); line.remove_prefix(std::min(line.size(), kStageSetRecordBytes)))
            f.records.emplace_back(line.substr(0, kStageSetRecordBytes));
    }
    return f;
}

std::string StageSetToText(const StageSetFile& f) {
    std::string text;
    for (const std::string& record : f.records) text += record;
    return text;
}

std::vector<std::string> StageSetEntries(const StageSetFile& f) {
    std::vector<std::string> entries;
    entries.reserve(f.records.size());
    for (const std::string& record : f.records) {
        std::string_view line = record;
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        // Without a NUL, find gives npos and substr keeps the whole line. An empty record still
        // gives an empty entry, so entries and records share their indexes.
        line = line.substr(0, line.find('\0'));
        entries.push_back(
            DecodeSjis(std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size())));
    }
    return entries;
}

Result<StageSetFile> LoadStageSetFile(const std::string& path) {
    return LoadWith(path, ReadStageSet);
}

Result<> SaveStageSetFile(const std::string& path, const StageSetFile& file) {
    return SaveEncoded(path, WriteStageSet(file));
}

}  // namespace formats
