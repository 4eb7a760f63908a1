// The effects group's files through the engine's loaders, as the effect
// prototypes, the shared sounds and the key display load them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/dataset.h"
#include "data/groups/groups.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "platform/audio/audio_output.h"
#include "platform/base/message.h"
#include "temp_folder.h"

namespace zkdata {
namespace {

namespace fs = std::filesystem;

// The size test must come first: for a string shorter than the tail the unsigned subtraction would
// wrap to a huge position, and compare would throw. For "x.fai" and ".fai" the comparison starts
// at 5 - 4 = 1.
bool EndsWith(const std::string& s, const char* tail) {
    return s.size() >= std::char_traits<char>::length(tail) &&
           s.compare(s.size() - std::char_traits<char>::length(tail), std::string::npos, tail) == 0;
}

TEST(EffectsGroup, EveryFileLoadsWithoutAnErrorBox) {
    DataSet group;
    BuildEffects(group);
    // 10 effect pictures, 11 animations, 4 icons, 3 icon animations, 12 sounds.
    EXPECT_EQ(group.assets().size(), 40u);

    zkdata_test::TempFolder folder("effects");
    // The whole data set is written, but only the group's own assets are loaded below.
    ASSERT_EQ(WriteDataSet(BuildDataSet(), folder.path()), "");
    // Asset paths are relative, so the loaders find the files only while the run folder is the
    // working folder. That folder belongs to the whole process, hence it is remembered here and
    // put back at the end.
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    // Chosen before the device is opened, so that the opening below already uses the null output.
    platform::UseNullAudio(true);
    ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
    // Records message boxes from here on, so the check after the loop covers the loading of the
    // assets.
    platform::RecordingMessages boxes;
    for (const Asset& a : group.assets()) {
        EXPECT_FALSE(a.loader.empty()) << a.path;
        EXPECT_FALSE(a.why.empty()) << a.path;
        if (EndsWith(a.path, ".img")) {
            Sprite s;
            EXPECT_EQ(s.Load(a.path, 0, SP_COLORKEY), 1) << a.path;
            EXPECT_EQ(s.colorKey, 253u) << a.path;  // the top-left pixel is transparent
            s.Release();
        } else if (EndsWith(a.path, ".fai")) {
            AniInit ani;
            EXPECT_EQ(ani.Load(a.path), 1) << a.path;
            EXPECT_GT(ani.frameCount, 0) << a.path;
            ani.Free();
        } else {
            // Whatever is neither a picture nor an animation must be a sound; a new file type in
            // the group stops the test here until it gets a branch of its own.
            ASSERT_TRUE(EndsWith(a.path, ".wav")) << a.path;
            // Lives only for this pass of the loop, so it is gone before the sound device is
            // released.
            StaticSound sound;
            EXPECT_EQ(sound.Load(a.path), 1) << a.path;
            EXPECT_GT(sound.dataSize, 0u) << a.path;
        }
    }
    EXPECT_TRUE(boxes.messages().empty());
    ReleaseDirectSound();
    fs::current_path(previous);
}

// Every frame of an animation lies inside its picture.
TEST(EffectsGroup, AnimationsStayInsideTheirPictures) {
    zkdata_test::TempFolder folder("effects-frames");
    ASSERT_EQ(WriteDataSet(BuildDataSet(), folder.path()), "");
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    platform::RecordingMessages boxes;
    // Picture and animation are paired by hand because the names do not always match: the left and
    // right smoke share one picture, and one button animation serves two pictures.
    const std::pair<const char*, const char*> pairs[] = {
        {"image/effect/kira01.img", "image/effect/fai/kira01.fai"},
        {"image/effect/get_n_coin01.img", "image/effect/fai/get_n_coin01.fai"},
        {"image/effect/get_s_coin01.img", "image/effect/fai/get_s_coin01.fai"},
        {"image/effect/star01.img", "image/effect/fai/star01.fai"},
        {"image/effect/brake_smoke01.img", "image/effect/fai/brake_smoke01.fai"},
        {"image/effect/milda_smoke_lr01.img", "image/effect/fai/milda_smoke_right01.fai"},
        {"image/effect/milda_smoke_lr01.img", "image/effect/fai/milda_smoke_left01.fai"},
        {"image/effect/milda_smoke_ud01.img", "image/effect/fai/milda_smoke_ud01.fai"},
        {"image/effect/1up.img", "image/effect/fai/1up.fai"},
        {"image/effect/ribon.img", "image/effect/fai/ribon.fai"},
        {"image/effect/hit01.img", "image/effect/fai/hit01.fai"},
        {"image/key_img/yajirusi.img", "image/key_img/fai/yajirusi.fai"},
        {"image/key_img/key.img", "image/key_img/fai/key.fai"},
        {"image/key_img/milda.img", "image/key_img/fai/button.fai"},
        {"image/key_img/jump.img", "image/key_img/fai/button.fai"},
    };
    for (auto [image, animation] : pairs) {
        Sprite s;
        AniInit ani;
        ASSERT_EQ(s.Load(image, 0, SP_COLORKEY), 1) << image;
        ASSERT_EQ(ani.Load(animation), 1) << animation;
        // The rectangle is the cell of the first frame; further frames follow it to the right and
        // then in rows below.
        const int32_t w = ani.rect.right - ani.rect.left, h = ani.rect.bottom - ani.rect.top;
        // Division rounded up, so a part-filled last row counts: 5 frames at 3 a row give (5 + 2)
        // / 3 = 2 rows.
        const int32_t rows = (ani.frameCount + ani.framesPerRow - 1) / ani.framesPerRow;
        // The widest row holds framesPerRow cells, or fewer if the animation has fewer frames than
        // that, so a short strip needs no room for a full row.
        EXPECT_LE(ani.rect.left + w * std::min(ani.frameCount, ani.framesPerRow),
                  s.surface->width())
            << animation;
        EXPECT_LE(ani.rect.top + h * rows, s.surface->height()) << animation;
        s.Release();
    }
    EXPECT_TRUE(boxes.messages().empty());
    fs::current_path(previous);
}

}  // namespace
}  // namespace zkdata
