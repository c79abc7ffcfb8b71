// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"
#include "gui/macros/TJexSynMacroRecorder.h"

#include <QList>
#include <QString>

#include <functional>

class ICommandHost;
class TJexKeyCommands;

// The macro commands of "E&xtras/&Makros" and the main window's side of the recorder: the
// state shown in status panel 3, the enabling of record, pause, stop and play, the name asked
// when a new recording starts, and the macro files of the macro folder.
class TMacroCommands
{
public:
    // `commands` names the program's commands in macros; it must outlive this object.
    TMacroCommands(ICommandHost& host, const TJexKeyCommands& commands);

    QList<TJexCommand> Commands();
    TJexSynMacroRecorder& Recorder() { return m_recorder; }

    // Called when recording or playback starts, and when they stop or pause.
    std::function<void()> OnClearShortCuts;
    std::function<void()> OnBuildShortCuts;

    TSynMacroState LastMacroState() const { return m_lastMacroState; }
    // The macro folder with the application folder put in, ending in "/".
    QString GetMacroPath() const;

    void MacroRecorderStateChange();
    void UpdateMacroActions();
    // Asks for the name of the new macro; cancelled: stops the recorder, false.
    bool StartMacroRecording();

    void actRecordMacroExecute();
    void actPauseMacroExecute();
    void actStopMacroExecute();
    void actPlaybackMacroExecute();
    void actRepeatMacroExecute();
    void actSaveMacroExecute();
    // True when a macro was loaded.
    bool actLoadMacroExecute();
    void actEditMacroExecute();

private:
    ICommandHost& m_host;
    TJexSynMacroRecorder m_recorder;
    TSynMacroState m_lastMacroState = TSynMacroState::Stopped;
    // The enabled states of stop, pause, play and record; kept while a macro plays.
    bool m_stopEnabled = false;
    bool m_pauseEnabled = false;
    bool m_playEnabled = true;
    bool m_recordEnabled = true;
};
