// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uEditorCommands.h"
#include "core/macros/TSynMacro.h"
#include "core/macros/uJexMacroEvents.h"
#include "core/util/TBufferCoord.h"
#include "macros/TFakeMacroTarget.h"

#include <QTest>

#include <typeinfo>

namespace {

// The program's command table, for naming user commands.
const TJexKeyCommands& Commands()
{
    // Shared by all tests and kept until the program ends, so events can be made from it at any
    // point.
    static const TJexKeyCommands table;
    return table;
}

// These numbers must agree with the command table: createMacroEvent expects 1500 to be named
// "actFileNew" there.
constexpr int actFileNew = 1500;
constexpr int actFileOpen = 1501;
constexpr int actFindText = 1520;
constexpr int actReplaceText = 1521;
constexpr int actGotoLine = 1524;

// Makes an event as reading a macro does, not as recording does, and fills it leniently: without a
// problem list, bad parameters fall back to defaults in silence. The caller owns the event.
std::unique_ptr<TSynMacroEvent> Event(int command, const QString& parameters)
{
    std::unique_ptr<TSynMacroEvent> event = CreateMacroEvent(command, false, Commands());
    event->InitEventParameters(parameters);
    return event;
}

} // namespace

// Checks the single event classes behind a macro. CreateMacroEvent picks the class, and
// InitEventParameters or Initialize fills it. From there an event can be written as text, played
// on a target or handler, or saved as bytes, and each of these ways has its own tests. Most cases
// compare text forms, so a fault in GetAsString shows up in several tests at once.
class tst_uJexMacroEvents : public QObject
{
    Q_OBJECT

private slots:
    void createMacroEvent();
    void textForm();
    void separator_data();
    void separator();
    void readParameters_data();
    void readParameters();
    void playbackOnTarget();
    void playbackWithoutTarget();
    void initialize();
    void binaryLayout();
    void binaryRoundTrip();
};

// The class table, with and without recording.
void tst_uJexMacroEvents::createMacroEvent()
{
    struct TCase
    {
        int Command;
        bool Recording;
        // A reference, because type_info cannot be copied; the object it names lasts until the
        // program ends.
        const std::type_info& Class;
        // Kept apart from Command because the position event made for actGotoLine reports 0, not
        // 1524.
        int EventCommand;
    };
    // 360 and 361 sit on either side of a class boundary. 1000 is still a plain event, whereas
    // 1500 gives a class that carries a command name.
    const TCase cases[] = {
        {ecGotoXY, false, typeid(TSynPositionEvent), ecGotoXY},
        {ecSelGotoXY, true, typeid(TSynPositionEvent), ecSelGotoXY},
        {360, false, typeid(TSynPositionEvent), 360},
        {361, false, typeid(TSynBasicEvent), 361},
        {ecChar, false, typeid(TSynCharEvent), ecChar},
        {ecString, true, typeid(TSynStringEvent), ecString},
        {ecDown, false, typeid(TSynBasicEvent), ecDown},
        {actFileOpen, false, typeid(TSynJexStringEvent), actFileOpen},
        {1513, false, typeid(TSynJexStringEvent), 1513},
        {1602, false, typeid(TSynJexStringEvent), 1602},
        {1505, false, typeid(TSynJexStringEvent), 1505},
        {actFindText, false, typeid(TSynJexSearchReplaceEvent), actFindText},
        {actReplaceText, false, typeid(TSynJexSearchReplaceEvent), actReplaceText},
        {actGotoLine, false, typeid(TSynPositionEvent), 0},
        {actFileNew, false, typeid(TSynJexBasicEvent), actFileNew},
        {1000, false, typeid(TSynBasicEvent), 1000},
        // While recording every user command is a plain event.
        {actFileOpen, true, typeid(TSynBasicEvent), actFileOpen},
        {actFindText, true, typeid(TSynBasicEvent), actFindText},
        {actFileNew, true, typeid(TSynBasicEvent), actFileNew},
    };
    for (const TCase& c : cases) {
        const auto event = CreateMacroEvent(c.Command, c.Recording, Commands());
        // Applied to a reference, typeid gives the class of the object itself, so a derived or
        // base class in its place would fail.
        const TSynMacroEvent& e = *event;
        QVERIFY2(typeid(e) == c.Class, qPrintable(QString::number(c.Command)));
        QCOMPARE(event->EventCommand(), c.EventCommand);
        QCOMPARE(event->RepeatCount(), quint8(1));
    }
    // User commands are named by the command table.
    const auto named = CreateMacroEvent(actFileNew, false, Commands());
    QCOMPARE(dynamic_cast<TSynJexBasicEvent&>(*named).CommandText(), QStringLiteral("actFileNew"));
    // A number the table does not know still gives an event, but with an empty name and so without
    // a text form.
    const auto unnamed = CreateMacroEvent(4711, false, Commands());
    QCOMPARE(dynamic_cast<TSynJexBasicEvent&>(*unnamed).CommandText(), QString());
}

// A count of 1 is never written in these cases; a higher one follows the parameters.
void tst_uJexMacroEvents::textForm()
{
    TSynCharEvent typedX;
    typedX.SetKey(u'x');
    TSynCharEvent typedBlanks;
    typedBlanks.SetKey(u' ');
    // Gives "ecChar   4" with three blanks: one after the name, the typed blank itself, and one
    // before the count.
    typedBlanks.SetRepeatCount(4);
    TSynBasicEvent deleteLines(ecDeleteLine);
    deleteLines.SetRepeatCount(2);
    TSynBasicEvent noIdent(999);
    TSynStringEvent quoted;
    quoted.SetValue(QStringLiteral("it's"));
    TSynPositionEvent gotoXY(ecGotoXY);
    gotoXY.SetPosition(1, 25);
    TSynPositionEvent gotoTwice(ecGotoXY);
    gotoTwice.SetPosition(7, 3);
    // The position event writes its count on both sides of the coordinates, "2 (7, 3) 2".
    gotoTwice.SetRepeatCount(2);
    TSynJexBasicEvent fileNew(actFileNew, QStringLiteral("actFileNew"));
    fileNew.SetRepeatCount(2);
    TSynJexBasicEvent unnamed(4711, QString());
    TSynJexStringEvent fileOpen(actFileOpen, QStringLiteral("actFileOpen"));
    fileOpen.SetValue(QStringLiteral("C:\\a's.txt"));
    // The ";" in the search text rules it out as separator, so "," is used for the whole line.
    // ssoReplace alone gives the option number 32.
    TSynJexSearchReplaceEvent replace(actReplaceText, QStringLiteral("actReplaceText"),
                                      QStringLiteral("a;b"), QStringLiteral("c"), false,
                                      {ssoReplace});
    // The options are bits of one number: these three add up to 1 + 2 + 8 = 11.
    TSynJexSearchReplaceEvent find(actFindText, QStringLiteral("actFindText"),
                                   QStringLiteral("foo"), QString(), true,
                                   {ssoMatchCase, ssoWholeWord, ssoEntireScope});
    // All eight options fill the low eight bits, which gives 255.
    TSynJexSearchReplaceEvent everyOption(actReplaceText, QStringLiteral("actReplaceText"),
                                          QStringLiteral("x"), QStringLiteral("y"), false,
                                          {ssoMatchCase, ssoWholeWord, ssoBackwards, ssoEntireScope,
                                           ssoSelectedOnly, ssoReplace, ssoReplaceAll, ssoPrompt});

    // Holds pointers to the events above, so the text comes from each event's own class.
    const std::pair<const TSynMacroEvent*, QString> cases[] = {
        {&typedX, QStringLiteral("ecChar x")},
        {&typedBlanks, QStringLiteral("ecChar   4")},
        {&deleteLines, QStringLiteral("ecDeleteLine 2")},
        {&noIdent, QString()},
        {&quoted, QStringLiteral("ecString 'it''s'")},
        {&gotoXY, QStringLiteral("ecGotoXY (1, 25)")},
        {&gotoTwice, QStringLiteral("ecGotoXY 2 (7, 3) 2")},
        {&fileNew, QStringLiteral("actFileNew 2")},
        {&unnamed, QString()},
        {&fileOpen, QStringLiteral("actFileOpen 'C:\\a''s.txt'")},
        {&replace, QStringLiteral("actReplaceText ,false,32,a;b,c")},
        {&find, QStringLiteral("actFindText ;true;11;foo;")},
        {&everyOption, QStringLiteral("actReplaceText ;false;255;x;y")},
    };
    for (const auto& [event, text] : cases)
        QCOMPARE(event->GetAsString(), text);
}

// The candidates are tried in a fixed order starting with ";", and the first one found in neither
// text is taken.
void tst_uJexMacroEvents::separator_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("replaceText");
    QTest::addColumn<QChar>("separator");

    QTest::newRow("none taken") << "foo"
                                << "bar" << QChar(u';');
    QTest::newRow("semicolon in search") << "a;b"
                                         << "c" << QChar(u',');
    // Both texts count: ";" is in the search text and "," in the replacement, which leaves ":".
    QTest::newRow("semicolon and comma split") << "a;b"
                                               << "c,d" << QChar(u':');
    QTest::newRow("up to full stop") << ";,:#"
                                     << "" << QChar(u'.');
    QTest::newRow("section sign") << ";,:#.?=)(/&%$"
                                  << "" << QChar(u'\u00a7');
    // The "_" in the replacement is a candidate too; with it taken, the character of code 1 is
    // left.
    QTest::newRow("all but code 1") << ";,:#.?=)(/&%$\u00a7\"!+-"
                                    << "_" << QChar(u'\x01');
    // With code 1 taken as well there is no free separator. Code 1 is returned all the same, and
    // such a line cannot be split back into its texts.
    QTest::newRow("every candidate") << ";,:#.?=)(/&%$\u00a7\"!+-"
                                     << "_\x01" << QChar(u'\x01');
}

void tst_uJexMacroEvents::separator()
{
    QFETCH(QString, searchText);
    QFETCH(QString, replaceText);
    QFETCH(QChar, separator);
    const TSynJexSearchReplaceEvent event(actReplaceText, QStringLiteral("actReplaceText"),
                                          searchText, replaceText, false, {});
    QCOMPARE(event.GetSeparator(), separator);
    // Where a free separator exists the line reads back to the same texts.
    if (!(searchText + replaceText).contains(QChar(u'\x01'))) {
        TSynJexSearchReplaceEvent read(actReplaceText, QStringLiteral("actReplaceText"));
        // Cuts off the command name and its blank, so that the parameters begin with the
        // separator, as in ",false,0,a;b,c".
        read.InitEventParameters(event.GetAsString().mid(QStringLiteral("actReplaceText ").size()));
        QCOMPARE(read.SearchText, searchText);
        QCOMPARE(read.ReplaceText, replaceText);
    }
}

// A parameter text read leniently (written back as `text`) and what the checking reading finds.
void tst_uJexMacroEvents::readParameters_data()
{
    // The problem column holds a part of the one message expected; empty means that none may come.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    QTest::newRow("count") << int(ecDown) << "3"
                           << "ecDown 3"
                           << "";
    QTest::newRow("count with blanks") << int(ecDown) << "  7 "
                                       << "ecDown 7"
                                       << "";
    // A count that cannot be read leaves 1, and as 1 is not written, the text is the bare name.
    QTest::newRow("count no number") << int(ecDown) << "x3"
                                     << "ecDown"
                                     << "Wiederholungszahl \"x3\" ist keine Zahl von 1 bis 255";
    QTest::newRow("count 0") << int(ecDown) << "0"
                             << "ecDown"
                             << "\"0\"";
    // The count is kept in eight bits; 256 must be refused, or it would wrap to 0.
    QTest::newRow("count 256") << int(ecDown) << "256"
                               << "ecDown"
                               << "\"256\"";
    QTest::newRow("count 255") << int(ecDown) << "255"
                               << "ecDown 255"
                               << "";
    // No parameter at all stands for a typed blank, so a line whose trailing blanks were cut off
    // still types one.
    QTest::newRow("typed blank") << int(ecChar) << ""
                                 << "ecChar  "
                                 << "";
    QTest::newRow("typed tab") << int(ecChar) << "\t"
                               << "ecChar \t"
                               << "";
    QTest::newRow("typed char twice") << int(ecChar) << "q 2"
                                      << "ecChar q 2"
                                      << "";
    // The first character is always the key, so a lone digit is typed and not taken as a count.
    QTest::newRow("typed digit") << int(ecChar) << "5"
                                 << "ecChar 5"
                                 << "";
    // The first q is the key; the second is read as a count, fails and leaves 1.
    QTest::newRow("char bad count") << int(ecChar) << "qq"
                                    << "ecChar q"
                                    << "\"q\"";
    QTest::newRow("string") << int(ecString) << "'it''s'"
                            << "ecString 'it''s'"
                            << "";
    QTest::newRow("string count") << int(ecString) << "'ab' 3"
                                  << "ecString 'ab' 3"
                                  << "";
    QTest::newRow("empty string") << int(ecString) << "''"
                                  << "ecString ''"
                                  << "";
    // The value is what lies between the first and the last quote: of 'it''s that is it', written
    // back with its quote doubled.
    QTest::newRow("string unclosed") << int(ecString) << "'it''s"
                                     << "ecString 'it'''"
                                     << "Zeichenkette ohne schließendes Hochkomma: \"'it''s\"";
    QTest::newRow("string unquoted") << int(ecString) << "abc"
                                     << "ecString ''"
                                     << "Zeichenkette in Hochkommas erwartet: \"abc\"";
    // By the same rule the value is a'b. The checking reading complains about what follows the
    // quote after a.
    QTest::newRow("string stray quote") << int(ecString) << "'a'b'"
                                        << "ecString 'a''b'"
                                        << "\"b'\"";
    QTest::newRow("position") << int(ecGotoXY) << "(1, 25)"
                              << "ecGotoXY (1, 25)"
                              << "";
    // The blank after the comma may be missing when read, but is always put in when written.
    QTest::newRow("position count") << int(ecGotoXY) << "2 (4,5) 2"
                                    << "ecGotoXY 2 (4, 5) 2"
                                    << "";
    // A bad number becomes 1 on its own; the line number 25 beside it is kept.
    QTest::newRow("position no number") << int(ecSelGotoXY) << "(a, 25)"
                                        << "ecSelGotoXY (1, 25)"
                                        << "Spalte \"a\" ist keine Zahl";
    QTest::newRow("position line no number") << int(ecGotoXY) << "(3, )"
                                             << "ecGotoXY (3, 1)"
                                             << "Zeilennummer \"\" ist keine Zahl";
    // A missing position is no fault. It shows as (0, 0), and on playback the command is sent
    // without coordinates.
    QTest::newRow("position missing") << int(ecGotoXY) << ""
                                      << "ecGotoXY (0, 0)"
                                      << "";
    QTest::newRow("user command") << actFileNew << "2"
                                  << "actFileNew 2"
                                  << "";
    QTest::newRow("file name") << actFileOpen << "'/tmp/a b.txt'"
                               << "actFileOpen '/tmp/a b.txt'"
                               << "";
    // There is just one quote, so nothing lies between a first and a last one and the value is
    // empty.
    QTest::newRow("file name unclosed") << actFileOpen << "'/tmp/a"
                                        << "actFileOpen ''"
                                        << "schließendes Hochkomma";
    QTest::newRow("search") << actReplaceText << ",true,33,a;b,c"
                            << "actReplaceText ,true,33,a;b,c"
                            << "";
    // 257 is 256 + 1; the bit above the eight options is dropped without a problem, which leaves
    // 1.
    QTest::newRow("search other bits ignored") << actFindText << ";false;257;a;"
                                               << "actFindText ;false;1;a;"
                                               << "";
    // Bad options void the whole line: the search text "a" is not taken over either.
    QTest::newRow("search bad options") << actFindText << ";false;x;a;b"
                                        << "actFindText ;false;0;;"
                                        << "Suchoptionen \"x\" sind keine Zahl";
    QTest::newRow("search too short") << actFindText << ";false;1"
                                      << "actFindText ;false;0;;"
                                      << "unvollständig";
    QTest::newRow("search empty") << actFindText << ""
                                  << "actFindText ;false;0;;"
                                  << "Suchangaben fehlen";
    // Fields are split exactly: an empty search text keeps its place.
    QTest::newRow("search empty search text") << actReplaceText << ";false;1;;bar"
                                              << "actReplaceText ;false;1;;bar"
                                              << "";
    // The replacement may be left out and is then empty; the separator is written again all the
    // same.
    QTest::newRow("search no replacement") << actFindText << ";false;0;foo"
                                           << "actFindText ;false;0;foo;"
                                           << "";
}

void tst_uJexMacroEvents::readParameters()
{
    QFETCH(int, command);
    QFETCH(QString, parameters);
    QFETCH(QString, text);
    QFETCH(QString, problem);

    // Without a problem list the fault must not change what is read; the second reading below has
    // to give the same text.
    QCOMPARE(Event(command, parameters)->GetAsString(), text);

    // The checking reading reads the same values and reports the fault.
    const auto checked = CreateMacroEvent(command, false, Commands());
    QStringList problems;
    checked->InitEventParameters(parameters, &problems);
    QCOMPARE(checked->GetAsString(), text);
    if (problem.isEmpty()) {
        QCOMPARE(problems, QStringList());
    } else {
        // One fault may give just one message, even where several fields fall back to defaults.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains(problem), qPrintable(problems[0]));
    }
}

void tst_uJexMacroEvents::playbackOnTarget()
{
    using TCalls = QList<std::tuple<int, QChar, QVariant>>;
    const QVariant none;
    TSearchEventData search;
    search.SearchText = QStringLiteral("a;b");
    search.ReplaceText = QStringLiteral("c");
    // The option number 33 in the parameters is 32 + 1, ssoReplace and ssoMatchCase.
    search.Options = {ssoReplace, ssoMatchCase};
    struct TCase
    {
        int Command;
        QString Parameters;
        TCalls Calls;
    };
    // A string repeats as a whole, "abab" and not "aabb". The file name and the search record
    // travel in the data argument, while typed characters use the character argument.
    const TCase cases[] = {
        {ecDown, "3", {{ecDown, {}, none}, {ecDown, {}, none}, {ecDown, {}, none}}},
        {ecChar, "x 2", {{ecChar, u'x', none}, {ecChar, u'x', none}}},
        {ecString,
         "'it''s'",
         {{ecChar, u'i', none}, {ecChar, u't', none}, {ecChar, u'\'', none}, {ecChar, u's', none}}},
        {ecString,
         "'ab' 2",
         {{ecChar, u'a', none}, {ecChar, u'b', none}, {ecChar, u'a', none}, {ecChar, u'b', none}}},
        // A position is played once, whatever its count.
        {ecGotoXY, "3 (1, 25) 3", {{ecGotoXY, {}, QVariant::fromValue(TBufferCoord{1, 25})}}},
        {ecGotoXY, "", {{ecGotoXY, {}, none}}},
        {actFileNew, "2", {{actFileNew, {}, none}, {actFileNew, {}, none}}},
        {actFileOpen, "'/a.txt'", {{actFileOpen, {}, QStringLiteral("/a.txt")}}},
        {actReplaceText, ",false,33,a;b,c", {{actReplaceText, {}, QVariant::fromValue(search)}}},
    };
    for (const TCase& c : cases) {
        TFakeMacroTarget target;
        Event(c.Command, c.Parameters)->Playback(&target);
        // The calls are copied into tuples because TCall has no comparison of its own.
        TCalls calls;
        for (const auto& call : target.Calls)
            calls.append({call.Command, call.Char, call.Data});
        QCOMPARE(calls, c.Calls);
    }
    // The search reaches the target as the record itself.
    TFakeMacroTarget target;
    // The event is gone after this line; the target still holds the data it recorded.
    Event(actReplaceText, ",false,33,a;b,c")->Playback(&target);
    // Data of another type would turn into a default record here, which differs from the expected
    // one.
    QCOMPARE(target.Calls[0].Data.value<TSearchEventData>(), search);
}

// Without a document, user commands go to the command handler; edit commands and searches
// do nothing.
void tst_uJexMacroEvents::playbackWithoutTarget()
{
    struct TCase
    {
        int Command;
        QString Parameters;
        // How often the handler must be called: two for a count of 2, none for edit commands and
        // searches.
        int Handled;
        QVariant Data;
    };
    const TCase cases[] = {
        {actFileNew, "2", 2, QVariant()},
        {actFileOpen, "'/tmp/x.txt'", 1, QStringLiteral("/tmp/x.txt")},
        {actFindText, ";false;0;foo;", 0, QVariant()},
        {ecDown, "3", 0, QVariant()},
        {ecString, "'ab'", 0, QVariant()},
    };
    for (const TCase& c : cases) {
        auto event = Event(c.Command, c.Parameters);
        int handled = 0;
        // Gives null for events of other classes, such as ecDown. They have no handler, and for
        // them the test is that playing without a target does nothing.
        if (auto* jex = dynamic_cast<TSynJexBasicEvent*>(event.get())) {
            jex->OnProcessCommand = [&](TSynJexBasicEvent& sender, int command, QChar ch,
                                        const QVariant& data) {
                // A failed compare leaves just this lambda, before the counter goes up, so the
                // count below is wrong as well.
                QCOMPARE(&sender, jex);
                QCOMPARE(command, c.Command);
                QCOMPARE(ch, QChar());
                QCOMPARE(data, c.Data);
                ++handled;
            };
        }
        event->Playback(nullptr);
        QCOMPARE(handled, c.Handled);
    }
    // With a target the handler is not asked.
    TSynJexBasicEvent fileNew(actFileNew, QStringLiteral("actFileNew"));
    int handled = 0;
    fileNew.OnProcessCommand = [&](TSynJexBasicEvent&, int, QChar, const QVariant&) { ++handled; };
    TFakeMacroTarget target;
    fileNew.Playback(&target);
    QCOMPARE(handled, 0);
    QCOMPARE(target.Calls.size(), 1);
    // And without a handler nothing happens.
    TSynJexBasicEvent(actFileNew, QStringLiteral("actFileNew")).Playback(nullptr);
}

void tst_uJexMacroEvents::initialize()
{
    TSearchEventData search;
    search.SearchText = QStringLiteral("s");
    search.ReplaceText = QStringLiteral("r");
    search.UseRegex = true;
    search.Options = {ssoBackwards};
    TSynJexSearchReplaceEvent find(actFindText, QStringLiteral("actFindText"));
    // Initialize also takes over the command, so a find event turns into a replace event.
    find.Initialize(actReplaceText, QChar(), QVariant::fromValue(search));
    QCOMPARE(find.Command(), actReplaceText);
    QCOMPARE(find.SearchText, search.SearchText);
    QCOMPARE(find.ReplaceText, search.ReplaceText);
    QVERIFY(find.UseRegex);
    QCOMPARE(find.Options, search.Options);
    find.Initialize(actFindText, QChar(), QVariant()); // no data: the fields stay
    QCOMPARE(find.SearchText, search.SearchText);

    TSynPositionEvent position(ecGotoXY);
    position.Initialize(ecSelGotoXY, QChar(), QVariant::fromValue(TBufferCoord{3, 9}));
    QCOMPARE(position.GetAsString(), QStringLiteral("ecSelGotoXY (3, 9)"));
    // Without data the position goes back to (0, 0), whereas the search event above keeps its
    // fields.
    position.Initialize(ecSetMarker0, QChar(), QVariant());
    QCOMPARE(position.GetAsString(), QStringLiteral("ecSetMarker0 (0, 0)"));

    TSynCharEvent typed;
    typed.Initialize(ecChar, u'ä', QVariant());
    QCOMPARE(typed.Key(), QChar(u'ä'));
    TSynStringEvent string;
    string.Initialize(ecString, QChar(), QStringLiteral("abc"));
    QCOMPARE(string.Value(), QStringLiteral("abc"));
    TSynJexStringEvent open(actFileOpen, QStringLiteral("actFileOpen"));
    open.Initialize(actFileOpen, QChar(), QStringLiteral("/x"));
    QCOMPARE(open.Value(), QStringLiteral("/x"));

    // Replaces the whole set: ssoBackwards from the record above is gone.
    find.SetOptionsText(QStringLiteral("ssoMatchCase,ssoPrompt"));
    QCOMPARE(find.Options, TSynSearchOptions({ssoMatchCase, ssoPrompt}));
    QCOMPARE(find.OptionsText(), QStringLiteral("ssoMatchCase,ssoPrompt"));
}

// The byte layout of the program's own classes.
void tst_uJexMacroEvents::binaryLayout()
{
    const auto bytesOf = [](const TSynMacroEvent& event) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default, so the order must be set before anything is
        // saved.
        stream.setByteOrder(QDataStream::LittleEndian);
        event.SaveToStream(stream);
        return bytes;
    };
    TSynJexBasicEvent fileNew(actFileNew, QStringLiteral("actFileNew"));
    fileNew.SetRepeatCount(3);
    // The event saves its count and nothing else; the command number is not among its bytes.
    QCOMPARE(bytesOf(fileNew), QByteArray("\x03", 1));

    TSynJexStringEvent open(actFileOpen, QStringLiteral("actFileOpen"));
    open.SetValue(QStringLiteral("ab"));
    open.SetRepeatCount(2);
    // The length 3 counts the closing zero byte of "ab" and takes four bytes, low byte first. With
    // the three text bytes and the count that makes 8. The size is given because the literal
    // contains zero bytes.
    QCOMPARE(bytesOf(open), QByteArray("\x03\0\0\0ab\0\x02", 8));

    TSynJexSearchReplaceEvent find(actFindText, QStringLiteral("actFindText"), QStringLiteral("x"),
                                   QString(), true, {ssoMatchCase, ssoReplace});
    // Each text carries a length byte: 1 for "x", 0 for the empty replacement and 0x17 = 23 for
    // the option names. The total is 3 + 2 + 1 + 25 = 31 bytes.
    QCOMPARE(bytesOf(find), QByteArray("\x06\x01x\x06\x00\x09\x06\x17ssoMatchCase,ssoReplace", 31));
    // 300 does not fit into a length byte, so another form with a four-byte length is used: 300 is
    // 0x012C, stored as 2C 01 00 00.
    find.SearchText = QString(300, u'a');
    const QByteArray longForm = bytesOf(find);
    QCOMPARE(longForm.left(5), QByteArray("\x0c\x2c\x01\0\0", 5));
}

void tst_uJexMacroEvents::binaryRoundTrip()
{
    TSynMacro macro(Commands());
    // One line for each kind of event, with counts and with characters outside ASCII, so a field
    // lost by any class changes the text.
    macro.ReadString(QStringLiteral("ecDown 3\n"
                                    "ecChar \xe4 2\n"
                                    "ecString 'it''s' 2\n"
                                    "ecGotoXY 2 (1, 25) 2\n"
                                    "actFileNew 4\n"
                                    "actFileOpen '/tmp/\u00fc.txt'\n"
                                    "actReplaceText ,true,33,a;b,c\n"
                                    "ecDeleteLine"));
    QCOMPARE(macro.EventCount(), 8);
    const QByteArray bytes = macro.SaveToBytes();
    QCOMPARE(bytes.left(6), QByteArray("\x08\0\0\0\x04\0", 6)); // count, then ecDown

    TSynMacro read(Commands());
    QVERIFY(read.LoadFromBytes(bytes));
    // Text and bytes are both compared: the text shows that the values arrived, the bytes that
    // saving again gives the same stream.
    QCOMPARE(read.GetAsString(), macro.GetAsString());
    QCOMPARE(read.SaveToBytes(), bytes);

    // A cut or padded stream is refused and the events stay.
    for (const QByteArray& broken : {bytes.left(bytes.size() - 1), bytes + '\0',
                                     QByteArray("\xff\xff\xff\x7f", 4), QByteArray()}) {
        // The third stream announces 2147483647 events and holds none, and the last one lacks even
        // the count. The refusal must come before the old events are touched.
        QVERIFY(!read.LoadFromBytes(broken));
        QCOMPARE(read.GetAsString(), macro.GetAsString());
    }
}

// Starts the tests with a core application, so no display is needed.
QTEST_GUILESS_MAIN(tst_uJexMacroEvents)
#include "tst_uJexMacroEvents.moc"
