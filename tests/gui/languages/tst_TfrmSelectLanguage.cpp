// SPDX-License-Identifier: GPL-3.0-or-later
// The select-language dialog and the extensions page as the user meets them, driven without
// exec(): the extension map they share, the filters rewritten on close, the command in the
// Extras menu with a restart, the reset from defaults.ini and the desktop registration.
#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uActionNames.h"
#include "core/languages/TJexExtensionMap.h"
#include "core/languages/uHighlighterConfig.h"
#include "core/languages/uHighlighters.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/languages/TLanguageExtensionsPage.h"
#include "gui/languages/TfrmLanguageOptions.h"
#include "gui/languages/TfrmSelectLanguage.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using namespace ActionName;

namespace {
// Returns the texts in row order, so comparisons with it also check how a list is sorted.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Makes the one row with this exact text current, which the page and the dialog treat as the
// user's choice. With no match or several, QVERIFY2 returns before first() is reached, but it
// leaves only this helper and the calling test goes on.
void SelectItem(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.first());
}
} // namespace

// The page tests build a TLanguageExtensionsPage directly on m_map, the dialog tests use the map
// inside TfrmSelectLanguage, and the command test goes through a whole main window. They share the
// highlighters and the catalogue made by init(). As nothing runs exec() itself, every prompt takes
// its answer from m_prompts, which has to be filled before the click or command.
class tst_TfrmSelectLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void page_movesPatternsBetweenLists();
    void page_newPattern_data();
    void page_newPattern();
    void page_newPatternTheLanguageOwns();
    void page_resetToBuiltInPatterns();
    void page_registersAndUnregisters();
    void dialog_refusesExtendedHtmlAndOpensOptions();
    void dialog_closeRewritesFilters();
    void dialog_reset_data();
    void dialog_reset();
    void command_incToPascalAtOnceAndAfterRestart();

private:
    TJexHighlighter* Find(const QString& language) const;
    void StartMain();

    // Lives as long as the test object and holds the desktop's data and config folders, whereas
    // m_dir is new for each test.
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::vector<std::unique_ptr<TJexHighlighter>> m_highlighters;
    // Its entries point to objects owned by m_highlighters, so both have to be renewed together.
    TJexCatalogue m_catalogue;
    TJexExtensionMap m_map;
    std::unique_ptr<TfrmMain> m_main;
};

// Runs once, before the first init(), so that the two folders are redirected before anything is
// registered or a main window starts.
void tst_TfrmSelectLanguage::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Registration and the recently-used list stay inside the test's folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
}

// Gives each test fresh highlighters, since several tests change filters or colours on them.
// Assigning m_highlighters destroys the old objects, and the old catalogue must not be used until
// BuildCatalogue() has replaced it.
void tst_TfrmSelectLanguage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_highlighters = CreateHighlighters();
    QList<TJexHighlighter*> components;
    for (const auto& h : m_highlighters)
        components << h.get();
    m_catalogue = BuildCatalogue(components);
    m_map.Clear();
}

// The main window goes first, while the scripted prompts are still installed and the home folder
// still exists. The highlighters and the catalogue stay until the next init() replaces them.
void tst_TfrmSelectLanguage::cleanup()
{
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

// Looks up a highlighter by its exact language name and returns null if there is none. Most
// callers dereference the result at once, so a name has to match the catalogue.
TJexHighlighter* tst_TfrmSelectLanguage::Find(const QString& language) const
{
    for (const TJexCatalogueEntry& entry : m_catalogue)
        if (entry.Highlighter->LanguageName() == language)
            return entry.Highlighter;
    return nullptr;
}

// Creates and shows a main window that reads its settings from the current home folder. Calling it
// again after m_main.reset() within one test therefore acts as a restart of the program.
void tst_TfrmSelectLanguage::StartMain()
{
    m_main = std::make_unique<TfrmMain>();
    m_main->Options().CloseQuery = false;
    // The spy has to exist before show(), because FirstShown may already be emitted during that
    // call. Only if it has not come yet does the test wait, for at most five seconds.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

// Moves patterns with all four buttons and follows three states: the two lists on the page, the
// removed patterns, and the map, which changes only with Apply(). The lists are sorted without
// regard to case, so "*.B" stands between "*.a" and "*.c", while the map keeps the order in which
// the patterns were first assigned.
void tst_TfrmSelectLanguage::page_movesPatternsBetweenLists()
{
    m_map.Assign(QStringLiteral("*.pas"), QStringLiteral("pas"));
    m_map.Assign(QStringLiteral("*.DPR"), QStringLiteral("pas"));
    for (const char* pattern : {"*.php", "*.inc", "*.c", "*.B", "*.a"})
        m_map.Assign(QString::fromLatin1(pattern), QStringLiteral("php"));
    TLanguageExtensionsPage page(m_map);
    page.SetHighlighter(*Find(QStringLiteral("Object Pascal")));
    QCOMPARE(Items(page.lbAssigned), (QStringList{"*.DPR", "*.pas"}));
    QCOMPARE(Items(page.lbAll), (QStringList{"*.a", "*.B", "*.c", "*.inc", "*.php"}));

    // A click into a list enables the buttons that move away from it.
    QVERIFY(!page.btnAddOne->isEnabled() && !page.btnRemoveAll->isEnabled());
    SelectItem(page.lbAll, QStringLiteral("*.inc"));
    QVERIFY(page.btnAddOne->isEnabled() && page.btnAddAll->isEnabled());
    QVERIFY(!page.btnRemoveOne->isEnabled() && !page.btnRemoveAll->isEnabled());
    page.btnAddOne->click();
    QCOMPARE(Items(page.lbAssigned), (QStringList{"*.DPR", "*.inc", "*.pas"}));
    SelectItem(page.lbAssigned, QStringLiteral("*.DPR"));
    QVERIFY(page.btnRemoveOne->isEnabled() && !page.btnAddOne->isEnabled());
    // "*.DPR" belonged to the language, so it is noted as removed. It leaves that list again as
    // soon as "<<" brings it back below.
    page.btnRemoveOne->click();
    QCOMPARE(page.RemovedPatterns(), QStringList{"*.DPR"});

    // "<<" takes all five of the other list.
    QCOMPARE(page.lbAll->count(), 5);
    page.btnAddAllClick();
    QCOMPARE(page.lbAll->count(), 0);
    QCOMPARE(Items(page.lbAssigned),
             (QStringList{"*.a", "*.B", "*.c", "*.DPR", "*.inc", "*.pas", "*.php"}));
    QCOMPARE(page.RemovedPatterns(), QStringList());
    // Nothing reaches the map before the dialog is confirmed.
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")),
             QStringLiteral("*.pas;*.DPR"));

    SelectItem(page.lbAssigned, QStringLiteral("*.php"));
    page.btnRemoveOneClick();
    page.Apply();
    // Patterns taken from PHP keep their places in the map, only their owner changes: "*.inc",
    // "*.c", "*.B" and "*.a" follow in the order of the first assignment.
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")),
             QStringLiteral("*.pas;*.DPR;*.inc;*.c;*.B;*.a"));
    // "*.php" was taken over and given up again before Apply(). It does not fall back to PHP but
    // ends up with no language, stored as "nil".
    QCOMPARE(m_map.Value(QStringLiteral("*.php")), QStringLiteral("nil"));

    // ">>" takes everything back; confirmed, the language has no pattern left.
    page.btnRemoveAllClick();
    QCOMPARE(page.lbAssigned->count(), 0);
    // Two patterns of Pascal and five of PHP at the start make seven; "*.php" is still listed
    // although no language owns it.
    QCOMPARE(page.lbAll->count(), 7);
    page.Apply();
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")), QString());
}

// Each answer is trimmed and brought into the form "*.ext", whether the star, the point or both
// are missing. A blank answer counts as a cancelled one.
void tst_TfrmSelectLanguage::page_newPattern_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("pattern"); // empty: nothing happens
    QTest::newRow("bare extension") << false << "pas"
                                    << "*.pas";
    QTest::newRow("with point") << false << ".pp"
                                << "*.pp";
    QTest::newRow("whole pattern, blanks around") << false << "  *.lpr "
                                                  << "*.lpr";
    QTest::newRow("star without point, taken from PHP") << false << "*inc"
                                                        << "*.inc";
    QTest::newRow("blank answer") << false << "   "
                                  << "";
    QTest::newRow("cancelled") << true << "pas"
                               << "";
}

// Asks for a pattern through the "new" button and checks both stages: the entry made in the map at
// once, and the ownership that Apply() adds. "*.inc" is given to PHP first, so the row "*inc" also
// covers taking a pattern away from another language.
void tst_TfrmSelectLanguage::page_newPattern()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, answer);
    QFETCH(QString, pattern);
    m_map.Assign(QStringLiteral("*.inc"), QStringLiteral("php"));
    // Taken before the page exists, so for the rows without effect neither opening the page nor
    // asking may change the map.
    const QStringList before = m_map.Lines();
    TLanguageExtensionsPage page(m_map);
    page.SetHighlighter(*Find(QStringLiteral("Object Pascal")));
    // The explicit optional gives both branches of the conditional a common type. An empty
    // optional stands for Cancel, which differs from an answer that is blank.
    m_prompts.InputAnswers.enqueue(cancelled ? std::nullopt : std::optional<QString>(answer));
    page.btnNew->click();
    QCOMPARE(m_prompts.Asked().size(), 1);
    QCOMPARE(m_prompts.Asked().first().Caption, QStringLiteral("Neue Dateierweíterung"));
    QCOMPARE(m_prompts.Asked().first().Text,
             QStringLiteral("Bitte geben Sie die gewünschte Erweiterung an:"));
    if (pattern.isEmpty()) {
        QCOMPARE(QStringList(m_map.Lines()), before);
        QCOMPARE(page.lbAssigned->count(), 0);
        return;
    }
    QCOMPARE(Items(page.lbAssigned), QStringList{pattern});
    QVERIFY(!Items(page.lbAll).contains(pattern));
    // In the map at once, but the language owns it only once the dialog is confirmed.
    QCOMPARE(m_map.Value(pattern), QStringLiteral("pas"));
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")), QString());
    page.Apply();
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")), pattern);
}

void tst_TfrmSelectLanguage::page_newPatternTheLanguageOwns()
{
    // Entering a pattern the language already owns must not lose it should the dialog be
    // cancelled.
    m_map.Assign(QStringLiteral("*.pas"), QStringLiteral("pas"));
    TLanguageExtensionsPage page(m_map);
    page.SetHighlighter(*Find(QStringLiteral("Object Pascal")));
    // Upper case and without star or point, yet it has to be recognised as the "*.pas" already
    // there: no second entry appears, and the map keeps its spelling.
    m_prompts.InputAnswers.enqueue(QStringLiteral("PAS"));
    page.btnNewClick();
    QCOMPARE(Items(page.lbAssigned), QStringList{"*.pas"});
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")), QStringLiteral("*.pas"));
}

// The reset goes by the patterns built into the language, not by its current filter, which is set
// to "*.pas;*.foo" here. "*.inc" is taken from PHP, and "*.foo" moves to the other list and
// becomes "nil" with Apply().
void tst_TfrmSelectLanguage::page_resetToBuiltInPatterns()
{
    m_map.Assign(QStringLiteral("*.pas"), QStringLiteral("pas"));
    m_map.Assign(QStringLiteral("*.foo"), QStringLiteral("pas"));
    m_map.Assign(QStringLiteral("*.inc"), QStringLiteral("php"));
    TLanguageExtensionsPage page(m_map);
    TJexHighlighter* pascal = Find(QStringLiteral("Object Pascal"));
    pascal->SetDefaultFilter(QStringLiteral("Pascal (*.pas;*.foo)|*.pas;*.foo"));
    page.SetHighlighter(*pascal);
    page.btnReset->click();
    QCOMPARE(Items(page.lbAssigned), (QStringList{"*.dpk", "*.dpr", "*.inc", "*.pas"}));
    QCOMPARE(Items(page.lbAll), QStringList{"*.foo"});
    page.Apply();
    QCOMPARE(m_map.Value(QStringLiteral("*.foo")), QStringLiteral("nil"));
    // "*.pas" and "*.inc" were in the map before and keep their places; "*.dpk" and "*.dpr" are
    // new and are appended.
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")),
             QStringLiteral("*.pas;*.inc;*.dpk;*.dpr"));
}

// Registers and unregisters the file types and checks the files written below the folders that
// initTestCase() set. Afterwards both actions are tried with no pattern assigned, where each
// reports its own failure message.
void tst_TfrmSelectLanguage::page_registersAndUnregisters()
{
    const QString dataHome = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    const QString configHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString desktopFile = dataHome + QStringLiteral("/applications/jexeditor.desktop");
    const QString mimeApps = configHome + QStringLiteral("/mimeapps.list");
    // The desktop's database tools stay out of the test.
    const QByteArray path = qgetenv("PATH");
    // Points the search path at a folder that was never created, so no external program is found
    // there.
    qputenv("PATH", QFile::encodeName(m_root.filePath(QStringLiteral("nobin"))));
    // Restores the path on every way out, including a failed QVERIFY, which returns early. Later
    // tests in this process would otherwise run with the changed one.
    auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    m_map.Assign(QStringLiteral("*.pas"), QStringLiteral("pas"));
    m_map.Assign(QStringLiteral("*.pp"), QStringLiteral("pas"));
    TLanguageExtensionsPage page(m_map);
    page.SetHighlighter(*Find(QStringLiteral("Object Pascal")));

    // One answer for the message after registering and one for that after unregistering.
    m_prompts.MessageAnswers << idOK << idOK;
    page.btnRegister->click();
    QVERIFY(QFileInfo::exists(desktopFile));
    QFile desktop(desktopFile);
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    QVERIFY(entry.contains("Bearbeiten mit Jex Editor"));
    QVERIFY(entry.contains("MimeType="));
    QVERIFY(QFileInfo::exists(mimeApps));

    page.btnUnregister->click();
    QVERIFY(!QFileInfo::exists(desktopFile));
    QCOMPARE(m_prompts.Messages().size(), 2);
    QCOMPARE(m_prompts.Messages()[0].Text, QStringLiteral("Die Dateitypen sind registriert."));
    QCOMPARE(m_prompts.Messages()[0].DlgType, mtInformation);
    QCOMPARE(m_prompts.Messages()[1].Text,
             QStringLiteral("Die Registrierung der Dateitypen wurde entfernt."));

    // Without assigned extensions there is nothing to register.
    page.btnRemoveAllClick();
    // Also drops the two messages recorded so far, so the indexes below start at 0 again.
    m_prompts.Clear();
    m_prompts.MessageAnswers << idOK << idOK;
    page.btnRegisterClick(false);
    // The argument selects the direction: false registers, true removes the registration.
    page.btnRegisterClick(true);
    QCOMPARE(m_prompts.Messages()[0].Text,
             QStringLiteral("Die Dateitypen konnten nicht registriert werden."));
    QCOMPARE(m_prompts.Messages()[1].Text,
             QStringLiteral("Die Registrierung der Dateitypen konnte nicht entfernt werden."));
}

// Checks the edit button in three situations: without a selection nothing is asked, the extended
// HTML entry only brings up a message, and an ordinary language opens its options dialog.
void tst_TfrmSelectLanguage::dialog_refusesExtendedHtmlAndOpensOptions()
{
    TfrmSelectLanguage dialog(m_catalogue, QString(), TLanguageDialogContext());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Programmiersprache auswählen"));
    QCOMPARE(dialog.lbLanguages->count(), m_catalogue.size());
    QVERIFY(dialog.btnEdit->isDefault());

    // Nothing selected: nothing happens.
    dialog.btnEdit->click();
    dialog.btnDefault->click();
    QVERIFY(m_prompts.Asked().isEmpty());

    SelectItem(dialog.lbLanguages, MultiHtmlDisplayName());
    m_prompts.MessageAnswers << idOK;
    dialog.btnEdit->click();
    QCOMPARE(m_prompts.Asked().size(), 1);
    QCOMPARE(m_prompts.Asked().first().DlgType, mtInformation);
    QCOMPARE(m_prompts.Asked().first().Text,
             QStringLiteral("Beim Erweiterten HTML-Highlighter kann nichts direkt geändert "
                            "werden!\r\nSie können den erweiterten Highlighter beeinflussen, in "
                            "dem Sie \r\nden Highlighter für die Sprache HTML, CSS, Javascript "
                            "oder \r\nMS VBScript verändern!"));

    // A double click edits, like the button.
    m_prompts.Clear();
    SelectItem(dialog.lbLanguages, QStringLiteral("Object Pascal"));
    // The options dialog is rejected at once. Its caption, recorded with the prompt, is enough to
    // show that it was opened for the selected language.
    m_prompts.DialogAnswers.enqueue([](QDialog&) { return int(QDialog::Rejected); });
    emit dialog.lbLanguages->itemDoubleClicked(dialog.lbLanguages->currentItem());
    QCOMPARE(m_prompts.Asked().size(), 1);
    QCOMPARE(m_prompts.Asked().first().Kind, TScriptedPrompts::TPromptKind::Dialog);
    QCOMPARE(m_prompts.Asked().first().Caption,
             QStringLiteral("Sprachspezifische Einstellungen: Object Pascal"));
}

// On closing, each language's filter is rewritten from the dialog's map. A pattern has one owner
// there, so "*.inc", which Pascal's filter contains at first, remains with PHP and disappears from
// Pascal's filter. "*.hs", assigned to Haskell in the map, appears in that language's filter.
void tst_TfrmSelectLanguage::dialog_closeRewritesFilters()
{
    TJexHighlighter* pascal = Find(QStringLiteral("Object Pascal"));
    {
        TfrmSelectLanguage dialog(m_catalogue, QString(), TLanguageDialogContext());
        dialog.ExtensionMap().Assign(QStringLiteral("*.hs"), QStringLiteral("haskell"));
        QVERIFY(pascal->DefaultFilter().contains(QLatin1String("*.inc")));
        // Esc closes like "Be&enden".
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Closing counts as Rejected here, yet the filters are rewritten: the result does not
        // decide about them.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(pascal->DefaultFilter(),
             QStringLiteral("Pascal Files (*.pas;*.dpr;*.dpk)|*.pas;*.dpr;*.dpk"));
    QCOMPARE(Find(QStringLiteral("Haskell"))->DefaultFilter(),
             QStringLiteral("Haskell files (*.hs)|*.hs"));
    QCOMPARE(GetHighlighterFromFileExt(m_catalogue, QStringLiteral(".inc"))->LanguageName(),
             QStringLiteral("PHP"));
}

// The settings come back only for Yes together with an existing defaults.ini. The answer is an
// int, the type that the message queue takes.
void tst_TfrmSelectLanguage::dialog_reset_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("defaultsExist");
    QTest::addColumn<bool>("restored");
    QTest::newRow("yes") << int(idYes) << true << true;
    QTest::newRow("no") << int(idNo) << true << false;
    QTest::newRow("cancel") << int(idCancel) << true << false;
    QTest::newRow("yes without defaults.ini") << int(idYes) << false << false;
}

// Changes a colour and the filter of Pascal, asks for the reset and compares both with the values
// noted before. The question is the only prompt in every row, so a missing defaults.ini leads to
// no further message.
void tst_TfrmSelectLanguage::dialog_reset()
{
    QFETCH(int, answer);
    QFETCH(bool, defaultsExist);
    QFETCH(bool, restored);
    const QString defaults = m_dir->filePath(QStringLiteral("defaults.ini"));
    QString error;
    if (defaultsExist)
        QVERIFY2(SaveHighlighterConfigFile(defaults, m_catalogue, error), qPrintable(error));
    TJexHighlighter* pascal = Find(QStringLiteral("Object Pascal"));
    const TColor builtIn = pascal->Attribute(0).Foreground;
    const QString builtInFilter = pascal->DefaultFilter();
    pascal->Attribute(0).Foreground = 0x123456;
    pascal->SetDefaultFilter(QStringLiteral("Pascal (*.pq)|*.pq"));

    int changed = 0;
    TLanguageDialogContext context;
    context.HighlighterChanged = [&] { ++changed; };
    // Created after the filter was changed, so its map knows "*.pq" as Pascal's pattern. That is
    // why "*.pq" is still there after closing, even when the reset restored the built-in filter.
    TfrmSelectLanguage dialog(m_catalogue, defaults, context);
    SelectItem(dialog.lbLanguages, QStringLiteral("Object Pascal"));
    m_prompts.MessageAnswers << answer;
    dialog.btnDefault->click();
    QCOMPARE(m_prompts.Asked().size(), 1);
    QCOMPARE(m_prompts.Asked().first().DlgType, mtConfirmation);
    QCOMPARE(m_prompts.Asked().first().Buttons, mbYes | mbNo | mbCancel);
    QCOMPARE(m_prompts.Asked().first().Text,
             QStringLiteral("Sollen die Einstellungen des Syntax-Highlighter für\r\n Object "
                            "Pascal wirklich zurückgesetzt werden ?"));
    QCOMPARE(pascal->Attribute(0).Foreground, restored ? builtIn : TColor(0x123456));
    QCOMPARE(pascal->DefaultFilter(),
             restored ? builtInFilter : QStringLiteral("Pascal (*.pq)|*.pq"));
    // The callback reports a reset that took place and stays silent for the refused or impossible
    // ones.
    QCOMPARE(changed, restored ? 1 : 0);
    // The map is not reset: on closing, the restored description takes the map's patterns.
    dialog.btnClose->click();
    QCOMPARE(pascal->DefaultFilter(), restored ? QStringLiteral("Pascal Files (*.pq)|*.pq")
                                               : QStringLiteral("Pascal (*.pq)|*.pq"));
}

// Follows the whole way from the menu command to the next start: Pascal takes over "*.inc" in the
// nested dialogs, the running window uses it at once, and a second main window finds it in the
// stored settings.
void tst_TfrmSelectLanguage::command_incToPascalAtOnceAndAfterRestart()
{
    const QString incFile = m_dir->filePath(QStringLiteral("unit.inc"));
    {
        QFile file(incFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("procedure X;\n");
    }
    StartMain();
    QAction* action = m_main->FindAction(QString(actConfigLanguageOptions));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("&Programmiersprachen-Einstellungen"));
    QMenu* extras = m_main->Menu(QStringLiteral("E&xtras"));
    QVERIFY(extras && extras->actions().contains(action));
    // Below the Tools and Makros submenus.
    QVERIFY(
        extras->actions().indexOf(action) >
        extras->actions().indexOf(m_main->Menu(QStringLiteral("E&xtras/&Makros"))->menuAction()));
    // The starting point: ".inc" belongs to another language, so finding Object Pascal later is
    // due to the dialogs.
    QCOMPARE(m_main->HighlighterFromFileExt(QStringLiteral(".inc"))->LanguageName(),
             QStringLiteral("ADSP21xx"));

    // Object Pascal edited in the language options dialog: "<" on "*.inc", then "&OK".
    m_prompts.DialogAnswers.enqueue([this](QDialog& d) {
        auto& dialog = static_cast<TfrmSelectLanguage&>(d);
        m_prompts.DialogAnswers.enqueue([](QDialog& o) {
            auto& options = static_cast<TfrmLanguageOptions&>(o);
            TLanguageExtensionsPage* page = options.ExtensionsPage;
            // The page exists only if the options dialog was given an extension map. Without it
            // the answer is Rejected, and the lookup below fails instead of a null pointer being
            // used.
            if (!page)
                return int(QDialog::Rejected);
            SelectItem(page->lbAll, QStringLiteral("*.inc"));
            page->btnAddOneClick();
            options.btnOK->click();
            return options.result();
        });
        SelectItem(dialog.lbLanguages, QStringLiteral("Object Pascal"));
        dialog.btnEdit->click();
        // Has to follow the edit: closing is the step that carries the map's new owner of "*.inc"
        // into the filters.
        dialog.btnClose->click();
        return dialog.result();
    });
    QSignalSpy executed(m_main.get(), &TfrmMain::CommandExecuted);
    QVERIFY(m_main->RunCommand(QString(actConfigLanguageOptions)));
    QVERIFY(m_prompts.Errors().isEmpty());
    // Exactly two prompts, the select-language dialog and the options dialog opened from it; no
    // message came in between.
    QCOMPARE(m_prompts.Asked().size(), 2);
    QCOMPARE(m_prompts.Asked().first().Text, QStringLiteral("frmSelectLanguage"));
    QCOMPARE(executed.size(), 1);
    QCOMPARE(executed.first().at(1).toString(), QString(actConfigLanguageOptions));

    // At once: the lookup and a file opened now.
    QCOMPARE(m_main->HighlighterFromFileExt(QStringLiteral(".inc"))->LanguageName(),
             QStringLiteral("Object Pascal"));
    TFrmEditor* editor = m_main->CreateMDIChild(incFile, false);
    QVERIFY(editor);
    QCOMPARE(editor->SynEditor->Highlighter()->LanguageName(), QStringLiteral("Object Pascal"));

    // After a restart: the filters were stored at exit and are read at the next start.
    QVERIFY(m_main->close());
    m_main.reset();
    StartMain();
    QCOMPARE(m_main->HighlighterFromFileExt(QStringLiteral(".inc"))->LanguageName(),
             QStringLiteral("Object Pascal"));
    // A neighbouring extension still leads to its own language after the filters were stored and
    // read back.
    QCOMPARE(m_main->HighlighterFromFileExt(QStringLiteral(".ini"))->LanguageName(),
             QStringLiteral("INI File"));
}

// Creates the application object and runs the private slots in the order of their declaration,
// with init() and cleanup() around each row of a data-driven test.
QTEST_MAIN(tst_TfrmSelectLanguage)
#include "tst_TfrmSelectLanguage.moc"
