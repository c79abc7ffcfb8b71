// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>

class Hunspell;

// One Hunspell dictionary: a NAME.aff and NAME.dic pair. The files declare their encoding in
// the .aff ("SET UTF-8", "SET ISO8859-1", ...); words go in and suggestions come out as
// QString whatever it is. A word the dictionary's encoding cannot hold is unknown.
class TSpellDictionary
{
public:
    TSpellDictionary();
    ~TSpellDictionary();
    TSpellDictionary(const TSpellDictionary&) = delete;
    TSpellDictionary& operator=(const TSpellDictionary&) = delete;

    // Opens the pair; false with a German message naming the missing or unreadable file or
    // the encoding that is not supported. A dictionary open before is closed first.
    bool Open(const QString& affFile, const QString& dicFile, QString& error);
    void Close();
    bool IsOpen() const { return m_hunspell != nullptr; }
    // The encoding the .aff declares, as it spells it ("UTF-8", "ISO8859-1").
    const QString& Encoding() const { return m_encoding; }

    bool Spell(const QString& word) const;
    QStringList Suggest(const QString& word) const;
    // Adds a word for this run (the files stay as they are).
    void Add(const QString& word);

    // The word in the dictionary's encoding; false when the encoding cannot hold it.
    bool Encode(const QString& word, std::string& out) const;
    QString Decode(const std::string& bytes) const;

private:
    std::unique_ptr<Hunspell> m_hunspell;
    QString m_encoding;
    bool m_utf8 = true;
    bool m_latin1 = false;
    // Other encodings, by name through Qt.
    mutable std::unique_ptr<QStringEncoder> m_encoder;
    mutable std::unique_ptr<QStringDecoder> m_decoder;
};

// The Qt name of an encoding as a .aff spells it ("ISO8859-15" -> "ISO-8859-15").
QString SpellEncodingName(const QString& affEncoding);
