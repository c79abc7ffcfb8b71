// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynSearchOptions.h"
#include "core/settings/TIniFile.h"
#include "core/settings/uJexIniTools.h"
#include "core/settings/uSetTypes.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks the helpers that keep sets, multi-line strings and the state of dockable controls in an
// INI file. Each test creates its own temporary folder and TIniFile, so the tests share no state
// and can run in any order. The same TIniFile is handed to the helpers and used directly: direct
// reads check the stored form, and direct writes plant damaged or unusual values for the next
// load.
class TestJexIniTools : public QObject
{
    Q_OBJECT

private slots:
    void setsByName();
    void stringAsList();
    void dockableState();
};

void TestJexIniTools::setsByName()
{
    const TJexSetType& type = SynSearchOptionsType();
    // The name is matched without regard to case, and the result is the address of the one shared
    // type object, not of a copy.
    QCOMPARE(FindSetType(QStringLiteral("tsynsearchoptions")), &type);
    QVERIFY(SetTypeNames().contains(QStringLiteral("TSynEditorOptions")));

    TSynSearchOptions set{ssoEntireScope, ssoMatchCase};
    // Names come out in the order of the type, not of the initializer: the set is built with
    // ssoEntireScope first, yet ssoMatchCase leads the text.
    QCOMPARE(SetToString(type, set.Bits()), QStringLiteral("ssoMatchCase,ssoEntireScope"));
    QCOMPARE(SetToString(type, 0), QString());
    // Parsing accepts optional square brackets, commas or blanks as separators, and names in any
    // case.
    QCOMPARE(StringToSet(type, QStringLiteral(" [ssoPrompt, ssoWholeWord]")),
             (TSynSearchOptions{ssoPrompt, ssoWholeWord}.Bits()));
    QCOMPARE(StringToSet(type, QStringLiteral("ssoprompt ssoBackwards")),
             (TSynSearchOptions{ssoPrompt, ssoBackwards}.Bits()));

    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("s.ini")));
    TSynSearchOptions options{ssoMatchCase};
    TJexSetProperties component;
    // The component refers to the local options variable, so IniReadSet() changes it directly;
    // options has to live as long as the component is used.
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
    // Caught by hand because the text of the error is checked too, not just its type.
    try {
        IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
                   QStringLiteral("SearchOptions"));
        QFAIL("an unknown member must raise");
    } catch (const EJexSetError& e) {
        QVERIFY2(e.Message().contains(QStringLiteral("ssoBogus")), qPrintable(e.Message()));
    }
    // ssoMatchCase was valid and came first but was not applied: the whole value has to parse
    // before the property is set.
    QCOMPARE(options, TSynSearchOptions{ssoWholeWord});

    // A property name the component does not know raises an error, while a null INI file or
    // component is quietly ignored.
    QVERIFY_THROWS_EXCEPTION(EJexSetError,
                             IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), &component,
                                        QStringLiteral("NoSuchProperty")));
    // Missing INI file or component: nothing happens.
    IniWriteSet(nullptr, QStringLiteral("S"), QStringLiteral("K"), &component,
                QStringLiteral("SearchOptions"));
    IniReadSet(&ini, QStringLiteral("S"), QStringLiteral("K"), nullptr,
               QStringLiteral("SearchOptions"));
}

void TestJexIniTools::stringAsList()
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("l.ini")));
    const QString section = QStringLiteral("SearchReplace");

    QCOMPARE(IniLoadStringAsList(&ini, section, QStringLiteral("Search")), QString());

    // CR LF, a lone CR and a lone LF each end a line, and the final LF opens no fourth one. That
    // gives a count of 3, and loading ends every line with CR LF whatever it had before.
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

void TestJexIniTools::dockableState()
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("t.ini")));
    // The initializer is positional: Top is third, Height fourth, Width fifth and Visible last.
    TJexDockableState designed{false, 4, 0, 26, 300, true};

    TJexDockableState state = designed;
    // Nothing is stored yet, so the call returns false and the state passed in keeps its designed
    // values.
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
    // Starting again from the designed state exposes a partial load: the file holds height 40 and
    // an invisible bar, but 26 and visible must remain.
    state = designed;
    QVERIFY(!LoadDockableControlFromIni(&ini, QStringLiteral("Main"), QStringLiteral("tbrEdit"),
                                        state));
    QCOMPARE(state.Height, 26);
    QVERIFY(state.Visible);
}

QTEST_GUILESS_MAIN(TestJexIniTools)
#include "tst_uJexIniTools.moc"
