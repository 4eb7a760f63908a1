// The folder the editor works in: every path of a stage is relative to it.
#pragma once

#include <string>

// The current folder when it holds the editor's palette
// ("system/palette/default.act"); otherwise the data folder "run" beside
// the program when that holds it (the build's layout); otherwise the
// current folder.
std::string ChooseStartFolder(const std::string& current, const std::string& programFolder);
