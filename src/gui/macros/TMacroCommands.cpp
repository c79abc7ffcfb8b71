// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/macros/TMacroCommands.h"

#include "core/keys/uActionNames.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/macros/uJexMacroFiles.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/uJexSettings.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/macros/TfrmEditMacro.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// Connects the macro recorder to the main window's menu actions, status panel, prompts and macro
// files. The execute methods drive the recorder, whose StateChange signal comes back to
// MacroRecorderStateChange(), which updates the status panel and shortcuts and then the enabled
// flags. That handler compares the new state with m_lastMacroState, and it can be re-entered when
// a cancelled name prompt stops the recorder. Loading, saving and editing work on the recorder's
// own macro, with its text form as the exchange format for the edit dialog.
constexpr char kMacroExtension[] = ".macro";

} // namespace

TMacroCommands::TMacroCommands(ICommandHost& host, const TJexKeyCommands& commands)
    : m_host(host), m_recorder(commands)
{
    // The recorder is both sender and context, and it is a member, so the lambda cannot be called
    // after this object is gone.
    QObject::connect(&m_recorder, &TJexSynMacroRecorder::StateChange, &m_recorder,
                     [this] { MacroRecorderStateChange(); });
}

QList<TJexCommand> TMacroCommands::Commands()
{
    // Builds one command row. The rows keep pointers to the enabled flags and to this object,
    // which must therefore outlive the returned list and stay at its address.
    const auto row = [](TJexCommandId id, const char* caption, const char* hint, QKeySequence key,
                        int group, bool* enabled, std::function<void()> execute,
                        TCommandKeys keys = TCommandKeys::Own) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Shortcut = key;
        c.Menu = mnuExtrasMacros;
        c.Group = group;
        // Rows passed a null pointer (edit, save and load) get no condition at all.
        if (enabled)
            c.EnabledIf = [enabled] { return *enabled; };
        // The macro commands are no steps of a macro.
        c.Recording = TCommandRecording::None;
        c.Execute = std::move(execute);
        c.Keys = keys;
        return c;
    };
    using namespace ActionName;
    const QKeySequence none;
    // The play and record rows read their keys from the recorder at this moment, so menu and key
    // filter agree; a later change of the recorder's keys does not reach rows already built.
    return {
        row(
            actPlaybackMacro, "Aktuelles Makro abspielen",
            "Makro abspielen|Aktuelles Makro im Editor abspielen",
            QKeySequence(m_recorder.PlaybackShortCut), 0, &m_playEnabled,
            [this] { actPlaybackMacroExecute(); }, TCommandKeys::Fixed),
        row(actRepeatMacro, "Makro &mehrfach abspielen...",
            "Makro mehrfach abspielen|Spielt das aktuelle Makro mehrmals hintereinander ab", none,
            0, &m_playEnabled, [this] { actRepeatMacroExecute(); }),
        row(
            actRecordMacro, "Makro aufzeichnen", "Makro aufzeichnen|Zeichnet ein neues Makro auf",
            QKeySequence(m_recorder.RecordShortCut), 0, &m_recordEnabled,
            [this] { actRecordMacroExecute(); }, TCommandKeys::Fixed),
        row(actPauseMacro, "Aufzeichnung unterbrechen",
            "Aufzeichnungspause|Unterbricht die Aufzeichnung eines Makros", none, 0,
            &m_pauseEnabled, [this] { actPauseMacroExecute(); }),
        row(actStopMacro, "Makroaufzeichnung beenden",
            "Makroaufzeichnung beenden|Beendet die Aufzeichnung eines Makros", none, 0,
            &m_stopEnabled, [this] { actStopMacroExecute(); }),
        row(actEditMacro, "Makro bearbeiten", "Makro bearbeiten", none, 0, nullptr,
            [this] { actEditMacroExecute(); }),
        row(actSaveMacro, "Makro speichern", "Das aktuelle Makro speichern", none, 1, nullptr,
            [this] { actSaveMacroExecute(); }),
        row(actLoadMacro, "Makro laden", "EIn beliebiges Makro laden", none, 1, nullptr,
            [this] { actLoadMacroExecute(); }),
    };
}

QString TMacroCommands::GetMacroPath() const
{
    QString path = ReplaceAppPath(m_host.AppOptions().MacroDir);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void TMacroCommands::MacroRecorderStateChange()
{
    const TSynMacroState state = m_recorder.State();
    // During the switch m_lastMacroState still holds the previous state, which tells a new
    // recording (from Stopped) from a resumed one (from Paused).
    switch (state) {
    case TSynMacroState::Stopped:
        if (OnBuildShortCuts)
            OnBuildShortCuts();
        m_host.SetStatusPanel(3, QStringLiteral("   "));
        // Normalising: the text form drops what cannot be replayed (the plain events of
        // program commands, commands without a number) and reading it back gives every step
        // its own class.
        if (m_lastMacroState == TSynMacroState::Recording)
            m_recorder.ReadString(m_recorder.GetAsString());
        break;
    case TSynMacroState::Recording:
        // Happens before the name prompt; if that is cancelled, the nested change to Stopped
        // builds the shortcuts again.
        if (!m_host.Documents().isEmpty() && OnClearShortCuts)
            OnClearShortCuts();
        // No name is asked on a resume, nor when RestoreEvents() restarts a recording on another
        // editor.
        if (m_lastMacroState == TSynMacroState::Stopped && !m_recorder.EventsMovedAside()) {
            if (!StartMacroRecording())
                return; // the recorder stopped, and that change has been shown
        }
        m_host.SetStatusPanel(3, QStringLiteral("REC"));
        break;
    case TSynMacroState::Playing:
        if (OnClearShortCuts)
            OnClearShortCuts();
        m_host.SetStatusPanel(3, QStringLiteral("PLAY"));
        break;
    case TSynMacroState::Paused:
        if (OnBuildShortCuts)
            OnBuildShortCuts();
        m_host.SetStatusPanel(3, QStringLiteral("PAUSE"));
        break;
    }
    UpdateMacroActions();
    // Written last because the branches above depend on the old value.
    m_lastMacroState = state;
}

void TMacroCommands::UpdateMacroActions()
{
    const TSynMacroState state = m_recorder.State();
    if (state != TSynMacroState::Playing) {
        // When paused, for example, stop and record are enabled while pause and play are not;
        // record then serves to resume.
        m_stopEnabled = state != TSynMacroState::Stopped;
        m_pauseEnabled = state == TSynMacroState::Recording;
        m_playEnabled = state == TSynMacroState::Stopped;
        m_recordEnabled = state != TSynMacroState::Recording;
    }
    // The flags are also read through each command's EnabledIf; this pushes the same values to the
    // existing actions. Play and repeat share one flag.
    const std::pair<TJexCommandId, bool> states[] = {
        {ActionName::actStopMacro, m_stopEnabled},     {ActionName::actPauseMacro, m_pauseEnabled},
        {ActionName::actPlaybackMacro, m_playEnabled}, {ActionName::actRepeatMacro, m_playEnabled},
        {ActionName::actRecordMacro, m_recordEnabled},
    };
    for (const auto& [name, enabled] : states)
        if (QAction* action = m_host.FindAction(name))
            action->setEnabled(enabled);
}

bool TMacroCommands::StartMacroRecording()
{
    QString name = QStringLiteral("unnamed");
    if (!UserPrompts().InputQuery(QStringLiteral("Makro aufzeichnen"),
                                  QStringLiteral("Bitte geben Sie den Namen des Makros an"),
                                  name)) {
        // Emits StateChange at once, so MacroRecorderStateChange() runs nested and completes for
        // Stopped before false is returned. The caller must then leave without showing "REC".
        m_recorder.Stop();
        return false;
    }
    // Set only after confirmation, so a cancelled prompt keeps the previous name.
    m_recorder.SetMacroName(name);
    return true;
}

void TMacroCommands::actRecordMacroExecute()
{
    // One action both starts and resumes; in the other states it does nothing, where RecordMacro()
    // would throw.
    if (m_lastMacroState == TSynMacroState::Stopped)
        m_recorder.RecordMacro(m_host.GetSynEditor());
    else if (m_lastMacroState == TSynMacroState::Paused)
        m_recorder.Resume();
}

void TMacroCommands::actPauseMacroExecute()
{
    // Throws unless a recording is running; m_pauseEnabled keeps the action disabled in the other
    // states.
    m_recorder.Pause();
}

void TMacroCommands::actStopMacroExecute()
{
    m_recorder.Stop();
}

void TMacroCommands::actPlaybackMacroExecute()
{
    // Throws unless the recorder is stopped, which m_playEnabled mirrors. The recorder accepts a
    // null editor and then plays the steps without a control.
    m_recorder.PlaybackMacro(m_host.GetSynEditor());
}

void TMacroCommands::actRepeatMacroExecute()
{
    QString text = QStringLiteral("2");
    if (!UserPrompts().InputQuery(QStringLiteral("Makro mehrfach abspielen"),
                                  QStringLiteral("Wie oft soll das Makro abgespielt werden?"),
                                  text))
        return;
    bool ok = false;
    // " 3 " gives 3. "abc" and "2.5" fail the conversion, and "0" converts but is below 1, so all
    // three end in the error message.
    const int count = text.trimmed().toInt(&ok);
    if (!ok || count < 1) {
        JexMessageDlg(QStringLiteral("\"%1\" ist keine gültige Anzahl.").arg(text), mtError, mbOK);
        return;
    }
    // Each round plays on the document that is active when it starts; a search that found
    // nothing ends all rounds.
    for (int i = 0; i < count; ++i) {
        m_recorder.PlaybackMacro(m_host.GetSynEditor());
        // PlaybackStopped() is no use here, as it is true after every finished run. The aborted
        // flag is set by StopPlayback() and cleared when the next playback starts, so it is read
        // right after each round.
        if (m_recorder.PlaybackAborted())
            break;
    }
}

void TMacroCommands::actSaveMacroExecute()
{
    const QString folder = GetMacroPath();
    // Creates missing parent folders too, and leaves an existing folder as it is.
    QDir().mkpath(folder);
    QString error;
    if (!SaveMacroFile(MacroFileName(folder, m_recorder.MacroName()), m_recorder.Macro(), error))
        JexMessageDlg(error, mtError, mbOK);
}

bool TMacroCommands::actLoadMacroExecute()
{
    // The current directory belongs to the whole process, so it is remembered here and put back
    // after the dialog. Qt returns an empty path when that directory no longer exists; the
    // application folder then takes its place.
    QString remembered = QDir::currentPath();
    if (remembered.isEmpty())
        remembered = QCoreApplication::applicationDirPath();
    const QString folder = GetMacroPath();
    QDir::setCurrent(folder);
    const QString ext = QString::fromLatin1(kMacroExtension);
    // Gives "Makro-Datein (*.macro)|*.macro|Alle Dateien (*.*)|*.*", pairs of label and pattern
    // that QtFileDialogFilter() takes.
    const QString filter = QStringLiteral("Makro-Datein (*") + ext + QStringLiteral(")|*") + ext +
                           QStringLiteral("|Alle Dateien (*.*)|*.*");
    const QStringList files = UserPrompts().GetOpenFileNames(
        QStringLiteral("Jex Editor - Makro laden"), folder, QtFileDialogFilter(filter), nullptr);
    bool loaded = false;
    if (!files.isEmpty()) {
        // The file is read straight into the recorder's macro, so a running recording must end
        // first; its closing text round trip would otherwise work on the loaded events. A
        // cancelled dialog leaves the recorder running.
        m_recorder.Stop();
        QString error;
        loaded =
            LoadMacroFile(QFileInfo(files.first()).absoluteFilePath(), m_recorder.Macro(), error);
        if (!loaded)
            JexMessageDlg(error, mtError, mbOK);
    }
    QDir::setCurrent(remembered);
    return loaded;
}

void TMacroCommands::actEditMacroExecute()
{
    // The snapshot is text, not events, and is read back when the dialog is cancelled. That
    // restores the recorder only; a file saved from inside the dialog stays on disk.
    const TEditMacroData remembered{m_recorder.MacroName(), m_recorder.GetAsString()};
    TfrmEditMacro dialog(m_recorder.Macro().Commands(), m_host.HostWindow());
    // Loading changes the recorder itself, and the dialog gets back whatever the recorder then
    // holds. After a cancelled file choice that is the recorder's macro as it was, not the text
    // being edited.
    dialog.OnLoadMacro = [this] {
        actLoadMacroExecute();
        return TEditMacroData{m_recorder.MacroName(), m_recorder.GetAsString()};
    };
    // actSaveMacroExecute() writes the recorder's macro, so the edited text and name have to be
    // put there first.
    dialog.OnSaveMacro = [this](const TEditMacroData& data) {
        m_recorder.ReadString(data.Text);
        m_recorder.SetMacroName(data.Name);
        actSaveMacroExecute();
    };
    TEditMacroData data = remembered;
    if (RunDialog(dialog, data)) {
        // The accepted text replaces the events, and reading it also stops a recording still in
        // progress.
        m_recorder.ReadString(data.Text);
        m_recorder.SetMacroName(data.Name);
    } else {
        // Also undoes a load or a save made inside the dialog.
        m_recorder.ReadString(remembered.Text);
        m_recorder.SetMacroName(remembered.Name);
    }
}
