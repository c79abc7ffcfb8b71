// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TfrmOutputWindow.h"

#include "core/tools/uOutputLine.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {
// Shows a tool's result as rows of a list and turns a double-clicked row into a jump in an editor.
// DoAfterTool reads a file into lines and passes them to SetOutputList, which replaces the old
// rows and brings the window to the front. lbOutputDblClick works from the row's text alone: it
// parses it, finds or opens the document through the host, then places the caret. SameFile decides
// there whether two paths mean one file; a path that does not exist has an empty canonical path
// and matches nothing.
bool SameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

TfrmOutputWindow::TfrmOutputWindow(ICommandHost& host, QWidget* parent)
    : QDockWidget(QStringLiteral("Ausgabefenster"), parent), m_host(host)
{
    setObjectName(QStringLiteral("frmOutputWindow"));
    lbOutput = new QListWidget(this);
    lbOutput->setObjectName(QStringLiteral("lbOutput"));
    lbOutput->setUniformItemSizes(true);
    setWidget(lbOutput);
    connect(lbOutput, &QListWidget::itemDoubleClicked, this, [this] { lbOutputDblClick(); });
}

void TfrmOutputWindow::SetOutputList(const QStringList& lines)
{
    lbOutput->clear();
    lbOutput->addItems(lines);
    show();
    raise();
}

QStringList TfrmOutputWindow::OutputList() const
{
    QStringList lines;
    for (int i = 0; i < lbOutput->count(); ++i)
        lines << lbOutput->item(i)->text();
    return lines;
}

void TfrmOutputWindow::DoAfterTool(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return;
    QStringList lines;
    QFile file(fileName);
    // A directory passes the exists() test above but is no file, so it ends in the error line like
    // a file that cannot be opened.
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        const QLocale locale;
        const QDateTime stamp = info.lastModified();
        const QString header =
            QStringLiteral("Ausgegeben wird: ") + info.filePath() + QStringLiteral(" vom ") +
            locale.toString(stamp.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
            locale.toString(stamp.time(), QLocale::LongFormat);
        lines << header << QString(header.size(), QLatin1Char('='));
        QString text = QString::fromUtf8(file.readAll());
        // Line ends become "\n" first, then one final "\n" is dropped, as it ends the last line
        // and starts no new one: "a\r\nb\r\n" gives the rows "a" and "b". An empty file adds no
        // row below the header.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        if (!text.isEmpty())
            lines << text.split(QLatin1Char('\n'));
    } else {
        lines << QStringLiteral("Fehler beim Einlesen von ") + info.filePath();
    }
    SetOutputList(lines);
}

void TfrmOutputWindow::lbOutputDblClick()
{
    const QListWidgetItem* item = lbOutput->currentItem();
    if (!item)
        return;
    const TOutputLocation place = ParseOutputLine(item->text());
    // A negative line number means that the row names no place.
    if (place.Line < 0)
        return;
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!place.FileName.isEmpty()) {
        QString name = place.FileName;
        // A relative name is tried beside the active document first. If no file is there, the name
        // stays as it is and the checks below resolve it against the working directory.
        if (QFileInfo(name).isRelative() && editor && !editor->FileName().isEmpty()) {
            const QString besideDocument =
                QFileInfo(editor->FileName()).dir().absoluteFilePath(name);
            if (QFileInfo(besideDocument).isFile())
                name = besideDocument;
        }
        // Documents are only searched or opened when the name is an existing file other than the
        // active document.
        if (QFileInfo(name).isFile() && !(editor && SameFile(editor->FileName(), name))) {
            TFrmEditor* target = nullptr;
            for (TFrmEditor* open : m_host.Documents())
                if (SameFile(open->FileName(), name))
                    target = open;
            if (target) {
                if (auto* window = qobject_cast<QMdiSubWindow*>(target->parentWidget()))
                    m_host.MdiArea()->setActiveSubWindow(window);
            } else {
                target = m_host.CreateMDIChild(QFileInfo(name).absoluteFilePath(), false);
            }
            if (target)
                editor = target;
        }
    }
    if (!editor)
        return;
    TSynEdit* synEdit = editor->SynEditor;
    if (place.Line <= synEdit->LineCount())
        synEdit->SetCaretXY({1, std::max(1, place.Line)});
    synEdit->setFocus();
}
