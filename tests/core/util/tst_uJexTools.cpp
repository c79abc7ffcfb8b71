// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynSearchOptions.h"
#include "core/settings/TIniFile.h"
#include "core/util/uJexTools.h"

#include <QTemporaryDir>
#include <QtTest>

class TestJexTools : public QObject
{
    Q_OBJECT

private slots:
    void withoutQuotes_data();
    void withoutQuotes();
    void stringToInt_data();
    void stringToInt();
    void intVal_data();
    void intVal();
    void words_data();
    void words();
    void capitalize_data();
    void capitalize();
    void startsTextAndFillEmpty();
    void fileNameParts();
    void characters();
    void commandLine();
    void messageRules();
    void setsByName();
    void stringAsList();
    void dockableState();
    void applicationPath();
};

void TestJexTools::withoutQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("only one quote") << "\""
                                    << "";
    QTest::newRow("trailing only") << "abc\""
                                   << "abc";
    QTest::newRow("both") << "\"a b\""
                          << "a b";
    QTest::newRow("inner kept") << "a\"b"
                                << "a\"b";
    QTest::newRow("one pair of two removed") << "\"\"x\"\""
                                             << "\"x\"";
}

void TestJexTools::withoutQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(WithoutQuotes(text), expected);
}

void TestJexTools::stringToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("blanks around") << " 42 " << 42;
    QTest::newRow("trailing garbage") << "4x" << 7;
    QTest::newRow("empty") << "" << 7;
    QTest::newRow("negative colour") << "-2147483635" << -2147483635;
    QTest::newRow("dollar hex") << "$FF" << 255;
    QTest::newRow("0x hex") << "0x1f" << 31;
    QTest::newRow("hex word wraps") << "$FFFFFFFF" << -1;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("overflow") << "2147483648" << 7;
    QTest::newRow("sign alone") << "-" << 7;
    QTest::newRow("inner blank") << "1 2" << 7;
}

void TestJexTools::stringToInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(StringToInt(text, 7), expected);
}

void TestJexTools::intVal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("trailing blanks") << "12  " << 12;
    QTest::newRow("leading blanks") << "  12" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("stops at letter") << "12ab" << 12;
    QTest::newRow("no number") << "ab" << 0;
    QTest::newRow("hex") << "$10" << 16;
}

void TestJexTools::intVal()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    int value = -99;
    IntVal(text, value);
    QCOMPARE(value, expected);
}

void TestJexTools::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("secondPosition");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::newRow("blanks around") << "  a  bb " << 2 << 6 << "bb"
                                   << "";
    QTest::newRow("empty") << "" << 0 << 0 << ""
                           << "";
    QTest::newRow("only delimiters") << "   " << 0 << 0 << ""
                                     << "";
    QTest::newRow("three words") << "x y z" << 3 << 3 << "y"
                                 << "z";
    QString longText = QString(300, QLatin1Char('a')) + QStringLiteral(" tail");
    QTest::newRow("beyond 255 characters") << longText << 2 << 302 << "tail"
                                           << "";
}

void TestJexTools::words()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, secondPosition);
    QFETCH(QString, second);
    QFETCH(QString, third);
    const TJexCharSet blank(" ");
    QCOMPARE(WordCount(text, blank), count);
    QCOMPARE(WordPosition(2, text, blank), secondPosition);
    QCOMPARE(ExtractWord(2, text, blank), second);
    QCOMPARE(ExtractWord(3, text, blank), third);
}

void TestJexTools::capitalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank and minus") << "hello wORLD-foo"
                                     << "Hello World-Foo";
    QTest::newRow("umlaut and underscore") << "über_alles"
                                           << "Über_Alles";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("brackets and line break") << "a(b)\nc{d|e}"
                                             << "A(B)\nC{D|E}";
    QTest::newRow("sharp s keeps length") << "straße x"
                                          << "Straße X";
}

void TestJexTools::capitalize()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CapitalizeString(text), expected);
}

void TestJexTools::startsTextAndFillEmpty()
{
    QVERIFY(JexStartsText(QStringLiteral("##Regex:"), QStringLiteral("##regex:x")));
    QVERIFY(!JexStartsText(QStringLiteral("##Regex:"), QStringLiteral("##Reg")));
    QVERIFY(JexStartsText(QStringLiteral("ÄB"), QStringLiteral("äbc")));
    QCOMPARE(FillEmptyDefault(QStringLiteral("  "), QStringLiteral("def")), QStringLiteral("def"));
    QCOMPARE(FillEmptyDefault(QStringLiteral(" x "), QStringLiteral("def")), QStringLiteral("x"));

    QStringList list{QStringLiteral("a"), QStringLiteral(" "), QString(), QStringLiteral("b")};
    RemoveEmptyEntriesFromStringList(list);
    QCOMPARE(list, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

void TestJexTools::fileNameParts()
{
    QCOMPARE(ExtractFileNameWithoutExt(QStringLiteral("/a.b/c.tar.gz")), QStringLiteral("c.tar"));
    QCOMPARE(ExtractFileNameWithoutExt(QStringLiteral("/a.b/noext")), QStringLiteral("noext"));
    QCOMPARE(ExtractFileNamePath(QStringLiteral("/a.b/c.txt")), QStringLiteral("/a.b/c"));
    QCOMPARE(ExtractFileNamePath(QStringLiteral("/a.b/c")), QStringLiteral("/a.b/c"));
    QCOMPARE(MakePath(QStringLiteral("/x")), QStringLiteral("/x/"));
    QCOMPARE(MakePath(QStringLiteral("/x/")), QStringLiteral("/x/"));
    QCOMPARE(MakePath(QString()), QString());
}

void TestJexTools::characters()
{
    const QString text = QStringLiteral("a\U0001F600b");
    QCOMPARE(JexCharLength(text, 1), 1);
    QCOMPARE(JexCharLength(text, 2), 2);
    QCOMPARE(StrCharLength(text.constData() + 1), 2);
    QCOMPARE(JexCharLength(text, 4), 1);

    // CP850: 0x81 ü, 0x84 ä, 0xE1 ß, 0xB3 a box-drawing bar; one character per byte.
    QCOMPARE(OemToStr(QByteArray("\x81\x84\xE1\xB3", 4)), QStringLiteral("üäß│"));

    QChar key = QLatin1Char('5');
    QVERIFY(NumericOnly(key));
    key = QLatin1Char('\b');
    QVERIFY(NumericOnly(key));
    key = QLatin1Char('x');
    QVERIFY(!NumericOnly(key));
    QCOMPARE(key, QChar(0));
    QCOMPARE(UpCaseChar(QChar(0xE4)), QChar(0xC4));
}

void TestJexTools::commandLine()
{
    QStringList seen;
    WorkCommandLine({QStringLiteral("a.txt"), QStringLiteral("-embedding"),
                     QStringLiteral("/RegServer"), QStringLiteral("/UNREGSERVER"),
                     QStringLiteral("b c.txt")},
                    [&seen](const QString& s) { seen << s; });
    QCOMPARE(seen, QStringList({QStringLiteral("a.txt"), QStringLiteral("b c.txt")}));
    WorkCommandLine({QStringLiteral("x")}, nullptr); // no callback: nothing happens
}

void TestJexTools::messageRules()
{
    QCOMPARE(JexMessageDlgCaption(mtWarning, true), QStringLiteral("Jex Editor - Warnung"));
    QCOMPARE(JexMessageDlgCaption(mtConfirmation, false), QStringLiteral("Bestätigung"));
    QCOMPARE(JexMessageDlgCaption(mtCustom, false), QStringLiteral("Jex Editor"));

    const struct
    {
        int buttons;
        TJexMsgButtons row;
    } rows[] = {
        {mbYes | mbNo | mbCancel, TJexMsgButtons::YesNoCancel},
        {mbYes, TJexMsgButtons::YesNo},
        {mbNo | mbCancel, TJexMsgButtons::YesNo},
        {mbOK | mbCancel, TJexMsgButtons::OKCancel},
        {mbAbort | mbRetry | mbIgnore, TJexMsgButtons::AbortRetryIgnore},
        {mbRetry | mbCancel, TJexMsgButtons::RetryCancel},
        {mbCancel, TJexMsgButtons::OK},
        {0, TJexMsgButtons::OK},
    };
    for (const auto& r : rows)
        QCOMPARE(JexMessageDlgButtons(r.buttons), r.row);
}

void TestJexTools::setsByName()
{
    const TJexSetType& type = SynSearchOptionsType();
    QCOMPARE(TJexSetTypes::Find(QStringLiteral("tsynsearchoptions")), &type);
    QVERIFY(TJexSetTypes::Names().contains(QStringLiteral("TSynEditorOptions")));

    TSynSearchOptions set{ssoEntireScope, ssoMatchCase};
    QCOMPARE(SetToString(type, set.Bits()), QStringLiteral("ssoMatchCase,ssoEntireScope"));
    QCOMPARE(SetToString(type, 0), QString());
    QCOMPARE(StringToSet(type, QStringLiteral(" [ssoPrompt, ssoWholeWord]")),
             (TSynSearchOptions{ssoPrompt, ssoWholeWord}.Bits()));
    QCOMPARE(StringToSet(type, QStringLiteral("ssoprompt ssoBackwards")),
             (TSynSearchOptions{ssoPrompt, ssoBackwards}.Bits()));

    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("s.ini")));
    TSynSearchOptions options{ssoMatchCase};
    TJexSetProperties component;
    component.Add(QStringLiteral("SearchOptions"), type, options);

    IniWriteSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
                QStringLiteral("searchoptions"));
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()),
             QStringLiteral("ssoMatchCase"));

    // An empty value leaves the property as it is.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral(" "));
    IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
               QStringLiteral("SearchOptions"));
    QCOMPARE(options, TSynSearchOptions{ssoMatchCase});

    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("ssoWholeWord"));
    IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
               QStringLiteral("SearchOptions"));
    QCOMPARE(options, TSynSearchOptions{ssoWholeWord});

    // An unknown member reaches the caller with its name; the property is unchanged.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"),
                    QStringLiteral("ssoMatchCase,ssoBogus"));
    try {
        IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
                   QStringLiteral("SearchOptions"));
        QFAIL("an unknown member must raise");
    } catch (const EJexSetError& e) {
        QVERIFY2(e.Message().contains(QStringLiteral("ssoBogus")), qPrintable(e.Message()));
    }
    QCOMPARE(options, TSynSearchOptions{ssoWholeWord});

    QVERIFY_THROWS_EXCEPTION(EJexSetError,
                             IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
                                        QStringLiteral("NoSuchProperty")));
    // Missing INI file or component: nothing happens.
    IniWriteSet(nullptr, QStringLiteral("S"), QStringLiteral("K"), &component,
                QStringLiteral("SearchOptions"));
    IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), nullptr,
               QStringLiteral("SearchOptions"));
}

void TestJexTools::stringAsList()
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("l.ini")));
    const QString section = QStringLiteral("SearchReplace");

    QCOMPARE(IniLoadStringAsList(&ini, section, QStringLiteral("Search")), QString());

    IniSaveStringAsList(&ini, section, QStringLiteral("Search"), QStringLiteral("x\r\ny\rz\n"));
    QCOMPARE(ini.ReadInteger(section, QStringLiteral("Search_Count"), -1), 3);
    QCOMPARE(ini.ReadString(section, QStringLiteral("Search0"), QString()), QStringLiteral("x"));
    QCOMPARE(IniLoadStringAsList(&ini, section, QStringLiteral("Search")),
             QStringLiteral("x\r\ny\r\nz\r\n"));

    // A damaged count neither stalls nor invents lines past the stored ones.
    ini.WriteString(section, QStringLiteral("Search_Count"), QStringLiteral("2000000000"));
    QCOMPARE(IniLoadStringAsList(&ini, section, QStringLiteral("Search")),
             QStringLiteral("x\r\ny\r\nz\r\n"));
    // Keys beyond the count are stale.
    ini.WriteInteger(section, QStringLiteral("Search_Count"), 1);
    QCOMPARE(IniLoadStringAsList(&ini, section, QStringLiteral("Search")), QStringLiteral("x\r\n"));
}

void TestJexTools::dockableState()
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("t.ini")));
    TJexDockableState designed{false, 4, 0, 26, 300, true};

    TJexDockableState state = designed;
    QVERIFY(!LoadDockableControlFromIni(&ini, QStringLiteral("Main"), QStringLiteral("tbrEdit"),
                                        state));
    QCOMPARE(state.Width, 300);

    const TJexDockableState floating{true, 0, 120, 40, 200, false};
    SaveDockableControlToIni(&ini, QStringLiteral("Main"), QStringLiteral("tbrEdit"), &floating);
    QCOMPARE(ini.ReadString(QStringLiteral("Main"), QStringLiteral("tbrEdit_Floating"), QString()),
             QStringLiteral("1"));
    state = designed;
    QVERIFY(
        LoadDockableControlFromIni(&ini, QStringLiteral("Main"), QStringLiteral("tbrEdit"), state));
    QVERIFY(state.Floating);
    QCOMPARE(state.Top, 120);
    QCOMPARE(state.Width, 200);
    QVERIFY(!state.Visible);

    // A negative position changes nothing at all.
    ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("tbrEdit_Left"), -1);
    state = designed;
    QVERIFY(!LoadDockableControlFromIni(&ini, QStringLiteral("Main"), QStringLiteral("tbrEdit"),
                                        state));
    QCOMPARE(state.Height, 26);
    QVERIFY(state.Visible);
}

void TestJexTools::applicationPath()
{
    QTemporaryDir home;
    qputenv("JEXEDITOR_HOME", home.path().toUtf8());
    QCOMPARE(GetApplicationPath(), home.path() + QLatin1Char('/'));

    QTemporaryDir config;
    qunsetenv("JEXEDITOR_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCOMPARE(GetApplicationPath(), config.path() + QStringLiteral("/jexeditor/"));
    QVERIFY(QFileInfo(config.path() + QStringLiteral("/jexeditor")).isDir());
}

QTEST_GUILESS_MAIN(TestJexTools)
#include "tst_uJexTools.moc"
