// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/shell/uJexShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Creates missing parent folders first, because init() leaves the data, config and system folders
// deleted. The result of mkpath is not checked, as a missing folder makes the open fail and so
// gives false.
bool WriteAll(const QString& fileName, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The values of one group of a desktop entry.
QMap<QString, QString> DesktopGroup(const QString& fileName, const QString& group)
{
    // The group is compared with the whole header line, so callers pass it with its brackets, as
    // in "[Desktop Entry]". The value is everything after the first '=', so "Exec=a --x=b" gives
    // "a --x=b". A repeated key keeps its last value, and an absent group gives an empty map.
    QMap<QString, QString> values;
    QString current;
    for (const QString& line : QString::fromUtf8(ReadAll(fileName)).split('\n')) {
        if (line.startsWith('['))
            current = line;
        else if (current == group && line.contains('='))
            values.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return values;
}

// Type -> glob patterns of a shared-mime-info file; fails the test when it is not valid XML.
QMap<QString, QStringList> MimeGlobs(const QString& fileName)
{
    // A glob element carries no type itself, so the type of the enclosing mime-type element is
    // remembered until its globs have been read.
    QMap<QString, QStringList> globs;
    QXmlStreamReader reader(ReadAll(fileName));
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // Raising an error makes atEnd() true, so the loop ends and hasError() below treats a
        // wrong namespace like broken XML.
        if (reader.name() == QLatin1String("mime-info") &&
            reader.namespaceUri() !=
                QLatin1String("http://www.freedesktop.org/standards/shared-mime-info"))
            reader.raiseError("not the shared-mime-info namespace");
        if (reader.name() == QLatin1String("mime-type"))
            type = reader.attributes().value("type").toString();
        if (reader.name() == QLatin1String("glob"))
            globs[type].append(reader.attributes().value("pattern").toString());
    }
    if (reader.hasError())
        qWarning() << fileName << reader.errorString();
    // Globs read before an error are dropped. The "invalid" key matches no type the tests expect,
    // so the caller's comparison fails and the warning above names the cause.
    return reader.hasError() ? QMap<QString, QStringList>{{"invalid", {}}} : globs;
}

// The desktop id lists under [Added Associations].
QMap<QString, QString> AddedAssociations(const QString& mimeAppsFile)
{
    // Values keep their trailing ';', so comparisons must include it, as in "gimp.desktop;".
    QMap<QString, QString> values;
    bool inSection = false;
    for (const QString& line : QString::fromUtf8(ReadAll(mimeAppsFile)).split('\n')) {
        if (line.startsWith('['))
            inSection = line == QLatin1String("[Added Associations]");
        else if (inSection && line.contains('='))
            values.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return values;
}

// The blank forces quoting in an Exec line and the double quote forces escaping. In the entry the
// path must read "/opt/jex editor/jex\\"editor" with its outer quotes: quoting turns " into \",
// and the escaping of string values then doubles that backslash.
const QString kProgram = QStringLiteral("/opt/jex editor/jex\"editor");

// The desktop entry `cmake --install` puts into <prefix>/share/applications.
const QString kInstalledEntry =
    QDir::cleanPath(QStringLiteral(JEX_TEST_DATA_DIR "/../../data/jexeditor.desktop"));

} // namespace

// Tests the shell functions against a private tree under m_root, reached through the HOME and XDG
// variables, so the user's own registrations and recent files stay out of it. Qt Test calls
// initTestCase() once, then init() before and cleanup() after each test row. Tests may therefore
// leave files in the four folders init() clears, but must put back any variable other than PATH
// themselves.
class tst_uJexShell : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    // The PATH from before initTestCase() changed it. Tests that want real desktop tools search
    // here or restore it.
    QByteArray m_originalPath;
    QString m_dataHome;
    QString m_configHome;
    QString m_work;
    // Stands first in XDG_DATA_DIRS. It is missing at the start of a test, which means "program
    // not installed" until a test writes an entry below it.
    QString m_systemData;

    // This path and the next two are where the tests expect registration to write. They build on
    // members that initTestCase() sets, so they mean nothing before it has run.
    QString MimeFile() const { return m_dataHome + "/mime/packages/jexeditor-user.xml"; }
    QString DesktopFile() const { return m_dataHome + "/applications/jexeditor.desktop"; }
    QString MimeAppsFile() const { return m_configHome + "/mimeapps.list"; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_dataHome = m_root.filePath("data");
        m_configHome = m_root.filePath("config");
        m_work = m_root.filePath("work");
        // System data folders of the test's own: one for an installed desktop entry, and
        // one per real folder that only lends its MIME database (so that an installed copy of
        // the program on this machine plays no part).
        m_systemData = m_root.filePath("system");
        QStringList dataDirs{m_systemData};
        QString realDirs = qEnvironmentVariable("XDG_DATA_DIRS");
        // These are the folders the XDG base directory rules prescribe when the variable is unset
        // or empty.
        if (realDirs.isEmpty())
            realDirs = "/usr/local/share:/usr/share";
        for (const QString& dir : realDirs.split(':', Qt::SkipEmptyParts)) {
            // A folder without a MIME database has nothing to lend, and linking to it would leave
            // a dangling link.
            if (!QFileInfo(dir + "/mime").isDir())
                continue;
            // The list already holds m_systemData, so the numbering starts at mime1 and grows with
            // each lender. Just the mime subfolder is linked, which keeps the applications folder
            // beside it out of reach.
            const QString lender = m_root.filePath("mime%1").arg(dataDirs.size());
            QVERIFY(QDir().mkpath(lender));
            QVERIFY(QFile::link(dir + "/mime", lender + "/mime"));
            dataDirs << lender;
        }
        // Must come after the real value was read above, since it replaces it. Processes started
        // by the tests inherit these variables too.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs.join(':')));
        qputenv("HOME", QFile::encodeName(m_root.filePath("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome));
        // Without update-mime-database and friends, unless a test puts them back.
        m_originalPath = qgetenv("PATH");
        // The folder nobin is never created, so a search along PATH finds no program at all.
        // Results then do not depend on which desktop tools the machine has.
        qputenv("PATH", QFile::encodeName(m_root.filePath("nobin")));
    }

    // Gives each row an empty start. The work folder is made again because tests create files
    // straight in it. The other three stay missing, so the functions under test have to cope with
    // folders that do not exist yet.
    void init()
    {
        for (const QString& folder : {m_dataHome, m_configHome, m_work, m_systemData})
            QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_work));
    }

    // Undoes the PATH that the desktop cache test restores. Qt Test calls this after a failed or
    // skipped test too, so the real PATH cannot leak into the next one.
    void cleanup() { qputenv("PATH", QFile::encodeName(m_root.filePath("nobin"))); }

    void CreateLink_runsTargetWithFilesIntact_data()
    {
        QTest::addColumn<bool>("viaNautilusVariable");
        QTest::newRow("files as arguments") << false;
        QTest::newRow("files in NAUTILUS_SCRIPT_SELECTED_FILE_PATHS") << true;
    }

    // The created link is an executable script that must start the target with the selected files.
    // The fake target writes down the arguments it received, and the test compares them with the
    // names it sent, once as arguments and once through the Nautilus variable.
    void CreateLink_runsTargetWithFilesIntact()
    {
        QFETCH(bool, viaNautilusVariable);
        // The target itself lives in a folder whose name is shell syntax.
        const QString targetFolder = m_work + "/it's a $HOME; `id` dir";
        const QString target = targetFolder + "/fake target";
        const QString output = m_work + "/args.out";
        // Writes a NUL after each argument. An argument can hold any byte but NUL, so names with
        // newlines or blanks can still be told apart when read back.
        QVERIFY(WriteAll(target, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\000' \"$a\"; done "
                                 ">\"$JEX_ARGS_OUT\"\n"));
        QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner));

        const QString link = m_dataHome + "/nautilus/scripts/Jex Editor";
        // The title contains a newline. Copied unchanged into the script's comment, its second
        // half would become a command line of its own. The check of the second line below expects
        // a blank in its place.
        QVERIFY(CreateLink(target, link, "Jex Editor\ntouch pwned"));
        // QFileInfo also reports the rights of the current user in the bits 0x0700, which the
        // expected value does not name. The mask drops them and keeps owner, group and others, so
        // the comparison is with mode 755.
        QCOMPARE(QFileInfo(link).permissions() & 0x7077,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QCOMPARE(ReadAll(link).split('\n').value(1), QByteArray("# Jex Editor touch pwned"));

        // Names that a shell would split, expand, run or take for an option if they were not
        // quoted. The last one, JEX_SELECTION_END, must arrive as an ordinary name as well.
        QStringList names = {"plain.txt",         "with blank.txt",          "it's \"quoted\".txt",
                             "$HOME and ${PATH}", "semi;colon; touch pwned", "`touch pwned`",
                             "$(touch pwned)",    "-leading-dash",           "back\\slash\\n",
                             "JEX_SELECTION_END"};
        // The variable separates names by newlines, so a name containing one cannot be expressed
        // there and is tested just as an argument.
        if (!viaNautilusVariable)
            names << "new\nline";

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("JEX_ARGS_OUT", output);
        // A value inherited from the calling session would otherwise reach the script in the row
        // that passes arguments.
        environment.remove("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS");
        // The list ends with a newline after the last name. The comparison of received and sent
        // names also shows that this adds no empty argument.
        if (viaNautilusVariable)
            environment.insert("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS", names.join('\n') + '\n');
        process.setProcessEnvironment(environment);
        // A "touch pwned" run by mistake would create its file relative to this folder, which is
        // where the last check looks for it.
        process.setWorkingDirectory(m_work);
        process.start(link, viaNautilusVariable ? QStringList() : names);
        QVERIFY(process.waitForFinished(10000));
        // PATH names an empty place here, so a stray touch may fail with a message instead of
        // creating the file. Requiring silence on stderr catches that case.
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);

        QByteArray data = ReadAll(output);
        QVERIFY(data.endsWith('\0'));
        // The last NUL ends an argument and does not separate two. Without removing it, "a", NUL,
        // "b", NUL would split into three parts, the last one empty.
        data.chop(1);
        QStringList received;
        for (const QByteArray& argument : data.split('\0'))
            received << QString::fromUtf8(argument);
        QCOMPARE(received, names);
        QVERIFY(!QFileInfo::exists(m_work + "/pwned"));
    }

    // In the first call the parent of the link is a regular file, so no folder can be made there.
    // In the second the link path is itself an existing folder, which cannot be opened for
    // writing.
    void CreateLink_failsWhenTheFileCannotBeWritten()
    {
        QVERIFY(WriteAll(m_work + "/a file", "x"));
        QVERIFY(!CreateLink("/usr/bin/true", m_work + "/a file/Jex Editor", "Jex Editor"));
        QVERIFY(!CreateLink("/usr/bin/true", m_work, "Jex Editor"));
    }

    void GetSpecialFolder_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        const QString data = m_root.filePath("data");
        QTest::newRow("send to") << int(sfSendTo) << data + "/nautilus/scripts";
        QTest::newRow("app data") << int(sfAppData) << data;
        QTest::newRow("app config") << int(sfAppConfig) << m_root.filePath("config");
        QTest::newRow("home") << int(sfHome) << m_root.filePath("home");
        QTest::newRow("temp") << int(sfTemp) << QDir::tempPath();
        // 99 is expected to match no folder id and must give an empty string rather than some
        // default folder.
        QTest::newRow("unknown id") << 99 << QString();
    }

    void GetSpecialFolder()
    {
        QFETCH(int, id);
        QFETCH(QString, expected);
        // The leading :: is required here and in the other slots named after the function they
        // test. Without it the name would mean the slot itself.
        QCOMPARE(::GetSpecialFolder(static_cast<TSpecialFolder>(id)), expected);
    }

    // With XDG_DATA_HOME unset, the data folder falls back to .local/share below HOME, which
    // initTestCase() pointed into m_root.
    void GetSpecialFolder_sendToDefaultsUnderHome()
    {
        qunsetenv("XDG_DATA_HOME");
        const QString folder = ::GetSpecialFolder(sfSendTo);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the variable unset for the tests that follow.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
        QCOMPARE(folder, m_root.filePath("home") + "/.local/share/nautilus/scripts");
    }

    // The rows fix three different rules. "short" returns an existing path as given and an empty
    // string for a missing one. "longfile" resolves a path just when it contains ~ and exists.
    // "longpath" resolves the part that exists and keeps the missing rest.
    void PathForms_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("argument"); // "@" stands for the work folder
        QTest::addColumn<QString>("expected"); // "@" for its canonical path
        QTest::newRow("short: existing file") << "short"
                                              << "@/back~up.txt"
                                              << "@/back~up.txt";
        QTest::newRow("short: missing file") << "short"
                                             << "@/missing.txt"
                                             << "";
        QTest::newRow("short: empty") << "short"
                                      << ""
                                      << "";
        QTest::newRow("long file: ~ and existing") << "longfile"
                                                   << "@/sub/../back~up.txt"
                                                   << "@/back~up.txt";
        // The ~ is in the name of the link, not of the file. Since link~ points to sub, the
        // resolved path no longer contains it.
        QTest::newRow("long file: ~ through a link") << "longfile"
                                                     << "@/link~/plain.txt"
                                                     << "@/sub/plain.txt";
        // The path exists and could be shortened, but without a ~ even the ".." has to stay.
        QTest::newRow("long file: no ~ stays as is") << "longfile"
                                                     << "@/sub/../sub/plain.txt"
                                                     << "@/sub/../sub/plain.txt";
        QTest::newRow("long file: ~ but missing") << "longfile"
                                                  << "@/sub/../gone~1.txt"
                                                  << "@/sub/../gone~1.txt";
        QTest::newRow("long path: existing") << "longpath"
                                             << "@/sub/./../sub/"
                                             << "@/sub";
        // link~ leads to @/sub and ".." from there back to @, so the existing part is @/sub. The
        // missing "new/x.txt" is appended to it, without the trailing slashes.
        QTest::newRow("long path: missing tail") << "longpath"
                                                 << "@/link~/../sub/new/x.txt//"
                                                 << "@/sub/new/x.txt";
        QTest::newRow("long path: root") << "longpath"
                                         << "/"
                                         << "/";
        QTest::newRow("long path: missing under root") << "longpath"
                                                       << "/no-such-dir-jex/a"
                                                       << "/no-such-dir-jex/a";
        // Nothing of this path exists, so there is no folder to resolve. It stays relative and
        // merely loses the doubled and the trailing slash.
        QTest::newRow("long path: relative missing") << "longpath"
                                                     << "no-such/a//b/"
                                                     << "no-such/a/b";
        QTest::newRow("long path: empty") << "longpath"
                                          << ""
                                          << "";
    }

    void PathForms()
    {
        QFETCH(QString, function);
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(m_work + "/sub"));
        QVERIFY(WriteAll(m_work + "/back~up.txt", "x"));
        QVERIFY(WriteAll(m_work + "/sub/plain.txt", "x"));
        // QFile::link takes the target first, so this makes link~ point to sub.
        QVERIFY(QFile::link(m_work + "/sub", m_work + "/link~"));
        // The temporary folder may itself be reached through a symbolic link, so resolved results
        // are compared with the canonical path. The "short" rows return what was passed in and
        // therefore use m_work as it stands.
        const QString canonical = QFileInfo(m_work).canonicalFilePath();
        argument.replace("@", m_work);
        expected.replace("@", function == "short" ? m_work : canonical);
        if (function == "longfile")
            QCOMPARE(GetLongFilename(argument), expected);
        else if (function == "short")
            QCOMPARE(GetShortFilename(argument), expected);
        else
            QCOMPARE(GetLongPathName(argument), expected);
    }

    void CreateTempFileName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("useSystemTemp");
        QTest::newRow("given folder") << "work" << false;
        QTest::newRow("given folder with trailing slash") << "work/" << false;
        QTest::newRow("empty: system temporary folder") << "" << true;
    }

    void CreateTempFileName()
    {
        QFETCH(QString, folder);
        QFETCH(bool, useSystemTemp);
        // The empty row must pass an empty string. Joined with m_root it would name a real folder,
        // and the system temporary folder would not be tested.
        const QString argument = folder.isEmpty() ? QString() : m_root.filePath(folder);
        const QString first = ::CreateTempFileName(argument);
        // The first call creates its file and not merely a name, so the second call with the same
        // folder has to avoid it.
        const QString second = ::CreateTempFileName(argument);
        // Runs on early returns from a failed check too. That matters for the system temporary
        // folder, which is not deleted along with m_root.
        const auto removeFiles = qScopeGuard([&] {
            QFile::remove(first);
            QFile::remove(second);
        });
        QVERIFY(!first.isEmpty());
        QVERIFY(first != second);
        const QFileInfo info(first);
        QVERIFY(info.isFile());
        QCOMPARE(info.size(), 0);
        QVERIFY(info.fileName().startsWith('$'));
        // A '$' followed by six more characters.
        QCOMPARE(info.fileName().size(), 7);
        // absolutePath() carries no trailing slash, so the row "work/" must end up in the same
        // m_work as the row "work".
        QCOMPARE(info.absolutePath(), useSystemTemp ? QDir::tempPath() : m_work);
    }

    // The function must report failure by an empty string instead of creating the missing folder.
    void CreateTempFileName_failsInMissingFolder()
    {
        QCOMPARE(::CreateTempFileName(m_work + "/missing"), QString());
    }

    void GetDefaultShell_data()
    {
        QTest::addColumn<QByteArray>("shell"); // "-" unsets it
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << QByteArray("-") << "/bin/sh";
        QTest::newRow("empty") << QByteArray("") << "/bin/sh";
        // A value of nothing but blanks counts as unset, while blanks around a real path, as in
        // the last row, are cut off.
        QTest::newRow("blanks") << QByteArray("  \t ") << "/bin/sh";
        QTest::newRow("set") << QByteArray("/bin/bash") << "/bin/bash";
        QTest::newRow("set with blanks") << QByteArray(" /usr/bin/zsh ") << "/usr/bin/zsh";
    }

    void GetDefaultShell()
    {
        QFETCH(QByteArray, shell);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("SHELL");
        // Whether the variable was set is kept apart from its value. Writing back an empty value
        // would otherwise leave SHELL set where it had been unset.
        const bool wasSet = qEnvironmentVariableIsSet("SHELL");
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv("SHELL", saved);
            else
                qunsetenv("SHELL");
        });
        if (shell == "-")
            qunsetenv("SHELL");
        else
            qputenv("SHELL", shell);
        QCOMPARE(::GetDefaultShell(), expected);
    }

    void GetEnvVar()
    {
        qputenv("JEX_TEST_VALUE", "a b=c");
        qunsetenv("JEX_TEST_MISSING");
        QCOMPARE(::GetEnvVar("JEX_TEST_VALUE"), QString("a b=c"));
        QCOMPARE(::GetEnvVar("JEX_TEST_MISSING"), QString());
        QCOMPARE(::GetEnvVar(""), QString());
        // The environment holds the text "JEX_TEST_VALUE=a b=c". A lookup that merely compared the
        // start of that text up to an '=' would accept this name and return "c", so a name
        // containing '=' has to be refused.
        QCOMPARE(::GetEnvVar("JEX_TEST_VALUE=a b"), QString());
    }

    // The first file is entered twice and the second once. The expected counts of 2 and 1 show
    // that the repeat raised the existing entry's count.
    void AddToRecentDocs_entersEachFileOnce()
    {
        const QString first = m_work + "/notes.txt";
        const QString second = m_work + "/script.sh";
        QVERIFY(WriteAll(first, "hello\n"));
        QVERIFY(WriteAll(second, "#!/bin/sh\necho\n"));
        QVERIFY(AddToRecentDocs(first));
        QVERIFY(AddToRecentDocs(second));
        QVERIFY(AddToRecentDocs(first));

        // href -> (mime type, count of our application)
        QMap<QString, QPair<QString, QString>> entries;
        QXmlStreamReader reader(ReadAll(m_dataHome + "/recently-used.xbel"));
        QString href;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("bookmark")) {
                // The bookmark element opens before the elements nested in it, so href is already
                // set when the type and the application below are filed under it.
                href = reader.attributes().value("href").toString();
                QVERIFY(!reader.attributes().value("visited").isEmpty());
                QVERIFY(!reader.attributes().value("modified").isEmpty());
            } else if (reader.name() == QLatin1String("mime-type")) {
                entries[href].first = reader.attributes().value("type").toString();
            } else if (reader.name() == QLatin1String("application")) {
                QCOMPARE(reader.attributes().value("name").toString(), QString("Jex Editor"));
                // The single quotes are part of the attribute's value.
                QCOMPARE(reader.attributes().value("exec").toString(), QString("'jexeditor %u'"));
                entries[href].second = reader.attributes().value("count").toString();
            }
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        const QString firstUri = QUrl::fromLocalFile(first).toString(QUrl::FullyEncoded);
        const QString secondUri = QUrl::fromLocalFile(second).toString(QUrl::FullyEncoded);
        // QMap returns its keys sorted, so the order of the bookmarks in the file does not matter.
        // notes.txt sorts before script.sh.
        QCOMPARE(entries.keys(), QStringList({firstUri, secondUri}));
        QCOMPARE(entries[firstUri], qMakePair(QString("text/plain"), QString("2")));
        // This type comes from the shared MIME database, which is why initTestCase() links the
        // real mime folders into the test's data folders.
        QCOMPARE(entries[secondUri], qMakePair(QString("application/x-shellscript"), QString("1")));
    }

    // The list breaks off in the middle of a tag. The call still reports success, but the file
    // must keep its bytes. The document passed in does not exist here, since init() emptied the
    // work folder.
    void AddToRecentDocs_leavesAnUnreadableListAlone()
    {
        const QString list = m_dataHome + "/recently-used.xbel";
        const QByteArray garbage = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark";
        QVERIFY(WriteAll(list, garbage));
        QVERIFY(AddToRecentDocs(m_work + "/notes.txt"));
        QCOMPARE(ReadAll(list), garbage);
    }

    void RegisterFileExts_registersAndUnregistersExactly()
    {
        // Unrelated content, and an association the user made himself, must survive both ways.
        const QByteArray userMimeApps = "# user settings\n"
                                        "[Default Applications]\n"
                                        "text/html=firefox.desktop\n"
                                        "\n"
                                        "[Added Associations]\n"
                                        "text/html=firefox.desktop;jexeditor.desktop;\n"
                                        "image/png=gimp.desktop;\n"
                                        "\n"
                                        "[Removed Associations]\n"
                                        "text/plain=libreoffice-writer.desktop;\n";
        QVERIFY(WriteAll(MimeAppsFile(), userMimeApps));

        // Whether the MIME database knows *.pas depends on the machine. Where it does, the known
        // type has to be used, otherwise the program defines one of its own.
        const bool pascalKnown =
            QMimeDatabase().mimeTypeForName("text/x-pascal").globPatterns().contains("*.pas");
        // extension -> the type it must end up with
        const QList<QPair<QString, QString>> expected = {
            {"pas", pascalKnown ? "text/x-pascal" : "text/x-jexeditor-pas"},
            {"dpr", "text/x-jexeditor-dpr"},
            {"jexq", "text/x-jexeditor-jexq"},
            {"html", "text/html"},
            {"txt", "text/plain"},
        };

        QString error;
        // Of the seven items, five count. "x.DPR" is lowered to dpr, "a.b.jexq" gives the part
        // after the last point, and the blank before "x.html" is ignored. "noPoint" has no
        // extension and "a<b" is not an acceptable one, yet neither makes the call fail.
        QVERIFY(RegisterFileExts(false, "x.pas;x.DPR;noPoint;a.b.jexq; x.html;x.txt;x.a<b",
                                 JexShellEditVerb(), QString(), kProgram, &error));
        QCOMPARE(error, QString());

        const QMap<QString, QStringList> globs = MimeGlobs(MimeFile());
        const QMap<QString, QString> entry = DesktopGroup(DesktopFile(), "[Desktop Entry]");
        const QMap<QString, QString> associations = AddedAssociations(MimeAppsFile());
        const QStringList mimeTypes = entry.value("MimeType").split(';', Qt::SkipEmptyParts);
        QMap<QString, QStringList> expectedGlobs;
        for (const auto& [extension, type] : expected) {
            // The MIME file may define just the program's own types. Those already known, such as
            // text/html, have their patterns elsewhere, so the exact comparison below fails if one
            // is defined again.
            if (type.startsWith("text/x-jexeditor-"))
                expectedGlobs[type] << "*." + extension;
            QVERIFY2(mimeTypes.contains(type), qPrintable(type));
            // The user's list for text/html names jexeditor.desktop already, so a count of 1 also
            // proves that it was not added a second time.
            QCOMPARE(associations.value(type).count("jexeditor.desktop;"), 1);
        }
        QCOMPARE(globs, expectedGlobs);
        QCOMPARE(mimeTypes.size(), expected.size());
        // Searched in lower case, because extensions are stored lowered and "noPoint" would appear
        // as "nopoint".
        QVERIFY(!ReadAll(MimeFile()).contains("nopoint"));
        QVERIFY(ReadAll(MimeFile()).contains("<sub-class-of type=\"text/plain\"/>"));
        // The description passed in was empty, so one is built from the extension in capitals.
        QVERIFY(ReadAll(MimeFile()).contains("<comment>DPR File</comment>"));

        QCOMPARE(entry.value("Type"), QString("Application"));
        QCOMPARE(entry.value("Name"), QString("Jex Editor"));
        QCOMPARE(entry.value("Exec"), QString("\"/opt/jex editor/jex\\\\\"editor\" %F"));
        QCOMPARE(DesktopGroup(DesktopFile(), "[Desktop Action edit]").value("Name"),
                 QString("Bearbeiten mit Jex Editor"));
        QCOMPARE(associations.value("image/png"), QString("gimp.desktop;"));
        QCOMPARE(associations.value("text/html"), QString("firefox.desktop;jexeditor.desktop;"));
        QVERIFY(ReadAll(MimeAppsFile())
                    .contains("[Removed Associations]\n"
                              "text/plain=libreoffice-writer.desktop;\n"));

        // Unregistering needs neither verb, description nor program, so they are empty. Since
        // nothing else was registered, the MIME file and the desktop entry must disappear rather
        // than remain as empty shells.
        QVERIFY(RegisterFileExts(true, "x.pas;x.DPR;noPoint;a.b.jexq; x.html;x.txt", QString(),
                                 QString(), QString(), &error));
        QCOMPARE(error, QString());
        // Compared byte for byte, so comments, blank lines, order and the user's own
        // jexeditor.desktop entry for text/html must have survived.
        QCOMPARE(ReadAll(MimeAppsFile()), userMimeApps);
        QVERIFY(!QFileInfo::exists(MimeFile()));
        QVERIFY(!QFileInfo::exists(DesktopFile()));
    }

    // This mimeapps.list has no [Added Associations] section. Registering appends a blank line and
    // the section, and taking away its last entry must remove both again.
    void RegisterFileExts_createsAndRemovesTheAssociationSection()
    {
        const QByteArray userMimeApps = "[Default Applications]\ntext/html=firefox.desktop\n";
        QVERIFY(WriteAll(MimeAppsFile(), userMimeApps));
        QVERIFY(RegisterFileType("jexq", -1, JexShellEditVerb(), "Jex test", kProgram));
        QCOMPARE(ReadAll(MimeAppsFile()),
                 userMimeApps +
                     "\n[Added Associations]\ntext/x-jexeditor-jexq=jexeditor.desktop;\n");
        QVERIFY(ReadAll(MimeFile()).contains("<comment>Jex test</comment>"));
        // Given in capitals to show that the extension is matched without regard to case.
        QVERIFY(UnregisterFileType("JEXQ"));
        QCOMPARE(ReadAll(MimeAppsFile()), userMimeApps);
    }

    void Registration_addsToAnExistingDesktopEntryAndTakesOnlyThatAway()
    {
        // A per-user install, or a menu editor's copy: registering adds to it, unregistering
        // takes away exactly what was added.
        const QByteArray installed = "[Desktop Entry]\n"
                                     "Type=Application\n"
                                     "Name=Jex Editor\n"
                                     "Comment=Programmer's editor\n"
                                     "Exec=/usr/local/bin/jexeditor %F\n"
                                     "Icon=jexeditor\n"
                                     "Categories=Development;TextEditor;\n"
                                     "MimeType=text/plain;text/x-csrc;\n"
                                     "Actions=new-window;\n"
                                     "\n"
                                     "[Desktop Action new-window]\n"
                                     "Name=Neues Fenster\n"
                                     "Exec=/usr/local/bin/jexeditor --new\n";
        QVERIFY(WriteAll(DesktopFile(), installed));
        QString error;
        // The entry's own Exec names another program than kProgram. It must stay as it is, and
        // kProgram goes into the added edit action instead.
        QVERIFY(RegisterFileExts(false, "x.jexq;x.txt", JexShellEditVerb(), QString(), kProgram,
                                 &error));
        QCOMPARE(error, QString());
        QMap<QString, QString> entry = DesktopGroup(DesktopFile(), "[Desktop Entry]");
        QCOMPARE(entry.value("Comment"), QString("Programmer's editor"));
        QCOMPARE(entry.value("Icon"), QString("jexeditor"));
        QCOMPARE(entry.value("Categories"), QString("Development;TextEditor;"));
        QCOMPARE(entry.value("Exec"), QString("/usr/local/bin/jexeditor %F"));
        // The type for txt, text/plain, was listed already and is not repeated. Just the type for
        // jexq is appended.
        QCOMPARE(entry.value("MimeType"), QString("text/plain;text/x-csrc;text/x-jexeditor-jexq;"));
        QCOMPARE(entry.value("Actions"), QString("new-window;edit;"));
        const QMap<QString, QString> action = DesktopGroup(DesktopFile(), "[Desktop Action edit]");
        QCOMPARE(action.value("Name"), JexShellEditVerb());
        QCOMPARE(action.value("Exec"), QString("\"/opt/jex editor/jex\\\\\"editor\" %F"));
        // Still just Name and Exec, so the foreign action was not touched.
        QCOMPARE(DesktopGroup(DesktopFile(), "[Desktop Action new-window]").size(), 2);
        QCOMPARE(AddedAssociations(MimeAppsFile()).value("text/x-jexeditor-jexq"),
                 QString("jexeditor.desktop;"));

        // Registering again changes nothing; unregistering one extension keeps the other.
        const QByteArray registered = ReadAll(DesktopFile());
        QVERIFY(RegisterFileExts(false, "x.jexq;x.txt", JexShellEditVerb(), QString(), kProgram));
        QCOMPARE(ReadAll(DesktopFile()), registered);
        // Removes the type for jexq but leaves the edit action, which the still registered txt
        // needs. The action goes with the last extension.
        QVERIFY(UnregisterFileType("jexq"));
        entry = DesktopGroup(DesktopFile(), "[Desktop Entry]");
        QCOMPARE(entry.value("MimeType"), QString("text/plain;text/x-csrc;"));
        QCOMPARE(entry.value("Actions"), QString("new-window;edit;"));

        QVERIFY(UnregisterFileType("txt", &error));
        QCOMPARE(error, QString());
        // text/plain must still be listed although txt was just unregistered, because it stood
        // there before the registration. Hence the comparison with the full original text.
        QCOMPARE(ReadAll(DesktopFile()), installed);
    }

    void Registration_writesAValidEntryLikeTheInstalledOne_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("program not installed") << false;
        QTest::newRow("installed entry in the system folders") << true;
    }

    // The per-user entry has the installed one's id and shadows it: it must keep what the
    // menu shows (name, icon, comment, categories) and the types the installed one opens.
    void Registration_writesAValidEntryLikeTheInstalledOne()
    {
        QFETCH(bool, installed);
        const QByteArray installedEntry = ReadAll(kInstalledEntry);
        // Without this check an unreadable reference would pass unnoticed, since missing keys on
        // both sides compare as equal empty strings.
        QVERIFY2(installedEntry.startsWith("[Desktop Entry]"), qPrintable(kInstalledEntry));
        if (installed)
            QVERIFY(WriteAll(m_systemData + "/applications/jexeditor.desktop", installedEntry));
        QString error;
        QVERIFY(RegisterFileExts(false, "x.jexq;x.cpp", JexShellEditVerb(), QString(), kProgram,
                                 &error));
        QCOMPARE(error, QString());

        const QMap<QString, QString> reference = DesktopGroup(kInstalledEntry, "[Desktop Entry]");
        const QMap<QString, QString> entry = DesktopGroup(DesktopFile(), "[Desktop Entry]");
        // Checked in both rows, so these values must be right even when no installed entry can be
        // found in the data folders.
        for (const QString& key : {"Name", "Icon", "Comment", "Comment[de]", "Categories"})
            QCOMPARE(entry.value(key), reference.value(key));
        // Without an installed entry the list holds just the requested types, in the order given.
        // With one, its types come first and jexq's follows. No second text/x-c++src may appear,
        // so the row relies on the installed entry listing that type.
        QStringList expectedTypes{"text/x-jexeditor-jexq", "text/x-c++src"};
        if (installed)
            expectedTypes = reference.value("MimeType").split(';', Qt::SkipEmptyParts) +
                            QStringList{"text/x-jexeditor-jexq"};
        QCOMPARE(entry.value("MimeType").split(';', Qt::SkipEmptyParts), expectedTypes);
        QCOMPARE(DesktopGroup(DesktopFile(), "[Desktop Action edit]").value("Exec"),
                 QString("\"/opt/jex editor/jex\\\\\"editor\" %F"));

        // PATH points to nobin at this moment, so the original folders are passed in. The
        // validator is optional, and without it this part is left out.
        const QString validator = QStandardPaths::findExecutable(
            "desktop-file-validate", QString::fromLocal8Bit(m_originalPath).split(':'));
        if (!validator.isEmpty()) {
            QProcess process;
            process.start(validator, {DesktopFile()});
            QVERIFY(process.waitForFinished(30000));
            const QByteArray output = process.readAllStandardOutput();
            // Hints and warnings in the output are accepted. A nonzero exit code or an "error:"
            // line fails the test and prints the validator's output.
            QVERIFY2(process.exitCode() == 0 && !output.contains("error:"), output.constData());
        }

        // Taking the last type away gives the menu back the installed entry.
        QVERIFY(RegisterFileExts(true, "x.jexq;x.cpp", QString(), QString(), QString(), &error));
        QCOMPARE(error, QString());
        QVERIFY(!QFileInfo::exists(DesktopFile()));
    }

    void RegisterFileType_keepsOtherExtensionsAndIsIdempotent()
    {
        QVERIFY(RegisterFileType("jexa", -1, JexShellEditVerb(), QString(), kProgram));
        QVERIFY(RegisterFileType("jexb", 3, JexShellEditVerb(), QString(), kProgram));
        const QByteArray mime = ReadAll(MimeFile());
        const QByteArray desktop = ReadAll(DesktopFile());
        const QByteArray mimeApps = ReadAll(MimeAppsFile());
        // Repeats the registration of jexb with -1 in place of 3. The files must stay identical,
        // so this argument leaves no trace in them.
        QVERIFY(RegisterFileType("jexb", -1, JexShellEditVerb(), QString(), kProgram));
        QCOMPARE(ReadAll(MimeFile()), mime);
        QCOMPARE(ReadAll(DesktopFile()), desktop);
        QCOMPARE(ReadAll(MimeAppsFile()), mimeApps);

        QVERIFY(UnregisterFileType("jexa"));
        // Taking away jexa must leave jexb in the MIME file, the desktop entry and the association
        // list alike, so the three are checked in turn.
        QCOMPARE(MimeGlobs(MimeFile()),
                 (QMap<QString, QStringList>{{"text/x-jexeditor-jexb", {"*.jexb"}}}));
        QCOMPARE(DesktopGroup(DesktopFile(), "[Desktop Entry]").value("MimeType"),
                 QString("text/x-jexeditor-jexb;"));
        QCOMPARE(AddedAssociations(MimeAppsFile()).keys(), QStringList{"text/x-jexeditor-jexb"});
        QVERIFY(UnregisterFileType("jexa")); // not registered: nothing to do, no failure
    }

    // "type" and "untype" take one bare extension and return false for a bad one. "exts" takes a
    // list of file names, skips bad items and still returns true, and fails just when the list is
    // empty.
    void Registration_refusesBadInput_data()
    {
        QTest::addColumn<QString>("call"); // "type" or "exts"
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("expected");
        QTest::newRow("type: empty extension") << "type"
                                               << "" << false;
        QTest::newRow("type: with <") << "type"
                                      << "a<b" << false;
        QTest::newRow("type: with newline") << "type"
                                            << "a\nb" << false;
        QTest::newRow("type: with slash") << "type"
                                          << "a/b" << false;
        QTest::newRow("type: glob star") << "type"
                                         << "*" << false;
        // RegisterFileType expects "pas" without the point, unlike the items of a list, which need
        // one.
        QTest::newRow("type: with point") << "type"
                                          << ".pas" << false;
        QTest::newRow("type: non-ASCII") << "type"
                                         << "päs" << false;
        QTest::newRow("exts: empty list") << "exts"
                                          << "" << false;
        QTest::newRow("exts: item without point") << "exts"
                                                  << "pas" << true;
        // The three items are refused for a quote, an empty extension and a star. With nothing
        // left to register the result is still true.
        QTest::newRow("exts: only refused items") << "exts"
                                                  << "x.a\"b;x.;y.*" << true;
        QTest::newRow("untype: empty extension") << "untype"
                                                 << "" << false;
        QTest::newRow("untype: with <") << "untype"
                                        << "<" << false;
    }

    void Registration_refusesBadInput()
    {
        QFETCH(QString, call);
        QFETCH(QString, argument);
        QFETCH(bool, expected);
        bool result = false;
        if (call == "type")
            result = RegisterFileType(argument, -1, JexShellEditVerb(), QString(), kProgram);
        else if (call == "untype")
            result = UnregisterFileType(argument);
        else
            result = RegisterFileExts(false, argument, JexShellEditVerb(), QString(), kProgram);
        QCOMPARE(result, expected);
        // Holds for the rows that return true as well, so refused input must not leave even an
        // empty file behind.
        QVERIFY(!QFileInfo::exists(MimeFile()));
        QVERIFY(!QFileInfo::exists(DesktopFile()));
        QVERIFY(!QFileInfo::exists(MimeAppsFile()));
    }

    // The MIME file breaks off before its elements are closed. Registration must fail, name the
    // file at the start of the message and leave its bytes alone. The desktop entry and the
    // association list must not appear, so no half-finished registration remains.
    void Registration_reportsADamagedFileAndKeepsIt()
    {
        const QByteArray damaged = "<mime-info><mime-type type=\"text/x-jexeditor-old\">";
        QVERIFY(WriteAll(MimeFile(), damaged));
        QString error;
        QVERIFY(
            !RegisterFileExts(false, "x.jexq", JexShellEditVerb(), QString(), kProgram, &error));
        QVERIFY2(error.startsWith(MimeFile() + ": "), qPrintable(error));
        QCOMPARE(ReadAll(MimeFile()), damaged);
        QVERIFY(!QFileInfo::exists(DesktopFile()));
        QVERIFY(!QFileInfo::exists(MimeAppsFile()));
    }

    void Registration_updatesTheDesktopCachesWhenTheToolsExist()
    {
        // Makes the real tools reachable again for this one test. cleanup() takes them away
        // afterwards, even if the test is skipped below.
        qputenv("PATH", m_originalPath);
        if (QStandardPaths::findExecutable("update-mime-database").isEmpty() ||
            QStandardPaths::findExecutable("update-desktop-database").isEmpty())
            QSKIP("update-mime-database or update-desktop-database is not installed");
        QVERIFY(RegisterFileType("jexq", -1, JexShellEditVerb(), QString(), kProgram));
        // The file globs2 is written by update-mime-database, so the type appearing there proves
        // that the tool ran on the user's folder. Its lines start with a weight, hence the search
        // for a part of the line.
        QVERIFY(ReadAll(m_dataHome + "/mime/globs2").contains("text/x-jexeditor-jexq:*.jexq"));
        QVERIFY(ReadAll(m_dataHome + "/applications/mimeinfo.cache")
                    .contains("text/x-jexeditor-jexq=jexeditor.desktop;"));
        QVERIFY(UnregisterFileType("jexq"));
        // The tool has to run after unregistering too, otherwise the old pattern would still stand
        // in this file.
        QVERIFY(!ReadAll(m_dataHome + "/mime/globs2").contains("jexq"));
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_uJexShell)
#include "tst_uJexShell.moc"
