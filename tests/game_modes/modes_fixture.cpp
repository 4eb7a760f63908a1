/*
 * Builds a small flat stage in memory, without a stage file.
 */
#include "tests/game_modes/modes_fixture.h"

#include "data/kit/object_codes.h"
#include "data/kit/stage_builder.h"

namespace modes_test {

formats::StageFile ModesTest::SmallStage(int32_t pitAt) {
    constexpr int32_t kWidth = 64, kGroundRow = 22;
    zkdata::StageBuilder b(kWidth, 30);
    // Integer division: no pit gives 64 / 8 = 8, a pit at 20 gives 2.
    b.Ground(0, kGroundRow, (pitAt ? pitAt : kWidth) / 8, 1);
    b.Put(zkdata::kBigTorii, kWidth - 20, kGroundRow - 12);
    formats::StageFile head;
    head.name = "test";
    head.header.stageWidth = kWidth;
    return b.Build(head);
}

}  // namespace modes_test
