// The templates of every object type load from the default data set as the
// object table describes them.
#include "tests/game_stage/stage_support.h"
#include "world/objects/hit_attr.h"

namespace stage_test {
namespace {

constexpr uint8_t kTransparent = 253;  // the data set's colour key

class TemplatesTest : public StageTest {
protected:
    void TearDown() override {
        templates.Release();
        StageTest::TearDown();
    }
    ObjectTemplates templates;
};

TEST_F(TemplatesTest, EveryTemplateLoadsFromTheDataSetWithoutAMessage) {
    ASSERT_EQ(templates.Load(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    for (const ObjectTypeRow& row : object_type::Table()) {
        if (row.creates != ObjectClass::PlainCopy || row.twoPart) continue;
        const Sprite* s = templates.Plain(row.code);
        ASSERT_NE(s, nullptr) << row.constant;
        const ObjectTemplate& t = row.first;
        EXPECT_EQ(s->z_order, t.z_order) << row.constant;
        EXPECT_EQ(s->flags, t.flags) << row.constant;
        EXPECT_EQ(s->surface != nullptr, !t.image.empty()) << row.constant;
        if (!t.animation.empty()) {
            ASSERT_NE(s->ani, nullptr) << row.constant;
        }
        // Wherever the table names the key (a corner, a pixel or the
        // default top-left), that pixel is the transparent colour.
        if ((t.flags & SP_COLORKEY) && s->surface) {
            EXPECT_EQ(s->colorKey, kTransparent) << row.constant;
        }
        EXPECT_EQ(s->gridFlag, t.actor ? 1 : 0) << row.constant;
        if (t.stays) {
            EXPECT_EQ(s->killOffscreen, 0) << row.constant;
        }
    }
}

TEST_F(TemplatesTest, FamiliesShareTheirAnimationsAndCopiesTheirPictures) {
    ASSERT_EQ(templates.Load(), 1);
    // Every stone piece with an animation carries the one of the family.
    EXPECT_EQ(templates.Plain(OBJ_STONE_BLOCK)->ani, templates.Plain(OBJ_STONE_DR)->ani);
    EXPECT_EQ(templates.Plain(OBJ_GROUND_U)->ani, templates.Plain(OBJ_GROUND_LR)->ani);
    // The waving grass types are copies of the grass top with another animation.
    const Sprite* grass = templates.Plain(OBJ_GRASS);
    const Sprite* anim2 = templates.Plain(OBJ_GRASS_ANIM2);
    EXPECT_EQ(anim2->surface, grass->surface);
    EXPECT_NE(anim2->ani, grass->ani);
    EXPECT_EQ(anim2->ani->frameCount, 2);
    EXPECT_EQ(templates.Plain(OBJ_GRASS_ANIM3)->ani->frameCount, 3);
    // The rope types share the rope template; each copy takes its own
    // animation: the left end, the middle and the right end of the sheet.
    EXPECT_EQ(templates.Plain(OBJ_ROPE_L), templates.Plain(OBJ_ROPE));
    EXPECT_EQ(templates.CopyAnimation(OBJ_ROPE_L)->rect.left, 0);
    EXPECT_EQ(templates.CopyAnimation(OBJ_ROPE)->rect.left, 24);
    EXPECT_EQ(templates.CopyAnimation(OBJ_ROPE_R)->rect.left, 48);
    EXPECT_EQ(templates.CopyAnimation(OBJ_STONE_BLOCK), nullptr);
    // Class types have no plain template.
    EXPECT_EQ(templates.Plain(OBJ_ZOMBIE), nullptr);
    EXPECT_EQ(templates.Plain(OBJ_BIG_TORII), nullptr);
    EXPECT_EQ(templates.Plain(152), nullptr);
    EXPECT_EQ(templates.Plain(-1), nullptr);
}

TEST_F(TemplatesTest, ClassTemplatesTakeTheValuesTheSceneGives) {
    ASSERT_EQ(templates.Load(), 1);
    EXPECT_EQ(templates.cover.z_order, 125);
    EXPECT_EQ(templates.cover.flags, uint32_t(SP_MOVE | SP_HITRECT));
    EXPECT_EQ(templates.cover.attribute, HIT_COVER);
    EXPECT_EQ(templates.nCoin.z_order, 130);
    EXPECT_EQ(templates.oneUp.flags, uint32_t(SP_COLORKEY | SP_MOVE | SP_HITRECT));
    EXPECT_EQ(templates.oneUp.attribute, HIT_ONE_UP);
    EXPECT_EQ(templates.wheel[0].partner, &templates.wheel[1]);
    EXPECT_EQ(templates.wheel[0].z_order, 115);
    EXPECT_EQ(templates.wheel[1].z_order, 180);
    EXPECT_EQ(templates.wheel[1].refX, -8);
    EXPECT_EQ(templates.torii[0].partner, &templates.torii[1]);
    EXPECT_EQ(templates.torii[1].z_order, 158);
    EXPECT_EQ(templates.bigTorii[0].gridFlag, 1);
    EXPECT_EQ(templates.bigTorii[1].killOffscreen, 0);
    EXPECT_EQ(templates.zombie.z_order, 120);
    EXPECT_EQ(templates.zombie.ani, templates.zombie.walkRight.get());
    EXPECT_EQ(templates.zombie.walkLeft->faceRight, 0);
    EXPECT_EQ(templates.skeleton.walkRight->frameCount, 2);
    // The homing ghosts are copies of the path ghosts with the next kind.
    for (int kind = 1; kind <= 8; ++kind) EXPECT_EQ(templates.ghosts[size_t(kind - 1)].kind, kind);
    EXPECT_EQ(templates.ghosts[1].imageLeft, templates.ghosts[0].imageLeft);
    EXPECT_EQ(templates.flowerBee.beeSpeed, 2.0);
    EXPECT_EQ(templates.flowerBee.interval, 60);
    EXPECT_EQ(templates.fish.interval, 1);
    EXPECT_EQ(templates.panel.direction, 4);
    EXPECT_EQ(templates.CarriedItem(3), &templates.ribbon);
    EXPECT_EQ(templates.CarriedItem(5), nullptr);
    EXPECT_EQ(templates.Restore(), 1);
}

TEST_F(TemplatesTest, OnlyThePickupsAndTheInvisibleBlockAreNeeded) {
    struct Case {
        const char* removed;
        int result;
    };
    const Case cases[] = {
        {"image/system/n_coin.img", 0},          {"image/system/fai/ribon.fai", 0},
        {"image/system/miko_icon.img", 0},       {"image/system/fai/trans_block.fai", 0},
        {"image/st1_bg/isi_block.img", 1},       {"image/zonbi1/zonbi_walk01.img", 1},
        {"image/system/fai/inv_life_up.fai", 1},
    };
    for (const Case& c : cases) {
        const fs::path saved = fs::path(c.removed).string() + ".saved";
        fs::rename(c.removed, saved);
        boxes.clear();
        ObjectTemplates t;
        EXPECT_EQ(t.Load(), c.result) << c.removed;
        EXPECT_FALSE(Messages().empty()) << c.removed;  // the loader's message
        t.Release();
        fs::rename(saved, c.removed);
    }
}

}  // namespace
}  // namespace stage_test
