/*
 * Converts files one at a time: read the whole source, convert it in memory, then write the
 * result, so a failed read or conversion touches no output. The drop functions choose the
 * converter by the path's ending and go on with the next file whatever the last one returned.
 * Stage-set conversions write a sibling file, while a movement file is replaced under its own
 * path.
 */
#include "editor/model/file_converters.h"

#include "editor/model/editor_state.h"
#include "formats/movement_file.h"
#include "formats/stage_set_file.h"
#include "platform/base/textfile.h"

namespace {

constexpr char kReadError[] = "ファイルの読み込みエラー";

// The comparison is exact and ignores the dot: "TXT" is no match for "txt", but a name ending in
// plain "mytxt" is.
std::string_view Last3(const std::string& path) {
    return path.size() < 3 ? std::string_view(path)
                           : std::string_view(path).substr(path.size() - 3);
}

// Turns "a/list.txt" into "a/list.sts". The path must have at least three characters, since size()
// - 3 is unsigned and would wrap; a match in DropStageSetFiles ensures that.
std::string WithLast3(const std::string& path, std::string_view ext) {
    return path.substr(0, path.size() - 3) + std::string(ext);
}

}  // namespace

int TextToStageSet(const std::string& path) {
    // The source is read before anything is written, so a missing one
    // leaves an existing list alone.
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        ShowEditorMessage(kReadError);
        return 0;
    }
    // The view copies nothing, so `bytes` has to stay alive until the parse is done.
    formats::StageSetFile file = formats::StageSetFromText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!formats::SaveStageSetFile(WithLast3(path, "sts"), file)) {
        ShowEditorMessage("ファイルの保存に失敗しました。");
        return 0;
    }
    ShowEditorMessage("作成に成功しました");
    return 1;
}

int StageSetToText(const std::string& path) {
    auto file = formats::LoadStageSetFile(path);
    if (!file) {
        ShowEditorMessage(kReadError);
        return 0;
    }
    std::string text = formats::StageSetToText(*file);
    if (!platform::WriteFileAtomically(
            WithLast3(path, "txt"),
            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
        ShowEditorMessage("ファイルの保存に失敗しました。");
        return 0;
    }
    ShowEditorMessage("復元に成功しました");
    return 1;
}

void DropStageSetFiles(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        if (Last3(path) == "txt")
            TextToStageSet(path);
        else if (Last3(path) == "sts")
            StageSetToText(path);
        else
            ShowEditorMessage("このファイルには対応していません。");
    }
}

int ConvertMvfFile(const std::string& path) {
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        ShowEditorMessage(kReadError);
        return 0;
    }
    auto file = formats::ConvertOldMovePat(*bytes);
    if (!file) {
        // A file already in the current form, read as an old one, would
        // lose its points: it is left as it is.
        ShowEditorMessage(file.error() == formats::FormatError::CurrentForm
                              ? "このファイルはすでに新しい形式です。"
                              : kReadError);
        return 0;
    }
    // Writes over the source file. A failed save is told by the 0 alone, without a message.
    return formats::SaveMovePatFile(path, *file) ? 1 : 0;
}

void DropMvfFiles(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        if (Last3(path) == "mvf")
            ConvertMvfFile(path);
        else
            ShowEditorMessage("このファイルはmvfファイルではありません。");
    }
}
