// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/macros/TSynMacro.h"
#include "core/macros/uJexMacroEvents.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TSynEdit;
struct TSynCommandEvent;

enum class TSynMacroState
{
    Stopped,
    Recording,
    Playing,
    Paused,
};

// The recorder of the one current macro. It records the commands of the edit control it was
// started on (every command below 1001 that passes the control's choke point) and whatever
// the main window hands to AddEvent; it plays the macro on an edit control or, for the
// program's own commands, through OnProcessCommand when no control is there.
//
// Keys: on the attached edit control (the active document's), RecordShortCut starts recording
// when stopped and stops it when recording; PlaybackShortCut plays when stopped, pauses when
// recording and resumes when paused. The main window's enabled actions take the same keys
// first.
//
// A recording or a playback goes on across documents: before another control is attached,
// BackupEvents moves the events aside (stopping), RestoreEvents puts them back and resumes
// recording, or goes on playing after the event being played, on the new control.
class TJexSynMacroRecorder : public QObject
{
    Q_OBJECT

public:
    // The recorder's two editor commands.
    static constexpr int ecRecordMacro = 64000;
    static constexpr int ecPlaybackMacro = 64001;

    // `commands` names the program's commands in the macro; it must outlive the recorder.
    explicit TJexSynMacroRecorder(const TJexKeyCommands& commands, QObject* parent = nullptr);
    ~TJexSynMacroRecorder() override;

    QKeyCombination RecordShortCut{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_R};
    QKeyCombination PlaybackShortCut{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P};
    // Given to every program command event before it is played.
    TProcessCommandEvent OnProcessCommand;

    TSynMacroState State() const { return m_state; }
    TSynMacro& Macro() { return m_macro; }
    const TSynMacro& Macro() const { return m_macro; }
    QString MacroName() const { return m_macro.Name(); }
    void SetMacroName(const QString& name) { m_macro.SetName(name); }
    int EventCount() const { return m_macro.EventCount(); }
    QString GetAsString() const { return m_macro.GetAsString(); }

    // Errors (std::runtime_error): "Cannot record macro when recording" when not stopped.
    // Empties the macro and records the commands of `editor` (may be null: then only what
    // reaches AddEvent is recorded).
    void RecordMacro(TSynEdit* editor);
    // Stopped from any state; nothing when stopped already.
    void Stop();
    // "Can only pause when recording" / "Can only resume when paused".
    void Pause();
    void Resume();

    // Errors: "Cannot playback macro when recording" when not stopped.
    void PlaybackMacro(TSynEdit* editor) { ContinuePlaybackMacro(editor, 0); }
    void ContinuePlaybackMacro(TSynEdit* editor, int start);
    // Ends a running playback after the event being played (a search found nothing, say);
    // PlaybackAborted tells so until the next playback starts.
    void StopPlayback()
    {
        m_playbackStopped = true;
        m_playbackAborted = true;
    }
    bool PlaybackAborted() const { return m_playbackAborted; }
    bool PlaybackStopped() const { return m_playbackStopped; }
    int CurrentEventIndex() const { return m_currentEventIndex; }

    // Appends the event while recording; otherwise it is dropped.
    void AddEvent(std::unique_ptr<TSynMacroEvent> event);
    // A main-window command completed (number -1 when the command table has none): while
    // recording it becomes the event its number asks for, with a file name or a search.
    void AddCommandEvent(int command, const QString& name, const QVariant& data);

    void BackupEvents();
    void RestoreEvents(TSynEdit* editor);
    int GetBackupEventsCount() const { return m_backupList ? int(m_backupList->size()) : 0; }
    // Between BackupEvents and RestoreEvents (also when no events were moved).
    bool EventsMovedAside() const { return m_backupList != nullptr; }

    // Stops, then replaces the events by those of the macro text; the name stays.
    void ReadString(const QString& text);

    // The control whose keys the recorder listens to (the active document's; null: none).
    void AttachEditor(TSynEdit* editor);
    TSynEdit* AttachedEditor() const;

signals:
    void StateChange();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetState(TSynMacroState state);
    void HandleKey(QKeyCombination key);
    void EditorCommandProcessed(const TSynCommandEvent& event);
    void ConnectRecorded(TSynEdit* editor);

    TSynMacro m_macro;
    TSynMacroState m_state = TSynMacroState::Stopped;
    QPointer<TSynEdit> m_recorded;
    QMetaObject::Connection m_recordedConnection;
    QPointer<TSynEdit> m_attached;
    std::unique_ptr<std::vector<std::unique_ptr<TSynMacroEvent>>> m_backupList;
    TSynMacroState m_backupState = TSynMacroState::Stopped;
    int m_currentEventIndex = 0;
    bool m_playbackStopped = true;
    bool m_playbackAborted = false;
};
