/*
 * Checks the two path rules of the editor: a chosen file must lie below the start folder and is
 * made relative to it, and a movement file name must be one that may be written.
 */
#include "editor/model/subdir_path.h"

#include <gtest/gtest.h>

#include "platform/base/message.h"

namespace {

TEST(SubdirPath, OnlyPathsBelowTheStartFolderBecomeRelative) {
    struct Case {
        const char* chosen;
        bool accepted;
        const char* result;
    };
    const Case cases[] = {
        {"/game/bgm/a.mid", true, "bgm/a.mid"},
        {"/game/./img/../img/b.img", true, "img/b.img"},
        {"/game2/a.mid", false, ""},  // shares the letters, not the folder
        {"/game", false, ""},
        {"/other/a.mid", false, ""},
        {"bgm/a.mid", false, ""},  // not a full path from a dialog
    };
    for (const Case& c : cases) {
        // A new recorder for each path, made before the call, so that the count starts at zero: no
        // box when accepted, exactly one when refused. A refused path also comes back empty.
        platform::RecordingMessages boxes;
        std::string path = c.chosen;
        EXPECT_EQ(CheckSubdirPath(path, "/game"), c.accepted) << c.chosen;
        EXPECT_EQ(path, c.result) << c.chosen;
        EXPECT_EQ(boxes.messages().size(), c.accepted ? 0u : 1u) << c.chosen;
        if (!c.accepted && !boxes.messages().empty()) {
            EXPECT_EQ(boxes.messages()[0].text,
                      "カレントディレクトリより下のディレクトリを指定してください。");
        }
    }
}

// The extension is compared without regard to case, and both slashes separate folders. Refused are
// names with nothing before the extension, names from the root, names that climb out with dots and
// names with another extension.
TEST(SubdirPath, WritableMovementNames) {
    EXPECT_TRUE(IsWritableMovePatName("mvf/log.mvf"));
    EXPECT_TRUE(IsWritableMovePatName("mvf\\log.MVF"));
    EXPECT_TRUE(IsWritableMovePatName("a.mvf"));
    EXPECT_FALSE(IsWritableMovePatName(""));
    EXPECT_FALSE(IsWritableMovePatName(".mvf"));
    EXPECT_FALSE(IsWritableMovePatName("/tmp/x.mvf"));
    EXPECT_FALSE(IsWritableMovePatName("\\tmp\\x.mvf"));
    EXPECT_FALSE(IsWritableMovePatName("../x.mvf"));
    EXPECT_FALSE(IsWritableMovePatName("mvf/../../x.mvf"));
    EXPECT_FALSE(IsWritableMovePatName("stage/a.stg"));
}

}  // namespace
