// Command 32773 "ステージ設定(&S)...": the stage settings sheet filled from
// the stage and applied to the grid, the header texts and the layers of
// both drawing holders.
#pragma once

class CMainFrame;

// `lastLayer`: the layer the background page opens on; it keeps the one
// shown last.
void RunStageSettings(CMainFrame& frame, int& lastLayer);
