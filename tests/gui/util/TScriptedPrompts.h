// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/util/IUserPrompts.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

// Prompts answered from queues, recording every question. Install it for the lifetime of a
// test with TScriptedPrompts::TInstall. A question with no answer queued is an error: it is
// recorded in Errors() and, unless FailOnUnanswered is false, fails the running test; the
// question is then answered as if cancelled.
class TScriptedPrompts : public IUserPrompts
{
public:
    enum class TPromptKind
    {
        Message,
        Input,
        OpenFiles,
        SaveFile,
        Color,
        Font,
        Dialog,
    };

    struct TAsked
    {
        TPromptKind Kind = TPromptKind::Message;
        TMsgDlgType DlgType = mtCustom; // message boxes only
        QString Caption;                // message boxes: the caption JexMessageDlg shows
        QString Text;                   // the message, the input prompt or the dialog's folder
        int Buttons = 0;                // message boxes only
        QString Value;                  // input boxes: the value offered
    };

    // Installs the prompts and restores the Qt ones when it goes out of scope.
    class TInstall
    {
    public:
        explicit TInstall(TScriptedPrompts& prompts) { SetUserPrompts(&prompts); }
        ~TInstall() { SetUserPrompts(nullptr); }
        TInstall(const TInstall&) = delete;
        TInstall& operator=(const TInstall&) = delete;
    };

    // Answers, in the order the questions come.
    QQueue<int> MessageAnswers;                  // TModalResult ids
    QQueue<std::optional<QString>> InputAnswers; // nullopt: cancelled
    QQueue<QStringList> OpenFileAnswers;         // empty: cancelled
    QQueue<QString> SaveFileAnswers;             // empty: cancelled
    QQueue<std::optional<QColor>> ColorAnswers;
    QQueue<std::optional<QFont>> FontAnswers;
    // A dialog is answered by a function that may read and fill the dialog's widgets (or call
    // its SetData) and returns the result, QDialog::Accepted or QDialog::Rejected.
    QQueue<std::function<int(QDialog&)>> DialogAnswers;

    bool FailOnUnanswered = true;

    const QList<TAsked>& Asked() const { return m_asked; }
    const QStringList& Errors() const { return m_errors; }
    int BeepCount() const { return m_beeps; }
    // The message boxes asked so far.
    QList<TAsked> Messages() const
    {
        QList<TAsked> result;
        for (const TAsked& a : m_asked)
            if (a.Kind == TPromptKind::Message)
                result << a;
        return result;
    }
    void Clear()
    {
        m_asked.clear();
        m_errors.clear();
        m_beeps = 0;
    }

    int MessageDlg(const QString& message, TMsgDlgType kind, int buttons,
                   bool withTitle = true) override
    {
        TAsked asked;
        asked.DlgType = kind;
        asked.Caption = JexMessageDlgCaption(kind, withTitle);
        asked.Text = message;
        asked.Buttons = buttons;
        m_asked << asked;
        if (MessageAnswers.isEmpty()) {
            Unanswered(QStringLiteral("message box"), message);
            return idCancel;
        }
        return MessageAnswers.dequeue();
    }

    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        TAsked asked;
        asked.Kind = TPromptKind::Input;
        asked.Caption = caption;
        asked.Text = prompt;
        asked.Value = value;
        m_asked << asked;
        if (InputAnswers.isEmpty()) {
            Unanswered(QStringLiteral("input box"), prompt);
            return false;
        }
        const std::optional<QString> answer = InputAnswers.dequeue();
        if (!answer)
            return false;
        value = *answer;
        return true;
    }

    QStringList GetOpenFileNames(const QString& caption, const QString& folder,
                                 const QString& filters, QString* selectedFilter) override
    {
        m_asked << TAsked{TPromptKind::OpenFiles, mtCustom, caption, folder, 0, filters};
        if (OpenFileAnswers.isEmpty()) {
            Unanswered(QStringLiteral("open dialog"), caption);
            return {};
        }
        return OpenFileAnswers.dequeue();
    }

    QString GetSaveFileName(const QString& caption, const QString& folder, const QString& filters,
                            QString* selectedFilter) override
    {
        m_asked << TAsked{TPromptKind::SaveFile, mtCustom, caption, folder, 0, filters};
        if (SaveFileAnswers.isEmpty()) {
            Unanswered(QStringLiteral("save dialog"), caption);
            return {};
        }
        return SaveFileAnswers.dequeue();
    }

    bool SelectColor(QColor& color) override
    {
        m_asked << TAsked{TPromptKind::Color, mtCustom, {}, {}, 0, color.name()};
        if (ColorAnswers.isEmpty()) {
            Unanswered(QStringLiteral("colour dialog"), color.name());
            return false;
        }
        const std::optional<QColor> answer = ColorAnswers.dequeue();
        if (!answer)
            return false;
        color = *answer;
        return true;
    }

    bool SelectFont(QFont& font) override
    {
        m_asked << TAsked{TPromptKind::Font, mtCustom, {}, {}, 0, font.toString()};
        if (FontAnswers.isEmpty()) {
            Unanswered(QStringLiteral("font dialog"), font.toString());
            return false;
        }
        const std::optional<QFont> answer = FontAnswers.dequeue();
        if (!answer)
            return false;
        font = *answer;
        return true;
    }

    void Beep() override { ++m_beeps; }

    // Records the dialog's object name as Text and its title as Caption.
    int ExecDialog(QDialog& dialog) override
    {
        m_asked << TAsked{TPromptKind::Dialog, mtCustom, dialog.windowTitle(),
                          dialog.objectName(), 0,        {}};
        if (DialogAnswers.isEmpty()) {
            Unanswered(QStringLiteral("dialog"), dialog.objectName());
            return QDialog::Rejected;
        }
        return DialogAnswers.dequeue()(dialog);
    }

private:
    void Unanswered(const QString& what, const QString& text)
    {
        const QString error =
            QStringLiteral("unexpected %1 (no answer queued): %2").arg(what, text);
        m_errors << error;
        if (FailOnUnanswered)
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }

    QList<TAsked> m_asked;
    QStringList m_errors;
    int m_beeps = 0;
};
