// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's contacts with the desktop: the "Send To" script, the recently-used list,
// special folders, path forms, temporary files, the environment and file-type registration.
// Stateless free functions; none of them shows anything, all report by what they return.

// The folders GetSpecialFolder knows.
enum TSpecialFolder
{
    sfSendTo, // $XDG_DATA_HOME/nautilus/scripts (the file manager's "Scripts" menu)
    sfDesktop,
    sfDocuments,
    sfHome,
    sfTemp,
    sfAppData,   // $XDG_DATA_HOME
    sfAppConfig, // $XDG_CONFIG_HOME
};

// The name of the Send To entry and of the program in the desktop files.
QString JexShellLinkName(); // "Jex Editor"
// The verb of the file-type registration: "Bearbeiten mit Jex Editor".
QString JexShellEditVerb();

// Writes linkFile as an executable shell script (mode 0755) that runs `target` with the files
// it is given: as arguments, or else (as the file manager's scripts get them) one per line in
// NAUTILUS_SCRIPT_SELECTED_FILE_PATHS. File names never become shell code. The description
// goes in a comment. The link's folder is created when missing. False when it cannot be written.
bool CreateLink(const QString& target, const QString& linkFile, const QString& description);

// Enters the file in $XDG_DATA_HOME/recently-used.xbel. A list that exists but cannot be read
// is left alone. Always true.
bool AddToRecentDocs(const QString& fileName);

// The folder's absolute path without a trailing "/" (the folder may not exist yet), or the
// empty text for a folder the system does not know.
QString GetSpecialFolder(TSpecialFolder id);

// Linux has no short names: the name when the file exists, else the empty text.
QString GetShortFilename(const QString& name);
// The path with its on-disk spelling: the canonical path where it exists; otherwise the longest
// existing folder canonical, the remaining components unchanged. No trailing "/" except "/".
QString GetLongPathName(const QString& path);
// GetLongPathName(name) when the file exists and the name contains "~", else the name as is.
QString GetLongFilename(const QString& name);

// Creates a new, empty, uniquely named file "$XXXXXX" in the folder (the system's temporary
// folder when empty) and keeps it; its absolute name, or the empty text when it failed.
QString CreateTempFileName(const QString& folder);
// $SHELL when it is not blank, else "/bin/sh".
QString GetDefaultShell();
// The value of the environment variable, or the empty text when it is not set.
QString GetEnvVar(const QString& name);

// File-type registration for the current user ("Bearbeiten mit Jex Editor" in the file
// manager's "Open With"):
//  - an extension without a MIME type of its own gets the type text/x-jexeditor-<ext>, a
//    subclass of text/plain, in $XDG_DATA_HOME/mime/packages/jexeditor-user.xml;
//  - $XDG_DATA_HOME/applications/jexeditor.desktop lists every registered type; it has the
//    id of the installed entry and shadows it, so the first registration starts from a copy of
//    the installed entry, and unregistering the last type deletes a copy left unchanged;
//  - each type gets jexeditor.desktop under [Added Associations] in $XDG_CONFIG_HOME/mimeapps.list;
//  - update-mime-database and update-desktop-database run when they are on PATH.
// The desktop entry records what was added, so that unregistering takes away exactly that and
// keeps everything else. Extensions are used in lower case; one with a character other than
// ASCII letters, digits, "+", "-" and "_" is refused. `programPath` is the program the desktop
// entry starts (default: this program). When given, `errorText` receives the file name and the
// system's error text of a failed read or write. The icon index has no Linux form: registered
// types show the desktop's text icon.

// False (and nothing written) for an empty or refused extension or a failed write.
bool RegisterFileType(const QString& extension, int iconIndex = -1,
                      const QString& verb = JexShellEditVerb(),
                      const QString& description = QString(),
                      const QString& programPath = QString(), QString* errorText = nullptr);
// Removes what registering the extension added. True when the extension is valid and nothing
// failed, also when it was not registered.
bool UnregisterFileType(const QString& extension, QString* errorText = nullptr);
// Registers or unregisters the extension of every ";"-separated item (its text from the last
// point on; an item without a point does nothing). False for an empty list or a failed write;
// true otherwise, also when single items were refused.
bool RegisterFileExts(bool unregister, const QString& extensionList,
                      const QString& verb = JexShellEditVerb(),
                      const QString& description = QString(),
                      const QString& programPath = QString(), QString* errorText = nullptr);
