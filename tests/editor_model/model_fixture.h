// A fresh editor model for each test: the grid at its start-up state with a
// fake main scene, picture sizes of a fake table, recorded message boxes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/model/edit_canvas.h"
#include "editor/model/edit_images.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/editor_state.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/scene_link.h"
#include "editor/model/selection.h"
#include "platform/base/message.h"

// The main view's drawing holder, with a list the test fills.
class FakeScene : public EditSceneLink {
public:
    std::span<EditObject* const> DrawList() const override { return list; }
    void ClearDrawList() override { list.clear(); }
    EditZRange ZRange() const override { return range; }

    std::vector<EditObject*> list;
    EditZRange range;
};

// Type t has a picture of (t + 10) x (t + 20) pixels, so that the picture of
// a kind and that of a type can be told apart.
inline EditSize FakeTypeSize(int32_t type) {
    return {type + 10, type + 20};
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hooks() = {};
        Hooks().objectDeleted = [this](EditObject* o) {
            std::erase(scene.list, o);
            deleted.push_back(o);
        };
        Hooks().setMainTitle = [this](std::string_view t) { titles.emplace_back(t); };
        SetAutoJoinRule(nullptr);
        g_editImageSizes.Reset();
        for (int32_t t = 0; t < kObjectTypeCount; ++t) g_editImageSizes.SetType(t, FakeTypeSize(t));
        g_editImageSizes.SetSpecial(EditSpecialImage::HiddenCross, {10, 12});
        g_editImageSizes.SetSpecial(EditSpecialImage::Digits, {80, 14});
        g_editMap.Init(&scene);
        g_modified = g_drawFailed = g_surfacesLost = 0;
        messages.clear();
    }
    void TearDown() override {
        g_editMap.DeleteAll();
        Hooks() = {};
    }

    // A grid of w x h cells seen from its top-left corner.
    void SmallGrid(int32_t w, int32_t h) {
        ASSERT_TRUE(g_editMap.Resize(w, h));
        g_editMap.scrollX = g_editMap.scrollY = 0;
    }

    // A new object of `kind` put into the grid at stage pixel (x, y), unsnapped.
    EditObject* Put(int32_t kind, int32_t x, int32_t y, bool snap = false) {
        auto made = NewEditObject(kind, kind, x - g_editMap.scrollX, y - g_editMap.scrollY);
        EditObject* o = g_editMap.Adopt(std::move(made));
        EXPECT_EQ(g_editMap.PutObject(x - g_editMap.scrollX, y - g_editMap.scrollY, o, snap), 1);
        return o;
    }

    // A numbered enemy (a zombie) at cell (x, y).
    EditObject* Enemy(int32_t x, int32_t y, uint8_t method = APPEAR_COORDINATE) {
        EditObject* o = Put(OBJ_ZOMBIE, x * 8, y * 8);
        o->numbered = 1;
        o->appearMethod = method;
        return o;
    }

    int ObjectCount() const {
        int n = 0;
        for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
            for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
                n += g_editMap.GetObject(x, y) != nullptr;
        return n;
    }

    FakeScene scene;
    platform::RecordingMessages messages;
    std::vector<EditObject*> deleted;
    std::vector<std::string> titles;
};
