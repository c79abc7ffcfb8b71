// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/macros/TJexSynMacroRecorder.h"

#include "core/keys/TSynCommandEvent.h"
#include "core/keys/uEditorCommands.h"
#include "editor/document/TSynEdit.h"
#include "gui/errors/uExceptionReport.h"

#include <QKeyEvent>
#include <QScopeGuard>

#include <stdexcept>

// Keeps one macro and moves it through the states stopped, recording, paused and playing,
// announcing each change with StateChange. While recording, events come from the connected
// editor's CommandProcessed signal and from AddEvent() and AddCommandEvent().
// ContinuePlaybackMacro() plays the events in order until m_playbackStopped is set. BackupEvents()
// and RestoreEvents() carry a recording or playback over to another editor, and can run in the
// middle of a played step.
TJexSynMacroRecorder::TJexSynMacroRecorder(const TJexKeyCommands& commands, QObject* parent)
    : QObject(parent), m_macro(commands)
{}

TJexSynMacroRecorder::~TJexSynMacroRecorder()
{
    if (m_attached)
        m_attached->removeEventFilter(this);
    // QObject's own destructor would disconnect only after m_macro and the other members are gone.
    disconnect(m_recordedConnection);
}

void TJexSynMacroRecorder::SetState(TSynMacroState state)
{
    // Stored before the signal, so listeners read the new state. A listener may change it again:
    // TMacroCommands stops the recorder here when the name prompt is cancelled.
    m_state = state;
    emit StateChange();
}

void TJexSynMacroRecorder::ConnectRecorded(TSynEdit* editor)
{
    disconnect(m_recordedConnection);
    m_recorded = editor;
    if (editor)
        m_recordedConnection = connect(editor, &TSynEdit::CommandProcessed, this,
                                       &TJexSynMacroRecorder::EditorCommandProcessed);
}

void TJexSynMacroRecorder::RecordMacro(TSynEdit* editor)
{
    if (m_state != TSynMacroState::Stopped)
        throw std::runtime_error("Cannot record macro when recording");
    m_macro.Clear();
    // Connected before the change is announced; a listener that calls Stop() then also removes
    // this connection.
    ConnectRecorded(editor);
    SetState(TSynMacroState::Recording);
}

void TJexSynMacroRecorder::Stop()
{
    if (m_state == TSynMacroState::Stopped)
        return;
    ConnectRecorded(nullptr);
    SetState(TSynMacroState::Stopped);
}

void TJexSynMacroRecorder::Pause()
{
    if (m_state != TSynMacroState::Recording)
        throw std::runtime_error("Can only pause when recording");
    // The editor stays connected during a pause. EditorCommandProcessed() drops what arrives, so
    // Resume() needs only the state change.
    SetState(TSynMacroState::Paused);
}

void TJexSynMacroRecorder::Resume()
{
    if (m_state != TSynMacroState::Paused)
        throw std::runtime_error("Can only resume when paused");
    SetState(TSynMacroState::Recording);
}

void TJexSynMacroRecorder::EditorCommandProcessed(const TSynCommandEvent& event)
{
    // The program's own commands reach their actions, which report themselves; the recorder's
    // keys never become commands.
    if (m_state != TSynMacroState::Recording || event.Handled || event.Command >= ecUserFirst)
        return;
    std::unique_ptr<TSynMacroEvent> macroEvent =
        CreateMacroEvent(event.Command, true, m_macro.Commands());
    macroEvent->Initialize(event.Command, event.Char, event.Data);
    m_macro.AddEvent(std::move(macroEvent));
}

void TJexSynMacroRecorder::ContinuePlaybackMacro(TSynEdit* editor, int start)
{
    if (m_state != TSynMacroState::Stopped)
        throw std::runtime_error("Cannot playback macro when recording");
    m_playbackStopped = false;
    m_playbackAborted = false;
    SetState(TSynMacroState::Playing);
    // The control reports its status once at the end, not after every played step.
    const QPointer<TSynEdit> target = editor;
    if (editor)
        editor->BeginUpdate();
    // Runs on a normal end and when a step throws, so BeginUpdate() gets its EndUpdate() if the
    // editor still exists. The state test avoids a second StateChange when something has already
    // stopped the recorder.
    const auto finish = qScopeGuard([this, target] {
        if (target)
            target->EndUpdate();
        m_playbackStopped = true;
        if (m_state != TSynMacroState::Stopped)
            SetState(TSynMacroState::Stopped);
    });
    for (int i = start; i < m_macro.EventCount(); ++i) {
        // RestoreEvents() continues from the step after this index.
        m_currentEventIndex = i;
        TSynMacroEvent& event = m_macro.Event(i);
        if (auto* jexEvent = dynamic_cast<TSynJexBasicEvent*>(&event))
            jexEvent->OnProcessCommand = OnProcessCommand;
        // A closed document takes its control along; the steps after it have none.
        event.Playback(target.data());
        // Tested after the step, so a step in progress is finished. It also ends an outer run: if
        // step 2 switches editors through BackupEvents() and RestoreEvents(), a nested run plays
        // from step 3 to the end and leaves the flag set, and the outer loop must not play those
        // steps again.
        if (m_playbackStopped)
            break;
    }
}

void TJexSynMacroRecorder::AddEvent(std::unique_ptr<TSynMacroEvent> event)
{
    if (m_state == TSynMacroState::Recording && event)
        m_macro.AddEvent(std::move(event));
}

void TJexSynMacroRecorder::AddCommandEvent(int command, const QString& name, const QVariant& data)
{
    if (m_state != TSynMacroState::Recording)
        return;
    if (data.userType() == qMetaTypeId<TSearchEventData>()) {
        const auto search = data.value<TSearchEventData>();
        AddEvent(std::make_unique<TSynJexSearchReplaceEvent>(
            command, name, search.SearchText, search.ReplaceText, search.UseRegex, search.Options));
        return;
    }
    // The type of the data picks the event class: search data was handled above, a string becomes
    // the event's value, and anything else, an invalid QVariant included, gives a basic event.
    if (data.userType() == QMetaType::QString) {
        auto event = std::make_unique<TSynJexStringEvent>(command, name);
        event->SetValue(data.toString());
        AddEvent(std::move(event));
        return;
    }
    // A command without a number keeps its name only until recording ends.
    AddEvent(std::make_unique<TSynJexBasicEvent>(command, name));
}

void TJexSynMacroRecorder::BackupEvents()
{
    // A second call would otherwise overwrite the saved state with Stopped and the saved events
    // with an empty list.
    if (m_backupList)
        return;
    m_backupState = m_state;
    // Stop() changes only the state; this flag is what ends the playback loop.
    if (m_state == TSynMacroState::Playing)
        m_playbackStopped = true;
    // Comes before the events are taken, because a StateChange listener may still rewrite the
    // macro, as TMacroCommands does after a recording.
    Stop();
    m_backupList =
        std::make_unique<std::vector<std::unique_ptr<TSynMacroEvent>>>(m_macro.TakeEvents());
}

void TJexSynMacroRecorder::RestoreEvents(TSynEdit* editor)
{
    if (!m_backupList)
        return;
    // Still moved aside while recording starts, so that no name is asked for.
    if (m_backupState == TSynMacroState::Recording)
        RecordMacro(editor);
    // Saved events go in front of those added meanwhile: [a, b] saved and [c] in the macro give
    // [a, b, c].
    std::vector<std::unique_ptr<TSynMacroEvent>> events = std::move(*m_backupList);
    for (auto& event : m_macro.TakeEvents())
        events.push_back(std::move(event));
    for (auto& event : events)
        m_macro.AddEvent(std::move(event));
    // Released before playback goes on, since a played step may switch editors again and
    // BackupEvents() does nothing while a list is held.
    m_backupList.reset();
    if (m_backupState == TSynMacroState::Playing) {
        if (m_playbackStopped)
            ContinuePlaybackMacro(editor, m_currentEventIndex + 1);
        else
            PlaybackMacro(editor);
    }
}

void TJexSynMacroRecorder::ReadString(const QString& text)
{
    // Stopping first lets listeners finish with the old events before they are replaced.
    Stop();
    m_macro.ReadString(text);
}

void TJexSynMacroRecorder::AttachEditor(TSynEdit* editor)
{
    if (m_attached == editor)
        return;
    if (m_attached)
        m_attached->removeEventFilter(this);
    m_attached = editor;
    if (editor)
        editor->installEventFilter(this);
}

TSynEdit* TJexSynMacroRecorder::AttachedEditor() const
{
    return m_attached.data();
}

bool TJexSynMacroRecorder::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_attached || e->type() != QEvent::KeyPress)
        return false;
    const QKeyCombination key = static_cast<QKeyEvent*>(e)->keyCombination();
    if (key != RecordShortCut && key != PlaybackShortCut)
        return false;
    // No exception may leave an event handler.
    try {
        HandleKey(key);
    } catch (...) {
        ReportCurrentException();
    }
    // The key is consumed even when HandleKey() threw or had nothing to do in the current state,
    // so it never reaches the editor as input.
    return true;
}

void TJexSynMacroRecorder::HandleKey(QKeyCombination key)
{
    if (key == RecordShortCut) {
        if (m_state == TSynMacroState::Recording)
            Stop();
        else if (m_state == TSynMacroState::Stopped)
            RecordMacro(m_attached);
        return;
    }
    if (key == PlaybackShortCut) {
        if (m_state == TSynMacroState::Stopped)
            PlaybackMacro(m_attached);
        else if (m_state == TSynMacroState::Recording)
            Pause();
        else if (m_state == TSynMacroState::Paused)
            Resume();
    }
}
