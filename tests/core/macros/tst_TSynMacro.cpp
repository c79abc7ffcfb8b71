// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uEditorCommands.h"
#include "core/macros/TSynMacro.h"
#include "macros/TFakeMacroTarget.h"

#include <QTest>

namespace {
// The program's command table, for naming user commands.
const TJexKeyCommands& Commands()
{
    // Built on the first call and kept until the program ends, so macros and events can refer to
    // it for as long as they live.
    static const TJexKeyCommands table;
    return table;
}
} // namespace

// Checks a whole macro: its text form, the lenient reading by ReadString, playback of what was
// read, and the problem list of CheckMacroText. ReadString skips what it does not know, while
// CheckMacroText names the line and the fault, so the two are tested on similar texts.
class tst_TSynMacro : public QObject
{
    Q_OBJECT

private slots:
    void textOfShortRecording();
    void readString();
    void checkMacroText_data();
    void checkMacroText();
};

// Typed a, typed blank, two deleted lines and a find: the text and its reading back.
void tst_TSynMacro::textOfShortRecording()
{
    TSynMacro macro(Commands());
    QCOMPARE(macro.Name(), QStringLiteral("unnamed"));
    macro.SetName(QStringLiteral("m"));
    // The second argument says the event is being recorded; the typed character is then supplied
    // by Initialize.
    auto typedA = CreateMacroEvent(ecChar, true, Commands());
    typedA->Initialize(ecChar, u'a', QVariant());
    macro.AddEvent(std::move(typedA));
    auto typedBlank = CreateMacroEvent(ecChar, true, Commands());
    typedBlank->Initialize(ecChar, u' ', QVariant());
    macro.AddEvent(std::move(typedBlank));
    auto deleteLines = std::make_unique<TSynBasicEvent>(ecDeleteLine);
    // One event with a count stands for both deletions and becomes "ecDeleteLine 2".
    deleteLines->SetRepeatCount(2);
    macro.AddEvent(std::move(deleteLines));
    macro.AddEvent(std::make_unique<TSynJexSearchReplaceEvent>(
        1520, QStringLiteral("actFindText"), QStringLiteral("foo"), QString(), false,
        TSynSearchOptions{ssoMatchCase}));
    // An event without a text form is left out.
    macro.AddEvent(std::make_unique<TSynBasicEvent>(999));

    // The typed blank follows the blank after the command name, so that line ends in two blanks.
    // In the find line the first ";" announces the separator; the flag, the option number 1, the
    // search text and an empty replacement follow.
    const QString text = QStringLiteral("macro m\r\n"
                                        "begin\r\n"
                                        "  ecChar a\r\n"
                                        "  ecChar  \r\n"
                                        "  ecDeleteLine 2\r\n"
                                        "  actFindText ;false;1;foo;\r\n"
                                        "end");
    QCOMPARE(macro.GetAsString(), text);
    QCOMPARE(CheckMacroText(text, Commands()), QStringList());

    TSynMacro read(Commands());
    read.ReadString(text);
    QCOMPARE(read.Name(), QStringLiteral("unnamed")); // the name is not read back
    // Five events were added, but number 999 left no line to read.
    QCOMPARE(read.EventCount(), 4);
    // The cast throws if the event has another class, which fails the test as well.
    QCOMPARE(dynamic_cast<TSynCharEvent&>(read.Event(1)).Key(), QChar(u' '));
    read.SetName(QStringLiteral("m"));
    QCOMPARE(read.GetAsString(), text);
}

void tst_TSynMacro::readString()
{
    TSynMacro macro(Commands());
    // Mixes line ends, letter case and outer blanks. The macro's name is itself a command word and
    // must not become an event; the empty line and "noSuchCommand" are skipped.
    macro.ReadString(QStringLiteral("macro ecDown\n"
                                    "begin\r"
                                    "  ecDown 3\r\n"
                                    "\n"
                                    "  noSuchCommand 2\n"
                                    "  ACTFILENEW\n"
                                    "  ecstring 'it''s'\n"
                                    "   ecGotoXY (1, 25)   \n"
                                    "end\n"));
    QCOMPARE(macro.EventCount(), 4);
    QCOMPARE(macro.GetAsString(), QStringLiteral("macro unnamed\r\nbegin\r\n"
                                                 "  ecDown 3\r\n"
                                                 "  actFileNew\r\n"
                                                 "  ecString 'it''s'\r\n"
                                                 "  ecGotoXY (1, 25)\r\n"
                                                 "end"));

    // Played: three ecDown, actFileNew to the target, four typed characters, one position.
    TFakeMacroTarget target;
    for (int i = 0; i < macro.EventCount(); ++i)
        macro.Event(i).Playback(&target);
    // A string reaches the target as single ecChar commands, so the calls number 3 + 1 + 4 + 1 = 9
    // for four events.
    QList<int> commands;
    QString typed;
    for (const auto& call : target.Calls) {
        commands << call.Command;
        if (call.Command == ecChar)
            typed += call.Char;
    }
    QCOMPARE(commands,
             QList<int>({ecDown, ecDown, ecDown, 1500, ecChar, ecChar, ecChar, ecChar, ecGotoXY}));
    QCOMPARE(typed, QStringLiteral("it's"));

    // Reading again replaces the events.
    macro.ReadString(QStringLiteral("ecUp"));
    // A bare command line is enough; the frame of "macro", "begin" and "end" is not required.
    QCOMPARE(macro.EventCount(), 1);
    macro.ReadString(QString());
    QCOMPARE(macro.EventCount(), 0);
}

void tst_TSynMacro::checkMacroText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");

    // Each problem carries a line number that counts from 1 and includes the frame and blank
    // lines.
    QTest::newRow("sound") << "macro x\r\nbegin\r\n  ecDown 3\r\n  actFileNew 2\r\nend\r\n"
                           << QStringList();
    QTest::newRow("no frame") << "ecDown\n\n  ecUp 2" << QStringList();
    QTest::newRow("unknown word") << "macro x\nbegin\n  ecDown\n  ecDwn 3\nend"
                                  << QStringList{
                                         QStringLiteral("Zeile 4: unbekannter Befehl \"ecDwn\"")};
    // The word "macro" is accepted on the first line; further down it is read as a command.
    QTest::newRow("macro not first")
        << "begin\nmacro x\nend"
        << QStringList{QStringLiteral("Zeile 2: unbekannter Befehl \"macro\"")};
    // Checking goes on after a fault, so three bad lines give three problems in line order.
    QTest::newRow("several faults")
        << "macro x\nbegin\n  ecDown x\n  ecGotoXY (a, 2)\n  actFindText ;false;y;a;b\nend"
        << QStringList{
               QStringLiteral("Zeile 3: Wiederholungszahl \"x\" ist keine Zahl von 1 bis 255"),
               QStringLiteral("Zeile 4: Spalte \"a\" ist keine Zahl"),
               QStringLiteral("Zeile 5: Suchoptionen \"y\" sind keine Zahl")};
    // The last line gets two problems: the open string and the missing "end". Unlike the row
    // without a frame, this text has a "begin" that must be closed.
    QTest::newRow("half-written")
        << "macro x\r\nbegin\r\n  ecString 'it''s"
        << QStringList{QStringLiteral("Zeile 3: Zeichenkette ohne schließendes Hochkomma: "
                                      "\"'it''s\""),
                       QStringLiteral("Zeile 3: \"end\" fehlt, der Text ist unvollständig")};
}

void tst_TSynMacro::checkMacroText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, problems);
    // The message texts are compared in full, so a change of wording has to be made here too.
    QCOMPARE(CheckMacroText(text, Commands()), problems);
}

QTEST_GUILESS_MAIN(tst_TSynMacro)
#include "tst_TSynMacro.moc"
