/*
 * Steps through the grid's movement path names with a cursor, x_ and y_, that rests on the last
 * match. first_ says whether the next search includes the cursor's cell, and found_ whether the
 * cursor stands on a match that may be replaced. A search that runs out rewinds to the first cell,
 * so the next one starts over.
 */
#include "editor/model/move_pat_replace.h"

#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/editor_state.h"

std::string MovePatReplacer::FindNext(const std::string& search) {
    if (search.empty()) return {};
    int32_t x = first_ ? x_ : x_ + 1;
    int32_t y = y_;
    first_ = false;
    if (g_editMap.FindMovePatName(search, x, y)) {
        x_ = x;
        y_ = y;
        found_ = true;
        const EditObject* o = g_editMap.GetObject(x, y);
        return "座標：(" + std::to_string(o->StageX()) + "," + std::to_string(o->StageY()) +
               ")\n文字列：" + o->movePath;
    }
    // From the first cell again, that cell included.
    x_ = y_ = 0;
    first_ = true;
    found_ = false;
    return "検索が終わりに達しました。";
}

std::string MovePatReplacer::Replace(const std::string& search, const std::string& replacement) {
    if (search.empty()) return {};
    // Without a current match one is searched for first and, if found, replaced in the same call.
    if (first_) {
        std::string status = FindNext(search);
        if (!found_) return status;
    }
    if (found_) {
        g_editMap.ReplaceMovePatName(search, replacement, x_, y_);
        g_modified = 1;
        ++count_;
    }
    return FindNext(search);
}

std::string MovePatReplacer::ReplaceAll(const std::string& search, const std::string& replacement) {
    if (search.empty()) return {};
    count_ = 0;
    x_ = y_ = 0;
    first_ = true;
    found_ = false;
    // Each search starts past the cell just replaced, so replacing "a" by "aa" does not match its
    // own result again and the loop ends.
    for (FindNext(search); found_; FindNext(search)) {
        g_editMap.ReplaceMovePatName(search, replacement, x_, y_);
        g_modified = 1;
        ++count_;
    }
    return std::to_string(count_) + "個のファイルを置き換えました。";
}
