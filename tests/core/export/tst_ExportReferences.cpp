// SPDX-License-Identifier: GPL-3.0-or-later
// The three exporters against their reference files: reference/<input> exported with its
// language's highlighter must give reference/<input>.html, .rtf and .tex byte for byte. With
// JEX_REWRITE_REFERENCES=1 in the environment the references are written instead
// (scripts/rewrite-export-references.sh).
#include "core/export/TJexExporterHTML.h"
#include "core/export/TJexExporterLaTeX.h"
#include "core/export/TJexExporterRTF.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/languages/uHighlighters.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// The highlighters as the program sets them up at its start: <script> blocks are JavaScript.
const TJexHighlighter* ByComponent(const QString& name)
{
    // The set is built on the first call and lives until the program ends, so the plain pointers
    // handed out stay valid for all rows. Callers must not delete them.
    static const auto highlighters = [] {
        auto made = CreateHighlighters();
        // The cast picks out the highlighters that combine several languages; the others stay as
        // they were created.
        for (const auto& h : made)
            if (auto* multi = dynamic_cast<TJexMultiHighlighter*>(h.get()))
                SetMultiSynScript(*multi, QStringLiteral("Javascript"));
        return made;
    }();
    for (const auto& h : highlighters)
        if (h->ComponentName() == name)
            return h.get();
    // An unknown name gives null, which the test reports together with the component name.
    return nullptr;
}

std::unique_ptr<TJexExporter> MakeExporter(const QString& format)
{
    if (format == QLatin1String("html"))
        return std::make_unique<TJexExporterHTML>();
    if (format == QLatin1String("rtf"))
        return std::make_unique<TJexExporterRTF>();
    // Any format other than "html" and "rtf" ends up here, so a new format needs a branch of its
    // own above.
    return std::make_unique<TJexExporterLaTeX>();
}

} // namespace

// The data slot crosses the inputs with the formats, and the test exports one pair per row and
// compares it with the stored file. The comparison can hold only if nothing from the machine
// enters the output, so title, palette and highlighter setup are all fixed here.
class tst_ExportReferences : public QObject
{
    Q_OBJECT

private slots:
    void outputMatchesTheReference_data();
    void outputMatchesTheReference();
};

void tst_ExportReferences::outputMatchesTheReference_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("format");
    const struct
    {
        const char* Input;
        QString Component;
    } inputs[] = {
        {"sample.cpp", QStringLiteral("SynCppSyn1")},
        // HTML as the program shows it by default: with its embedded scripts.
        {"sample.html", MultiHtmlComponentName()},
    };
    // Two inputs and three formats give six rows. A row's name, such as "sample.cpp.html", is also
    // the name of its reference file.
    for (const auto& input : inputs)
        for (const char* format : {"html", "rtf", "tex"})
            QTest::addRow("%s.%s", input.Input, format)
                << QString::fromLatin1(input.Input) << input.Component
                << QString::fromLatin1(format);
}

void tst_ExportReferences::outputMatchesTheReference()
{
    QFETCH(QString, input);
    QFETCH(QString, component);
    QFETCH(QString, format);
    const TJexHighlighter* highlighter = ByComponent(component);
    QVERIFY2(highlighter, qPrintable(component));

    // The build must define this macro as a string literal, since QStringLiteral does not accept a
    // variable.
    const QDir dir(QStringLiteral(JEX_EXPORT_REFERENCE_DIR));
    QFile file(dir.filePath(input));
    // Opened without QIODevice::Text, so line ends reach the exporter as they are stored.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    const std::unique_ptr<TJexExporter> exporter = MakeExporter(format);
    exporter->SetHighlighter(highlighter);
    // The title is the bare file name; the full path would make the output differ between
    // checkouts.
    exporter->SetTitle(input);
    // System colours resolve the same on every machine.
    exporter->SetPalette(QPalette(QColor(Qt::black), QColor(Qt::white)));
    const QByteArray actual = exporter->ExportText(text);

    QFile reference(dir.filePath(input + QLatin1Char('.') + format));
    // An unset or non-numeric variable reads as 0 and leads to the comparison. In rewrite mode the
    // row passes without comparing anything, so a run without the variable is needed to check the
    // new files.
    if (qEnvironmentVariableIntValue("JEX_REWRITE_REFERENCES") == 1) {
        QVERIFY(reference.open(QIODevice::WriteOnly | QIODevice::Truncate));
        reference.write(actual);
        return;
    }
    QVERIFY2(
        reference.open(QIODevice::ReadOnly),
        qPrintable(reference.fileName() + QStringLiteral(" is missing; write it with "
                                                         "scripts/rewrite-export-references.sh")));
    // Splitting at the line feed alone keeps any carriage return in the line, so a difference in
    // line ends still counts. A missing final line feed shows as a missing empty last element.
    const QByteArrayList expected = reference.readAll().split('\n');
    const QByteArrayList lines = actual.split('\n');
    // The loop runs to the longer of the two. With 10 actual and 12 expected lines, index 10
    // compares "(nothing)" with the eleventh expected line, so cut-off output fails too.
    for (qsizetype i = 0; i < qMax(lines.size(), expected.size()); ++i) {
        const QByteArray a = lines.value(i, "(nothing)");
        const QByteArray e = expected.value(i, "(nothing)");
        // The two texts go into one arg() call, which replaces %3 and %4 in a single pass. With
        // separate calls, a "%4" inside the expected text would be taken for a place marker.
        QVERIFY2(a == e, qPrintable(QStringLiteral("%1 line %2:\n  expected: %3\n  actual:   %4")
                                        .arg(reference.fileName())
                                        .arg(i + 1)
                                        .arg(QString::fromUtf8(e), QString::fromUtf8(a))));
    }
}

QTEST_GUILESS_MAIN(tst_ExportReferences)
#include "tst_ExportReferences.moc"
