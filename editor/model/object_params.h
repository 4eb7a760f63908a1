// The object settings command: which parameter dialog a selection gets, the
// values the dialog shows (taken from the first selected object) and how the
// values entered are applied to the whole selection as one undo step.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class EditObject;
class UndoQueue;

enum class ObjParamDialog : uint8_t {
    None,   // no dialog: the command does nothing
    Plain,  // "オブジェクトパラメータ"
    Grass,
    Log,
    Kind,
    Retry,
    Enemy,
    Edge,
    Dir,
};

struct ObjParamChoice {
    ObjParamDialog dialog = ObjParamDialog::None;
    bool zEnabled = true;           // the Z edit
    bool noAutoJoinEnabled = true;  // check box 1040, where the dialog has it
};

// The dialog of a selection: by the kind of its objects, the plain dialog
// without Z and no-auto-join when the kinds differ.
ObjParamChoice ChooseObjParamDialog(std::span<EditObject* const> selection);

// The kinds of the log dialog, in the order of its radios.
inline constexpr int32_t kLogParamKinds[6] = {26, 30, 34, 73, 77, 106};

// Three-state values of a selection: 0 or 1 when every object agrees.
inline constexpr uint8_t kMixed = 2;

// What a parameter dialog edits.  Fields a dialog does not show are kept.
struct ObjectParams {
    // Every dialog: the first object's stage position, Z, hidden state.
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    uint8_t hidden = 0;      // 0, 1 or kMixed
    int32_t revealDir = 0;   // `RevealDir` bits of the first object
    uint8_t noAutoJoin = 0;  // 0, 1 or kMixed

    // Grass shape, kind-dialog variant, direction, enemy type (combo 1157).
    int32_t variant = 0;
    int32_t logKind = 0;  // the log dialog's kind
    bool edge = false;    // the track piece is an end piece
    int32_t retryX = 0;
    int32_t retryY = 0;
    // PARAM1/PARAM2 of the kind dialog and the enemy dialog's settings 1 and 2.
    double param1 = 0;
    double param2 = 0;

    // The enemy dialog.
    int32_t item = 0;
    uint8_t appearMethod = 0;
    int32_t previousEnemy = 0;  // the number of the enemy before this one
    int32_t appearValue = 0;
    bool facingRight = false;
};

ObjectParams FillObjectParams(std::span<EditObject* const> selection, ObjParamDialog dialog);

// The kind dialog's texts for a kind: the group label, the six radio
// captions in variant order (empty: the radio is hidden) and the PARAM1 and
// PARAM2 labels (empty: the edit is disabled).
struct KindDialogTexts {
    std::string_view group;
    std::string_view radios[6];
    std::string_view param1Label;
    std::string_view param2Label;
};
KindDialogTexts KindParamTexts(int32_t kind);

// The enemy dialog's combo 1157 (empty when the kind has no variants) and
// its settings labels (empty: disabled).
struct EnemyDialogTexts {
    std::string_view variants[4];
    int variantCount = 0;
    std::string_view setting1Label;
    std::string_view setting2Label;
};
EnemyDialogTexts EnemyParamTexts(int32_t kind);

// The refusal of the values entered, or nothing when they can be applied.
std::optional<std::string> CheckObjectParams(std::span<EditObject* const> selection,
                                             ObjParamDialog dialog, const ObjectParams& params);

// Applies the values to every selected object (moving the first one to the
// entered position and the others with it) between RecordBefore and a
// RecordAfter that keeps the step.
void ApplyObjectParams(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                       const ObjectParams& params, UndoQueue& undo);

// Command 32794: the first selected object's movement-file name, as a step
// that is kept even when nothing changed.
void ApplyMovePatName(std::span<EditObject* const> selection, const std::string& name,
                      UndoQueue& undo);
