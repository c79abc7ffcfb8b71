// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TfrmMain.h"

#include "core/document/uTextFile.h"
#include "core/keys/uEditorCommands.h"
#include "core/settings/TIniFile.h"
#include "core/shell/uJexShell.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TJexApplication.h"
#include "gui/app/TJexInstance.h"
#include "gui/app/TfrmAbout.h"
#include "gui/document/TFrmEditor.h"
#include "gui/document/TfrmFileProperties.h"
#include "gui/errors/TExceptionDialog.h"
#include "gui/layout/TWindowBar.h"
#include "gui/settings/TFormPlacement.h"
#include "gui/settings/THistoryMenu.h"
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
#include <QStatusBar>
#include <QTimer>

#include <stdexcept>

namespace {
// Carries a settings error to the application's exception handler: thrown from the handler of
// this event, it passes through the application's notify like any error of an event handler.
class TReportErrorEvent : public QEvent
{
public:
    static QEvent::Type EventType()
    {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }
    explicit TReportErrorEvent(const QString& message) : QEvent(EventType()), Message(message) {}
    QString Message;
};

class TWaitCursor
{
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QString CaptionVersion()
{
    return TfrmAbout::VersionText();
}
} // namespace

TfrmMain::TfrmMain(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent), m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("frmMain"));
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    m_fileHistory.HistoryList().OnChanged = nullptr;
    m_fileHistory.HistoryList().OnAutoItemClick = nullptr;
    m_fileHistory.OnAddFile = nullptr;
    qApp->removeEventFilter(this);
    // Children that reach the members go before the members do.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    delete m_historyMenu;
    delete m_mdiArea;
}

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

    CreateActions();
    CreateMenus();
    CreateStatusBar();
    auto* windowBar = new TWindowBar(m_mdiArea, this);
    windowBar->setObjectName(QStringLiteral("WindowBar"));
    addToolBar(Qt::BottomToolBarArea, windowBar);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TfrmMain::SubWindowActivated);

    m_fileHistory.ConfigureAsFileHistory();
    m_fileHistory.HistoryList().OnAutoItemClick = [this](const QString& entry) {
        CreateMDIChild(entry, false);
    };
    m_fileHistory.OnAddFile = [this](const QString& fileName) {
        if (m_appOptions.RecentDocs)
            AddToRecentDocs(fileName);
    };
    m_historyMenu = new THistoryMenu(m_fileHistory, m_mnuHistory, this);

    {
        // One pass over the settings file for both option groups.
        TIniFile ini(m_settingsFile);
        QStringList errors = LoadOptionsSettings(ini, QStringLiteral("Editor"), m_editorOptions);
        errors += LoadAppOptions(ini, m_appOptions, m_search);
        // A broken set is reported, but the window is still completed: skipping the remaining
        // steps would leave it without history storage and caption.
        ReportLoadErrors(errors);
    }
    m_fileHistory.SetIniFileName(m_settingsFile);
    setWindowTitle(JexApplicationTitle() + QLatin1Char(' ') + CaptionVersion());

    qApp->installEventFilter(this);
    ChangeActiveForm();
}

void TfrmMain::ReportLoadErrors(const QStringList& errors)
{
    for (const QString& error : errors) {
        if (qobject_cast<TJexApplication*>(qApp)) {
            TReportErrorEvent event(error);
            QCoreApplication::sendEvent(this, &event);
        } else {
            const std::runtime_error e(error.toStdString());
            TExceptionDialog::HandleException(&e, QStringLiteral("std::runtime_error"));
        }
    }
}

QAction* TfrmMain::AddAction(const QString& name, const QString& caption,
                             const QKeySequence& shortcut, const QString& hint)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // "short|long": the tool tip shows the short hint, the status bar the long one.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    m_actions << action;
    return action;
}

void TfrmMain::CreateActions()
{
    actFileNew =
        AddAction(QStringLiteral("actFileNew"), QStringLiteral("&Neu"),
                  QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("Neu|Neue Datei erstellen"));
    actFileOpen =
        AddAction(QStringLiteral("actFileOpen"), QStringLiteral("Ö&ffnen"),
                  QKeySequence(Qt::CTRL | Qt::Key_O), QStringLiteral("Öffnen|Eine Datei öffnen"));
    actFileReload =
        AddAction(QStringLiteral("actFileReload"), QStringLiteral("Erneut laden"), {}, {});
    actFileSave = AddAction(QStringLiteral("actFileSave"), QStringLiteral("&Speichern"),
                            QKeySequence(Qt::CTRL | Qt::Key_S),
                            QStringLiteral("Speichern|Aktuelle Datei speichern"));
    actFileSaveAs =
        AddAction(QStringLiteral("actFileSaveAs"), QStringLiteral("Speichern &unter..."), {},
                  QStringLiteral("Speichern unter|Eine Datei unter einem anderen Namen speichern"));
    actFileClose = AddAction(QStringLiteral("actFileClose"), QStringLiteral("S&chließen"), {},
                             QStringLiteral("Schließen|Aktuelle Datei schließen"));
    actFileDeleteHistory =
        AddAction(QStringLiteral("actFileDeleteHistory"), QStringLiteral("Hi&story löschen"), {},
                  QStringLiteral("Die Dateinamen in der History löschen"));
    actFileProperties =
        AddAction(QStringLiteral("actFileProperties"), QStringLiteral("&Eigenschaften"), {}, {});
    actFileFormatDOS =
        AddAction(QStringLiteral("actFileFormatDOS"), QStringLiteral("DOS (CR + LF)"), {},
                  QStringLiteral("Verwendet zum Markieren des Zeilenendes CR und LF wie bei DOS"));
    actFileFormatUNIX =
        AddAction(QStringLiteral("actFileFormatUNIX"), QStringLiteral("UNIX (LF)"), {},
                  QStringLiteral("Verwendet zum Markieren des Zeilenendes LF wie bei UNIX"));
    actFileFormatMAC =
        AddAction(QStringLiteral("actFileFormatMAC"), QStringLiteral("MAC (CR)"), {},
                  QStringLiteral("Verwendet zum Markieren des Zeilenendes CR wie bei MacOS"));
    actFileExit = AddAction(QStringLiteral("actFileExit"), QStringLiteral("&Beenden"),
                            QKeySequence(Qt::ALT | Qt::Key_F4),
                            QStringLiteral("Beenden|Das Programm beenden"));

    actEditUndo = AddAction(QStringLiteral("actEditUndo"), QStringLiteral("&Rückgängig"),
                            QKeySequence(Qt::ALT | Qt::Key_Backspace),
                            QStringLiteral("Rückgängig|Den letzen Befehl rückgängig machen"));
    actEditRedo = AddAction(QStringLiteral("actEditRedo"), QStringLiteral("&Widerherstellen"), {},
                            QStringLiteral("Widerherstellen|Widerherstellen"));
    actEditCut = AddAction(QStringLiteral("actEditCut"), QStringLiteral("&Ausschneiden"),
                           QKeySequence(Qt::CTRL | Qt::Key_X),
                           QStringLiteral("Ausschneiden|Die Markierung ausschneiden"));
    actEditCopy = AddAction(QStringLiteral("actEditCopy"), QStringLiteral("&Kopieren"),
                            QKeySequence(Qt::CTRL | Qt::Key_C),
                            QStringLiteral("Kopieren|Die Markierung kopieren"));
    actEditPaste = AddAction(QStringLiteral("actEditPaste"), QStringLiteral("&Einfügen"),
                             QKeySequence(Qt::CTRL | Qt::Key_V),
                             QStringLiteral("Einfügen|Den Inhalt der Zwischenablage einfügen"));
    actEditDelete = AddAction(QStringLiteral("actEditDelete"), QStringLiteral("&Löschen"), {},
                              QStringLiteral("Löschen|Die Markierung löschen"));
    actEditSelectAll =
        AddAction(QStringLiteral("actEditSelectAll"), QStringLiteral("Alles &markieren"),
                  QKeySequence(Qt::CTRL | Qt::Key_A),
                  QStringLiteral("Alles markieren|Den ganzen Text markieren"));

    actWindowCascade = AddAction(QStringLiteral("actWindowCascade"), QStringLiteral("Ü&berlappend"),
                                 {}, QStringLiteral("Überlappend"));
    // The product's captions and hints of the two tile commands are crossed; they stay so.
    actWindowTileHorizontal =
        AddAction(QStringLiteral("actWindowTileHorizontal"), QStringLiteral("&Vertikal anordnen"),
                  {}, QStringLiteral("Horizontal anordnen"));
    actWindowTileVertical =
        AddAction(QStringLiteral("actWindowTileVertical"), QStringLiteral("Hori&zontal anordnen"),
                  {}, QStringLiteral("Vertikal anordnen"));
    actWindowMinimizeAll =
        AddAction(QStringLiteral("actWindowMinimizeAll"), QStringLiteral("&Alle verkleinern"), {},
                  QStringLiteral("Alle verkleinern"));
    actWindowArrangeAll =
        AddAction(QStringLiteral("actWindowArrangeAll"), QStringLiteral("Alle an&ordnen"), {},
                  QStringLiteral("Alle anordnen"));
    actWindowCloseAll =
        AddAction(QStringLiteral("actWindowCloseAll"), QStringLiteral("Alle Fenster &schließen"),
                  {}, QStringLiteral("Alle Fenster schließen|Alle Fenster schließen"));
    actHelpAbout = AddAction(QStringLiteral("actHelpAbout"), QStringLiteral("&Info..."), {}, {});

    m_formatGroup = new QActionGroup(this);
    const QList<QAction*> formats{actFileFormatDOS, actFileFormatUNIX, actFileFormatMAC};
    for (int tag = 0; tag < formats.size(); ++tag) {
        QAction* action = formats[tag];
        action->setCheckable(true);
        action->setData(tag);
        m_formatGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, tag] { actFileFormatExecute(tag); });
    }

    connect(actFileNew, &QAction::triggered, this, &TfrmMain::actFileNewExecute);
    connect(actFileOpen, &QAction::triggered, this, &TfrmMain::actFileOpenExecute);
    connect(actFileReload, &QAction::triggered, this, &TfrmMain::actFileReloadExecute);
    connect(actFileSave, &QAction::triggered, this, &TfrmMain::actFileSaveExecute);
    connect(actFileSaveAs, &QAction::triggered, this, &TfrmMain::actFileSaveAsExecute);
    connect(actFileClose, &QAction::triggered, this, &TfrmMain::actFileCloseExecute);
    connect(actFileDeleteHistory, &QAction::triggered, this, [this] { m_fileHistory.RemoveAll(); });
    connect(actFileProperties, &QAction::triggered, this, &TfrmMain::actFilePropertiesExecute);
    connect(actFileExit, &QAction::triggered, this, &TfrmMain::actFileExitExecute);
    connect(actEditUndo, &QAction::triggered, this, [this] { EditCommand(ecUndo); });
    connect(actEditRedo, &QAction::triggered, this, [this] { EditCommand(ecRedo); });
    connect(actEditCut, &QAction::triggered, this, [this] { EditCommand(ecCut); });
    connect(actEditCopy, &QAction::triggered, this, [this] { EditCommand(ecCopy); });
    connect(actEditPaste, &QAction::triggered, this, [this] { EditCommand(ecPaste); });
    connect(actEditDelete, &QAction::triggered, this, [this] { EditCommand(ecDeleteChar); });
    connect(actEditSelectAll, &QAction::triggered, this, [this] { EditCommand(ecSelectAll); });
    connect(actWindowCascade, &QAction::triggered, m_mdiArea,
            [this] { m_mdiArea->cascadeSubWindows(); });
    connect(actWindowTileHorizontal, &QAction::triggered, this, [this] { TileWindows(true); });
    connect(actWindowTileVertical, &QAction::triggered, this, [this] { TileWindows(false); });
    connect(actWindowMinimizeAll, &QAction::triggered, this, [this] {
        for (QMdiSubWindow* window : OpenSubWindows())
            window->showMinimized();
    });
    connect(actWindowArrangeAll, &QAction::triggered, this,
            [this] { m_mdiArea->tileSubWindows(); });
    connect(actWindowCloseAll, &QAction::triggered, this, [this] { actWindowCloseAllExecute(); });
    connect(actHelpAbout, &QAction::triggered, this, &TfrmMain::actHelpAboutExecute);
}

void TfrmMain::CreateMenus()
{
    m_mnuFile = menuBar()->addMenu(QStringLiteral("&Datei"));
    m_mnuFile->addAction(actFileNew);
    m_mnuFile->addAction(actFileOpen);
    m_mnuFile->addAction(actFileReload);
    m_mnuFile->addAction(actFileSave);
    m_mnuFile->addAction(actFileSaveAs);
    m_mnuFile->addAction(actFileClose);
    m_mnuFile->addSeparator();
    m_mnuHistory = m_mnuFile->addMenu(QStringLiteral("&History"));
    m_mnuHistory->addAction(actFileDeleteHistory);
    m_mnuFile->addAction(actFileProperties);
    m_mnuFileFormat = m_mnuFile->addMenu(QStringLiteral("Zeilenumbruch-Format"));
    m_mnuFileFormat->addAction(actFileFormatDOS);
    m_mnuFileFormat->addAction(actFileFormatUNIX);
    m_mnuFileFormat->addAction(actFileFormatMAC);
    m_mnuFile->addSeparator();
    m_mnuFile->addAction(actFileExit);

    m_mnuEdit = menuBar()->addMenu(QStringLiteral("B&earbeiten"));
    m_mnuEdit->addAction(actEditUndo);
    m_mnuEdit->addAction(actEditRedo);
    m_mnuEdit->addSeparator();
    m_mnuEdit->addAction(actEditCut);
    m_mnuEdit->addAction(actEditCopy);
    m_mnuEdit->addAction(actEditPaste);
    m_mnuEdit->addAction(actEditDelete);
    m_mnuEdit->addSeparator();
    m_mnuEdit->addAction(actEditSelectAll);

    m_mnuWindow = menuBar()->addMenu(QStringLiteral("&Fenster"));
    m_mnuWindow->addAction(actWindowCascade);
    m_mnuWindow->addAction(actWindowTileHorizontal);
    m_mnuWindow->addAction(actWindowTileVertical);
    m_mnuWindow->addAction(actWindowMinimizeAll);
    m_mnuWindow->addAction(actWindowArrangeAll);
    m_mnuWindow->addAction(actWindowCloseAll);
    m_windowListSeparator = m_mnuWindow->addSeparator();
    connect(m_mnuWindow, &QMenu::aboutToShow, this, &TfrmMain::UpdateWindowMenu);

    m_mnuHelp = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    m_mnuHelp->addAction(actHelpAbout);
}

void TfrmMain::CreateStatusBar()
{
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

void TfrmMain::AddCommand(QAction* action)
{
    if (!action->parent())
        action->setParent(this);
    m_actions << action;
}

void TfrmMain::WorkCommandLine(const QStringList& arguments,
                               const std::function<void(const QString&)>& callback)
{
    if (!callback)
        return;
    for (const QString& argument : arguments) {
        const QString upper = argument.toUpper();
        if (upper == QLatin1String("-EMBEDDING") || upper == QLatin1String("/REGSERVER") ||
            upper == QLatin1String("/UNREGSERVER"))
            continue;
        callback(argument);
    }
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

TFrmEditor* TfrmMain::CreateMDIChild(const QString& name, bool isNew)
{
    if (!isNew && !QFileInfo(name).isFile()) {
        JexMessageDlg(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden!").arg(name), mtWarning,
                      mbOK);
        return nullptr;
    }
    auto* editor = new TFrmEditor(this);
    editor->setWindowTitle(name);
    editor->SynEditor->SetEditorOptions(m_editorOptions);
    editor->SynEditor->SetActiveLineColor(m_appOptions.EditorOptions.ActiveLineColor);
    editor->SynEditor->ActionOwnsKey = [this](QKeyCombination key) {
        return ActionForKey(key) != nullptr;
    };

    auto* window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWidget(editor);
    m_mdiArea->addSubWindow(window);
    if (m_appOptions.EditorOptions.AutoMaxEditor)
        window->showMaximized();
    else
        window->show();
    m_mdiArea->setActiveSubWindow(window);

    if (isNew) {
        const int format = m_appOptions.EditorOptions.FileFormat;
        editor->SynEditor->SetFileFormat(
            static_cast<TSynEditFileFormat>(format >= 0 && format <= 2 ? format : 0));
        SetActiveFileFormat();
    } else {
        editor->LoadFile(name, false);
        AddToFileHistory(name);
        QDir::setCurrent(QFileInfo(name).absolutePath());
    }
    editor->SynEditor->setFocus();
    return editor;
}

void TfrmMain::OpenCmdLineFile(const QString& name)
{
    CreateMDIChild(GetLongFilename(name), false);
}

bool TfrmMain::IsDocumentUnsaved(const QString& reason)
{
    TFrmEditor* editor = ActiveEditor();
    if (!editor || !editor->FileName().isEmpty())
        return false;
    const int answer =
        JexMessageDlg(QStringLiteral("Das aktuelle Dokument wurde noch nicht abgespeichert. \r\n") +
                          reason + QStringLiteral("\r\nWollen Sie das Dokument jetzt speichern?"),
                      mtInformation, mbYes | mbNo | mbCancel);
    if (answer == idYes) {
        actFileSaveExecute();
        return editor->FileName().isEmpty();
    }
    return true;
}

void TfrmMain::SpreadOptions()
{
    for (TFrmEditor* editor : Documents())
        editor->SynEditor->SetEditorOptions(m_editorOptions);
}

void TfrmMain::SubWindowActivated(QMdiSubWindow* window)
{
    TFrmEditor* previous = EditorOf(m_activeWindow.data());
    TFrmEditor* next = EditorOf(window);
    if (previous && previous != next)
        previous->Deactivate();
    m_activeWindow = window;
    if (next)
        next->Activate();
    ChangeActiveForm();
}

void TfrmMain::ChangeActiveForm()
{
    const bool any = !OpenSubWindows().isEmpty();
    for (QAction* action : {actFileSave, actFileSaveAs, actFileReload, actFileProperties,
                            actEditCut, actEditCopy, actEditPaste, actEditUndo, actEditRedo,
                            actEditDelete, actEditSelectAll, actWindowCloseAll})
        action->setEnabled(any);
    m_mnuFileFormat->menuAction()->setEnabled(any);
    if (!any)
        SetStatusPanel(4, QString());
}

void TfrmMain::SetActiveFileFormat()
{
    if (TFrmEditor* editor = ActiveEditor()) {
        switch (editor->SynEditor->FileFormat()) {
        case sffUnix:
            actFileFormatUNIX->setChecked(true);
            break;
        case sffMac:
            actFileFormatMAC->setChecked(true);
            break;
        default:
            actFileFormatDOS->setChecked(true);
            break;
        }
    }
}

void TfrmMain::AddToFileHistory(const QString& fileName)
{
    m_fileHistory.AddString(fileName);
}

QString TfrmMain::FileDialogFilter() const
{
    return QStringLiteral("Alle Dateien (*);;Textdateien (*.txt)");
}

void TfrmMain::ProcessUserCommand(TSynCommandEvent& event)
{
    // The program's own commands reach their actions once the command table names them.
    Q_UNUSED(event);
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
    for (const QString& name : names)
        if (!name.isEmpty() && QFileInfo(name).isFile())
            OpenCmdLineFile(name);
}

void TfrmMain::ReceiveArguments(const QStringList& arguments, const QString& activationToken,
                                const QString& workingDirectory)
{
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

// ---- commands -----------------------------------------------------------------------------

QAction* TfrmMain::FindAction(const QString& name) const
{
    for (QAction* action : m_actions)
        if (action->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

QAction* TfrmMain::ActionForKey(QKeyCombination key) const
{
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

void TfrmMain::EditCommand(int command)
{
    if (TSynEdit* editor = GetSynEditor())
        editor->ExecuteCommand(command);
}

void TfrmMain::TileWindows(bool horizontal)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : OpenSubWindows())
        if (!window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        if (horizontal) {
            const int h = area.height() / n;
            window->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            window->setGeometry(i * w, 0, w, area.height());
        }
    }
}

void TfrmMain::actFileNewExecute()
{
    CreateMDIChild(QStringLiteral("unbenannt %1").arg(OpenSubWindows().size() + 1), true);
}

void TfrmMain::actFileOpenExecute()
{
    const QStringList files = UserPrompts().GetOpenFileNames(QStringLiteral("Öffnen"), QString(),
                                                             FileDialogFilter(), nullptr);
    for (const QString& file : files)
        CreateMDIChild(file, false);
}

void TfrmMain::actFileReloadExecute()
{
    if (IsDocumentUnsaved(QStringLiteral("Deshalb kann das Dokument nicht erneut geladen werden")))
        return;
    TWaitCursor wait;
    TFrmEditor* editor = ActiveEditor();
    if (!editor)
        return;
    const QString name = editor->FileName().trimmed();
    if (name.isEmpty())
        return;
    QByteArray text;
    TJexTextFormat format;
    QString error;
    const bool read = ReadTextFile(
        name,
        [&text](const char* utf8, qsizetype length) {
            text.append(utf8, length);
            return true;
        },
        format, nullptr, error);
    if (!read) {
        JexMessageDlg(
            QStringLiteral("Die Datei \"%1\" konnte nicht erneut geöffnet werden.").arg(name),
            mtError, mbOK);
        return;
    }
    editor->SynEditor->SetTextUtf8(text);
}

void TfrmMain::actFileSaveExecute()
{
    if (TFrmEditor* editor = ActiveEditor())
        editor->SaveDocument();
}

void TfrmMain::actFileSaveAsExecute()
{
    if (TFrmEditor* editor = ActiveEditor())
        editor->SaveDocumentAs();
}

void TfrmMain::actFileCloseExecute()
{
    if (QMdiSubWindow* window = m_mdiArea->currentSubWindow())
        window->close();
}

void TfrmMain::actFilePropertiesExecute()
{
    TFrmEditor* editor = ActiveEditor();
    if (!editor)
        return;
    if (IsDocumentUnsaved(
            QStringLiteral("Deshalb können die Eigenschaften nicht angezeigt werden.")))
        actFileSaveExecute();
    if (!editor->FileName().isEmpty())
        TfrmFileProperties::ShowFileProperties(this, editor->FileName());
}

void TfrmMain::actFileFormatExecute(int format)
{
    TFrmEditor* editor = ActiveEditor();
    if (!editor)
        return;
    editor->SynEditor->SetFileFormat(static_cast<TSynEditFileFormat>(format));
    SetActiveFileFormat();
}

void TfrmMain::actFileExitExecute()
{
    SaveSession();
    close();
}

bool TfrmMain::actWindowCloseAllExecute()
{
    const QList<QMdiSubWindow*> windows = OpenSubWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (!(*it)->close())
            return false;
    return true;
}

void TfrmMain::actHelpAboutExecute()
{
    TfrmAbout::ShowAbout(this);
}

// ---- window events ------------------------------------------------------------------------

void TfrmMain::UpdateWindowMenu()
{
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isHidden())
            continue;
        ++number;
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* action = new QAction(
            number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title) : title, m_mnuWindow);
        action->setCheckable(true);
        action->setChecked(window == m_mdiArea->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, window = QPointer(window)] {
            if (window) {
                if (window->isMinimized())
                    window->showNormal();
                m_mdiArea->setActiveSubWindow(window);
            }
        });
        m_mnuWindow->addAction(action);
        m_windowListActions << action;
    }
    m_windowListSeparator->setVisible(!m_windowListActions.isEmpty());
}

void TfrmMain::ShowHint(const QString& hint)
{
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
        return true;
    }
    if (e->type() == TReportErrorEvent::EventType())
        throw std::runtime_error(static_cast<TReportErrorEvent*>(e)->Message.toStdString());
    return QMainWindow::event(e);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e)
{
    // Shortcuts are dispatched here rather than by Qt, which runs none of several enabled
    // actions sharing a key: the first enabled action of the list wins.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(e);
        QAction* action = ActionForKey(keyEvent->keyCombination());
        if (!action)
            return false;
        // Accepting keeps Qt's shortcut map out; the key press that follows is swallowed.
        keyEvent->accept();
        m_eatKey = keyEvent->keyCombination();
        action->trigger();
        return true;
    }
    if (e->type() == QEvent::KeyPress && m_eatKey != QKeyCombination()) {
        const QKeyCombination eat = m_eatKey;
        m_eatKey = QKeyCombination();
        if (static_cast<QKeyEvent*>(e)->keyCombination() == eat)
            return true;
    }
    return false;
}

void TfrmMain::showEvent(QShowEvent* e)
{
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
    const TIniFile ini(m_settingsFile);
    TFormPlacement::Restore(*this, ini, m_appOptions.StorageOptions);
    LoadFolderSettings(ini, m_appOptions, GetDefaultShell());
    m_fileHistory.HistoryList().LoadFromIni(ini, m_fileHistory.IniSection());
}

void TfrmMain::FormShow()
{
    WorkCommandLine(m_commandLine, [this](const QString& name) { OpenCmdLineFile(name); });
    if (OpenSubWindows().isEmpty() && m_appOptions.RestoreSession)
        RestoreSession();
    if (OpenSubWindows().isEmpty() && m_appOptions.EditorOptions.StartWithEditor)
        actFileNewExecute();
    emit FirstShown();
}

void TfrmMain::SaveHandler()
{
    TIniFile ini(m_settingsFile);
    TFormPlacement::Save(*this, ini);
    m_fileHistory.HistoryList().SaveToIni(ini, m_fileHistory.IniSection());
    SaveFolderSettings(ini, m_appOptions);
    if (!ini.UpdateFile())
        JexMessageDlg(
            QStringLiteral("Die Einstellungen konnten nicht in \"%1\" gespeichert werden:\r\n%2")
                .arg(m_settingsFile, ini.ErrorString()),
            mtError, mbOK);
}

void TfrmMain::FormClose()
{
    QApplication::restoreOverrideCursor();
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
    if (m_closed) {
        e->accept();
        return;
    }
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
    QStringList files;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (files.isEmpty())
        return;
    e->acceptProposedAction();
    OpenDroppedFiles(files);
}
