/*
 * Builds the editor's main window around the view and connects menus, tool bar, status bar and
 * tool windows to the shared command table. A menu or tool bar click runs a command by its number,
 * and UpdateActions then copies the table's enabled and checked states back to the actions. The
 * view reaches the frame through callbacks set in the constructor. Window places are read from the
 * profile at construction and written back when closeEvent lets the window close.
 */
#include "editor/app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "editor/app/about_dialog.h"
#include "editor/io/stg_error_log.h"
#include "editor/model/edit_map.h"
#include "editor/model/editor_state.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/selection.h"
#include "editor/model/view_state.h"
#include "editor/view/commands.h"
#include "platform/base/profile.h"

// Set by the constructor and cleared by the destructor, so it is null while no frame exists.
CMainFrame* g_mainFrame = nullptr;

namespace {

constexpr char kWindowSection[] = "WINDOW";
constexpr char kHelpFile[] = "ザルバミルダ２ステージ作成ツール.html";

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

// Names the profile section in which SavePlacement keeps a slot's window. A new slot needs a case
// here, or its place would be written under an empty section name.
const char* ToolSection(ToolSlot slot) {
    switch (slot) {
        case ToolSlot::ObjectTool:
            return "OBJTOOL";
        case ToolSlot::Preview:
            return "PREVIEW";
        case ToolSlot::MovementTool:
            return "MOVEPAT";
        case ToolSlot::StageSet:
            return "STAGESET";
        case ToolSlot::MovementExchange:
            return "EXCHANGE_MVPAT";
    }
    return "";
}

CMainFrame::CMainFrame(const std::string& profile, EditorUi& ui, QWidget* parent)
    : QMainWindow(parent), profile_(profile), ui_(ui) {
    g_mainFrame = this;
    using platform::GetProfileInt;
    // SavePlacement writes this setting back under the same key, as 0 or 1.
    g_screenLineOn = GetProfileInt(kTessaroSection, "SCREEN_LINE", 0, profile_) != 0;
    resize(GetProfileInt(kWindowSection, "width", 600, profile_),
           GetProfileInt(kWindowSection, "height", 400, profile_));
    move(GetProfileInt(kWindowSection, "x", 50, profile_),
         GetProfileInt(kWindowSection, "y", 70, profile_));

    view_ = new CTessaroView(profile_, ui_, this);
    setCentralWidget(view_);
    view_->setFocus();
    // The order matters from here: BuildToolBar looks up actions that BuildMenus creates, and the
    // pane callbacks further down use labels that BuildStatusBar creates.
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BindCommands();

    view_->positionPane = [this](const QString& t) { positionPane_->setText(t); };
    view_->zPane = [this](const QString& t) { zPane_->setText(t); };
    view_->previewVisible = [this] {
        // A slot may have no window, so the callbacks that use one test for null first.
        QWidget* w = ToolWindow(ToolSlot::Preview);
        return w && w->isVisible();
    };
    view_->repaintPreview = [this] {
        if (QWidget* w = ToolWindow(ToolSlot::Preview)) w->update();
    };
    view_->repaintPalette = [this] {
        if (QWidget* w = ToolWindow(ToolSlot::ObjectTool)) w->update();
    };
    // Commands started from the view refresh the actions at once, just as menu clicks do.
    view_->runCommand = [this](int id) {
        Commands().Run(id);
        UpdateActions();
    };
    // Leaves the event loop directly; closeEvent, with its question about saving and its call of
    // SavePlacement, takes no part in this way out.
    view_->quit = [] { QCoreApplication::exit(0); };
    core().files.titleChanged = [this](const std::string& name) { ShowDocumentTitle(name); };
    // A temporary title leaves documentTitle_ alone, so an empty text can bring the document's
    // title back. The length is passed along because a string_view need not end in a zero byte.
    Hooks().setMainTitle = [this](std::string_view text) {
        if (text.empty())
            ShowDocumentTitle(documentTitle_);
        else
            setWindowTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    ShowDocumentTitle("");

    // The selection and other state can change without a command being run, so the actions are
    // also refreshed five times a second.
    auto* updater = new QTimer(this);
    connect(updater, &QTimer::timeout, this, &CMainFrame::UpdateActions);
    updater->start(200);
    UpdateActions();
}

CMainFrame::~CMainFrame() {
    // The hook captures this frame and must not outlive it.
    Hooks().setMainTitle = nullptr;
    // The test keeps the pointer intact if a later frame has already put itself there.
    if (g_mainFrame == this) g_mainFrame = nullptr;
}

void CMainFrame::ShowDocumentTitle(const std::string& fileName) {
    documentTitle_ = fileName;
    // An empty name stands for a stage without a file and shows the untitled text in its place.
    const QString name = fileName.empty() ? Text("無題") : QString::fromStdString(fileName);
    setWindowTitle(name + " - Tessaro2");
}

// Keeps one action per command number, so a command's menu entry and tool bar button share state
// and shortcut. For a number already known, the text, shortcut and checkable arguments are ignored
// and the existing action is added to the menu. A null menu just creates or returns the action.
QAction* CMainFrame::AddCommand(QMenu* menu, int command, const char* text, const char* shortcut,
                                bool checkable) {
    QAction* a = actions_.contains(command) ? actions_[command] : nullptr;
    if (!a) {
        a = new QAction(Text(text), this);
        a->setCheckable(checkable);
        if (shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // The handler is looked up by number at the time of the click, so menus can be built
        // before BindCommands or later code binds the commands.
        connect(a, &QAction::triggered, this, [this, command] {
            Commands().Run(command);
            UpdateActions();
        });
        actions_[command] = a;
    }
    if (menu) menu->addAction(a);
    return a;
}

QAction* CMainFrame::Action(int command) const {
    // Uses find rather than the index operator, which would insert a null action for an unknown
    // number, and UpdateActions would then dereference it.
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::BuildMenus() {
    QMenu* file = menuBar()->addMenu(Text("ファイル(&F)"));
    AddCommand(file, ID_FILE_NEW, "新規作成(&N)", "Ctrl+N");
    AddCommand(file, ID_FILE_OPEN, "開く(&O)...", "Ctrl+O");
    AddCommand(file, ID_FILE_SAVE, "上書き保存(&S)", "Ctrl+S");
    AddCommand(file, ID_FILE_SAVE_AS, "名前を付けて保存(&A)...");
    file->addSeparator();
    AddCommand(file, ID_BG_REPLACE, "背景を他のステージと置き換える(&B)...");
    AddCommand(file, ID_IMPORT_FIRST, "前作のステージを取り込む(&I)...");
    file->addSeparator();
    AddCommand(file, ID_TEST_PLAY, "テストプレイ(&T)", "F5");
    file->addSeparator();
    for (int id = ID_FILE_RECENT_FIRST; id <= ID_FILE_RECENT_LAST; ++id) {
        // The first entry gets Ctrl+1, the second Ctrl+2 and so on. The entries start hidden and
        // without text until SetRecentFileTexts fills them.
        const std::string key = "Ctrl+" + std::to_string(id - ID_FILE_RECENT_FIRST + 1);
        AddCommand(file, id, "", key.c_str())->setVisible(false);
    }
    file->addSeparator();
    AddCommand(file, ID_APP_EXIT, "アプリケーションの終了(&X)");

    QMenu* edit = menuBar()->addMenu(Text("編集(&E)"));
    AddCommand(edit, ID_EDIT_UNDO, "元に戻す(&U)", "Ctrl+Z");
    AddCommand(edit, ID_EDIT_REDO, "やり直し(&R)", "Ctrl+Y");
    edit->addSeparator();
    AddCommand(edit, ID_EDIT_CUT, "切り取り(&T)", "Ctrl+X");
    AddCommand(edit, ID_EDIT_COPY, "コピー(&C)", "Ctrl+C");
    AddCommand(edit, ID_EDIT_PASTE, "貼り付け(&P)", "Ctrl+V");
    AddCommand(edit, ID_EDIT_DELETE, "削除(&D)", "Del");
    edit->addSeparator();
    AddCommand(edit, ID_EDIT_SELECT_ALL, "すべて選択(&A)", "Ctrl+A");
    AddCommand(edit, ID_EDIT_INVERT, "選択の反転(&I)");
    edit->addSeparator();
    AddCommand(edit, ID_SELECT_RIGHT, "右側をすべて選択", "Ctrl+Right");
    AddCommand(edit, ID_SELECT_LEFT, "左側をすべて選択", "Ctrl+Left");
    AddCommand(edit, ID_SELECT_UP, "上側をすべて選択", "Ctrl+Up");
    AddCommand(edit, ID_SELECT_DOWN, "下側をすべて選択", "Ctrl+Down");

    QMenu* show = menuBar()->addMenu(Text("表示(&V)"));
    AddCommand(show, ID_VIEW_OBJECT_TOOL, "オブジェクトツール(&O)", nullptr, true);
    AddCommand(show, ID_VIEW_PREVIEW, "ステージプレビュー(&P)", nullptr, true);
    AddCommand(show, ID_VIEW_MOVEMENT_TOOL, "動きの設定(&M)", nullptr, true);
    AddCommand(show, ID_VIEW_STAGE_SET, "ステージセット変換(&S)", nullptr, true);
    show->addSeparator();
    AddCommand(show, ID_VIEW_SCREEN_LINE, "画面の区切り線(&L)", nullptr, true);
    AddCommand(show, ID_BULK_SWAP, "まとめ置きとShiftを入れ替える(&W)", nullptr, true);
    show->addSeparator();
    AddCommand(show, ID_Z_SHOW_ALL, "すべて表示(&A)");
    AddCommand(show, ID_Z_HIDE_FRONT, "手前を表示しない(&F)");
    AddCommand(show, ID_Z_HIDE_BACK, "後ろを表示しない(&B)");
    AddCommand(show, ID_Z_HIDE_BOTH, "手前も後ろも表示しない(&T)");

    QMenu* settings = menuBar()->addMenu(Text("設定(&S)"));
    AddCommand(settings, ID_STAGE_SETTINGS, "ステージの設定(&S)...");
    AddCommand(settings, ID_OBJECT_SETTINGS, "オブジェクトの設定(&O)...");
    AddCommand(settings, ID_TRACK_BULKPLACE, "動くオブジェクトの軌跡 まとめ置き(&K)...");
    settings->addSeparator();
    AddCommand(settings, ID_UNDO_TIMES, "元に戻すの回数設定(&U)...");
    AddCommand(settings, ID_GENERAL_SETTINGS, "一般設定(&G)...");
    AddCommand(settings, ID_RIBBON_COUNT, "リボンの数(&R)");
    AddCommand(settings, ID_MOVEMENT_NAME_REPLACE, "動き設定ファイル名置換(&M)...");

    QMenu* help = menuBar()->addMenu(Text("ヘルプ(&H)"));
    AddCommand(help, ID_HELP, "ヘルプ(&H)", "F1");
    AddCommand(help, ID_APP_ABOUT, "バージョン情報(&A)...");

    // Refreshing as a menu opens keeps it from showing states left over from the last timer tick.
    for (QMenu* m : {file, edit, show, settings, help})
        connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateActions);
}

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar(Text("ツールバー"));
    toolBar_->setObjectName("toolbar128");
    toolBar_->setMovable(true);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    QStyle* s = style();
    struct Button {
        int id;
        QStyle::StandardPixmap icon;
    };
    // Each row is a group between separators. Number 0 pads the short last row and is skipped
    // below.
    const Button groups[3][3] = {
        {{ID_FILE_NEW, QStyle::SP_FileIcon},
         {ID_FILE_OPEN, QStyle::SP_DialogOpenButton},
         {ID_FILE_SAVE, QStyle::SP_DialogSaveButton}},
        {{ID_EDIT_CUT, QStyle::SP_DialogDiscardButton},
         {ID_EDIT_COPY, QStyle::SP_FileDialogDetailedView},
         {ID_EDIT_PASTE, QStyle::SP_FileDialogContentsView}},
        {{ID_HELP, QStyle::SP_DialogHelpButton}, {0, {}}, {0, {}}},
    };
    for (int g = 0; g < 3; ++g) {
        if (g) toolBar_->addSeparator();
        for (const Button& b : groups[g]) {
            if (!b.id) continue;
            // Not checked for null: a button added to the table needs a menu entry in BuildMenus
            // first.
            QAction* a = Action(b.id);
            a->setIcon(s->standardIcon(b.icon));
            toolBar_->addAction(a);
        }
    }
}

void CMainFrame::BuildStatusBar() {
    // Both panes show a description of their content until the view sends its first text.
    positionPane_ = new QLabel(Text("マップ座標"), this);
    positionPane_->setObjectName("pane61205");
    positionPane_->setMinimumWidth(90);
    zPane_ = new QLabel(Text("表示するＺ座標の範囲"), this);
    zPane_->setObjectName("pane61206");
    zPane_->setMinimumWidth(110);
    statusBar()->addPermanentWidget(positionPane_);
    statusBar()->addPermanentWidget(zPane_);
}

void CMainFrame::BindCommands() {
    // The handlers below keep references to the core, and some keep this frame, so they may run
    // only while both exist.
    ViewCore& c = core();
    CommandTable& t = Commands();
    // Commands that replace or write the stage wait for a gesture to end and
    // are refused while a track is recorded.
    auto guarded = [&c](std::function<void()> run) {
        // The two conditions act at different times. A busy controller makes the command disabled,
        // which UpdateActions shows in the menus, while recording is tested when the command runs,
        // and run is called only if RefuseWhileRecording returns true.
        return CommandHandler{[run] {
                                  if (g_movePat.RefuseWhileRecording()) run();
                              },
                              [&c] { return !c.controller.Busy(); }};
    };
    FileCommands& f = c.files;
    t.Bind(ID_FILE_NEW, guarded([&f] { f.OnFileNew(); }));
    t.Bind(ID_FILE_OPEN, guarded([&f] { f.OnFileOpen(); }));
    t.Bind(ID_FILE_SAVE, guarded([&f] { f.OnFileSave(); }));
    t.Bind(ID_FILE_SAVE_AS, guarded([&f] { f.OnFileSaveAs(); }));
    t.Bind(ID_BG_REPLACE, guarded([&f] { f.OnBgReplace(); }));
    t.Bind(ID_IMPORT_FIRST, guarded([&f] { f.OnImportFirst(); }));
    t.Bind(ID_TEST_PLAY, guarded([&f] { f.OnTestPlay(); }));
    // Goes through close, so closeEvent can still ask about unsaved work and refuse.
    t.Bind(ID_APP_EXIT, {[this] { close(); }});
    t.Bind(ID_APP_ABOUT, {[this] {
               CAboutDlg about(this);
               about.exec();
           }});
    t.Bind(
        ID_HELP, {[this] {
            const QString path = QString::fromStdString(
                (g_startFolder.empty() ? std::string(".") : g_startFolder) + "/" + kHelpFile);
            // The file is opened only if it exists; a missing file and a failed open lead to the
            // same message.
            if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                StgErrorBox("ヘルプファイルの読み込みに失敗しました。");
        }});
    // Enables the three hiding commands only while something is selected; showing all needs no
    // selection.
    auto selected = [] { return !g_selection.Empty(); };
    t.Bind(ID_Z_SHOW_ALL, {[&c] { c.OnZShowAll(); }});
    t.Bind(ID_Z_HIDE_FRONT, {[&c] { c.OnZHideFront(); }, selected});
    t.Bind(ID_Z_HIDE_BACK, {[&c] { c.OnZHideBack(); }, selected});
    t.Bind(ID_Z_HIDE_BOTH, {[&c] { c.OnZHideBoth(); }, selected});
    // The number is captured by value, so each of the four handlers passes on its own direction.
    for (int id : {ID_SELECT_RIGHT, ID_SELECT_LEFT, ID_SELECT_UP, ID_SELECT_DOWN})
        t.Bind(id, {[&c, id] { c.controller.OnSelectNeighbours(id); }});
    // The empty second member leaves out the enabled test; the third supplies the check mark that
    // UpdateActions reads.
    t.Bind(ID_VIEW_SCREEN_LINE,
           {[&c] { c.OnScreenLine(); }, {}, [] { return g_screenLineOn != 0; }});
    t.Bind(ID_BULK_SWAP, {[&c] { c.controller.bulkSwap = c.controller.bulkSwap ? 0 : 1; },
                          {},
                          [&c] { return c.controller.bulkSwap != 0; }});
}

void CMainFrame::UpdateActions() {
    for (auto& [id, action] : actions_) {
        action->setEnabled(Commands().Enabled(id));
        // A click flips a checkable action by itself, so this puts the real state back, with
        // unchecked for commands that have no checked test. Since setChecked does not emit
        // triggered, a refresh never runs a command.
        if (action->isCheckable()) action->setChecked(Commands().Checked(id).value_or(false));
    }
}

void CMainFrame::SetToolWindow(ToolSlot slot, QWidget* window,
                               std::function<void(const std::string&)> saveExtra) {
    // The slot's number is the index, which SavePlacement relies on when it turns an index back
    // into a slot. The extra function is called there with the profile, after the window's own
    // place is written.
    tools_[static_cast<size_t>(slot)] = {window, std::move(saveExtra)};
}

QWidget* CMainFrame::ToolWindow(ToolSlot slot) const {
    return tools_[static_cast<size_t>(slot)].window.data();
}

void CMainFrame::SetRecentFileTexts(const std::vector<QString>& texts) {
    for (int id = ID_FILE_RECENT_FIRST; id <= ID_FILE_RECENT_LAST; ++id) {
        const size_t i = static_cast<size_t>(id - ID_FILE_RECENT_FIRST);
        QAction* a = Action(id);
        // Entries beyond the list, or with an empty text, are hidden: two texts show the first two
        // entries and hide the rest. Hidden entries also lose their old text.
        const bool shown = i < texts.size() && !texts[i].isEmpty();
        a->setText(shown ? texts[i] : QString());
        a->setVisible(shown);
    }
}

void CMainFrame::SavePlacement() {
    using platform::WriteProfileInt;
    // A maximized window writes only the flag below, so the size and place saved earlier stay in
    // the profile.
    if (!isMaximized()) {
        // A minimized window keeps the place it had before.
        const QRect g = isMinimized() ? normalGeometry() : QRect(pos(), size());
        // For a window that is not minimized, these are the values that resize and move take in
        // the constructor, so a saved place is restored without drifting by the width of the
        // frame.
        WriteProfileInt(kWindowSection, "width", g.width(), profile_);
        WriteProfileInt(kWindowSection, "height", g.height(), profile_);
        WriteProfileInt(kWindowSection, "x", g.x(), profile_);
        WriteProfileInt(kWindowSection, "y", g.y(), profile_);
    }
    WriteProfileInt(kWindowSection, "maximized", isMaximized() ? 1 : 0, profile_);
    for (int i = 0; i < kToolSlotCount; ++i) {
        const Tool& tool = tools_[static_cast<size_t>(i)];
        // A slot without a window leaves its section in the profile as it was.
        if (!tool.window) continue;
        const char* section = ToolSection(static_cast<ToolSlot>(i));
        WriteProfileInt(section, "x", tool.window->pos().x(), profile_);
        WriteProfileInt(section, "y", tool.window->pos().y(), profile_);
        WriteProfileInt(section, "show", tool.window->isVisible() ? 1 : 0, profile_);
        if (tool.saveExtra) tool.saveExtra(profile_);
    }
    WriteProfileInt(kTessaroSection, "SCREEN_LINE", g_screenLineOn ? 1 : 0, profile_);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // If queryClose is set, it decides in place of the usual offer to save the stage.
    const bool mayClose = queryClose ? queryClose() : core().files.SaveIfModified(false);
    // The answer is also kept outside the frame, and is set on refusal as well as on consent.
    g_mayClose = mayClose ? 1 : 0;
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Must come before the tool windows are closed, or each would be recorded as not shown.
    SavePlacement();
    for (Tool& tool : tools_)
        if (tool.window) tool.window->close();
    event->accept();
}

void CMainFrame::changeEvent(QEvent* event) {
    // The palette is the picture's own here: nothing to attach on activation.
    QMainWindow::changeEvent(event);
}
