// Arbitrary ".fai" and ".mvf" contents through the animation readers, then
// played: frames stepped, the path followed, hit rectangles checked.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"
#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Scratch::Inside inside;
    if (size < 3) return 0;
    // Byte 0 and 1: where the ".fai" part ends; the rest is the movement file.
    const size_t split = std::min<size_t>(size - 2, size_t(data[0] | data[1] << 8));
    // With 10 input bytes and a prefix of 5, the first part gets 5 bytes and the second 3; a
    // prefix above 8 is cut to 8 and leaves the second part empty.
    const std::span<const uint8_t> fai(data + 2, split), mvf(data + 2 + split, size - 2 - split);

    AniInit ani;
    if (!ani.LoadFromBytes("fuzz.fai", fai)) return 0;
    uint8_t vanish = 0, stays = 0;
    // The result is not checked, so the sprites are played even when the movement part does not
    // load.
    ani.LoadPathFromBytes("fuzz.mvf", mvf, &vanish, &stays);

    SpriteList list;
    list.Init();
    Sprite a, b;
    a.Create(0, 0, 1, SP_ANIMATE | SP_PATH | SP_HITRECT | SP_MOVE);
    b.Create(0, 0, 2, SP_ANIMATE | SP_HITRECT | SP_REPEAT_X);
    if (!a.SetAni(&ani) || !b.SetAni(&ani)) return 0;
    a.pathActive = 1;
    a.pathDieAtEnd = vanish;
    list.Add(&a);
    list.Add(&b);
    for (int frame = 0; frame < 64; ++frame) {
        list.MoveAll();
        int32_t dx, dy;
        a.GetPathDelta(&dx, &dy, frame & 1);
        list.ClearHitMarks();
        int32_t own, theirs;
        uint32_t side;
        // Each hit rectangle is asked again until HitCheck reports nothing more; the marks are
        // cleared once per frame, before the first question.
        for (int32_t k = 0; k < int32_t(a.hitCount); ++k)
            while (list.HitCheck(&a, &own, &theirs, &side, k)) {
            }
        list.DrawAll();
        a.SetFrame(frame % ani.frameCount);
        if (!a.inList) break;
    }
    // The list was given pointers to the two local sprites, which are destroyed before it because
    // they were declared later, so it is cleared while they still exist.
    list.Clear();
    return 0;
}
