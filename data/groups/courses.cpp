// Courses 2 to 5: their stage sets and three stages each, so that every
// course an ending opens has stages to play, and the time attack has the
// stages its menus list ("2-1" … "5-3").  Each stage lies in a folder of its
// own (a folder keeps one "timeattack.bin" and one "demo.bin").  The stages
// are laid out from a list of features, harder course by course: pits,
// steps, walls of soil, enemies and clouds, the goal torii near the end.
#include <cstdio>
#include <string>
#include <vector>

#include "data/groups/groups.h"
#include "data/kit/object_codes.h"
#include "data/kit/stage_builder.h"
#include "formats/stage_set_file.h"

namespace zkdata {

namespace {

const char* const kLoader =
    "the game scene's stage loading (courses 2 to 5, once opened) and the time attack of "
    "those courses";

constexpr int32_t kMapHeight = 30;
constexpr int32_t kGroundRow = 22;
constexpr int32_t kFirstCourse = 2, kLastCourse = 5, kStagesPerCourse = 3;

const char* const kStageNames[kLastCourse - kFirstCourse + 1][kStagesPerCourse] = {
    {"山のふもと", "石の階段", "風の峠"},
    {"ザルバの原", "雲の橋", "空の社"},
    {"夕暮れの森", "古い参道", "月夜の沼"},
    {"闇の入口", "影の回廊", "最後の鳥居"},
};

enum class Feature : uint8_t {
    kFlat,   // ground with a row of coins
    kPit,    // one ground block missing
    kStep,   // a stone block on the ground
    kWall,   // two stones high, with a step before it
    kEnemy,  // a zombie walking the ground
    kCloud,  // a wide pit with clouds over it
};

// The features of one stage, left to right, each one ground block (8 cells)
// wide; the course and stage choose how many and which.
std::vector<Feature> Features(int32_t course, int32_t stage) {
    const Feature kinds[] = {Feature::kPit,  Feature::kStep, Feature::kEnemy, Feature::kFlat,
                             Feature::kWall, Feature::kPit,  Feature::kStep,  Feature::kCloud};
    const int32_t count = 12 + 2 * stage + course;
    std::vector<Feature> features(3, Feature::kFlat);  // the start
    for (int32_t i = 0; i < count; ++i) {
        const Feature f = kinds[size_t(i * (course + stage) + course) % std::size(kinds)];
        // No two hard features close together: two blocks of flat ground
        // between them.
        features.push_back(f);
        if (f != Feature::kFlat) features.insert(features.end(), 2, Feature::kFlat);
    }
    for (int i = 0; i < 6; ++i) features.push_back(Feature::kFlat);  // the goal's ground
    return features;
}

formats::StageFile CourseStage(int32_t course, int32_t stage) {
    const std::vector<Feature> features = Features(course, stage);
    const int32_t width = int32_t(features.size()) * 8;
    StageBuilder b(width, kMapHeight);
    int32_t ribbons = 0;  // five on her way: a clear can be complete
    for (size_t i = 0; i < features.size(); ++i) {
        const int32_t x = int32_t(i) * 8;
        const Feature f = features[i];
        if (f == Feature::kPit || f == Feature::kCloud) {
            if (f == Feature::kCloud)
                for (int32_t cx = x; cx < x + 8; cx += 4) b.Put(kCloud, cx, kGroundRow - 6);
            continue;
        }
        b.Ground(x, kGroundRow, 1, 1);
        switch (f) {
            case Feature::kFlat:
                if (i > 2 && i % 3 == 0) {
                    for (int32_t cx = x + 1; cx < x + 8; cx += 3) b.Put(kNCoin, cx, kGroundRow - 4);
                } else if (i > 2 && i % 3 == 1 && ribbons < 5) {
                    b.Put(kRibbon, x + 3, kGroundRow - 4);
                    ++ribbons;
                }
                break;
            case Feature::kStep:
                b.Stone(x + 2, kGroundRow - 4, 1, 1);
                b.Put(kSCoin, x + 3, kGroundRow - 8);
                break;
            case Feature::kWall:  // climbed a stone at a time
                b.Stone(x, kGroundRow - 4, 1, 1);
                b.Stone(x + 4, kGroundRow - 8, 1, 2);
                break;
            case Feature::kEnemy:
                b.Put(kZombie, x + 4, kGroundRow - 5);
                break;
            default:
                break;
        }
    }
    // Far enough from the end that her walk after the goal stays on the ground.
    b.Put(kBigTorii, width - 40, kGroundRow - 12);

    formats::StageFile head;
    head.name = CourseStageName(course, stage);
    head.music = "bgm/stage/shrine_path.mid";
    head.author = "zekrin data";
    head.header.stageWidth = width;
    formats::StageFile s = b.Build(head);
    const bool night = course >= 4;
    s.layers[0] = PictureLayer(night ? "image/stage/sky_dusk.img" : "image/stage/sky_day.img", 0, 0,
                               false, 0, 0, 0, 0);
    s.layers[1] = PictureLayer(night ? "image/stage/wood_far.img" : "image/stage/hills_far.img", 0,
                               night ? 70 : 100, true, 0.25, 0);
    if (course == 3)
        s.layers[2] = PictureLayer("image/stage/clouds.img", 0, 10, true, 0.5, 0, -0.25);
    return s;
}

std::string StagePath(int32_t course, int32_t stage) {
    char path[64];
    std::snprintf(path, sizeof path, "stage/course%d/%d-%d/stage.stg", course, course, stage);
    return path;
}

}  // namespace

std::string CourseStageName(int32_t course, int32_t stage) {
    if (course < kFirstCourse || course > kLastCourse || stage < 1 || stage > kStagesPerCourse)
        return {};
    return kStageNames[course - kFirstCourse][stage - 1];
}

void BuildCourses(DataSet& set) {
    for (int32_t course = kFirstCourse; course <= kLastCourse; ++course) {
        std::string list = "; course " + std::to_string(course) + "\n";
        for (int32_t stage = 1; stage <= kStagesPerCourse; ++stage) {
            const std::string path = StagePath(course, stage);
            set.AddEncoded(
                path, kLoader,
                "stage " + std::to_string(course) + "-" + std::to_string(stage) + " " +
                    CourseStageName(course, stage) +
                    ": one screen high, ground blocks with pits, steps, walls two "
                    "stones high with a step, enemies and clouds over wide pits, longer and "
                    "harder course by course; five ribbons on the way (a complete clear opens the "
                    "next course); the goal torii 40 cells before the end",
                formats::WriteStage(CourseStage(course, stage)));
            list += path + "\n";
        }
        set.AddEncoded("system/stageset/stageset" + std::to_string(course) + ".sts",
                       "the game scene's stage list of course " + std::to_string(course) +
                           " and the time attack's stages of that course",
                       "the course's three stages in order, one line each, every byte inverted "
                       "(the order of the title's time-attack stage menu)",
                       formats::WriteStageSet(formats::StageSetFromText(list)));
    }
}

}  // namespace zkdata
