// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSearchDialogData.h"
#include "core/search/TSynSearchError.h"

#include <QTest>

// Tests the logic behind the search dialog without opening it: converting between search options
// and check boxes, keeping a history of search texts, and wording the message for an invalid
// regular expression. The option test sends each case through both directions, while the history
// test takes its lists from data rows and also checks how a list is shortened.
class tst_TSearchDialogData : public QObject
{
    Q_OBJECT

private slots:
    void optionsAndCheckBoxes();
    void history_data();
    void history();
    void regexErrorMessage();
};

// Both directions of the mapping, for each option alone and for all of them.
void tst_TSearchDialogData::optionsAndCheckBoxes()
{
    struct TCase
    {
        TSynSearchOptions Options;
        TSearchDialogData Boxes; // only the option fields are compared
    };
    const auto boxes = [](bool matchCase, bool wholeWords, bool fromCursor, bool inSelection,
                          bool backwards, bool regex) {
        TSearchDialogData d;
        d.SearchCaseSensitive = matchCase;
        d.SearchWholeWords = wholeWords;
        d.SearchFromCursor = fromCursor;
        d.SearchInSelection = inSelection;
        d.SearchBackwards = backwards;
        d.SearchUseRegex = regex;
        return d;
    };
    // SearchFromCursor is the inverse of ssoEntireScope: the empty option set gives true, and it
    // is false just in the two cases that contain ssoEntireScope. The regex flag is not part of
    // the option set and travels as a separate argument.
    const TCase cases[] = {
        {{}, boxes(false, false, true, false, false, false)},
        {{ssoEntireScope}, boxes(false, false, false, false, false, true)},
        {{ssoMatchCase}, boxes(true, false, true, false, false, false)},
        {{ssoWholeWord}, boxes(false, true, true, false, false, true)},
        {{ssoSelectedOnly}, boxes(false, false, true, true, false, false)},
        {{ssoBackwards}, boxes(false, false, true, false, true, false)},
        {{ssoMatchCase, ssoWholeWord, ssoBackwards, ssoEntireScope, ssoSelectedOnly},
         boxes(true, true, false, true, true, true)},
    };
    for (const TCase& c : cases) {
        TSearchDialogData shown;
        SetSearchDlgFromOptions(shown, c.Options, c.Boxes.SearchUseRegex);
        QCOMPARE(shown, c.Boxes);
        // Back from the dialog: the replace options of a stored set do not survive; they are
        // added by the replace branch.
        TSynSearchOptions options{ssoReplace, ssoPrompt, ssoReplaceAll};
        // Starting from the opposite value makes the comparison fail if the call leaves the flag
        // untouched.
        bool regex = !c.Boxes.SearchUseRegex;
        SetSearchOptionsFromDlg(shown, options, regex);
        QCOMPARE(options, c.Options);
        QCOMPARE(regex, c.Boxes.SearchUseRegex);
    }
}

void tst_TSearchDialogData::history_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("new text on top") << QStringList{"a", "b"} << "c" << QStringList{"c", "a", "b"};
    QTest::newRow("other capitals: one entry, as given")
        << QStringList{"alpha", "Beta", "gamma"} << "BETA" << QStringList{"BETA", "alpha", "gamma"};
    QTest::newRow("already on top") << QStringList{"x", "y"} << "x" << QStringList{"x", "y"};
    QTest::newRow("empty text changes nothing") << QStringList{"x"} << "" << QStringList{"x"};
    QTest::newRow("umlauts ignore case")
        << QStringList{"Größe", "z"} << "GRÖßE" << QStringList{"GRÖßE", "z"};
}

void tst_TSearchDialogData::history()
{
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    // The list is changed in place. With "alpha", "Beta", "gamma" and the text "BETA", the old
    // entry goes and the new spelling moves to the front.
    PutToHistoryTop(before, text);
    QCOMPARE(before, after);
    // Shortening keeps the front of the list, where the newest texts are; a limit above the size
    // returns the list whole.
    QCOMPARE(LimitedHistory(after, 2), after.mid(0, 2));
    QCOMPARE(LimitedHistory(after, 0), QStringList());
    QCOMPARE(LimitedHistory(after, 100), after);
}

void tst_TSearchDialogData::regexErrorMessage()
{
    // The offset counts from zero but the message counts from one, so 3 is shown as character 4.
    QCOMPARE(RegexErrorMessage({QStringLiteral("a(b"), QStringLiteral("missing )"), 3}),
             QStringLiteral("Der reguläre Ausdruck \"a(b\" ist ungültig:\r\nmissing ) (bei "
                            "Zeichen 4)."));
    // A negative offset means that the position is unknown, and the part in parentheses is left
    // out.
    QCOMPARE(RegexErrorMessage({QStringLiteral("x"), QStringLiteral("bad"), -1}),
             QStringLiteral("Der reguläre Ausdruck \"x\" ist ungültig:\r\nbad."));
}

QTEST_GUILESS_MAIN(tst_TSearchDialogData)
#include "tst_TSearchDialogData.moc"
