// The object popup menu's settings commands: 32772 "オブジェクト設定(&S)..."
// opens the parameter dialog of the selection's kind and applies it; 32794
// "動きファイル設定(&M)..." sets the one selected object's movement file.
#pragma once

class QWidget;
class UndoQueue;

// True when the dialog ended with OK and the selection was changed.
bool RunObjectSetting(QWidget* parent, UndoQueue& undo);
bool RunMovePatFileSetting(QWidget* parent, UndoQueue& undo);
