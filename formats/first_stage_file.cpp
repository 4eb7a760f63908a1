/*
 * Converts a first-game stage between its bytes and FirstStageFile. Both directions follow one
 * sequence: magic, four text lengths, the header numbers, the texts, the layers, then the objects.
 * Nothing stores an offset to a later part, so each step must leave the stream where the next
 * begins.
 */
#include "formats/first_stage_file.h"

#include "formats/byte_io.h"
#include "formats/file_io.h"
#include "formats/sjis_text.h"
#include "formats/stage_file.h"

namespace formats {

namespace {

constexpr uint8_t kNstg[4] = {'N', 'S', 'T', 'G'};

// Gives pointers into `s`, which must outlive them; they are const when `s` is. This order fixes
// which length belongs to which text, for reading and writing alike.
template <class Stage>
auto Texts(Stage& s) {
    return std::array{&s.name, &s.music, &s.titleImage, &s.palette};
}

}  // namespace

Result<FirstStageFile> ReadFirstStage(std::span<const uint8_t> bytes) {
    switch (PeekStageMagic(bytes)) {
        case StageMagic::Nstg:
            break;
        case StageMagic::Short:
            return FormatError::Truncated;
        default:
            return FormatError::BadMagic;
    }
    ByteReader in(bytes);
    // One check covers the magic, the lengths and the numbers: 4 + 16 + 12 + 8 = 40 bytes.
    if (!in.Has(kFirstStageHeaderBytes)) return FormatError::Truncated;
    FirstStageFile s;
    in.Skip(4);
    std::array<int32_t, 4> lengths{};
    for (int32_t& length : lengths) length = in.I32();
    s.header.stageWidth = in.I32();
    s.header.startX = in.I32();
    s.header.startY = in.I32();
    s.header.reserved20 = in.Raw<8>();

    auto texts = Texts(s);
    if (auto r = ReadNulTexts(in, lengths, texts); !r) return r.error();
    if (auto r = ReadLayerEntries(in, s.layers, StageReadMode::Editor); !r) return r.error();
    if (auto r = ReadObjectList(in, s.objects, std::nullopt, s.refused); !r) return r.error();
    return s;
}

Result<std::vector<uint8_t>> WriteFirstStage(const FirstStageFile& stage) {
    auto texts = Texts(stage);
    auto encoded = EncodeNulTexts(texts);
    if (!encoded) return encoded.error();
    const auto& sjis = *encoded;
    ByteWriter out;
    out.Bytes(kNstg);
    // The stored length includes the closing NUL: a 5-byte text gives 6, an empty one 1.
    for (const std::string& text : sjis) out.I32(static_cast<int32_t>(text.size() + 1));
    out.I32(stage.header.stageWidth);
    out.I32(stage.header.startX);
    out.I32(stage.header.startY);
    out.Bytes(stage.header.reserved20);
    for (const std::string& text : sjis) WriteNulText(out, text);
    if (auto r = WriteLayerEntries(out, stage.layers); !r) return r.error();
    if (auto r = WriteObjectList(out, stage.objects, std::nullopt); !r) return r.error();
    return out.Take();
}

Result<FirstStageFile> LoadFirstStageFile(const std::string& path) {
    return LoadWith(path, ReadFirstStage);
}

}  // namespace formats
