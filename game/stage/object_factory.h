// The object factory: turns one object record of a stage file into a live
// object of the world, cloned from its type's template; and the restore
// list of the objects a restart puts back (breakable blocks, small coins).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "formats/stage_records.h"

class CoverBlock;
class ObjectTemplates;
class StageMap;

class RestoreList {
public:
    void Clear() { entries_.clear(); }
    // `cover`: the cover that hides the object, if any.  The list grows as
    // far as the stage needs.
    void Add(Sprite* object, const CoverBlock* cover = nullptr);
    // Every listed object not in its cell goes back there, alive again; an
    // object still hidden by its cover stays with the cover.
    void PutBack(StageMap& map);

    size_t count() const { return entries_.size(); }
    Sprite* at(size_t i) const { return entries_[i].object; }

private:
    struct Entry {
        Sprite* object;
        const CoverBlock* cover;
    };
    std::vector<Entry> entries_;
};

class ObjectFactory {
public:
    explicit ObjectFactory(ObjectTemplates& templates) : templates_(templates) {}
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    ~ObjectFactory() { ReleaseAll(); }

    // The object of the record (a cover when it is hidden), or null for a
    // type outside 0 to 151.  Second parts of two-part types go into their
    // cells at once, numbered objects into the appearance queue.  The
    // factory owns every object it makes until ReleaseAll.
    Sprite* Create(std::string_view moveName, formats::ObjectRecord record);

    // Releases every object made since the last call, each once.
    void ReleaseAll();

    RestoreList& restoreList() { return restoreList_; }
    size_t objectCount() const { return objects_.size(); }

private:
    template <class T>
    T* Make();
    Sprite* MakeOfType(formats::ObjectRecord& record, std::string_view moveName, Sprite** heldBack);
    // The object's own copy of its animation with the movement path read in.
    void GivePath(Sprite& object, std::string_view moveName);
    Sprite* Carry(Sprite& carrier, int32_t item);

    ObjectTemplates& templates_;
    RestoreList restoreList_;
    std::vector<std::unique_ptr<Sprite>> objects_;
    std::vector<std::unique_ptr<AniInit>> animations_;
};
