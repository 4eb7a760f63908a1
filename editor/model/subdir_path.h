// Paths that a stage stores: always relative to the folder the editor was
// started in, and never outside it.
#pragma once

#include <string>
#include <string_view>

// A path chosen in a file dialog, made relative to `startFolder` (absolute):
// false, with the refusal message and the path emptied, unless it lies
// below that folder.  Whole components are compared ("/a/game2" is not
// below "/a/game").
bool CheckSubdirPath(std::string& path, std::string_view startFolder);

// A name the editor may create or replace a file by (a movement file typed
// into a dialog or read from a stage): relative, without "..", ending in
// ".mvf".
bool IsWritableMovePatName(std::string_view name);
