/*
 * Gives file dialogs the filter text and extension of stage files.
 */
#include "editor/io/editor_ui.h"

FileFilter StageFileFilter() {
    return {"ステージファイル(*.stg)", "stg"};
}
