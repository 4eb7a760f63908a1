// The object factory: what each record makes, where it goes and what it
// takes from the record.
#include <typeinfo>

#include "formats/movement_file.h"
#include "game/stage/object_factory.h"
#include "tests/game_stage/stage_support.h"
#include "world/objects/hit_attr.h"

namespace stage_test {
namespace {

// Feeds single stage records to the object factory and checks the objects that come out, along
// with what the factory leaves in the stage map, the appearance table and the restore list. Make
// passes a record, and for moving objects the name of a movement file, to Create, which works from
// the loaded templates. The returned object is not yet in the grid, but the second part of a
// two-part type is, unless a cover holds it back. The map, the table and the templates are shared
// state, so they must be ready before the first Make, and the objects are released before the
// templates.
class ObjectFactoryTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_EQ(templates.Load(), 1);
        // Second parts are written into the grid during Make, so the map needs a size first. 200
        // by 40 cells cover the positions used below.
        ASSERT_EQ(g_stageMap.SetSize(200, 40), 1);
    }
    void TearDown() override {
        // Objects go before the templates they were made from, and the base fixture is taken down
        // last.
        factory.ReleaseAll();
        templates.Release();
        StageTest::TearDown();
    }
    // The result is null for a type code the factory does not know, so a test that may get null
    // has to check before using it.
    Sprite* Make(const formats::ObjectRecord& r, std::string_view move = "") {
        return factory.Create(move, r);
    }

    ObjectTemplates templates;
    // Bound to templates by reference, which is why templates is declared first: members are built
    // in this order and destroyed in reverse.
    ObjectFactory factory{templates};
};

TEST_F(ObjectFactoryTest, EachTypeMakesTheObjectOfItsClass) {
    struct Case {
        int32_t type;
        // A reference, because type_info objects cannot be copied.
        const std::type_info& made;
    };
    const Case cases[] = {
        {OBJ_STONE_BLOCK, typeid(Sprite)},
        {OBJ_SOIL_BLOCK, typeid(SoilBlock)},
        {OBJ_GRASS_ANIM3, typeid(Sprite)},
        {OBJ_MOVING_LOG, typeid(MovingLog)},
        {OBJ_N_COIN, typeid(Item)},
        {OBJ_ONE_UP, typeid(Item)},
        {OBJ_ROTATING_WHEEL, typeid(RotatingWheel)},
        {OBJ_SMALL_TORII, typeid(ToriiGate)},
        {OBJ_BIG_TORII, typeid(Sprite)},
        {OBJ_ZOMBIE, typeid(Zombie)},
        {OBJ_RED_ZOMBIE, typeid(Zombie)},
        {OBJ_GHOST_HOMING, typeid(Ghost)},
        {OBJ_SKELETON, typeid(Skeleton)},
        {OBJ_REFLECTOR, typeid(Reflector)},
        {OBJ_ICE_BLOCK, typeid(IceBlock)},
        {OBJ_HARD_SOIL_BLOCK, typeid(HardSoilBlock)},
        {OBJ_DIRECTION_DOWN, typeid(DirectionPanel)},
        {OBJ_FLOWER_BEE, typeid(FlowerBee)},
        {OBJ_PUMPKIN, typeid(Pumpkin)},
        {OBJ_CROW, typeid(Crow)},
        {OBJ_FISH, typeid(Fish)},
        {OBJ_SWITCH_BLUE, typeid(ColorSwitch)},
        {OBJ_SIDEONLY_DOWN, typeid(SideOnlyGate)},
        {OBJ_FALL_BLOCK, typeid(Sprite)},
    };
    for (const Case& c : cases) {
        Sprite* s = Make(Record(c.type, 20, 10));
        // Stops the test at a null result, since typeid on a dereferenced null pointer throws.
        ASSERT_NE(s, nullptr) << c.type;
        // typeid compares the exact class. A dynamic_cast to Sprite would also accept the derived
        // classes and prove nothing for the plain entries.
        EXPECT_EQ(typeid(*s), c.made) << c.type;
    }
    // Codes outside 0 to 151 make nothing, the end record included.
    for (int32_t type : {152, -1, -2, 100000}) EXPECT_EQ(Make(Record(type, 20, 10)), nullptr);
    // Unknown codes are skipped silently: they give null and no message.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(ObjectFactoryTest, TheRecordPlacesTheObject) {
    formats::ObjectRecord r = Record(OBJ_STONE_U, 10, 5);
    r.z = 77;
    r.offsetX = -2;
    r.offsetY = 9;
    r.hitSideMask = 1;
    Sprite* s = Make(r);
    EXPECT_EQ(s->z_order, 77);
    // The record's offsets become the reference point with their signs kept.
    EXPECT_EQ(s->refX, -2);
    EXPECT_EQ(s->refY, 9);
    EXPECT_EQ(s->hitSideMask, 1u);
    // The surface has no field set in the record here; it comes from the template of the same
    // type.
    EXPECT_EQ(s->surface, templates.Plain(OBJ_STONE_U)->surface);
    // The factory does not put it into the grid; the loader does.
    EXPECT_EQ(g_stageMap.GetCell(10, 5), nullptr);
}

TEST_F(ObjectFactoryTest, TwoPartTypesPutTheirSecondPartIntoItsCell) {
    // The wheel: the first half takes Z 125 whatever the record says, the
    // second keeps its template's 180 and goes four cells right and six
    // below the record's cell.
    formats::ObjectRecord wheel = Record(OBJ_ROTATING_WHEEL, 10, 5);
    wheel.z = 10;
    auto* first = dynamic_cast<RotatingWheel*>(Make(wheel));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->z_order, 125);
    // Record cell (10, 5) plus (4, 6) is (14, 11). The second half is reachable here because the
    // factory itself stored it.
    auto* second = dynamic_cast<RotatingWheel*>(g_stageMap.GetCell(14, 11));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->partner, second);
    // The link runs one way, from the part that was returned to the one in the grid.
    EXPECT_EQ(second->partner, nullptr);
    EXPECT_EQ(second->z_order, 180);
    EXPECT_EQ(second->refX, -8);

    formats::ObjectRecord torii = Record(OBJ_SMALL_TORII, 30, 5);
    torii.retryX = 640;
    torii.retryY = 400;
    torii.z = 200;
    auto* gate = dynamic_cast<ToriiGate*>(Make(torii));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->retryX, 640);
    EXPECT_EQ(gate->retryY, 400);
    // The record's 200 is ignored, as with the wheel.
    EXPECT_EQ(gate->z_order, 110);  // the first template's
    // Four cells to the right in the same row: 30 + 4 = 34.
    auto* post = dynamic_cast<ToriiGate*>(g_stageMap.GetCell(34, 5));
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(gate->partner, post);
    EXPECT_EQ(post->refX, -1);

    formats::ObjectRecord big = Record(OBJ_BIG_TORII, 50, 5);
    Sprite* goal = Make(big);
    EXPECT_EQ(goal->z_order, 120);
    // The big gate is wider, with its second part eight cells away: 50 + 8 = 58. Both parts are
    // reached as plain sprites, so no partner is checked.
    Sprite* right = g_stageMap.GetCell(58, 5);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->refX, -2);
    EXPECT_EQ(right->z_order, 135);
    EXPECT_EQ(right->gridFlag, 1);
}

TEST_F(ObjectFactoryTest, AHiddenObjectStandsInACoverWithItsSecondPart) {
    formats::ObjectRecord torii = Record(OBJ_SMALL_TORII, 30, 5);
    torii.hidden = 1;
    torii.revealDir = 8;
    // Make returns the cover instead of the gate. The gate and its post hang on the cover as
    // hidden and hidden2.
    auto* cover = dynamic_cast<CoverBlock*>(Make(torii));
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(dynamic_cast<ToriiGate*>(cover->hidden), nullptr);
    EXPECT_NE(dynamic_cast<ToriiGate*>(cover->hidden2), nullptr);
    // The distance that would have placed the post in the grid is kept on the cover, so the post's
    // cell can still be worked out from the cover's.
    EXPECT_EQ(cover->hidden2Dx, 4);
    EXPECT_EQ(cover->hidden2Dy, 0);
    // Carries the record's revealDir.
    EXPECT_EQ(cover->spareBits, 8u);
    EXPECT_EQ(cover->z_order, 125);
    EXPECT_EQ(g_stageMap.GetCell(34, 5), nullptr);  // held back for the cover

    formats::ObjectRecord big = Record(OBJ_BIG_TORII, 50, 5);
    big.hidden = 1;
    auto* bigCover = dynamic_cast<CoverBlock*>(Make(big));
    ASSERT_NE(bigCover, nullptr);
    EXPECT_EQ(bigCover->hidden2Dx, 8);
    // As with the small gate, the cell eight to the right stays empty while the part is held.
    EXPECT_EQ(g_stageMap.GetCell(58, 5), nullptr);

    // The cover's rectangle is the box of the hidden object's.
    formats::ObjectRecord coin = Record(OBJ_N_COIN, 70, 5);
    coin.hidden = 1;
    auto* coinCover = dynamic_cast<CoverBlock*>(Make(coin));
    ASSERT_NE(coinCover, nullptr);
    // The coin's hit box does not fill a 16 x 16 square, so this would notice a cover that used a
    // full square instead.
    EXPECT_EQ(coinCover->animation.all_hitRect[0], (IntRect{2, 1, 14, 15}));
}

TEST_F(ObjectFactoryTest, ACarriedItemRidesAtTheMiddleOfItsEnemy) {
    // A 29 x 40 zombie carrying the 34 x 24 ribbon: (29 - 34) / 2 = -2
    // (toward zero), (40 - 24) / 2 = 8.
    formats::ObjectRecord r = Record(OBJ_ZOMBIE, 10, 5);
    r.item = 3;
    auto* zombie = dynamic_cast<Zombie*>(Make(r));
    ASSERT_NE(zombie, nullptr);
    // Item number 3 selects the ribbon.
    auto* ribbon = dynamic_cast<Item*>(zombie->carried);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->attribute, HIT_RIBBON);
    // C++ integer division cuts toward zero, so -5 / 2 is -2; rounding down would give -3 and
    // shift the item by a pixel.
    EXPECT_EQ(zombie->carryOffsetX, -2);
    EXPECT_EQ(zombie->carryOffsetY, 8);
    // Carrier and item point at each other, so code that removes one has to mind the link in the
    // other.
    EXPECT_EQ(ribbon->carrier, zombie);
    // Item numbers outside 1 to 4 carry nothing; neither does a non-enemy.
    for (int32_t item : {0, 5, -1}) {
        formats::ObjectRecord other = Record(OBJ_ZOMBIE, 12, 5);
        other.item = item;
        EXPECT_EQ(dynamic_cast<Zombie*>(Make(other))->carried, nullptr) << item;
    }
    formats::ObjectRecord block = Record(OBJ_STONE_BLOCK, 14, 5);
    block.item = 1;
    // A rise of exactly one shows that no item was made alongside the block, which a look at the
    // block alone could not tell.
    const size_t before = factory.objectCount();
    Make(block);
    EXPECT_EQ(factory.objectCount(), before + 1);
}

TEST_F(ObjectFactoryTest, ANumberedEnemyWaitsInTheQueueAtItsReleasePosition) {
    formats::ObjectRecord r = Record(OBJ_CROW, 100, 20);
    r.offsetX = 3;
    r.offsetY = 4;
    r.numbered = 1;
    r.enemyNumber = 7;
    r.appearMethod = 1;
    r.appearValue = 1200;
    Sprite* crow = Make(r);
    // enemyNumber is used directly as the index into the table, here slot 7, and appearMethod and
    // appearValue land in the same slot of the parallel arrays.
    EXPECT_EQ(g_appearTable.objects[7], crow);
    EXPECT_EQ(g_appearTable.kinds[7], 1);
    EXPECT_EQ(g_appearTable.triggers[7], 1200);
    // Cells are 8 pixels wide and the offset is added: 100 * 8 + 3 = 803, and for y 20 * 8 + 4 =
    // 164.
    EXPECT_EQ(g_appearTable.positions[7][0], 803);
    EXPECT_EQ(g_appearTable.positions[7][1], 164);
}

TEST_F(ObjectFactoryTest, ClassParametersComeFromTheRecord) {
    formats::ObjectRecord bee = Record(OBJ_FLOWER_BEE, 10, 5);
    bee.facingRight = 1;
    bee.param1 = 30;
    bee.param2 = 90;
    auto* flower = dynamic_cast<FlowerBee*>(Make(bee));
    EXPECT_EQ(flower->facing, 1);
    // param1 counts tenths, so 30 means a speed of 3. EXPECT_EQ compares doubles exactly, so the
    // expected value is formed by the same product.
    EXPECT_EQ(flower->beeSpeed, 30 * 0.1);
    EXPECT_EQ(flower->interval, 90);

    formats::ObjectRecord fishRecord = Record(OBJ_FISH, 10, 20);
    fishRecord.offsetY = 4;
    fishRecord.param1 = 60;
    auto* fish = dynamic_cast<Fish*>(Make(fishRecord));
    EXPECT_EQ(fish->interval, 60);
    // The jump is worked out from the fish's height in pixels, offset included: 20 * 8 + 4 = 164.
    EXPECT_EQ(fish->jumpSpeed, Fish::JumpSpeedTo(164));

    // Listed in the order of the direction values: 0 right, 1 left, 2 up, 3 down.
    const int32_t panels[4] = {OBJ_DIRECTION_RIGHT, OBJ_DIRECTION_LEFT, OBJ_DIRECTION_UP,
                               OBJ_DIRECTION_DOWN};
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(dynamic_cast<DirectionPanel*>(Make(Record(panels[d], 10, 5)))->direction, d);
    // Relies on the codes of the coloured blocks and switches being consecutive, blocks first.
    // Reordering them would change the colours.
    for (int32_t type = OBJ_SWITCH_BLOCK_RED; type <= OBJ_SWITCH_BLUE; ++type) {
        formats::ObjectRecord sw = Record(type, 10, 5);
        sw.param1 = 300;
        auto* c = dynamic_cast<ColorSwitch*>(Make(sw));
        // The colour is the distance from the first block code and is not restarted at the first
        // switch, so a block and a switch do not share a number.
        EXPECT_EQ(c->colour, type - OBJ_SWITCH_BLOCK_RED);
        EXPECT_EQ(c->pressDuration, 300);
        const bool isSwitch = type >= OBJ_SWITCH_RED;
        // Switches and blocks are told apart by gridFlag, which is set for the switches alone.
        EXPECT_EQ(c->gridFlag, isSwitch ? 1 : 0) << type;
        if (isSwitch) {
            EXPECT_EQ(c->killOffscreen, 0) << type;
        }
    }
    // Here too the direction is the distance from the first code, so these codes must stay in
    // sequence.
    for (int32_t type = OBJ_SIDEONLY_RIGHT; type <= OBJ_SIDEONLY_DOWN; ++type)
        EXPECT_EQ(dynamic_cast<SideOnlyGate*>(Make(Record(type, 10, 5)))->direction,
                  type - OBJ_SIDEONLY_RIGHT);
    formats::ObjectRecord zombie = Record(OBJ_RED_ZOMBIE, 10, 5);
    zombie.facingRight = 1;
    EXPECT_EQ(dynamic_cast<Zombie*>(Make(zombie))->facing, 1);
}

TEST_F(ObjectFactoryTest, MovingObjectsFollowTheirOwnCopyOfThePath) {
    formats::MovePatFile lift;
    lift.vanishAtEnd = 1;
    lift.staysOffScreen = 1;
    lift.points = {{0, 0}, {1, 0}, {2, 0}};
    // Saved into the current folder, where the factory then finds it under the same bare name.
    ASSERT_TRUE(formats::SaveMovePatFile("lift.mvf", lift).ok());

    Sprite* log = Make(Record(OBJ_MOVING_LOG, 10, 5), "lift.mvf");
    // The log gets animation data of its own, marked by ownsAni. Writing the path into the shared
    // template would give it to every later log, so the template's count is checked to be still 0
    // below.
    ASSERT_NE(log->ani, templates.movingLog.ani);
    EXPECT_EQ(log->ani->pathCount, 3);
    EXPECT_EQ(log->ownsAni, 1);
    // The file's flags travel with the points: vanishAtEnd sets pathDieAtEnd, and staysOffScreen
    // turns killOffscreen off.
    EXPECT_EQ(log->pathDieAtEnd, 1u);
    EXPECT_EQ(log->killOffscreen, 0);
    EXPECT_EQ(templates.movingLog.ani->pathCount, 0);

    // A missing movement file is reported and the cloud stands still.
    Sprite* cloud = Make(Record(OBJ_MOVING_CLOUD, 20, 5), "none.mvf");
    // The object is still made when its file cannot be read; it has no points, and the failure
    // shows up as a message.
    EXPECT_EQ(cloud->ani->pathCount, 0);
    EXPECT_FALSE(Messages().empty());

    // A path ghost takes the points; its homing twin has none.
    lift.repeat = 1;
    ASSERT_TRUE(formats::SaveMovePatFile("ghost.mvf", lift).ok());
    auto* ghost = dynamic_cast<Ghost*>(Make(Record(OBJ_GHOST_PATH, 10, 5), "ghost.mvf"));
    // A ghost holds the path in its own fields rather than in its animation data. The repeat flag
    // set above becomes pathLoop.
    EXPECT_EQ(ghost->pathCount, 3);
    EXPECT_EQ(ghost->pathLoop, 1);
    EXPECT_EQ(ghost->pathBackAndForth, 0);
    auto* homing = dynamic_cast<Ghost*>(Make(Record(OBJ_GHOST_HOMING, 10, 5), "ghost.mvf"));
    // The file exists and is valid, so the empty path comes from the type and not from a failed
    // load.
    EXPECT_EQ(homing->pathCount, 0);
    EXPECT_EQ(homing->kind, 2);
}

TEST_F(ObjectFactoryTest, TheRestoreListPutsTakenBlocksAndSmallCoinsBack) {
    Sprite* coin = Make(Record(OBJ_N_COIN, 10, 5));
    Make(Record(OBJ_S_COIN, 12, 5));
    Make(Record(OBJ_RIBBON, 14, 5));
    Sprite* soil = Make(Record(OBJ_SOIL_BLOCK, 16, 5));
    Sprite* hard = Make(Record(OBJ_HARD_SOIL_BLOCK, 20, 5));
    formats::ObjectRecord hiddenCoin = Record(OBJ_N_COIN, 24, 5);
    hiddenCoin.hidden = 1;
    auto* cover = dynamic_cast<CoverBlock*>(Make(hiddenCoin));
    RestoreList& list = factory.restoreList();
    // Six objects are made and a seventh stands under a cover, yet four are listed, in the order
    // they were made. OBJ_S_COIN and OBJ_RIBBON are left out, and for the cover it is the hidden
    // coin that is entered.
    ASSERT_EQ(list.count(), 4u);
    EXPECT_EQ(list.at(0), coin);
    EXPECT_EQ(list.at(1), soil);
    EXPECT_EQ(list.at(2), hard);
    EXPECT_EQ(list.at(3), cover->hidden);

    // Stored, taken (cell emptied, dead), put back.
    ASSERT_EQ(g_stageMap.PutCell(10, 5, coin), 1);
    g_stageMap.PutCell(10, 5, nullptr);
    coin->dead = 1;
    // Restores both halves of being taken: the cell points to the coin again and its dead flag is
    // cleared.
    list.PutBack(g_stageMap);
    EXPECT_EQ(g_stageMap.GetCell(10, 5), coin);
    EXPECT_EQ(coin->dead, 0);
    // The coin still under its cover stays with it.
    EXPECT_EQ(cover->hidden, list.at(3));
    // A listed coin that is still covered must not enter the grid, or it would lie open beside its
    // own cover.
    EXPECT_NE(g_stageMap.GetCell(list.at(3)->gridX, list.at(3)->gridY), list.at(3));
    // Also empties the restore list, which holds pointers to these objects. TearDown calls it a
    // second time, so it has to work with nothing left to release.
    factory.ReleaseAll();
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(factory.objectCount(), 0u);
}

}  // namespace
}  // namespace stage_test
