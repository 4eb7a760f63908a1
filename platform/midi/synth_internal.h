// What the synthesiser's ports send it (inside platform/midi only).
#pragma once

#include <cstdint>
#include <span>

namespace platform {

void SynthShortMsg(uint8_t status, uint8_t data1, uint8_t data2);
void SynthLongMsg(std::span<const uint8_t> message);
void SynthReset();

}  // namespace platform
