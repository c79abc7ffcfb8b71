// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TfrmMain.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/languages/uHighlighterConfig.h"
#include "core/settings/TIniFile.h"
#include "core/settings/uJexSettings.h"
#include "core/shell/uJexShell.h"
#include "core/util/uJexTools.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TEditCommands.h"
#include "gui/app/TFileCommands.h"
#include "gui/app/THelpCommands.h"
#include "gui/app/TJexApplication.h"
#include "gui/app/TJexInstance.h"
#include "gui/app/TWindowCommands.h"
#include "gui/app/TfrmAbout.h"
#include "gui/document/TFrmEditor.h"
#include "gui/errors/TExceptionDialog.h"
#include "gui/export/TExportCommands.h"
#include "gui/keys/TActionShortCuts.h"
#include "gui/languages/TLanguageCommands.h"
#include "gui/layout/TWindowBar.h"
#include "gui/macros/TJexSynMacroRecorder.h"
#include "gui/macros/TMacroCommands.h"
#include "gui/print/TPrintCommands.h"
#include "gui/search/TSearchCommands.h"
#include "gui/settings/TFormPlacement.h"
#include "gui/settings/THistoryMenu.h"
#include "gui/spell/TSpellCommands.h"
#include "gui/tools/TToolCommands.h"
#include "gui/tools/TToolRunner.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {
// Carries a settings error to the application's exception handler: thrown from the handler of
// this event, it passes through the application's notify like any error of an event handler.
class TReportErrorEvent : public QEvent
{
public:
    // The type number is registered at the first call and kept, so that the sender and
    // TfrmMain::event compare the same value.
    static QEvent::Type EventType()
    {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }
    explicit TReportErrorEvent(const QString& message) : QEvent(EventType()), Message(message) {}
    QString Message;
};

// The number of rows up to and including the command's row (all of them when it is missing): where
// another subsystem's rows join a menu.
qsizetype RowsUpTo(const QList<TJexCommand>& rows, TJexCommandId id)
{
    // Names are compared, since a command may have no number. For the rows A, B, C and the command
    // B the loop stops at 1 and the result is 2; for a missing command it stops at 3 and qMin cuts
    // 4 back to 3.
    qsizetype at = 0;
    while (at < rows.size() && qstrcmp(rows.at(at).Id.Name, id.Name) != 0)
        ++at;
    return qMin(at + 1, rows.size());
}

// The commands whose keys stay while a macro is recorded or played.
const QList<TJexCommandId> kMacroKeys = {ActionName::actStopMacro, ActionName::actPauseMacro,
                                         ActionName::actPlaybackMacro, ActionName::actRecordMacro};
} // namespace

// Start-up has three stages. FormCreate builds the commands and reads the options, RestoreHandler
// reads the remaining settings at the first show, and FormShow opens the documents once the event
// loop runs again.
TfrmMain::TfrmMain(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent), m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("frmMain"));
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // These callbacks and the event filter lead back into this window, so they are taken off
    // before anything is torn down.
    m_fileHistory.HistoryList().OnChanged = nullptr;
    m_fileHistory.HistoryList().OnAutoItemClick = nullptr;
    m_fileHistory.OnAddFile = nullptr;
    qApp->removeEventFilter(this);
    // Children that reach the members go before the members do.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // As children of the window these two would otherwise be deleted by the base class, after the
    // members. The history menu was made on m_fileHistory, and each editor's ActionOwnsKey
    // searches m_actions.
    delete m_historyMenu;
    delete m_mdiArea;
}

// The order of the steps counts. The top menus come before the rows that go into them, and the
// rows are added in the order in which the menus show them. The keystrokes are matched with the
// actions after the options are loaded and the rows exist, and the event filter is installed near
// the end, when there are actions to find.
void TfrmMain::FormCreate()
{
    if (m_settingsFile.isEmpty())
        m_settingsFile = SettingsFileName();
    m_appOptions.DosPromptLink = GetDefaultShell();
    m_appOptions.SearchHistoryCount = 10;
    m_appOptions.HistoryCount = 10;

    resize(800, 600);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_mdiArea);
    setAcceptDrops(true);
    m_shortCuts = std::make_unique<TActionShortCuts>(m_actions, m_rows, m_actionsByNumber,
                                                     m_editorOptions.Keystrokes);
    m_languageCommands = std::make_unique<TLanguageCommands>(*this);

    CreateMenus();
    m_fileCommands = std::make_unique<TFileCommands>(*this);
    m_editCommands = std::make_unique<TEditCommands>(*this);
    m_windowCommands = std::make_unique<TWindowCommands>(*this);
    m_helpCommands = std::make_unique<THelpCommands>(*this);
    m_searchCommands = std::make_unique<TSearchCommands>(*this);
    m_toolCommands = std::make_unique<TToolCommands>(*this);
    m_spellCommands = std::make_unique<TSpellCommands>(*this, m_appOptions);
    m_printCommands = std::make_unique<TPrintCommands>(*this);
    m_exportCommands = std::make_unique<TExportCommands>(*this);
    m_languageCommands->OnSpellcheckData = [this](TFrmEditor* editor,
                                                  const TLanguageOptionsData* data,
                                                  const QStringList& ignoreWords) {
        m_spellCommands->SetSpellcheckData(editor->SynEditor->Highlighter(), data, ignoreWords);
    };
    {
        // Export stands after the file properties, the print commands between the line-break
        // formats and Exit.
        const QList<TJexCommand> file = m_fileCommands->Commands();
        // The file rows are cut into three parts. With the file properties at index 5 and Exit at
        // 9, exportAt is 6 and printAt 9: rows 0 to 5, export, rows 6 to 8, print, then Exit and
        // what follows. Without an Exit row the print commands would come last.
        const qsizetype exportAt = RowsUpTo(file, ActionName::actFileProperties);
        qsizetype printAt = exportAt;
        while (printAt < file.size() &&
               file.at(printAt).Id.Number != ActionName::actFileExit.Number)
            ++printAt;
        AddCommands(file.mid(0, exportAt));
        AddCommands(m_exportCommands->FileCommands());
        AddCommands(file.mid(exportAt, printAt - exportAt));
        AddCommands(m_printCommands->Commands());
        AddCommands(file.mid(printAt));
    }
    {
        // "Kopieren als" follows Copy; the spell check stands between Select all and the Edit
        // menu's submenus.
        const QList<TJexCommand> edit = m_editCommands->Commands();
        // The second cut is at the first row that does not stand directly in the Edit menu. With
        // Copy at index 3 and that row at 8, copy is 4 and at is 8: rows 0 to 3, the copy formats,
        // rows 4 to 7, the spell check, then the rest.
        const qsizetype copy = RowsUpTo(edit, ActionName::actEditCopy);
        qsizetype at = copy;
        while (at < edit.size() && edit.at(at).Menu == mnuEdit)
            ++at;
        AddCommands(edit.mid(0, copy));
        AddCommands(m_exportCommands->CopyCommands());
        AddCommands(edit.mid(copy, at - copy));
        AddCommands(m_spellCommands->CheckCommands());
        AddCommands(edit.mid(at));
    }
    // The block commands follow the selection, which may have changed without a status event.
    connect(Menu(mnuEditBlock), &QMenu::aboutToShow, this, [this] {
        if (TFrmEditor* editor = ActiveEditor())
            editor->UpdateAppActions();
    });
    AddCommands(m_searchCommands->Commands());
    AddCommands(m_languageCommands->Commands());
    m_languageCommands->CreateMenuItems(Menu(mnuViewHighlighter));
    AddCommands(m_toolCommands->Commands());
    AddCommands(m_toolCommands->Runner().Commands());
    AddCommands(m_spellCommands->ViewCommands());
    m_macroCommands = std::make_unique<TMacroCommands>(*this, TJexKeyCommands::Instance());
    AddCommands(m_macroCommands->Commands());
    // Below the Tools and Makros submenus.
    AddCommands(m_languageCommands->ExtrasCommands());
    m_macroCommands->OnBuildShortCuts = [this] { BuildActionShortCuts(); };
    m_macroCommands->OnClearShortCuts = [this] { ClearActionShortCuts(); };
    // A played step comes back as a command event and takes the same way as a key bound to a
    // command number. The event is local, so the Handled flag set in it goes no further.
    MacroRecorder().OnProcessCommand = [this](TSynJexBasicEvent&, int command, QChar ch,
                                              const QVariant& data) {
        TSynCommandEvent event{command, ch, data, false};
        ProcessUserCommand(event);
    };
    // ReportCommand emits this signal, and RunRow calls it after a handler has succeeded; this
    // connection is how such a command reaches the recorder.
    connect(this, &TfrmMain::CommandExecuted, this,
            [this](int command, const QString& name, const QVariant& data) {
                MacroRecorder().AddCommandEvent(command, name, data);
            });
    m_toolCommands->AttachMenu(Menu(mnuExtrasTools));
    m_toolCommands->Runner().SetSettingsFile(m_settingsFile);
    m_toolCommands->Runner().AttachOutputWindow(this);
    AddCommands(m_windowCommands->Commands());
    AddCommands(m_helpCommands->Commands());
    // The separator closes the fixed rows of the Window menu. UpdateWindowMenu appends the open
    // windows below it, so rows added to this menu later would land under it.
    m_windowListSeparator = WindowMenu()->addSeparator();
    connect(WindowMenu(), &QMenu::aboutToShow, this, &TfrmMain::UpdateWindowMenu);

    CreateStatusBar();
    auto* windowBar = new TWindowBar(m_mdiArea, this);
    windowBar->setObjectName(QStringLiteral("WindowBar"));
    addToolBar(Qt::BottomToolBarArea, windowBar);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TfrmMain::SubWindowActivated);

    m_fileHistory.ConfigureAsFileHistory();
    m_fileHistory.HistoryList().OnAutoItemClick = [this](const QString& entry) {
        CreateMDIChild(entry, false);
    };
    // The option is looked at for each file, so switching it takes effect without a new start.
    m_fileHistory.OnAddFile = [this](const QString& fileName) {
        if (m_appOptions.RecentDocs)
            AddToRecentDocs(fileName);
    };
    m_historyMenu = new THistoryMenu(m_fileHistory, HistoryMenu(), this);

    // Without stored keystrokes the program's own keys apply as after a reset: ecInsertLine
    // leaves Ctrl+N to New, and the menus show the keys the edit control answers.
    TJexKeyCommands::AddApplicationDefaults(m_editorOptions.Keystrokes);
    {
        // One pass over the settings file for both option groups.
        TIniFile ini(m_settingsFile);
        QStringList errors = LoadOptionsSettings(ini, QStringLiteral("Editor"), m_editorOptions);
        errors += LoadAppOptions(ini, m_appOptions, m_search);
        m_spellCommands->AppOptionsLoaded();
        // A broken set is reported, but the window is still completed: skipping the remaining
        // steps would leave it without history storage and caption.
        ReportLoadErrors(errors);
    }
    // The menus show and answer the keys of the keystroke list.
    SynchronizeKeystrokesWithActions();
    m_languageCommands->SetMultiSynScript();
    m_fileHistory.SetIniFileName(m_settingsFile);
    setWindowTitle(JexApplicationTitle() + QLatin1Char(' ') + TfrmAbout::VersionText());

    // Installed on the application rather than on the window, so that the filter sees key events
    // before the editor or other child widget that has the focus.
    qApp->installEventFilter(this);
    ChangeActiveForm();
}

void TfrmMain::SetCommandLine(const QStringList& arguments)
{
    // Opening a file moves the current folder to the file's folder, so the names are made
    // absolute before the first one opens.
    m_commandLine.clear();
    WorkCommandLine(arguments, [this](const QString& argument) {
        m_commandLine << AbsoluteFileName(argument);
    });
}

void TfrmMain::ReportLoadErrors(const QStringList& errors)
{
    for (const QString& error : errors) {
        // sendEvent delivers before it returns, so an event on the stack is enough and the errors
        // are handled one after the other. A plain QApplication has no notify that catches the
        // exception thrown in event(), so in that case the dialog is called directly.
        if (qobject_cast<TJexApplication*>(qApp)) {
            TReportErrorEvent event(error);
            QCoreApplication::sendEvent(this, &event);
        } else {
            const std::runtime_error e(error.toStdString());
            TExceptionDialog::HandleException(&e, QStringLiteral("std::runtime_error"));
        }
    }
}

// ---- commands -----------------------------------------------------------------------------

void TfrmMain::CreateMenus()
{
    // Only menus without a parent are made here. The order of the ids is therefore the order in
    // the menu bar.
    for (int id = 0; id < mnuCount; ++id) {
        const auto menu = TJexMenuId(id);
        if (MenuParent(menu) != mnuNone)
            continue;
        QMenu* top = menuBar()->addMenu(MenuCaption(menu));
        top->setObjectName(MenuObjectName(menu));
        m_menus.insert(menu, top);
    }
}

QMenu* TfrmMain::HistoryMenu() const
{
    return Menu(mnuFileHistory);
}

QMenu* TfrmMain::WindowMenu() const
{
    return Menu(mnuWindow);
}

QMenu* TfrmMain::MenuFor(TJexMenuId id, int group)
{
    // The top menus are all made already; a submenu takes its place at its first command.
    if (QMenu* menu = m_menus.value(id))
        return menu;
    // The recursion makes missing parents first and ends at a top menu from CreateMenus. A new
    // submenu takes the group of the row that caused it, so the separators of the parent menu
    // treat it like a row of that group.
    QMenu* parent = MenuFor(MenuParent(id), group);
    auto* menu = new QMenu(MenuCaption(id), parent);
    menu->setObjectName(MenuObjectName(id));
    AddToMenu(parent, menu->menuAction(), group);
    m_menus.insert(id, menu);
    m_subMenus << menu;
    return menu;
}

void TfrmMain::AddToMenu(QMenu* menu, QAction* action, int group)
{
    // A separator is set where the group differs from that of the entry before. Groups 1, 1, 2, 1
    // give one before the third and one before the fourth entry, and the first entry of a menu
    // gets none. Rows of one group must therefore be added one after another.
    const auto last = m_lastGroup.constFind(menu);
    if (last != m_lastGroup.constEnd() && *last != group)
        menu->addSeparator();
    m_lastGroup[menu] = group;
    menu->addAction(action);
}

void TfrmMain::AddCommands(const QList<TJexCommand>& commands)
{
    for (const TJexCommand& row : commands) {
        // Ids must be unique even when case is ignored, because FindAction returns the first match
        // and would hide the second action. The check is gone in builds without Qt's asserts.
        Q_ASSERT(row.Id.IsValid() && !FindAction(row.Id));
        auto* action = new QAction(row.Caption, this);
        action->setObjectName(row.Id);
        action->setShortcut(row.Shortcut);
        // "short|long": the tool tip shows the short hint, the status bar the long one.
        const qsizetype bar = row.Hint.indexOf(QLatin1Char('|'));
        action->setToolTip(bar < 0 ? row.Hint : row.Hint.left(bar));
        action->setStatusTip(bar < 0 ? row.Hint : row.Hint.mid(bar + 1));
        action->setData(row.Tag);
        if (row.Checkable) {
            action->setCheckable(true);
            if (!row.RadioGroup.isEmpty()) {
                // The reference into m_radioGroups lets the first row of a group create and store
                // it in one step; later rows with the same name join. A QActionGroup is exclusive
                // by default, so checking one action unchecks the others.
                QActionGroup*& group = m_radioGroups[row.RadioGroup];
                if (!group)
                    group = new QActionGroup(this);
                group->addAction(action);
            }
        }
        // The action is captured, not the row: rows can move when more are added, so RunRow looks
        // the row up at each trigger.
        connect(action, &QAction::triggered, this, [this, action] { RunRow(action); });
        m_actions << action;
        m_rows.insert(action, row);
        if (row.Id.Number != 0)
            m_actionsByNumber.insert(row.Id.Number, action);
        // A row with mnuNone appears in no menu, yet FindAction and ActionForKey still find its
        // action.
        if (row.Menu != mnuNone)
            AddToMenu(MenuFor(row.Menu, row.Group), action, row.Group);
    }
}

// An action added here has no row: RunRow and the row loop of UpdateCommandStates do not touch it,
// while FindAction and ActionForKey include it. Without a parent it becomes the window's child.
// One that has a parent keeps it and must not be deleted while it is still in m_actions.
void TfrmMain::AddCommand(QAction* action)
{
    if (!action->parent())
        action->setParent(this);
    m_actions << action;
}

void TfrmMain::RunRow(QAction* action)
{
    const auto it = m_rows.constFind(action);
    if (it == m_rows.constEnd() || !it->Execute)
        return;
    // A copy: the handler may add commands, which would move the row.
    const TJexCommand row = *it;
    // An exception must not pass through Qt's signal code, so it is reported here. The failed
    // command is not sent to the recorder, but the states are still updated, since the handler may
    // have changed something before it threw.
    try {
        row.Execute();
    } catch (...) {
        TJexApplication::ReportCurrentException();
        UpdateCommandStates();
        return;
    }
    if (row.Recording == TCommandRecording::Action)
        ReportCommand(row.Id);
    UpdateCommandStates();
}

bool TfrmMain::RunCommand(const QString& name)
{
    return RunCommand(FindAction(name));
}

// The enabled states may be older than the last change, so they are refreshed before they are
// asked. True means that the action was triggered, not that its handler succeeded, because RunRow
// catches the handler's exceptions.
bool TfrmMain::RunCommand(QAction* action)
{
    if (!action)
        return false;
    UpdateCommandStates();
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void TfrmMain::ReportCommand(TJexCommandId command, const QVariant& data)
{
    // A command without a number goes out as -1, so a receiver has to tell such commands apart by
    // name.
    emit CommandExecuted(command.Number != 0 ? command.Number : -1, command, data);
}

void TfrmMain::UpdateCommandStates()
{
    // A row is enabled when its general rule holds for the active editor, which may be null, and
    // its own EnabledIf, if it has one, agrees. The submenus come last, because they go by the
    // enabled state of their items.
    const TFrmEditor* editor = ActiveEditor();
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        it.key()->setEnabled(CommandEnabledFor(it->Enabling, editor) &&
                             (!it->EnabledIf || it->EnabledIf()));
    if (m_languageCommands)
        m_languageCommands->UpdateStates(editor);
    if (m_toolCommands)
        m_toolCommands->UpdateStates(editor);
    // A submenu is usable while one of its items is.
    for (QMenu* menu : m_subMenus) {
        bool any = false;
        for (QAction* action : menu->actions())
            any = any || (!action->isSeparator() && action->isEnabled());
        menu->menuAction()->setEnabled(any);
    }
}

QAction* TfrmMain::FindAction(const QString& name) const
{
    for (QAction* action : m_actions)
        if (action->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

QAction* TfrmMain::ActionForKey(QKeyCombination key) const
{
    // The sequence holds a single key combination, so a shortcut of two strokes does not match.
    // Disabled actions are passed over: when two actions share a key and the first is disabled,
    // the second gets it.
    const QKeySequence sequence(key);
    for (QAction* action : m_actions)
        if (action->isEnabled() && action->shortcuts().contains(sequence))
            return action;
    return nullptr;
}

bool TfrmMain::DispatchShortcut(QKeyCombination key)
{
    QAction* action = ActionForKey(key);
    if (!action)
        return false;
    action->trigger();
    return true;
}

void TfrmMain::CreateStatusBar()
{
    // A width of 0 means no minimum. Panel 4 has none but is the one with stretch, so it takes the
    // remaining room for file names and hints.
    static const int widths[] = {64, 60, 80, 40, 0};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (widths[i] > 0)
            label->setMinimumWidth(widths[i]);
        if (i == 1 || i == 2)
            label->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(label, i == 4 ? 1 : 0);
        m_panels[i] = label;
    }
    m_hintTimer = new QTimer(this);
    m_hintTimer->setObjectName(QStringLiteral("HintTimer"));
    m_hintTimer->setSingleShot(true);
    connect(m_hintTimer, &QTimer::timeout, this, &TfrmMain::HintTimerTimer);
}

// ---- documents ----------------------------------------------------------------------------

TFrmEditor* TfrmMain::EditorOf(QMdiSubWindow* window) const
{
    return window ? qobject_cast<TFrmEditor*>(window->widget()) : nullptr;
}

QList<QMdiSubWindow*> TfrmMain::OpenSubWindows() const
{
    // A closed window is hidden at once and deleted later; it no longer counts.
    QList<QMdiSubWindow*> result;
    // Qt lists the windows in the order of their activation, so reading backwards puts the latest
    // first. The current window is then moved to the front: a history of A, B, C with A as the
    // current one gives C, B, A and finally A, C, B.
    const QList<QMdiSubWindow*> history =
        m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (!(*it)->isHidden() && EditorOf(*it))
            result << *it;
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    if (current && result.removeOne(current))
        result.prepend(current);
    return result;
}

QList<TFrmEditor*> TfrmMain::Documents() const
{
    QList<TFrmEditor*> result;
    for (QMdiSubWindow* window : OpenSubWindows())
        result << EditorOf(window);
    return result;
}

TFrmEditor* TfrmMain::ActiveEditor() const
{
    // A window that is closing can still be the current one although it is hidden. It counts as no
    // active editor, so callers must be ready for null.
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    if (current && !current->isHidden())
        return EditorOf(current);
    return nullptr;
}

TSynEdit* TfrmMain::GetSynEditor() const
{
    TFrmEditor* editor = ActiveEditor();
    return editor ? editor->SynEditor : nullptr;
}

TFrmEditor* TfrmMain::CreateMDIChild(const QString& fileName, bool isNew)
{
    // A relative name would later be saved relative to whatever the current folder is then.
    const QString name = isNew ? fileName : AbsoluteFileName(fileName);
    // For a new document the name serves only as the title. Otherwise it must be an existing file;
    // a folder is turned away here as well, before a window has been made.
    if (!isNew && !QFileInfo(name).isFile()) {
        JexMessageDlg(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden!").arg(name), mtWarning,
                      mbOK);
        return nullptr;
    }
    // While the counter is above zero, SubWindowActivated does not hand the macro recorder to the
    // window, whose file is not loaded yet. It is a counter because calls can nest. The guard
    // lowers it when something below throws.
    ++m_creatingChild;
    auto creating = qScopeGuard([this] { --m_creatingChild; });
    auto* editor = new TFrmEditor(this);
    editor->setWindowTitle(name);
    editor->SynEditor->SetEditorOptions(m_editorOptions);
    editor->SynEditor->SetActiveLineColor(m_appOptions.EditorOptions.ActiveLineColor);
    editor->SynEditor->SetBracketMatching(m_appOptions.EditorOptions.BracketMatching,
                                          m_appOptions.EditorOptions.BMForeground,
                                          m_appOptions.EditorOptions.BMBackground);
    // This is the lookup eventFilter uses too, so the edit control and the window agree on which
    // keys belong to the actions at that moment.
    editor->SynEditor->ActionOwnsKey = [this](QKeyCombination key) {
        return ActionForKey(key) != nullptr;
    };

    // setWidget moves the editor from the main window into the sub window. With WA_DeleteOnClose a
    // closed window then takes its editor along.
    auto* window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWidget(editor);
    // Read before the new window is added and shown, since that can change the current window. The
    // position below is worked out from the old one.
    QMdiSubWindow* previous = m_mdiArea->currentSubWindow();
    m_mdiArea->addSubWindow(window);
    window->resize(DocumentWindowSize);
    if (m_appOptions.EditorOptions.AutoMaxEditor) {
        window->showMaximized();
    } else {
        // Cascaded below the title bar of the active window; back to the corner when the
        // window would leave the area.
        QPoint pos(0, 0);
        if (previous && !previous->isHidden() && !previous->isMaximized()) {
            // With a title bar of 24 and the previous window at (48, 48) the new one goes to (72,
            // 72). If it is 600 wide and the area 640, it would end at 672, so it starts at (0, 0)
            // again.
            const int step =
                window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
            pos = previous->pos() + QPoint(step, step);
            const QSize area = m_mdiArea->viewport()->size();
            if (pos.x() + window->width() > area.width() ||
                pos.y() + window->height() > area.height())
                pos = QPoint(0, 0);
        }
        window->move(pos);
        window->show();
    }
    m_mdiArea->setActiveSubWindow(window);

    if (isNew) {
        SetActiveHighlighter(nullptr);
        // A stored format outside 0 to 2 counts as 0. SetActiveFileFormat then checks the matching
        // menu item; it reads the active editor, which is why the window had to be activated
        // first.
        const int format = m_appOptions.EditorOptions.FileFormat;
        editor->SynEditor->SetFileFormat(
            static_cast<TSynEditFileFormat>(format >= 0 && format <= 2 ? format : 0));
        SetActiveFileFormat();
    } else {
        // Loading comes first: when it throws, neither the file history nor the current folder has
        // changed.
        editor->LoadFile(name, false);
        AddToFileHistory(name);
        QDir::setCurrent(QFileInfo(name).absolutePath());
    }
    editor->SynEditor->setFocus();
    // The counter is lowered by hand from here on, because the test below must see whether this
    // was the outermost call. Without the dismissal the guard would lower it a second time.
    creating.dismiss();
    --m_creatingChild;
    // A played macro goes on in the window, which may close it: a guarded pointer.
    const QPointer<TFrmEditor> created = editor;
    if (m_creatingChild == 0 && IsActiveDocument(editor))
        HandMacroRecorderTo(editor);
    return created.data();
}

void TfrmMain::OpenCmdLineFile(const QString& name)
{
    CreateMDIChild(GetLongFilename(name), false);
}

bool TfrmMain::IsDocumentUnsaved(const QString& reason)
{
    // Only a document without a file name counts as unsaved; changes in a named one are not asked
    // about, and without an editor the answer is false. After Yes the file name decides: if it is
    // still empty, the saving did not come about and the result is true. No and Cancel both give
    // true.
    TFrmEditor* editor = ActiveEditor();
    if (!editor || !editor->FileName().isEmpty())
        return false;
    const int answer =
        JexMessageDlg(QStringLiteral("Das aktuelle Dokument wurde noch nicht abgespeichert. \r\n") +
                          reason + QStringLiteral("\r\nWollen Sie das Dokument jetzt speichern?"),
                      mtInformation, mbYes | mbNo | mbCancel);
    if (answer == idYes) {
        editor->SaveDocument();
        return editor->FileName().isEmpty();
    }
    return true;
}

void TfrmMain::SpreadOptions()
{
    for (TFrmEditor* editor : Documents())
        editor->SynEditor->SetEditorOptions(m_editorOptions);
}

void TfrmMain::SpreadHighlighterColors()
{
    for (TFrmEditor* editor : Documents())
        editor->SynEditor->ApplyHighlighterStyles();
}

void TfrmMain::SetAutoFunctions()
{
    m_languageCommands->SetAutoFunctions();
}

void TfrmMain::ShowCompletionProposal(TFrmEditor* editor)
{
    m_languageCommands->ShowCompletionProposal(editor);
}

void TfrmMain::SubWindowActivated(QMdiSubWindow* window)
{
    // The old editor is let go before the new one is taken on, so the spell check is detached from
    // the one before it is attached to the other. Qt also sends this signal with null when no
    // window is active any more; then only the first half runs. Activating the same editor again
    // skips the first half.
    TFrmEditor* previous = EditorOf(m_activeWindow.data());
    TFrmEditor* next = EditorOf(window);
    if (previous && previous != next) {
        previous->Deactivate();
        m_spellCommands->DetachEditor(previous->SynEditor);
    }
    m_activeWindow = window;
    if (next) {
        next->Activate();
        m_spellCommands->AttachEditor(next->SynEditor);
        // A recording or a playback under way goes on in the new document; a new window
        // takes it over once its file is loaded.
        if (m_creatingChild == 0)
            HandMacroRecorderTo(next);
    }
    ChangeActiveForm();
}

void TfrmMain::HandMacroRecorderTo(TFrmEditor* editor)
{
    TJexSynMacroRecorder& recorder = MacroRecorder();
    if (!editor || recorder.AttachedEditor() == editor->SynEditor)
        return;
    // A recording or playback under way has to be backed up before the recorder is attached to the
    // other editor, and restored after it. Restoring can run played commands, so an exception is
    // reported here instead of leaving through the activation signal.
    if (recorder.State() != TSynMacroState::Stopped)
        recorder.BackupEvents();
    recorder.AttachEditor(editor->SynEditor);
    try {
        recorder.RestoreEvents(editor->SynEditor);
    } catch (...) {
        TJexApplication::ReportCurrentException();
    }
}

void TfrmMain::ChangeActiveForm()
{
    UpdateCommandStates();
    if (!ActiveEditor()) {
        // Nothing is shown for a document that is gone.
        SetStatusPanel(0, QString());
        SetStatusPanel(1, QString());
        SetStatusPanel(4, QString());
    }
}

bool TfrmMain::IsActiveDocument(const TFrmEditor* editor) const
{
    return editor && editor == ActiveEditor();
}

void TfrmMain::DocumentStateChanged(TFrmEditor* editor)
{
    // The command states follow the active editor, so a change in a document behind it needs no
    // update.
    if (IsActiveDocument(editor))
        UpdateCommandStates();
}

void TfrmMain::SetActiveFileFormat()
{
    TFrmEditor* editor = ActiveEditor();
    if (!editor)
        return;
    // DOS is the starting value and so stands for every format other than Unix and Mac. setChecked
    // does not emit triggered, so marking the menu item does not run its command on the document.
    TJexCommandId name = ActionName::actFileFormatDOS;
    switch (editor->SynEditor->FileFormat()) {
    case sffUnix:
        name = ActionName::actFileFormatUNIX;
        break;
    case sffMac:
        name = ActionName::actFileFormatMAC;
        break;
    default:
        break;
    }
    if (QAction* action = FindAction(name))
        action->setChecked(true);
}

void TfrmMain::AddToFileHistory(const QString& fileName)
{
    m_fileHistory.AddString(AbsoluteFileName(fileName));
}

QString TfrmMain::FileDialogFilter() const
{
    // The text is put together from pairs of caption and pattern divided by "|" and then turned
    // into Qt's form. The two general entries come before those of the languages.
    return QtFileDialogFilter(QStringLiteral("Alle Dateien|*|Textdateien|*.txt|") +
                              GetHighlightersFilter(Catalogue()));
}

const TJexCatalogue& TfrmMain::Catalogue() const
{
    return m_languageCommands->Catalogue();
}

TJexCompletionProposal& TfrmMain::CompletionProposal()
{
    return m_languageCommands->CompletionProposal();
}

TJexAutoComplete* TfrmMain::AutoComplete()
{
    return &m_languageCommands->AutoComplete();
}

TKeyReplaceList* TfrmMain::KeyReplacements()
{
    return &m_languageCommands->KeyReplacements();
}

const TJexHighlighter* TfrmMain::HighlighterFromFileExt(const QString& extension) const
{
    return m_languageCommands->HighlighterFromFileExt(extension);
}

const TJexHighlighter* TfrmMain::HighlighterByComponent(const QString& name) const
{
    return m_languageCommands->HighlighterByComponent(name);
}

void TfrmMain::SetActiveHighlighter(const TJexHighlighter* highlighter)
{
    m_languageCommands->SetActiveHighlighter(highlighter);
    m_languageCommands->SetAutoFunctions();
}

QString TfrmMain::DefaultsFileName() const
{
    // The file lies beside the settings file, so another settings file in another folder brings
    // its own defaults. RestoreHandler writes it anew at each start.
    return QFileInfo(m_settingsFile).absolutePath() + QStringLiteral("/defaults.ini");
}

TJexSynMacroRecorder& TfrmMain::MacroRecorder()
{
    return m_macroCommands->Recorder();
}

void TfrmMain::ProcessUserCommand(TSynCommandEvent& event)
{
    // A key bound to a command number, or a played macro step: the command's row, like a
    // click, or its replay when the step carries the data it was recorded with.
    QAction* action = m_actionsByNumber.value(event.Command);
    // A number without a row leaves Handled as it came, so the sender can still deal with the
    // command itself.
    if (!action)
        return;
    event.Handled = true;
    const TJexCommand& row = m_rows[action];
    // While recording, the action's handler records what it does.
    TJexSynMacroRecorder& recorder = MacroRecorder();
    // A row without a replay is run like a menu item, and so is any row during a recording.
    // RunCommand checks the enabled state on that way; the replay below is called directly,
    // without this check.
    if (!row.Replay || recorder.State() == TSynMacroState::Recording) {
        RunCommand(action);
        return;
    }
    if (event.Data.isValid() && !event.Data.isNull()) {
        // A copy: the replay may add commands, which would move the row.
        const auto replay = row.Replay;
        // A replay that returns false ends a running playback, so the steps after it do not work
        // on a state they were not recorded for. Outside a playback its result has no effect.
        if (!replay(event.Data) && recorder.State() == TSynMacroState::Playing)
            recorder.StopPlayback();
    }
}

// ---- keys of the actions ----------------------------------------------------------------------

void TfrmMain::SynchronizeKeystrokesWithActions(const QList<int>* removedCommands)
{
    m_shortCuts->Synchronize(removedCommands);
}

void TfrmMain::BuildActionShortCuts()
{
    m_shortCuts->Build();
}

void TfrmMain::ClearActionShortCuts()
{
    m_shortCuts->Clear(kMacroKeys);
}

void TfrmMain::OpenDroppedFiles(const QStringList& fileNames)
{
    for (const QString& name : fileNames)
        OpenCmdLineFile(name);
}

void TfrmMain::SetStatusPanel(int panel, const QString& text)
{
    if (panel >= 0 && panel < 5)
        m_panels[panel]->setText(text);
}

QString TfrmMain::StatusPanel(int panel) const
{
    return panel >= 0 && panel < 5 ? m_panels[panel]->text() : QString();
}

// ---- session ------------------------------------------------------------------------------

void TfrmMain::SaveSession()
{
    m_appOptions.DocumentListSaved = true;
    QStringList names;
    // A document that was never saved enters the list with an empty name; RestoreSession passes
    // over such names.
    for (TFrmEditor* editor : Documents())
        names << editor->FileName();
    TIniFile ini(m_settingsFile);
    ::SaveSession(ini, names);
    if (!ini.UpdateFile())
        JexMessageDlg(QStringLiteral("Die Sitzung konnte nicht in \"%1\" gespeichert werden:\r\n%2")
                          .arg(m_settingsFile, ini.ErrorString()),
                      mtError, mbOK);
}

void TfrmMain::RestoreSession()
{
    QStringList names;
    {
        const TIniFile ini(m_settingsFile);
        names = LoadSession(ini);
    }
    // Relative entries (written by hand) count from the settings file's folder.
    const QDir settingsFolder = QFileInfo(m_settingsFile).absoluteDir();
    for (const QString& name : names) {
        // With the settings file in /data/cfg the entry "../docs/a.txt" becomes
        // "/data/docs/a.txt"; an absolute entry keeps its place. The current folder would be no
        // fixed base, since it moves with each file opened in this loop.
        const QString absolute = QDir::cleanPath(settingsFolder.absoluteFilePath(name));
        // An empty name would resolve to the settings folder itself. Files that have gone are left
        // out silently here, whereas CreateMDIChild would show a warning for each.
        if (!name.isEmpty() && QFileInfo(absolute).isFile())
            OpenCmdLineFile(absolute);
    }
}

void TfrmMain::ReceiveArguments(const QStringList& arguments, const QString& activationToken,
                                const QString& workingDirectory)
{
    // The working directory comes with the arguments because the current folder of this process
    // moves with each opened file and says nothing about the relative names passed in.
    for (const QString& name : TJexInstance::FilesToOpen(arguments, workingDirectory))
        OpenCmdLineFile(name);
    if (isMinimized())
        showNormal();
    // Wayland compositors raise a window only with the token of the start that asked for it;
    // the platform plugin takes it from the environment when the window asks to be activated.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    raise();
    activateWindow();
}

// ---- window events ------------------------------------------------------------------------

void TfrmMain::UpdateWindowMenu()
{
    QMenu* menu = WindowMenu();
    // The list is built anew each time the menu opens. A deleted action leaves its menu by itself,
    // but the list must be cleared too, else the next opening would delete the same actions again.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    // Creation order keeps the numbers steady while the user switches between windows;
    // OpenSubWindows would move the active one to the front each time.
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isHidden())
            continue;
        ++number;
        QString title = window->windowTitle();
        // A single ampersand would be taken as the mark of an access key: "A&B.txt" has to become
        // "A&&B.txt" to show as written.
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Windows 1 to 9 get their digit as access key, such as "&3 name"; from the tenth on the
        // title stands alone.
        auto* action = new QAction(
            number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title) : title, menu);
        action->setCheckable(true);
        action->setChecked(window == m_mdiArea->currentSubWindow());
        // The pointer turns null when the window is deleted while its entry still exists, and the
        // click then does nothing. A minimized window is restored before it is activated.
        connect(action, &QAction::triggered, this, [this, window = QPointer(window)] {
            if (window) {
                if (window->isMinimized())
                    window->showNormal();
                m_mdiArea->setActiveSubWindow(window);
            }
        });
        menu->addAction(action);
        m_windowListActions << action;
    }
    m_windowListSeparator->setVisible(!m_windowListActions.isEmpty());
}

void TfrmMain::ShowHint(const QString& hint)
{
    // Stopping and starting again gives each new hint its full time, even when the one before has
    // not run out. HintTimerTimer then puts the active document's file name back into the panel.
    m_hintTimer->stop();
    SetStatusPanel(4, hint);
    m_hintTimer->setInterval(HintHidePause + 1000);
    m_hintTimer->start();
}

void TfrmMain::HintTimerTimer()
{
    if (TFrmEditor* editor = ActiveEditor())
        SetStatusPanel(4, editor->FileName());
    m_hintTimer->stop();
}

bool TfrmMain::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // The status bar keeps its panels; a hint goes to panel 4 for a while.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        if (!tip.isEmpty())
            ShowHint(tip);
        // Returning true keeps the event from QMainWindow, which would lay the tip over the panels
        // as a temporary message. Empty tips end here too; the hint shown before stays until its
        // timer runs out.
        return true;
    }
    if (e->type() == TReportErrorEvent::EventType())
        throw std::runtime_error(static_cast<TReportErrorEvent*>(e)->Message.toStdString());
    return QMainWindow::event(e);
}

namespace {
// A shortcut's action is running (see TfrmMain::eventFilter).
bool triggeringShortcut = false;
} // namespace

bool TfrmMain::eventFilter(QObject* watched, QEvent* e)
{
    // Shortcuts are dispatched here rather than by Qt, which runs none of several enabled
    // actions sharing a key: the first enabled action of the list wins.
    if (e->type() == QEvent::ShortcutOverride) {
        // The filter sees the events of the whole application. Only widgets whose window is this
        // one are served, so a dialog keeps its keys and does not trigger the main window's
        // actions.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(e);
        QAction* action = ActionForKey(keyEvent->keyCombination());
        if (!action)
            return false;
        // Accepting keeps Qt's shortcut map out; the key press that follows is swallowed.
        keyEvent->accept();
        // This must be set before the action is triggered, because a modal dialog opened by the
        // action runs its own event loop and the key press may arrive in it.
        m_eatKey = keyEvent->keyCombination();
        // An action may open a modal dialog before its key press arrives; keys typed into
        // that dialog must not make the window forget the key press it is to swallow.
        const bool outerTrigger = triggeringShortcut;
        triggeringShortcut = true;
        action->trigger();
        triggeringShortcut = outerTrigger;
        return true;
    }
    // With Ctrl+S bound to an action, the override has already run it and the key press that
    // follows is dropped once, else the editor would act on the same key again. A different key
    // means that the awaited press is not coming, so it is forgotten unless an action is still
    // running. A default combination stands for no key.
    if (e->type() == QEvent::KeyPress && m_eatKey != QKeyCombination()) {
        if (static_cast<QKeyEvent*>(e)->keyCombination() == m_eatKey) {
            m_eatKey = QKeyCombination();
            return true;
        }
        if (!triggeringShortcut)
            m_eatKey = QKeyCombination();
    }
    return false;
}

void TfrmMain::showEvent(QShowEvent* e)
{
    // RestoreHandler runs before the base class handles the event, so the stored placement is in
    // force when the window appears. Show events come again, for example after hiding, so a flag
    // for each step keeps it to the first one.
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        RestoreHandler();
    }
    QMainWindow::showEvent(e);
    if (!m_formShown) {
        m_formShown = true;
        // After the window is on screen, so that documents open into a visible frame.
        QTimer::singleShot(0, this, &TfrmMain::FormShow);
    }
}

void TfrmMain::RestoreHandler()
{
    // What is read here is written by SaveHandler at closing; a setting added to one has to be
    // added to the other. The editor and application options are not part of it: FormCreate loads
    // them and FormClose saves them.
    const TIniFile ini(m_settingsFile);
    TFormPlacement::Restore(*this, ini, m_appOptions.StorageOptions);
    LoadFolderSettings(ini, m_appOptions, GetDefaultShell());
    m_fileHistory.HistoryList().LoadFromIni(ini, m_fileHistory.IniSection());
    m_toolCommands->LoadToolsList(ini);
    // The built-in state first, so that a language can be reset to it; then the user's.
    QString error;
    // A failed write only brings a warning; the user's own configuration is loaded all the same.
    if (!SaveHighlighterConfigFile(DefaultsFileName(), Catalogue(), error))
        JexMessageDlg(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden:\r\n%2")
                          .arg(DefaultsFileName(), error),
                      mtWarning, mbOK);
    LoadAllHighlighterConfigs(ini, Catalogue());
    m_spellCommands->LoadSettings(ini);
    m_printCommands->LoadSettings(ini);
    // The signal goes out before StartUp begins, and the spell settings are loaded before both, so
    // StartUp finds them in place.
    emit DictionaryLoading();
    m_spellCommands->StartUp();
}

void TfrmMain::FormShow()
{
    // Files from the command line come first, then the stored session, then an empty document,
    // each of the later steps only while no window is open. When the files named on the command
    // line do not exist, nothing has opened and the session is still restored.
    for (const QString& name : m_commandLine)
        OpenCmdLineFile(name);
    if (OpenSubWindows().isEmpty() && m_appOptions.RestoreSession)
        RestoreSession();
    if (OpenSubWindows().isEmpty() && m_appOptions.EditorOptions.StartWithEditor)
        m_fileCommands->actFileNewExecute();
    emit FirstShown();
}

void TfrmMain::SaveHandler()
{
    // The parts put their values into one TIniFile, and UpdateFile brings them to the settings
    // file at the end. A failure is shown, but the closing goes on.
    TIniFile ini(m_settingsFile);
    TFormPlacement::Save(*this, ini);
    m_fileHistory.HistoryList().SaveToIni(ini, m_fileHistory.IniSection());
    m_toolCommands->SaveToolsList(ini);
    SaveFolderSettings(ini, m_appOptions);
    SaveHighlighterConfig(ini, Catalogue());
    m_spellCommands->SaveSettings(ini);
    m_printCommands->SaveSettings(ini);
    if (!ini.UpdateFile())
        JexMessageDlg(
            QStringLiteral("Die Einstellungen konnten nicht in \"%1\" gespeichert werden:\r\n%2")
                .arg(m_settingsFile, ini.ErrorString()),
            mtError, mbOK);
}

void TfrmMain::FormClose()
{
    QApplication::restoreOverrideCursor();
    // The shutdown comes after SaveHandler has stored the spell settings, so closeEvent must keep
    // the order of the two calls.
    m_spellCommands->Shutdown();
    // A new object is opened only after SaveHandler has updated the file and let go of its own, so
    // the two do not write over each other's values.
    TIniFile ini(m_settingsFile);
    ::SaveAppOptions(ini, m_appOptions, m_search);
    ::SaveOptionsSettings(ini, QStringLiteral("Editor"), m_editorOptions);
    if (!ini.UpdateFile())
        JexMessageDlg(
            QStringLiteral("Die Einstellungen konnten nicht in \"%1\" gespeichert werden:\r\n%2")
                .arg(m_settingsFile, ini.ErrorString()),
            mtError, mbOK);
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    // Once the settings are saved and the spell check is shut down, a further close event must not
    // do it again; it is accepted at once.
    if (m_closed) {
        e->accept();
        return;
    }
    // Each document is asked before any settings are written. The first refusal keeps the window
    // open, with neither SaveHandler nor FormClose run.
    for (TFrmEditor* editor : Documents()) {
        if (!editor->CloseQuery()) {
            e->ignore();
            return;
        }
    }
    SaveHandler();
    FormClose();
    m_closed = true;
    e->accept();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* e)
{
    // dragEnterEvent lets any URLs in, web addresses included, so the local files are picked out
    // here. A drop without one is not accepted and opens nothing.
    QStringList files;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (files.isEmpty())
        return;
    e->acceptProposedAction();
    OpenDroppedFiles(files);
}
