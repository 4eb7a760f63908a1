/*
 * Holds the list of selected objects and fills it from two sources: the grid for the whole-map
 * commands, and the main scene's drawing list for the mouse operations. The whole-map commands
 * empty the drawing list and the selection, then scan the grid through GridObjects and hand the
 * result to Select. HitTest and RubberBand instead walk the drawing list backwards, because its
 * front-most entry is last. Both sources are reached through g_editMap, and a missing main scene
 * counts as an empty list with the Z filter off.
 */
#include "editor/model/selection.h"

#include <algorithm>
#include <unordered_set>

#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/scene_link.h"

Selection g_selection;

EditObject* Selection::At(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return objects_[i];
}

// Hiding affects the reads that go through Count or Objects; IndexOf, Contains and the changing
// methods still work on the stored array.
std::span<EditObject* const> Selection::Objects() const {
    if (hidden_) return {};
    return objects_;
}

void Selection::SetAt(int slot, EditObject* object) {
    if (slot < 0) return;
    // Slots skipped by the growth hold null, so code walking the selection has to check for it, as
    // HitTest does.
    if (static_cast<size_t>(slot) >= objects_.size()) objects_.resize(slot + 1, nullptr);
    objects_[slot] = object;
}

void Selection::Truncate(int count) {
    if (count >= 0 && static_cast<size_t>(count) < objects_.size()) objects_.resize(count);
}

void Selection::InsertFront(EditObject* object) {
    objects_.insert(objects_.begin(), object);
}

void Selection::Append(EditObject* object) {
    objects_.push_back(object);
}

bool Selection::RemoveAll(const EditObject* object) {
    return std::erase(objects_, object) > 0;
}

int Selection::IndexOf(const EditObject* object) const {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? -1 : static_cast<int>(it - objects_.begin());
}

namespace {

// Without a scene the bounds are still 0 to 255. Passes then lets everything through, but callers
// that use Holds directly ignore filterOn and keep to those bounds.
EditZRange MainRange() {
    EditSceneLink* scene = g_editMap.MainScene();
    return scene ? scene->ZRange() : EditZRange{0, 255, false};
}

std::span<EditObject* const> MainList() {
    EditSceneLink* scene = g_editMap.MainScene();
    return scene ? scene->DrawList() : std::span<EditObject* const>{};
}

void ClearMainList() {
    if (EditSceneLink* scene = g_editMap.MainScene()) scene->ClearDrawList();
}

// The grid's objects in cell order that `keep` accepts, with their view
// positions recomputed first.
template <class Keep>
std::vector<EditObject*> GridObjects(Keep keep) {
    std::vector<EditObject*> out;
    for (int32_t y = 0; y < g_editMap.GetHeight(); ++y) {
        for (int32_t x = 0; x < g_editMap.GetWidth(); ++x) {
            EditObject* o = g_editMap.GetObject(x, y);
            if (!o) continue;
            // This has to come before `keep`, since the test in SelectBeyond reads viewX and
            // viewY.
            g_editMap.UpdateViewPosition(*o);
            if (keep(*o)) out.push_back(o);
        }
    }
    return out;
}

void Select(std::vector<EditObject*> objects) {
    for (EditObject* o : objects) o->UpdateRect();
    g_selection.Set(std::move(objects));
}

bool Passes(const EditObject& o, const EditZRange& range) {
    return !range.filterOn || range.Holds(o.z);
}

EditRect ViewRect(const EditObject& o) {
    return {o.viewX, o.viewY, o.viewX + o.imageRect.Width(), o.viewY + o.imageRect.Height()};
}

}  // namespace

void SelectAll() {
    ClearMainList();
    g_selection.Clear();
    EditZRange range = MainRange();
    Select(GridObjects([&](const EditObject& o) { return range.Holds(o.z); }));
}

void InvertSelection() {
    if (g_selection.Empty()) {
        SelectAll();
        return;
    }
    // The old selection is copied into a set before Clear empties it; the set also keeps the
    // lookup quick for each grid object.
    std::unordered_set<const EditObject*> was(g_selection.Objects().begin(),
                                              g_selection.Objects().end());
    ClearMainList();
    g_selection.Clear();
    EditZRange range = MainRange();
    Select(GridObjects([&](const EditObject& o) { return range.Holds(o.z) && !was.contains(&o); }));
}

// The limit itself is included: with direction 0 and coordinate 320, an object at viewX 320 is
// taken and one at 319 is not. A direction outside 0 to 3 leaves the selection empty.
void SelectBeyond(int direction, int32_t coordinate) {
    ClearMainList();
    g_selection.Clear();
    EditZRange range = MainRange();
    Select(GridObjects([&](const EditObject& o) {
        if (!range.Holds(o.z)) return false;
        switch (direction) {
            case 0:
                return o.viewX >= coordinate;
            case 1:
                return o.viewX <= coordinate;
            case 2:
                return o.viewY <= coordinate;
            case 3:
                return o.viewY >= coordinate;
        }
        return false;
    }));
}

EditObject* HitTest(int32_t x, int32_t y) {
    EditZRange range = MainRange();
    // Selected objects are tried in selection order, not by depth, so one of them wins even when
    // an unselected object is drawn over it.
    for (EditObject* o : g_selection.Objects())
        if (o && Passes(*o, range) && ViewRect(*o).Contains(x, y)) return o;
    auto list = MainList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && Passes(**it, range) && ViewRect(**it).Contains(x, y)) return *it;
    return nullptr;
}

void RubberBand(const EditRect& band) {
    EditZRange range = MainRange();
    auto list = MainList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        EditObject* o = *it;
        if (!o || !Passes(*o, range) || !ViewRect(*o).Meets(band)) continue;
        // RemoveAll doubles as the membership test: when it finds nothing to remove, the object is
        // new and goes to the end. The loop runs over the drawing list, so changing the selection
        // does not disturb it.
        if (!g_selection.RemoveAll(o)) g_selection.Append(o);
    }
}
