/*
 * Keeps the drawing list as two parallel vectors, the object pointers and the keys they were
 * sorted in with. Insert finds the place by halving and RemoveAt takes an entry out of both
 * vectors, so one index always means the same entry in each. An object whose Z changes keeps its
 * old place until it is removed and inserted again. The list does not own its objects: clearing or
 * removing frees none.
 */
#include "editor/model/edit_scene.h"

#include <algorithm>
#include <string>

#include "editor/model/edit_object.h"
#include "editor/model/editor_state.h"

EditScene g_mainScene;
EditScene g_previewScene;

void EditScene::Reset() {
    for (BgLayer& layer : layers) layer.Reset();
    zMin = 0;
    zMax = 255;
    zFilterOn = 1;
    drawOutside = 0;
    drawCount = 0;
    ClearDrawList();
}

void EditScene::ClearDrawList() {
    objects_.clear();
    keys_.clear();
}

int EditScene::Insert(EditObject* object) {
    return Insert(object, object ? object->z : 0);
}

int EditScene::Insert(EditObject* object, int32_t key) {
    if (!object) return 0;
    const int count = Count();
    if (count >= kListLimit) {
        ReportEditorError("同時に表示できるオブジェクトの数を超えています。\n同時に表示できる数は" +
                          std::to_string(kListLimit) + "までです");
        return 0;
    }
    if (key < 0 || key > kMaxKey) {
        ReportEditorError("z_orderの値が間違っています");
        return 0;
    }
    int at = 0;
    if (count > 0) {
        // Halving search; an equal key goes right after the entry it meets.
        int n = count;
        // With keys 10, 20, 30 and a key of 25, mid is 2 and meets 20, so low becomes 2 and n 1; p
        // is then 3, and as 25 is below 30 the place is index 2.
        int low = 0;
        at = -1;
        while (n > 1) {
            int mid = (n + 1) / 2 + low;
            int32_t k = keys_[static_cast<size_t>(mid - 1)];
            if (key == k) {
                at = mid;
                break;
            }
            if (key >= k) low = mid;
            n /= 2;
        }
        if (at < 0) {
            int p = low + n;
            at = key >= keys_[static_cast<size_t>(p - 1)] ? p : p - 1;
        }
    }
    objects_.insert(objects_.begin() + at, object);
    keys_.insert(keys_.begin() + at, key);
    return 1;
}

void EditScene::Remove(const EditObject* object) {
    // Backwards, because RemoveAt shifts the later entries down; an object listed twice loses both
    // entries.
    for (int i = Count() - 1; i >= 0; --i)
        if (objects_[static_cast<size_t>(i)] == object) RemoveAt(i);
}

void EditScene::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    objects_.erase(objects_.begin() + index);
    keys_.erase(keys_.begin() + index);
}

void EditScene::ReleaseLayers() {
    for (BgLayer& layer : layers) layer.Reset();
}
