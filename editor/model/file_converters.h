// The two converter windows' work: stage-set lists between their text form
// and ".sts", and old movement files brought to the current form.  Files
// are told apart by the last three characters of their paths.
#pragma once

#include <span>
#include <string>

// Each dropped file in turn: "txt" becomes the ".sts" beside it, "sts" the
// ".txt" beside it; anything else is refused with a message.
void DropStageSetFiles(std::span<const std::string> paths);
// 1 when the output was written ("作成に成功しました" / "復元に成功しました"),
// 0 after a message.
int TextToStageSet(const std::string& path);
int StageSetToText(const std::string& path);

// Each dropped file in turn: "mvf" is converted, anything else refused.
void DropMvfFiles(std::span<const std::string> paths);
// An old-form movement file rewritten in the current form: 1, or 0 when it
// could not be read (with a message), is in no old form (with a message,
// untouched) or could not be written.
int ConvertMvfFile(const std::string& path);
