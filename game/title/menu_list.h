// Menu list files ("system/title/main.bin", "cource%d.bin", ...): a text
// file whose first line gives the number of items, then one item a line.
// Each item is both the text the menu shows and the keyword the title
// compares.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes of an item slot: 31 and the terminating NUL.
inline constexpr size_t kMenuItemBytes = 31;
// More items than any menu shows; a larger count is a damaged file.
inline constexpr int kMaxMenuItems = 1024;

// The items (UTF-8) of a menu list file's bytes (Shift-JIS).  Lines are read
// as a Windows text stream reads them, in pieces of at most 31 bytes: a
// longer line goes on as the next item (never cutting a character in two),
// and a trailing line feed is dropped.  An item line missing from the file
// gives an empty item.  nullopt when the first line gives no count from 1 to
// kMaxMenuItems.
std::optional<std::vector<std::string>> ParseMenuList(std::string_view fileBytes);
