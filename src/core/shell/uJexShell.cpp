// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/uJexShell.h"

#include "core/util/TJexSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <glib.h>

namespace {

// Ties the editor into a freedesktop.org desktop: it registers file extensions, writes a launcher
// script, adds to the recent-files list and answers questions about folders and paths.
// Registration is the largest part: the public functions check and lower-case the extensions, then
// ApplyRegistration reads three per-user files (MIME package, desktop entry, mimeapps.list),
// changes them in memory and writes back those that differ. The desktop entry is also the record
// of what was added, so its X-JexEditor keys must survive for a later unregistering to undo
// exactly that.
const QString kDesktopId = QStringLiteral("jexeditor.desktop");
// Types with this prefix are made up here for extensions the MIME database does not know:
// extension foo gives text/x-jexeditor-foo.
const QString kOwnTypePrefix = QStringLiteral("text/x-jexeditor-");
const QString kMimeNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QByteArray kAddedAssociations = "[Added Associations]";
// The desktop entry remembers which extension got which types and which associations were
// added (rather than found), so that unregistering never takes away what the user had.
const QString kTypesKey = QStringLiteral("X-JexEditor-Types");
const QString kAssociationsKey = QStringLiteral("X-JexEditor-Associations");
// In a desktop entry that existed before the first registration (a per-user install, a menu
// editor's copy): the MIME types registering added to its MimeType, and whether it added the
// edit action. Their presence marks an entry that is added to rather than owned.
const QString kAddedMimeTypesKey = QStringLiteral("X-JexEditor-AddedMimeTypes");
const QString kAddedActionKey = QStringLiteral("X-JexEditor-AddedAction");
const QString kEntryGroup = QStringLiteral("[Desktop Entry]");
const QString kEditActionGroup = QStringLiteral("[Desktop Action edit]");
const int kToolTimeoutMs = 30000;

QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString DataHome()
{
    return WithoutTrailingSlash(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString ConfigHome()
{
    return WithoutTrailingSlash(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// Keeps the first error: a text already in errorText is not replaced, so a caller must pass an
// empty string to get a message. A null errorText is allowed and means nobody wants it.
void SetError(QString* errorText, const QString& fileName, const QString& systemText)
{
    if (errorText != nullptr && errorText->isEmpty())
        *errorText = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), systemText);
}

// Writes the whole file through TJexSaveFile and returns true only after Commit succeeded. Empty
// permissions leave them unset; CreateLink passes some to make its script executable. On a failure
// before Commit the error text is fetched first and the write then cancelled.
bool WriteFileAtomically(const QString& fileName, const QByteArray& data, QString* errorText,
                         QFileDevice::Permissions permissions = {})
{
    TJexSaveFile file(fileName);
    if (!file.Open(true) || !file.Write(data) ||
        (permissions != QFileDevice::Permissions() && !file.SetPermissions(permissions))) {
        SetError(errorText, fileName, file.ErrorString());
        file.Cancel();
        return false;
    }
    if (!file.Commit()) {
        SetError(errorText, fileName, file.ErrorString());
        return false;
    }
    return true;
}

// A missing file reads as empty; one that exists but cannot be read is an error.
bool ReadExistingFile(const QString& fileName, QByteArray& data, QString* errorText)
{
    data.clear();
    if (!QFileInfo::exists(fileName))
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(errorText, fileName, file.errorString());
        return false;
    }
    data = file.readAll();
    return true;
}

bool RemoveFile(const QString& fileName, QString* errorText)
{
    QFile file(fileName);
    if (!file.exists() || file.remove())
        return true;
    SetError(errorText, fileName, file.errorString());
    return false;
}

// Single quotes keep the shell from expanding anything; a quote in the text has to close them, add
// an escaped quote and open them again. So it's becomes 'it'\''s'.
QString ShellQuote(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1String("'"), QLatin1String("'\\''")) +
           QLatin1Char('\'');
}

// applicationFilePath needs an application object; without one, or when it gives nothing, the link
// /proc/self/exe names the running program.
QString DefaultProgramPath()
{
    if (QCoreApplication::instance() != nullptr) {
        const QString path = QCoreApplication::applicationFilePath();
        if (!path.isEmpty())
            return path;
    }
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// A desktop-entry string value: backslash escapes for the characters a line cannot hold.
QString DesktopEscape(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        default:
            result += c;
        }
    }
    return result;
}

// The Exec value that starts the program with the selected files: the path quoted as the
// desktop entry format asks, "%" doubled so that it is no field code.
QString DesktopExec(const QString& programPath)
{
    // Two layers of escaping, in this order: first the quoting of the Exec value, then
    // DesktopEscape for the string value, which doubles each backslash again. /opt/a$b first
    // becomes /opt/a\$b and then "/opt/a\\$b" %F; 50%x becomes 50%%x.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += c;
    }
    return DesktopEscape(QLatin1Char('"') + quoted + QLatin1Char('"')) + QLatin1String(" %F");
}

// Besides keeping the glob simple this shuts out the separators of the stored record: ";" and ":"
// would split an extension:type pair in the wrong place. "." is refused too, so tar.gz is not
// valid. The ASCII test is needed since isLetterOrNumber also accepts letters such as ä.
bool IsValidExtension(const QString& extension)
{
    if (extension.isEmpty())
        return false;
    for (const QChar c : extension) {
        const bool ascii = c.unicode() < 0x80;
        if (!ascii || !(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
                        c == QLatin1Char('_')))
            return false;
    }
    return true;
}

QString GlobOf(const QString& extension)
{
    return QLatin1String("*.") + extension;
}

// The program the desktop entry starts, as an absolute path that an Exec line can hold.
bool ResolveProgramPath(const QString& given, QString& program, QString* errorText)
{
    // An empty path means the running program. A relative one is resolved against the current
    // folder, because the desktop entry will be started from elsewhere.
    program = given.isEmpty() ? DefaultProgramPath() : given;
    if (program.isEmpty() || HasControlCharacter(program)) {
        SetError(errorText, program, QStringLiteral("Ungültiger Programmpfad"));
        return false;
    }
    program = QFileInfo(program).absoluteFilePath();
    return true;
}

// ---- The program's own MIME types ----------------------------------------------------------

struct TOwnMimeType
{
    QString Type;
    QString Comment;
    QStringList Globs;
};

// Reads back what WriteOwnMimeTypes wrote: type name, comment and globs. Anything else in the file
// is not kept and so is gone after the next rewrite. Empty or blank data is no error and yields no
// types, which fits ReadExistingFile's answer for a missing file.
bool ParseOwnMimeTypes(const QByteArray& data, QList<TOwnMimeType>& types, QString& parseError)
{
    types.clear();
    if (data.trimmed().isEmpty())
        return true;
    QXmlStreamReader reader(data);
    qsizetype current = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("mime-type")) {
                types.append({reader.attributes().value(QLatin1String("type")).toString(), {}, {}});
                current = types.size() - 1;
            } else if (current >= 0 && name == QLatin1String("glob")) {
                types[current].Globs.append(
                    reader.attributes().value(QLatin1String("pattern")).toString());
            } else if (current >= 0 && name == QLatin1String("comment") &&
                       !reader.attributes().hasAttribute(QLatin1String("xml:lang"))) {
                types[current].Comment = reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("mime-type")) {
            current = -1;
        }
    }
    if (reader.hasError()) {
        parseError =
            QStringLiteral("%1 (Zeile %2)").arg(reader.errorString()).arg(reader.lineNumber());
        return false;
    }
    return true;
}

// The bytes depend on the types alone; ApplyRegistration relies on that when it compares the
// result with the file to decide whether to write.
QByteArray WriteOwnMimeTypes(const QList<TOwnMimeType>& types)
{
    QByteArray data;
    QXmlStreamWriter writer(&data);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    // Declared ahead of the root element so that it lands there and the elements below need no
    // prefix.
    writer.writeDefaultNamespace(kMimeNamespace);
    writer.writeStartElement(kMimeNamespace, QStringLiteral("mime-info"));
    for (const TOwnMimeType& type : types) {
        writer.writeStartElement(kMimeNamespace, QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), type.Type);
        // A subclass of text/plain, so that every text editor is still offered for it.
        writer.writeEmptyElement(kMimeNamespace, QStringLiteral("sub-class-of"));
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("text/plain"));
        writer.writeTextElement(kMimeNamespace, QStringLiteral("comment"), type.Comment);
        writer.writeEmptyElement(kMimeNamespace, QStringLiteral("generic-icon"));
        writer.writeAttribute(QStringLiteral("name"), QStringLiteral("text-x-generic"));
        for (const QString& glob : type.Globs) {
            writer.writeEmptyElement(kMimeNamespace, QStringLiteral("glob"));
            writer.writeAttribute(QStringLiteral("pattern"), glob);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return data;
}

// ---- mimeapps.list, edited line by line so that every other byte stays as it was ----------

struct TMimeAppsList
{
    QList<QByteArray> Lines;
    // Whether the last line was ended, so that ToBytes can give back an unchanged file byte for
    // byte. It stays true for empty data, so lines added to a new file get their line feed.
    bool EndsWithNewline = true;

    explicit TMimeAppsList(const QByteArray& data)
    {
        if (data.isEmpty())
            return;
        // "a\nb\n" splits into a, b and an empty third item, which is no line and is dropped;
        // without that ToBytes would add one line feed too many.
        Lines = data.split('\n');
        EndsWithNewline = data.endsWith('\n');
        if (EndsWithNewline)
            Lines.removeLast();
    }

    QByteArray ToBytes() const
    {
        QByteArray data = Lines.join('\n');
        if (EndsWithNewline && !Lines.isEmpty())
            data += '\n';
        return data;
    }

    static bool IsHeader(const QByteArray& line) { return line.trimmed().startsWith('['); }
    static bool IsBlank(const QByteArray& line) { return line.trimmed().isEmpty(); }

    // The key before the first "=", or empty for comments, headers and lines without one. Callers
    // compare the result with a MIME type, so those lines are passed over.
    static QByteArray KeyOf(const QByteArray& line)
    {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('#') || trimmed.startsWith('['))
            return {};
        const qsizetype equals = line.indexOf('=');
        return equals < 0 ? QByteArray() : line.left(equals).trimmed();
    }

    // Finds the first such section; the other methods work on that one only. Trimming lets a
    // header with a CR match as well.
    qsizetype FindSection() const
    {
        for (qsizetype i = 0; i < Lines.size(); ++i) {
            if (Lines[i].trimmed() == kAddedAssociations)
                return i;
        }
        return -1;
    }

    qsizetype SectionEnd(qsizetype header) const
    {
        qsizetype i = header + 1;
        while (i < Lines.size() && !IsHeader(Lines[i]))
            ++i;
        return i;
    }

    // The value part of a key line and whether the line ended in CR.
    static QByteArray ValueOf(const QByteArray& line, bool& carriageReturn)
    {
        QByteArray value = line.mid(line.indexOf('=') + 1);
        carriageReturn = value.endsWith('\r');
        if (carriageReturn)
            value.chop(1);
        return value;
    }

    static bool ListHas(const QByteArray& value, const QByteArray& id)
    {
        const QList<QByteArray> items = value.split(';');
        return std::any_of(items.begin(), items.end(),
                           [&](const QByteArray& item) { return item.trimmed() == id; });
    }

    // Looks on through the section after a line of the type without the id, since the same key may
    // occur more than once.
    bool HasAssociation(const QByteArray& type, const QByteArray& id) const
    {
        const qsizetype header = FindSection();
        if (header < 0)
            return false;
        const qsizetype end = SectionEnd(header);
        bool carriageReturn = false;
        for (qsizetype i = header + 1; i < end; ++i) {
            if (KeyOf(Lines[i]) == type && ListHas(ValueOf(Lines[i], carriageReturn), id))
                return true;
        }
        return false;
    }

    // Does not check whether the id is there already: ApplyRegistration asks HasAssociation first,
    // otherwise the id would be listed twice. The id goes to the end of the first line for the
    // type, behind the programs already named; the section and the line are made when missing.
    void AddAssociation(const QByteArray& type, const QByteArray& id)
    {
        qsizetype header = FindSection();
        if (header < 0) {
            if (!Lines.isEmpty() && !IsBlank(Lines.last()))
                Lines.append(QByteArray());
            Lines.append(kAddedAssociations);
            header = Lines.size() - 1;
        }
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (KeyOf(Lines[i]) != type)
                continue;
            bool carriageReturn = false;
            QByteArray value = ValueOf(Lines[i], carriageReturn);
            // Blanks after the last item would hide its ";" from the next test.
            // text/plain=a.desktop becomes text/plain=a.desktop;jexeditor.desktop; and a CR cut
            // off by ValueOf is put back last.
            while (value.endsWith(' ') || value.endsWith('\t'))
                value.chop(1);
            if (!value.trimmed().isEmpty() && !value.endsWith(';'))
                value += ';';
            value += id + ';';
            Lines[i] = Lines[i].left(Lines[i].indexOf('=') + 1) + value +
                       (carriageReturn ? QByteArray("\r") : QByteArray());
            return;
        }
        // After the section's last line, before the blank lines that part it from the next.
        qsizetype position = end;
        while (position > header + 1 && IsBlank(Lines[position - 1]))
            --position;
        Lines.insert(position, type + '=' + id + ';');
    }

    // Takes the id from each line of the type in the section. Splitting
    // "a.desktop;jexeditor.desktop;" gives a trailing empty item that survives the removal, so
    // joining yields "a.desktop;" with its final separator.
    void RemoveAssociation(const QByteArray& type, const QByteArray& id)
    {
        const qsizetype header = FindSection();
        if (header < 0)
            return;
        qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (KeyOf(Lines[i]) != type)
                continue;
            bool carriageReturn = false;
            QList<QByteArray> items = ValueOf(Lines[i], carriageReturn).split(';');
            const qsizetype before = items.size();
            items.removeIf([&](const QByteArray& item) { return item.trimmed() == id; });
            if (items.size() == before)
                continue;
            const bool empty = std::all_of(items.begin(), items.end(), [](const QByteArray& item) {
                return item.trimmed().isEmpty();
            });
            if (empty) {
                // No program is left for the type, so the line goes. Stepping i and end back keeps
                // the loop from skipping the line that moved up and from running past the section.
                Lines.removeAt(i);
                --i;
                --end;
            } else {
                Lines[i] = Lines[i].left(Lines[i].indexOf('=') + 1) + items.join(';') +
                           (carriageReturn ? QByteArray("\r") : QByteArray());
            }
        }
        RemoveSectionWhenEmpty(header);
    }

    // A comment line counts as content and keeps the section; only a header followed by nothing
    // but blank lines is taken out, along with those blank lines.
    void RemoveSectionWhenEmpty(qsizetype header)
    {
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (!IsBlank(Lines[i]))
                return;
        }
        Lines.remove(header, end - header);
        // The blank line that parted the section from the one before, unless it now parts
        // that one from the next.
        if (header > 0 && IsBlank(Lines[header - 1]) &&
            (header == Lines.size() || IsBlank(Lines[header])))
            Lines.removeAt(header - 1);
    }
};

// A desktop entry as lines, edited key by key so that every other line stays as it is.
struct TDesktopLines
{
    QStringList Lines;

    explicit TDesktopLines(const QByteArray& data)
    {
        Lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
        // The last element after a final line break is not a line.
        if (!Lines.isEmpty() && Lines.last().isEmpty())
            Lines.removeLast();
    }

    QByteArray ToBytes() const
    {
        return Lines.isEmpty() ? QByteArray()
                               : (Lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }

    qsizetype GroupStart(const QString& group) const
    {
        for (qsizetype i = 0; i < Lines.size(); ++i) {
            if (Lines[i].trimmed() == group)
                return i;
        }
        return -1;
    }

    qsizetype GroupEnd(qsizetype start) const
    {
        qsizetype i = start + 1;
        while (i < Lines.size() && !Lines[i].trimmed().startsWith(QLatin1Char('[')))
            ++i;
        return i;
    }

    // First line of the group whose key is exactly this one; Name[de] does not match Name. Returns
    // -1 when the group or the key is missing.
    qsizetype KeyLine(const QString& group, const QString& key) const
    {
        const qsizetype start = GroupStart(group);
        if (start < 0)
            return -1;
        const qsizetype end = GroupEnd(start);
        for (qsizetype i = start + 1; i < end; ++i) {
            const QString line = Lines[i].trimmed();
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (!line.startsWith(QLatin1Char('#')) && equals > 0 &&
                line.left(equals).trimmed() == key)
                return i;
        }
        return -1;
    }

    QString Value(const QString& group, const QString& key) const
    {
        const qsizetype i = KeyLine(group, key);
        return i < 0 ? QString() : Lines[i].mid(Lines[i].indexOf(QLatin1Char('=')) + 1).trimmed();
    }

    // Replaces the key's line, or adds it after the group's last line that is not blank (the
    // group is added at the end when missing).
    void Set(const QString& group, const QString& key, const QString& value)
    {
        // The value is stored as given, so a caller must escape it first, as ApplyRegistration
        // does with DesktopEscape and DesktopExec.
        const QString line = key + QLatin1Char('=') + value;
        const qsizetype existing = KeyLine(group, key);
        if (existing >= 0) {
            Lines[existing] = line;
            return;
        }
        qsizetype start = GroupStart(group);
        if (start < 0) {
            if (!Lines.isEmpty() && !Lines.last().trimmed().isEmpty())
                Lines.append(QString());
            Lines.append(group);
            start = Lines.size() - 1;
        }
        qsizetype pos = GroupEnd(start);
        while (pos - 1 > start && Lines[pos - 1].trimmed().isEmpty())
            --pos;
        Lines.insert(pos, line);
    }

    void Remove(const QString& group, const QString& key)
    {
        const qsizetype i = KeyLine(group, key);
        if (i >= 0)
            Lines.removeAt(i);
    }

    // Removes the group with the blank line that parted it from the one before.
    void RemoveGroup(const QString& group)
    {
        const qsizetype start = GroupStart(group);
        if (start < 0)
            return;
        qsizetype end = GroupEnd(start);
        // Blank lines at its end part it from the next group: they stay for that one.
        while (end - 1 > start && end < Lines.size() && Lines[end - 1].trimmed().isEmpty())
            --end;
        // At the end of the file the blank line above would be left dangling, so it goes too. This
        // mirrors Set, which puts a blank line before a group it appends, and lets a copied entry
        // return to the installed bytes.
        qsizetype from = start;
        if (from > 0 && Lines[from - 1].trimmed().isEmpty() && end == Lines.size())
            --from;
        Lines.remove(from, end - from);
    }
};

// ---- The desktop entry -----------------------------------------------------------------------

struct TDesktopEntry
{
    bool Exists = false;
    bool IsOurs = false;                  // carries the record of a registration
    QString Exec;                         // raw value
    QString VerbName;                     // raw value of the action's name
    QList<QPair<QString, QString>> Types; // extension, MIME type
    // MIME types for which registering put the program's id into mimeapps.list; types that already
    // had it are left out, so unregistering does not touch them.
    QStringList AddedAssociations;
    // Another program's or the user's entry that registering adds to.
    bool Merged = false;
    // Whether the edit action group came from registering; only then may MergedBytes change or
    // remove it.
    bool AddedAction = false;
    QStringList AddedMimeTypes;

    // Fills a fresh object from a desktop entry and decides how it may be changed: with the types
    // record and without the two "Added" keys it is owned and ToBytes replaces it whole; otherwise
    // Merged is set and MergedBytes edits it line by line.
    void Parse(const QByteArray& data)
    {
        Exists = true;
        QString group;
        const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
        for (QString line : lines) {
            line = line.trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                group = line;
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (line.startsWith(QLatin1Char('#')) || equals < 0)
                continue;
            const QString key = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            if (group == QLatin1String("[Desktop Action edit]")) {
                if (key == QLatin1String("Name"))
                    VerbName = value;
                continue;
            }
            if (group != QLatin1String("[Desktop Entry]"))
                continue;
            if (key == QLatin1String("Exec")) {
                Exec = value;
            } else if (key == kTypesKey) {
                // Even an empty record marks the entry as registered. An item like
                // foo:text/x-jexeditor-foo splits at the first colon; one without a colon, or with
                // nothing before it, is ignored.
                IsOurs = true;
                for (const QString& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const qsizetype colon = item.indexOf(QLatin1Char(':'));
                    if (colon > 0)
                        Types.append({item.left(colon), item.mid(colon + 1)});
                }
            } else if (key == kAssociationsKey) {
                AddedAssociations = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            } else if (key == kAddedMimeTypesKey) {
                Merged = true;
                AddedMimeTypes = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            } else if (key == kAddedActionKey) {
                Merged = true;
                AddedAction = value == QLatin1String("true");
            }
        }
        // An entry without a record of a registration is not this program's to replace.
        if (!IsOurs)
            Merged = true;
    }

    QStringList TypesOf(const QString& extension) const
    {
        QStringList result;
        for (const auto& [ext, type] : Types) {
            if (ext == extension)
                result.append(type);
        }
        return result;
    }

    // Asked after the pairs of an unregistered extension were taken out, so true means that
    // another extension still needs the type.
    bool TypeInUse(const QString& type) const
    {
        return std::any_of(Types.begin(), Types.end(),
                           [&](const auto& pair) { return pair.second == type; });
    }

    // The existing entry `data` with the registration added, or (no types left) with all that
    // registering added taken away again; every other line stays as it is. `exec` and
    // `verbName` (raw values) are set on the edit action when registering added it and they
    // are not empty.
    QByteArray MergedBytes(const QByteArray& data, const QString& exec,
                           const QString& verbName) const
    {
        TDesktopLines d(data);
        bool addedAction = AddedAction;
        QStringList addedMime = AddedMimeTypes;
        // On the first registration the presence of the group decides who owns the edit action, an
        // existing one staying as it is. Later runs must use the recorded answer, because by then
        // the group is there in both cases.
        if (!IsOurs)
            addedAction = d.GroupStart(kEditActionGroup) < 0;
        QStringList wanted;
        for (const auto& pair : Types) {
            if (!wanted.contains(pair.second))
                wanted.append(pair.second);
        }
        QStringList mime = d.Value(kEntryGroup, QStringLiteral("MimeType"))
                               .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QStringList before = mime;
        // Loops over a copy, since addedMime shrinks inside. Only types that registering added
        // itself can leave MimeType here; those the entry listed before stay.
        for (const QString& type : QStringList(addedMime)) {
            if (!wanted.contains(type)) {
                mime.removeAll(type);
                addedMime.removeAll(type);
            }
        }
        // A type already in the list is not recorded as added. With MimeType=text/plain; and the
        // types text/plain and text/x-jexeditor-foo only the second is added and recorded, and
        // unregistering brings back text/plain; alone.
        for (const QString& type : wanted) {
            if (!mime.contains(type)) {
                mime.append(type);
                addedMime.append(type);
            }
        }
        const auto list = [](const QStringList& items) {
            return items.isEmpty() ? QString() : items.join(QLatin1Char(';')) + QLatin1Char(';');
        };
        if (mime != before) {
            if (mime.isEmpty())
                d.Remove(kEntryGroup, QStringLiteral("MimeType"));
            else
                d.Set(kEntryGroup, QStringLiteral("MimeType"), list(mime));
        }

        QStringList actions = d.Value(kEntryGroup, QStringLiteral("Actions"))
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // No extension is left: take back the action and the four own keys. ApplyRegistration then
        // compares the result with the installed entry to see whether the per-user file is still
        // needed.
        if (Types.isEmpty()) {
            if (addedAction) {
                actions.removeAll(QStringLiteral("edit"));
                if (actions.isEmpty())
                    d.Remove(kEntryGroup, QStringLiteral("Actions"));
                else
                    d.Set(kEntryGroup, QStringLiteral("Actions"), list(actions));
                d.RemoveGroup(kEditActionGroup);
            }
            for (const QString& key :
                 {kTypesKey, kAssociationsKey, kAddedMimeTypesKey, kAddedActionKey})
                d.Remove(kEntryGroup, key);
            return d.ToBytes();
        }
        if (addedAction) {
            if (!actions.contains(QStringLiteral("edit"))) {
                actions.append(QStringLiteral("edit"));
                d.Set(kEntryGroup, QStringLiteral("Actions"), list(actions));
            }
            // Both texts are empty when unregistering leaves other extensions in place, and the
            // action then keeps its current name and command.
            if (!verbName.isEmpty())
                d.Set(kEditActionGroup, QStringLiteral("Name"), verbName);
            if (!exec.isEmpty())
                d.Set(kEditActionGroup, QStringLiteral("Exec"), exec);
        }
        QString typesValue;
        for (const auto& [ext, type] : Types)
            typesValue += ext + QLatin1Char(':') + type + QLatin1Char(';');
        d.Set(kEntryGroup, kTypesKey, typesValue);
        d.Set(kEntryGroup, kAssociationsKey, list(AddedAssociations));
        d.Set(kEntryGroup, kAddedMimeTypesKey, list(addedMime));
        d.Set(kEntryGroup, kAddedActionKey,
              addedAction ? QStringLiteral("true") : QStringLiteral("false"));
        return d.ToBytes();
    }

    // Builds an owned entry from scratch, without looking at the old text. Exec and VerbName go in
    // as they are because they hold raw, already escaped values; escaping them again would double
    // their backslashes.
    QByteArray ToBytes() const
    {
        QStringList mimeTypes;
        QString typesValue;
        for (const auto& [ext, type] : Types) {
            if (!mimeTypes.contains(type))
                mimeTypes.append(type);
            typesValue += ext + QLatin1Char(':') + type + QLatin1Char(';');
        }
        const auto list = [](const QStringList& items) {
            return items.isEmpty() ? QString() : items.join(QLatin1Char(';')) + QLatin1Char(';');
        };
        QString text;
        text += QLatin1String("[Desktop Entry]\n");
        text += QLatin1String("Type=Application\n");
        text += QLatin1String("Name=") + DesktopEscape(JexShellLinkName()) + QLatin1Char('\n');
        // What the installed entry (data/jexeditor.desktop) shows in the menu: this one has
        // its id and takes its place.
        text += QLatin1String("Comment=Programmer's text editor with syntax highlighting\n");
        text += QStringLiteral("Comment[de]=Texteditor für Programmierer mit Syntaxhervorhebung\n");
        text += QLatin1String("Icon=jexeditor\n");
        text += QLatin1String("Categories=Utility;TextEditor;\n");
        text += QLatin1String("Exec=") + Exec + QLatin1Char('\n');
        text += QLatin1String("Terminal=false\n");
        text += QLatin1String("MimeType=") + list(mimeTypes) + QLatin1Char('\n');
        text += QLatin1String("Actions=edit;\n");
        text += kTypesKey + QLatin1Char('=') + typesValue + QLatin1Char('\n');
        text += kAssociationsKey + QLatin1Char('=') + list(AddedAssociations) + QLatin1Char('\n');
        text += QLatin1String("\n[Desktop Action edit]\n");
        text += QLatin1String("Name=") + VerbName + QLatin1Char('\n');
        text += QLatin1String("Exec=") + Exec + QLatin1Char('\n');
        return text.toUtf8();
    }
};

// Returns nothing: a tool that is missing, does not start or has to be killed changes nothing in
// the result of ApplyRegistration. The null devices keep the tool from reading the terminal or
// writing to it.
void RunIfPresent(const QString& program, const QString& argument)
{
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return;
    QProcess process;
    process.setProgram(executable);
    process.setArguments({argument});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(kToolTimeoutMs))
        return;
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

// The installed desktop entry with the id the per-user one has (<prefix>/share/applications
// in $XDG_DATA_DIRS), or the empty text.
QString InstalledDesktopFile(const QString& userDesktopFile)
{
    const QStringList files = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QLatin1String("applications/") + kDesktopId);
    const QString user = QFileInfo(userDesktopFile).absoluteFilePath();
    // locateAll also searches the per-user data folder, so the user's own file has to be passed
    // over to reach an installed one.
    for (const QString& file : files) {
        if (QFileInfo(file).absoluteFilePath() != user)
            return file;
    }
    return QString();
}

// The MIME types the desktop already gives the extension by a glob of its own.
QStringList KnownTypesOf(const QString& extension)
{
    QStringList result;
    const QList<QMimeType> types =
        QMimeDatabase().mimeTypesForFileName(QLatin1String("x.") + extension);
    for (const QMimeType& type : types) {
        const QString name = type.name();
        // The generic octet-stream type says nothing about an extension. Own types are left out
        // since the database may still know one that the package file no longer defines; counted
        // as known, it would not be defined again.
        if (name != QLatin1String("application/octet-stream") && !name.startsWith(kOwnTypePrefix) &&
            !result.contains(name))
            result.append(name);
    }
    return result;
}

// Registers or unregisters the (valid, lower-case) extensions in one pass over the files.
bool ApplyRegistration(const QStringList& extensions, bool unregister, const QString& verb,
                       const QString& description, const QString& programPath, QString* errorText)
{
    // Works in four steps: read all files, adapt the models for each extension, write what
    // changed, refresh the caches. Reading and parsing finish before the first write, so an
    // unreadable or malformed file fails the call with nothing touched. A failed write stops the
    // later writes but does not undo earlier ones.
    const QString mimeFolder = DataHome() + QLatin1String("/mime");
    const QString mimeFile = mimeFolder + QLatin1String("/packages/jexeditor-user.xml");
    const QString applicationsFolder = DataHome() + QLatin1String("/applications");
    const QString desktopFile = applicationsFolder + QLatin1Char('/') + kDesktopId;
    const QString mimeAppsFile = ConfigHome() + QLatin1String("/mimeapps.list");
    if (DataHome().isEmpty() || ConfigHome().isEmpty()) {
        SetError(errorText, QStringLiteral("$XDG_DATA_HOME"),
                 QStringLiteral("Kein Benutzerordner bekannt"));
        return false;
    }

    QByteArray mimeData, desktopData, mimeAppsData;
    if (!ReadExistingFile(mimeFile, mimeData, errorText) ||
        !ReadExistingFile(desktopFile, desktopData, errorText) ||
        !ReadExistingFile(mimeAppsFile, mimeAppsData, errorText))
        return false;
    QList<TOwnMimeType> ownTypes;
    QString parseError;
    if (!ParseOwnMimeTypes(mimeData, ownTypes, parseError)) {
        SetError(errorText, mimeFile, parseError);
        return false;
    }
    // The per-user entry shadows an installed one of the same id. So the first registration
    // starts from a copy of the installed entry (its name, icon, categories and types stay in
    // the menu and in "Open With"), and the copy goes again once it holds nothing else.
    QByteArray installedData;
    const QString installedFile = InstalledDesktopFile(desktopFile);
    if (!installedFile.isEmpty()) {
        QFile file(installedFile);
        if (file.open(QIODevice::ReadOnly))
            installedData = file.readAll();
    }
    TDesktopEntry desktop;
    bool copiedInstalled = false;
    if (QFileInfo::exists(desktopFile)) {
        desktop.Parse(desktopData);
    } else if (!unregister && !installedData.isEmpty()) {
        desktopData = installedData;
        desktop.Parse(desktopData);
        // desktopData now holds a text that is not on disk in the user's folder, so comparing with
        // it cannot tell whether to write; this flag forces the write.
        copiedInstalled = true;
    }
    TMimeAppsList mimeApps(mimeAppsData);
    const QByteArray desktopId = kDesktopId.toUtf8();

    // Finds the glob whatever its case, as the package file may hold *.FOO while the extensions
    // passed in are lower-case.
    const auto ownTypeWithGlob = [&](const QString& glob) -> qsizetype {
        for (qsizetype i = 0; i < ownTypes.size(); ++i) {
            if (ownTypes[i].Globs.contains(glob, Qt::CaseInsensitive))
                return i;
        }
        return -1;
    };

    // All extensions change the same models, so each one sees what those before it did: two new
    // extensions sharing one type add its association once.
    for (const QString& extension : extensions) {
        const QString glob = GlobOf(extension);
        if (unregister) {
            QStringList types = desktop.TypesOf(extension);
            // The pairs go before TypeInUse is asked below; otherwise the extension would count as
            // a user of its own types.
            desktop.Types.removeIf([&](const auto& pair) { return pair.first == extension; });
            // Searches afresh after each change, because removing a type shifts the indexes and
            // another type may carry the same glob. A type that loses its last glob is dropped.
            for (qsizetype i = ownTypeWithGlob(glob); i >= 0; i = ownTypeWithGlob(glob)) {
                ownTypes[i].Globs.removeIf(
                    [&](const QString& g) { return g.compare(glob, Qt::CaseInsensitive) == 0; });
                if (ownTypes[i].Globs.isEmpty())
                    ownTypes.removeAt(i);
            }
            // Two tests guard the association: no other extension may use the type, and
            // registering must have added it. Unregistering cc while cpp shares text/x-c++src
            // therefore leaves that association alone.
            for (const QString& type : types) {
                if (desktop.TypeInUse(type) || !desktop.AddedAssociations.contains(type))
                    continue;
                mimeApps.RemoveAssociation(type.toUtf8(), desktopId);
                desktop.AddedAssociations.removeAll(type);
            }
            continue;
        }

        // The recorded types win, so registering an extension again gives the same ones. Next come
        // an own type with the glob and the types the desktop knows, and only then is a new own
        // type made.
        QStringList types = desktop.TypesOf(extension);
        if (types.isEmpty()) {
            const qsizetype own = ownTypeWithGlob(glob);
            if (own >= 0)
                types = {ownTypes[own].Type};
            else
                types = KnownTypesOf(extension);
            if (types.isEmpty()) {
                const QString type = kOwnTypePrefix + extension;
                auto existing = std::find_if(ownTypes.begin(), ownTypes.end(),
                                             [&](const TOwnMimeType& t) { return t.Type == type; });
                if (existing != ownTypes.end())
                    existing->Globs.append(glob);
                else
                    ownTypes.append({type,
                                     description.isEmpty()
                                         ? extension.toUpper() + QLatin1String(" File")
                                         : description,
                                     {glob}});
                types = {type};
            }
            for (const QString& type : types)
                desktop.Types.append({extension, type});
        }
        // An association that is already there is not recorded as added, so a later unregistering
        // leaves it to the user. One recorded by an earlier run stays in the record.
        for (const QString& type : types) {
            if (mimeApps.HasAssociation(type.toUtf8(), desktopId))
                continue;
            mimeApps.AddAssociation(type.toUtf8(), desktopId);
            if (!desktop.AddedAssociations.contains(type))
                desktop.AddedAssociations.append(type);
        }
    }

    // The files, each written only when it changes.
    bool ok = true;
    // No types left means no file: empty data leads to removal, and with no file before either
    // nothing changes.
    const QByteArray newMimeData = ownTypes.isEmpty() ? QByteArray() : WriteOwnMimeTypes(ownTypes);
    const bool mimeChanged = newMimeData != mimeData;
    if (mimeChanged) {
        ok = newMimeData.isEmpty() ? RemoveFile(mimeFile, errorText)
                                   : WriteFileAtomically(mimeFile, newMimeData, errorText);
    }

    bool desktopChanged = false;
    // Three cases: an entry with foreign lines is edited through MergedBytes, an owned or new one
    // is rewritten through ToBytes, and when unregistering, an entry without a registration record
    // is not touched at all.
    if (ok && desktop.Merged && (!unregister || desktop.IsOurs)) {
        const QByteArray newDesktopData =
            unregister
                ? desktop.MergedBytes(desktopData, QString(), QString())
                : desktop.MergedBytes(desktopData, DesktopExec(programPath),
                                      DesktopEscape(verb.isEmpty() ? JexShellEditVerb() : verb));
        desktopChanged = copiedInstalled || newDesktopData != desktopData;
        // What is left equals the installed entry, so the per-user copy is removed and the
        // installed one shows through again.
        if (unregister && desktop.Types.isEmpty() && !installedData.isEmpty() &&
            newDesktopData == installedData) {
            desktopChanged = true;
            ok = RemoveFile(desktopFile, errorText);
        } else if (desktopChanged) {
            ok = WriteFileAtomically(desktopFile, newDesktopData, errorText);
        }
    } else if (ok && (!unregister || desktop.IsOurs)) {
        if (!unregister) {
            desktop.Exec = DesktopExec(programPath);
            desktop.VerbName = DesktopEscape(verb.isEmpty() ? JexShellEditVerb() : verb);
        } else {
            // When unregistering with extensions left, the stored command and name are kept; the
            // defaults fill in only what the entry lacks.
            if (desktop.Exec.isEmpty())
                desktop.Exec = DesktopExec(DefaultProgramPath());
            if (desktop.VerbName.isEmpty())
                desktop.VerbName = DesktopEscape(JexShellEditVerb());
        }
        if (desktop.Types.isEmpty() && unregister) {
            desktopChanged = true;
            ok = RemoveFile(desktopFile, errorText);
        } else {
            const QByteArray newDesktopData = desktop.ToBytes();
            desktopChanged = newDesktopData != desktopData;
            if (desktopChanged)
                ok = WriteFileAtomically(desktopFile, newDesktopData, errorText);
        }
    }

    const QByteArray newMimeAppsData = mimeApps.ToBytes();
    if (ok && newMimeAppsData != mimeAppsData)
        ok = WriteFileAtomically(mimeAppsFile, newMimeAppsData, errorText);

    // The tools build their caches from these folders and so run after the writes.
    // update-mime-database gets the mime folder, not its packages subfolder.
    if (mimeChanged)
        RunIfPresent(QStringLiteral("update-mime-database"), mimeFolder);
    if (desktopChanged)
        RunIfPresent(QStringLiteral("update-desktop-database"), applicationsFolder);
    return ok;
}

} // namespace

QString JexShellLinkName()
{
    return QStringLiteral("Jex Editor");
}

QString JexShellEditVerb()
{
    return QStringLiteral("Bearbeiten mit Jex Editor");
}

// Writes an executable shell script that starts the target, for use as a file manager script;
// GetSpecialFolder(sfSendTo) names the folder Nautilus reads. Selected files arrive as arguments
// or, under Nautilus, one per line in a variable. Failures are told only by the return value, as
// no error text is passed on.
bool CreateLink(const QString& target, const QString& linkFile, const QString& description)
{
    if (target.isEmpty() || linkFile.isEmpty())
        return false;
    // A relative target starting with "-" would read as an option of exec.
    const QString program =
        target.startsWith(QLatin1Char('-')) ? QLatin1String("./") + target : target;
    QString comment = description;
    // A line break in the description would end the "#" line and leave the rest to run as a
    // command.
    comment.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));

    QString script;
    script += QLatin1String("#!/bin/sh\n");
    script += QLatin1String("# ") + comment + QLatin1Char('\n');
    script +=
        QLatin1String("# Runs the program with the selected files: the arguments, or else the\n"
                      "# lines of NAUTILUS_SCRIPT_SELECTED_FILE_PATHS.\n");
    script += QLatin1String("target=") + ShellQuote(program) + QLatin1Char('\n');
    // A here-document feeds the loop rather than a pipe, since a pipe may run the loop in a
    // subshell and the files collected with set would be lost. IFS= and -r keep blanks and
    // backslashes in file names; exec replaces the shell by the program.
    script += QLatin1String(
        "if [ \"$#\" -eq 0 ] && [ -n \"${NAUTILUS_SCRIPT_SELECTED_FILE_PATHS:-}\" ]; then\n"
        "    while IFS= read -r file; do\n"
        "        if [ -n \"$file\" ]; then\n"
        "            set -- \"$@\" \"$file\"\n"
        "        fi\n"
        "    done <<JEX_SELECTION_END\n"
        "${NAUTILUS_SCRIPT_SELECTED_FILE_PATHS}\n"
        "JEX_SELECTION_END\n"
        "fi\n"
        "exec \"$target\" \"$@\"\n");

    const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther;
    return WriteFileAtomically(linkFile, script.toUtf8(), nullptr, executable);
}

// Adds the file to the shared list of recent documents, reading the whole list and writing it back
// with the entries of other programs. The result is true on every path, also when nothing was
// written.
bool AddToRecentDocs(const QString& fileName)
{
    const QString dataHome = DataHome();
    if (fileName.isEmpty() || dataHome.isEmpty())
        return true;
    // g_filename_to_uri accepts only absolute paths.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const QString listName = dataHome + QLatin1String("/recently-used.xbel");

    GBookmarkFile* bookmarks = g_bookmark_file_new();
    gchar* uri = nullptr;
    gchar* data = nullptr;
    // Frees the three on every return; uri and data may still be null then, which g_free accepts.
    const auto cleanup = qScopeGuard([&] {
        g_free(data);
        g_free(uri);
        g_bookmark_file_free(bookmarks);
    });

    const QFileInfo listInfo(listName);
    // A missing or zero-length list starts out empty instead of being parsed, as an empty text is
    // no valid bookmark file.
    if (listInfo.exists() && listInfo.size() > 0) {
        GError* error = nullptr;
        // A list that cannot be read or parsed is someone else's to mend: leave it as it is.
        if (!g_bookmark_file_load_from_file(bookmarks, QFile::encodeName(listName).constData(),
                                            &error)) {
            g_clear_error(&error);
            return true;
        }
    } else if (listInfo.exists() && !listInfo.isFile()) {
        return true;
    }

    GError* error = nullptr;
    uri = g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, &error);
    if (uri == nullptr) {
        g_clear_error(&error);
        return true;
    }
    const QByteArray mimeType = QMimeDatabase().mimeTypeForFile(path).name().toUtf8();
    // The first setter creates the bookmark when the list lacks the URI; for a known one it
    // updates the entry.
    g_bookmark_file_set_mime_type(bookmarks, uri, mimeType.constData());
    g_bookmark_file_add_application(bookmarks, uri, "Jex Editor", "jexeditor %u");
    GDateTime* now = g_date_time_new_now_utc();
    g_bookmark_file_set_modified_date_time(bookmarks, uri, now);
    g_bookmark_file_set_visited_date_time(bookmarks, uri, now);
    g_date_time_unref(now);

    gsize length = 0;
    data = g_bookmark_file_to_data(bookmarks, &length, &error);
    if (data == nullptr) {
        g_clear_error(&error);
        return true;
    }
    WriteFileAtomically(listName, QByteArray(data, static_cast<qsizetype>(length)), nullptr);
    return true;
}

// Gives the folder without a trailing slash, or an empty text when the system names none. The path
// is only computed; nothing is created here.
QString GetSpecialFolder(TSpecialFolder id)
{
    QString path;
    switch (id) {
    case sfSendTo:
        path = DataHome();
        // Without this test an unknown data folder would turn into /nautilus/scripts at the root.
        if (!path.isEmpty())
            path += QLatin1String("/nautilus/scripts");
        return path;
    case sfDesktop:
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case sfDocuments:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case sfHome:
        path = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        break;
    case sfTemp:
        path = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        break;
    case sfAppData:
        path = DataHome();
        break;
    case sfAppConfig:
        path = ConfigHome();
        break;
    }
    return WithoutTrailingSlash(path);
}

// There is no short form to convert to here: an existing name comes back as given, a missing or
// empty one as the empty text.
QString GetShortFilename(const QString& name)
{
    return !name.isEmpty() && QFileInfo::exists(name) ? name : QString();
}

// Resolves links and dots as far as the path exists and puts the missing rest back on by
// recursion. For /tmp/new/a.txt with only /tmp there, the calls climb to /tmp and come back with
// /tmp/new and /tmp/new/a.txt.
QString GetLongPathName(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString trimmed = WithoutTrailingSlash(path);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || trimmed == QLatin1String("/"))
        return trimmed;
    const QString last = trimmed.mid(slash + 1);
    if (slash == 0)
        return QLatin1Char('/') + last;
    const QString folder = GetLongPathName(trimmed.left(slash));
    // A resolved folder can be "/" itself, as for a missing /tmp/../x, and must not gain a second
    // slash.
    return folder.endsWith(QLatin1Char('/')) ? folder + last : folder + QLatin1Char('/') + last;
}

// Only a name with "~" that exists is resolved, so other names keep their links and relative form.
QString GetLongFilename(const QString& name)
{
    if (name.contains(QLatin1Char('~')) && QFileInfo::exists(name))
        return GetLongPathName(name);
    return name;
}

// Opening creates the file under a unique name, and it stays on disk: the name is thereby taken,
// and the caller has to delete the file. The result is empty when the file cannot be created.
QString CreateTempFileName(const QString& folder)
{
    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    QTemporaryFile file(QDir(base).filePath(QStringLiteral("$XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return QFileInfo(file.fileName()).absoluteFilePath();
}

QString GetDefaultShell()
{
    const QString shell = qEnvironmentVariable("SHELL").trimmed();
    return shell.isEmpty() ? QStringLiteral("/bin/sh") : shell;
}

QString GetEnvVar(const QString& name)
{
    // A name with "=" cannot exist in the environment, and a null character would cut the name
    // short in the C string.
    if (name.isEmpty() || name.contains(QLatin1Char('=')) || name.contains(QChar()))
        return QString();
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

// An invalid extension returns false without an error text, unlike a bad program path.
// Lower-casing matters, because the recorded extensions are compared exactly: FOO and foo would
// otherwise be two entries.
bool RegisterFileType(const QString& extension, int iconIndex, const QString& verb,
                      const QString& description, const QString& programPath, QString* errorText)
{
    Q_UNUSED(iconIndex);
    if (!IsValidExtension(extension))
        return false;
    QString program;
    if (!ResolveProgramPath(programPath, program, errorText))
        return false;
    return ApplyRegistration({extension.toLower()}, false, verb, description, program, errorText);
}

bool UnregisterFileType(const QString& extension, QString* errorText)
{
    if (!IsValidExtension(extension))
        return false;
    // Verb, description and program stay empty, since unregistering keeps the command and name the
    // entry already holds.
    return ApplyRegistration({extension.toLower()}, true, QString(), QString(), QString(),
                             errorText);
}

// Handles a list like "*.txt;*.tar.gz;README": what follows the last point counts, giving txt and
// gz, while README has no point and is skipped. Invalid and repeated extensions are dropped
// without a message. The remaining ones go through one ApplyRegistration call, so each file is
// written at most once.
bool RegisterFileExts(bool unregister, const QString& extensionList, const QString& verb,
                      const QString& description, const QString& programPath, QString* errorText)
{
    if (extensionList.isEmpty())
        return false;
    QStringList extensions;
    for (const QString& item : extensionList.split(QLatin1Char(';'))) {
        const QString trimmed = item.trimmed();
        const qsizetype point = trimmed.lastIndexOf(QLatin1Char('.'));
        if (point < 0)
            continue;
        const QString extension = trimmed.mid(point + 1).toLower();
        if (IsValidExtension(extension) && !extensions.contains(extension))
            extensions.append(extension);
    }
    // Nothing usable in a non-empty list is a success that touches no file, while an empty list
    // was refused above.
    if (extensions.isEmpty())
        return true;
    if (unregister)
        return ApplyRegistration(extensions, true, QString(), QString(), QString(), errorText);
    QString program;
    if (!ResolveProgramPath(programPath, program, errorText))
        return false;
    return ApplyRegistration(extensions, false, verb, description, program, errorText);
}
