/*
 * Linked halves start sinking together on command -2: each gives up its map cell, joins the active
 * objects and drops one unit per DieAtAniEnd call until dead.
 */
#include "world/devices/torii_gate.h"

#include "world/stage/stage_map.h"

int ToriiGate::LoadTemplate(std::string_view imageName, int32_t z, uint32_t spriteFlags) {
    if (!Load(imageName, z, spriteFlags)) return 0;
    partner = nullptr;
    sinkFrames = 0;
    retryX = retryY = 0;
    return breakSound.Load("sound\\s_torii\\break01.wav");
}

int ToriiGate::InitFrom(const ToriiGate& tmpl) {
    Copy(tmpl);
    partner = nullptr;
    sinkFrames = 0;
    retryX = tmpl.retryX;
    retryY = tmpl.retryY;
    breakSound.Release();
    if (tmpl.breakSound.loaded()) breakSound.Duplicate(tmpl.breakSound);
    return 1;
}

void ToriiGate::Release() {
    Sprite::Release();
    breakSound.Release();
}

void ToriiGate::SetCommand(int32_t value) {
    const int32_t previous = command;
    Sprite::SetCommand(value);
    // `command` is already -2 when a linked partner calls back, so this return ends the mutual
    // call.
    if (value != -2 || previous == -2) return;
    // Another object that has taken the cell stays there.
    if (g_stageMap.GetCell(gridX, gridY) == this) g_stageMap.PutCell(gridX, gridY, nullptr);
    g_stageMap.AddActive(this);
    sinkFrames = 0;
    if (partner && partner != this) {
        partner->SetCommand(-2);
        posY += 1.0;
        y = int32_t(posY);
        breakSound.Play(0);
    }
}

void ToriiGate::DieAtAniEnd() {
    posY += 1.0;
    y = int32_t(posY);
    sinkFrames += 1;
    // The 101st call sets `dead`, once sinkFrames passes 100.
    if (sinkFrames > kSinkFrames) dead = 1;
}
