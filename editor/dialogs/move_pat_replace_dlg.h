// "動き設定ファイル名置換": find and replace in the movement-file names of
// the stage's movable objects.
#pragma once

#include <QDialog>

#include "editor/model/move_pat_replace.h"

class QLabel;
class QLineEdit;

class CMovePatReplaceDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMovePatReplaceDlg(QWidget* parent = nullptr);
    const MovePatReplacer& Replacer() const { return replacer_; }

private:
    void OnFind();
    void OnReplace();
    void OnReplaceAll();

    MovePatReplacer replacer_;
    QLineEdit* search_;
    QLineEdit* replacement_;
    QLabel* status_;
};
