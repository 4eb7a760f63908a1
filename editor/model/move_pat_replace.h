// The find and replace of movement-file names ("動き設定ファイル名置換"):
// the movable objects of the grid, cell by cell along the rows, whose name
// contains the search text.  Names change in place, without an undo step.
#pragma once

#include <cstdint>
#include <string>

class MovePatReplacer {
public:
    // The next object from the last one found on (from the first cell after
    // a search reached the end); the status text to show.  Nothing happens
    // for an empty search text.
    std::string FindNext(const std::string& search);
    // Replaces the text in the object found (finding one first on the first
    // search), then finds the next; the status text.
    std::string Replace(const std::string& search, const std::string& replacement);
    // Every name in the grid; the message to show ("%d個のファイルを置き換えました。").
    std::string ReplaceAll(const std::string& search, const std::string& replacement);

    int32_t Count() const { return count_; }
    bool Found() const { return found_; }

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    bool first_ = true;  // the next search starts at (x, y) itself
    bool found_ = false;
    int32_t count_ = 0;
};
