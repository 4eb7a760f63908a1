/*
 * Loads an image and one animation record into a template; clones share the record. Command -1
 * restarts the animation and turns it backwards, while 1 restarts it without that turn.
 */
#include "world/devices/reflector.h"

namespace {

constexpr uint8_t kBackward = 255;

}  // namespace

int Reflector::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    if (!Load("image/st1_bg/milda_reflect01.img", z, spriteFlags)) return 0;
    auto a = std::make_shared<AniInit>();
    if (!a->Load("image/st1_bg/fai/milda_reflect.fai")) return 0;
    animation = std::move(a);
    SetAni(animation.get());
    RestOnFirstFrame();
    return 1;
}

int Reflector::InitFrom(const Reflector& tmpl) {
    Copy(tmpl);
    animation = tmpl.animation;
    return 1;
}

void Reflector::Release() {
    Sprite::Release();
    // The record may go with the last shared reference, so the pointer into it is cleared first.
    ani = nullptr;
    animation.reset();
}

void Reflector::RestOnFirstFrame() {
    aniDirection = kBackward;
}

void Reflector::SetCommand(int32_t value) {
    Sprite::SetCommand(value);
    if (value == -1) {
        ResetAni();
        RestOnFirstFrame();
    } else if (value == 1) {
        ResetAni();
    }
}
