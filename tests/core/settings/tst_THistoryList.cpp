// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/THistoryList.h"

#include <QTest>

// Fills a list oldest first, so that with the normal order the last text ends up at index 0.
static void AddAll(THistoryList& list, const QStringList& texts)
{
    // Going through AddString() applies its rules on order, duplicates, empty texts and the length
    // limit.
    for (const QString& t : texts)
        list.AddString(t);
}

// Entries named after their index: "f0" at index 0 up to "f<count-1>".
static void FillIndexed(THistoryList& list, int count)
{
    // The limit has to be raised first, since a new list holds only 10 entries and would drop the
    // rest.
    list.SetMaxLength(THistoryList::MaxMaxLength);
    // Appending keeps the i-th text at index i; in the normal order the last one would be at 0.
    list.SetReverseAddOrder(true);
    for (int i = 0; i < count; ++i)
        list.AddString(QStringLiteral("f%1").arg(i));
}

// Each test builds its own list, so no settings or entries carry over from one test or data row to
// the next.
class tst_THistoryList : public QObject
{
    Q_OBJECT

private slots:
    void addString_data();
    void addString();
    void overflowDropsOldest_data();
    void overflowDropsOldest();
    void addObjectBypassesRules();
    void setMaxLength_data();
    void setMaxLength();
    void captions_data();
    void captions();
    void findByCaption_data();
    void findByCaption();
    void captionRoundTrip_data();
    void captionRoundTrip();
    void autoItemClick();
    void changedCallback();
};

void tst_THistoryList::addString_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("newest first") << false << QStringList{"a", "b", "c"}
                                  << QStringList{"c", "b", "a"};
    QTest::newRow("reverse: newest last")
        << true << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
    // Three additions leave two entries: the older copy goes and the text comes back at index 0.
    QTest::newRow("existing entry moves to the top")
        << false << QStringList{"/x/a.txt", "/x/b.txt", "/x/a.txt"}
        << QStringList{"/x/a.txt", "/x/b.txt"};
    // The comparison ignores case, but the stored text is the one added last.
    QTest::newRow("other letter case moves it and keeps the new spelling")
        << false << QStringList{"/x/a.txt", "/x/b.txt", "/X/A.TXT"}
        << QStringList{"/X/A.TXT", "/x/b.txt"};
    QTest::newRow("non-ASCII letters compare ignoring case")
        << false << QStringList{"/x/Äpfel.txt", "/x/b.txt", "/x/äPFEL.txt"}
        << QStringList{"/x/äPFEL.txt", "/x/b.txt"};
    // In this order the newest place is the end, so "a" leaves index 0 and "A" is appended.
    QTest::newRow("reverse: existing entry moves to the end")
        << true << QStringList{"a", "b", "c", "A"} << QStringList{"b", "c", "A"};
    QTest::newRow("empty text is not added")
        << false << QStringList{"a", "", "b"} << QStringList{"b", "a"};
}

void tst_THistoryList::addString()
{
    QFETCH(bool, reverse);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);

    THistoryList list;
    // The order is set before anything is added, because it decides at which end each new text
    // goes in.
    list.SetReverseAddOrder(reverse);
    AddAll(list, added);
    QCOMPARE(list.Entries(), expected);
}

void tst_THistoryList::overflowDropsOldest_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // "/f1" to "/f16" go into a list of 15. Only "/f1" falls out, leaving "/f16" at index 0 and
    // "/f2" at index 14; the reverse order mirrors this.
    QTest::newRow("normal order: 16th file pushes out the oldest at the end") << false << "/f16"
                                                                              << "/f2";
    QTest::newRow("reverse order: the first entry falls out") << true << "/f2"
                                                              << "/f16";
}

void tst_THistoryList::overflowDropsOldest()
{
    QFETCH(bool, reverse);
    QFETCH(QString, first);
    QFETCH(QString, last);

    THistoryList list;
    list.SetMaxLength(15);
    list.SetReverseAddOrder(reverse);
    for (int i = 1; i <= 16; ++i)
        list.AddString(QStringLiteral("/f%1").arg(i));
    QCOMPARE(list.Count(), 15);
    QCOMPARE(list.IndexOf("/f1"), -1);
    QCOMPARE(list.Strings(0), first);
    QCOMPARE(list.Strings(14), last);

    // Re-adding an entry of a full list must not push out another one.
    list.AddString("/F9");
    QCOMPARE(list.Count(), 15);
    // "/f2" is now the oldest entry. It would be lost if the list were cut to length before the
    // old copy of "/f9" was taken out.
    QVERIFY(list.IndexOf("/f2") >= 0);
}

// AddObject() appends as is: the limit of 2 does not stop the third entry, "A" does not replace
// "a", and the newest does not move to the front.
void tst_THistoryList::addObjectBypassesRules()
{
    THistoryList list;
    list.SetMaxLength(2);
    list.AddObject("a", 1);
    list.AddObject("A", 2);
    list.AddObject("b");
    QCOMPARE(list.Entries(), (QStringList{"a", "A", "b"}));
    QCOMPARE(list.Objects(1).toInt(), 2);
    // An entry added without an object reports an invalid one, which tells it apart from a stored
    // value.
    QVERIFY(!list.Objects(2).isValid());
}

void tst_THistoryList::setMaxLength_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<QStringList>("expectedEntries");

    // The five entries as the normal order leaves them, newest first.
    const QStringList all{"e", "d", "c", "b", "a"};
    // Accepted limits run from 1 to 36. Any value outside is ignored, not clamped, so the limit
    // stays at 10.
    QTest::newRow("0 ignored") << 0 << 10 << all;
    QTest::newRow("negative ignored") << -3 << 10 << all;
    QTest::newRow("37 ignored") << 37 << 10 << all;
    QTest::newRow("36 accepted") << 36 << 36 << all;
    QTest::newRow("1 keeps the newest") << 1 << 1 << QStringList{"e"};
    // Cutting from the end removes the oldest entries, since the newest stand at the front.
    QTest::newRow("shrinking deletes from the end") << 3 << 3 << QStringList{"e", "d", "c"};
}

void tst_THistoryList::setMaxLength()
{
    QFETCH(int, value);
    QFETCH(int, expectedMax);
    QFETCH(QStringList, expectedEntries);

    THistoryList list;
    // This default is what the rows with a rejected value expect to find again.
    QCOMPARE(list.MaxLength(), 10);
    AddAll(list, {"a", "b", "c", "d", "e"});
    list.SetMaxLength(value);
    QCOMPARE(list.MaxLength(), expectedMax);
    QCOMPARE(list.Entries(), expectedEntries);
}

void tst_THistoryList::captions_data()
{
    QTest::addColumn<bool>("hotKeys");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("popupCaption");

    // The accelerators run 1 to 9, then 0, then A to Z, which makes 9 + 1 + 26 = 36 and matches
    // the largest limit. Popup captions simply show index + 1.
    QTest::newRow("first entry: 1") << true << 0 << "&1 f0"
                                    << "&1 f0";
    QTest::newRow("ninth entry: 9") << true << 8 << "&9 f8"
                                    << "&9 f8";
    // Index 9 is where the two kinds of caption part: the hot key is the single digit 0, the popup
    // number is 10.
    QTest::newRow("tenth entry: 0") << true << 9 << "&0 f9"
                                    << "&10 f9";
    QTest::newRow("eleventh entry: A") << true << 10 << "&A f10"
                                       << "&11 f10";
    // Index 35 is the 26th letter, counted from A at index 10.
    QTest::newRow("last entry: Z") << true << 35 << "&Z f35"
                                   << "&36 f35";
    // The setting affects only the normal captions; popup captions keep their number.
    QTest::newRow("no hot-key number: the entry") << false << 12 << "f12"
                                                  << "&13 f12";
}

void tst_THistoryList::captions()
{
    QFETCH(bool, hotKeys);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, popupCaption);

    THistoryList list;
    list.SetShowHotKeyNumber(hotKeys);
    FillIndexed(list, 36);
    QCOMPARE(list.Captions().size(), 36);
    QCOMPARE(list.Captions().at(index), caption);
    QCOMPARE(list.PopupCaptions().at(index), popupCaption);
}

void tst_THistoryList::findByCaption_data()
{
    QTest::addColumn<bool>("hotKeys");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected"); // empty: not found

    // The list is filled in normal order, so "/x/B.txt" has index 1 and number 2, and the entry
    // added last has number 1.
    QTest::newRow("caption as made") << true << "&2 /x/B.txt"
                                     << "/x/B.txt";
    QTest::newRow("other letter case gives the entry as stored") << true << "&2 /X/b.TXT"
                                                                 << "/x/B.txt";
    QTest::newRow("accelerator marks removed, blanks trimmed") << true << "&2   /x/B.txt "
                                                               << "/x/B.txt";
    // A doubled "&" stands for one real "&" of the entry, while the single one in front of the
    // number is the accelerator mark.
    QTest::newRow("escaped ampersand") << true << "&1 /x/Tom && Jerry.txt"
                                       << "/x/Tom & Jerry.txt";
    // Popup captions are numbered even with hot-key numbers off, so they must be found in that
    // state too.
    QTest::newRow("popup caption") << false << "&2 /x/B.txt"
                                   << "/x/B.txt";
    QTest::newRow("without hot-key numbers") << false << "/x/b.txt"
                                             << "/x/B.txt";
    QTest::newRow("not in the list") << true << "&3 /x/c.txt"
                                     << "";
    // The popup caption of this entry starts with "&2". With "&5" the text fits neither kind of
    // caption, so the number may not just be cut off.
    QTest::newRow("without hot-key numbers a number is not dropped") << false << "&5 /x/B.txt"
                                                                     << "";
    QTest::newRow("empty caption") << true << ""
                                   << "";
}

void tst_THistoryList::findByCaption()
{
    QFETCH(bool, hotKeys);
    QFETCH(QString, caption);
    QFETCH(QString, expected);

    THistoryList list;
    list.SetShowHotKeyNumber(hotKeys);
    AddAll(list, {"/x/B.txt", "/x/Tom & Jerry.txt"});
    const std::optional<QString> found = list.FindByCaption(caption);
    // An empty expectation means no value at all. In the other case value_or() turns a missing
    // value into an empty text, so the comparison fails without an exception.
    if (expected.isEmpty())
        QVERIFY(!found.has_value());
    else
        QCOMPARE(found.value_or(QString()), expected);
}

void tst_THistoryList::captionRoundTrip_data()
{
    QTest::addColumn<bool>("hotKeys");
    QTest::newRow("with hot-key numbers") << true;
    QTest::newRow("without hot-key numbers") << false;
}

// Every caption the list shows leads back to its own entry, whatever the entry holds.
void tst_THistoryList::captionRoundTrip()
{
    QFETCH(bool, hotKeys);

    THistoryList list;
    list.SetShowHotKeyNumber(hotKeys);
    list.SetMaxLength(THistoryList::MaxMaxLength);
    list.SetReverseAddOrder(true);
    // These entries hold what could be mistaken for caption markup: "&" at the start, at the end,
    // doubled or alone, a leading blank, and a number followed by a blank.
    const QStringList odd{"/x/a&b.txt",  "&start", "end&", "/x/a&&b",
                          " lead blank", "1 2",    "&",    "Ä&Ö"};
    for (const QString& t : odd)
        list.AddString(t);
    // Fills the list from index 8 up to 35, so that every digit and letter accelerator is in use.
    for (int i = list.Count(); i < 36; ++i)
        list.AddString(QStringLiteral("/x/file%1 & more").arg(i));
    // Beyond the accelerators, when AddObject() outgrew the limit.
    list.AddObject("&late");

    const QStringList captions = list.Captions();
    const QStringList popup = list.PopupCaptions();
    QCOMPARE(captions.size(), list.Count());
    // The parity check below works because each "&" of an entry is doubled and a hot key adds one
    // more. "/x/a&b.txt" at index 0 becomes "&1 /x/a&&b.txt" with three marks, an odd count. The
    // entry at index 36 has no hot key left, so its count stays even.
    for (int i = 0; i < list.Count(); ++i) {
        QCOMPARE(list.FindByCaption(captions.at(i)).value_or("<none>"), list.Strings(i));
        // No single "&" of the entry may become an accelerator.
        QCOMPARE(captions.at(i).count(QLatin1Char('&')) % 2, (hotKeys && i < 36) ? 1 : 0);
        // Popup captions have to lead back as well, whether or not hot-key numbers are on.
        QCOMPARE(list.FindByCaption(popup.at(i)).value_or("<none>"), list.Strings(i));
    }
}

void tst_THistoryList::autoItemClick()
{
    THistoryList list;
    // Normal order puts "/x/R&D.txt" at index 0 and "/x/a.txt" at index 1, which gives the numbers
    // 1 and 2 used below.
    AddAll(list, {"/x/a.txt", "/x/R&D.txt"});
    QVERIFY(!list.AutoItemClick("&1 /x/R&&D.txt")); // no handler: nothing to raise

    QStringList clicked;
    // The handler receives the entry as stored, not the caption: "&2 /X/A.TXT" arrives as
    // "/x/a.txt".
    list.OnAutoItemClick = [&](const QString& entry) { clicked << entry; };
    QVERIFY(list.AutoItemClick(list.Captions().at(0)));
    QVERIFY(list.AutoItemClick("&2 /X/A.TXT"));
    // An unknown caption returns false and does not reach the handler, so only two clicks are
    // recorded.
    QVERIFY(!list.AutoItemClick("&3 /x/gone.txt"));
    QCOMPARE(clicked, (QStringList{"/x/R&D.txt", "/x/a.txt"}));
}

void tst_THistoryList::changedCallback()
{
    THistoryList list;
    int changes = 0;
    list.OnChanged = [&] { ++changes; };
    // Resets the counter before each step, so every expectation is about that step alone. The list
    // itself carries over, so the order of the steps matters.
    auto changesBy = [&](const std::function<void()>& step) {
        changes = 0;
        step();
        return changes;
    };

    QCOMPARE(changesBy([&] { list.AddString("a"); }), 1);
    // Moving an existing entry removes and inserts, yet it counts as one change.
    QCOMPARE(changesBy([&] { list.AddString("A"); }), 1);
    QCOMPARE(changesBy([&] { list.AddString(""); }), 0);
    // AddObject() stays silent; the caller reports the change with Changed(), as the next step
    // does.
    QCOMPARE(changesBy([&] { list.AddObject("b"); }), 0);
    QCOMPARE(changesBy([&] { list.Changed(); }), 1);
    // The list holds "A" and "b" here, so index 5 is out of range and nothing happens. Index 1 in
    // the next step removes "b".
    QCOMPARE(changesBy([&] { list.Delete(5); }), 0);
    QCOMPARE(changesBy([&] { list.Delete(1); }), 1);
    QCOMPARE(changesBy([&] { list.SetVisible(false); }), 1);
    // Setting the value it already has is no change.
    QCOMPARE(changesBy([&] { list.SetVisible(false); }), 0);
    QCOMPARE(changesBy([&] { list.SetEnabled(false); }), 1);
    QCOMPARE(changesBy([&] { list.SetShowHotKeyNumber(false); }), 1);
    AddAll(list, {"b", "c"});
    // Three entries fit into 5, so a new limit alone raises nothing. Only the cut to 2 below,
    // which drops an entry, does.
    QCOMPARE(changesBy([&] { list.SetMaxLength(5); }), 0);
    QCOMPARE(changesBy([&] { list.SetMaxLength(2); }), 1);
    QCOMPARE(changesBy([&] { list.Clear(); }), 1);
    QVERIFY(list.IsEmpty());
}

QTEST_GUILESS_MAIN(tst_THistoryList)
#include "tst_THistoryList.moc"
