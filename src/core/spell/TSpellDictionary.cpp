// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/TSpellDictionary.h"

#include <hunspell/hunspell.hxx>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The encoding a .aff declares with SET; without it Hunspell reads ISO8859-1.
QString ReadAffEncoding(const QString& affFile)
{
    QFile file(affFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The first SET line decides. The four characters cut off are "SET" and the blank or tab after
    // it, so "SET UTF-8" gives "UTF-8".
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("SET ") || line.startsWith("SET\t"))
            return QString::fromLatin1(line.mid(4).trimmed());
    }
    return QStringLiteral("ISO8859-1");
}

// Tests the file before Hunspell gets it, because Hunspell's constructor returns no error. The
// file is opened only to obtain the system's message and closes again on return.
bool CheckReadable(const QString& fileName, QString& error)
{
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        error = QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(fileName);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                    .arg(fileName, file.errorString());
        return false;
    }
    return true;
}

} // namespace

// Brings the spellings found in .aff files to one form, which Open compares with "UTF-8" and
// "ISO-8859-1" to pick its direct paths. Case and outer blanks do not matter, and a name that fits
// no rule comes back in capitals.
QString SpellEncodingName(const QString& affEncoding)
{
    QString name = affEncoding.trimmed().toUpper();
    static const QRegularExpression iso(QStringLiteral("^ISO-?8859-?(\\d+)$"));
    const QRegularExpressionMatch m = iso.match(name);
    if (m.hasMatch())
        return QStringLiteral("ISO-8859-") + m.captured(1);
    if (name == QLatin1String("UTF8"))
        return QStringLiteral("UTF-8");
    // The prefix is 12 characters long, so "microsoft-cp1251" becomes "windows-1251".
    if (name.startsWith(QLatin1String("MICROSOFT-CP")))
        return QStringLiteral("windows-") + name.mid(12);
    return name;
}

TSpellDictionary::TSpellDictionary() = default;
TSpellDictionary::~TSpellDictionary() = default;

// m_hunspell is set last, after all checks, so IsOpen() stays false on each path that returns
// false.
bool TSpellDictionary::Open(const QString& affFile, const QString& dicFile, QString& error)
{
    Close();
    if (!CheckReadable(affFile, error) || !CheckReadable(dicFile, error))
        return false;
    const QString encoding = ReadAffEncoding(affFile);
    const QString qtName = SpellEncodingName(encoding);
    m_utf8 = qtName == QLatin1String("UTF-8");
    m_latin1 = qtName == QLatin1String("ISO-8859-1");
    // UTF-8 and Latin-1 are converted directly in Encode and Decode and need no converter objects.
    // The pair is built in locals and reaches the members only when both directions are valid.
    if (!m_utf8 && !m_latin1) {
        auto encoder = std::make_unique<QStringEncoder>(qtName.toLatin1().constData());
        auto decoder = std::make_unique<QStringDecoder>(qtName.toLatin1().constData());
        if (!encoder->isValid() || !decoder->isValid()) {
            error = QStringLiteral("Die Kodierung \"%1\" des Wörterbuchs \"%2\" wird nicht "
                                   "unterstützt.")
                        .arg(encoding, affFile);
            return false;
        }
        m_encoder = std::move(encoder);
        m_decoder = std::move(decoder);
    }
    m_encoding = encoding;
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affFile).constData(),
                                            QFile::encodeName(dicFile).constData());
    return true;
}

// Also goes back to the UTF-8 path, which works without m_encoder and m_decoder, now that both are
// gone.
void TSpellDictionary::Close()
{
    m_hunspell.reset();
    m_encoder.reset();
    m_decoder.reset();
    m_encoding.clear();
    m_utf8 = true;
    m_latin1 = false;
}

// When this returns false, `out` must not be used: on the Latin-1 path it may already hold the
// first part of the word.
bool TSpellDictionary::Encode(const QString& word, std::string& out) const
{
    if (m_utf8) {
        const QByteArray bytes = word.toUtf8();
        out.assign(bytes.constData(), size_t(bytes.size()));
        return true;
    }
    if (m_latin1) {
        out.clear();
        out.reserve(size_t(word.size()));
        for (const QChar c : word) {
            // Latin-1 bytes equal the first 256 code points, so a larger value cannot be stored:
            // "é" (0xE9) fits, "€" (0x20AC) does not.
            if (c.unicode() > 0xFF)
                return false;
            out.push_back(char(c.unicode()));
        }
        return true;
    }
    // The encoder is shared by all calls and keeps its error state. Without the reset, one word
    // that cannot be encoded would make later words fail too.
    m_encoder->resetState();
    const QByteArray bytes = m_encoder->encode(word);
    if (m_encoder->hasError())
        return false;
    out.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

QString TSpellDictionary::Decode(const std::string& bytes) const
{
    if (m_utf8)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    if (m_latin1)
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    m_decoder->resetState();
    return m_decoder->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// The test for an open dictionary comes before Encode, whose converter exists only after Open has
// set it up. A word that cannot be encoded is reported as unknown without asking Hunspell.
bool TSpellDictionary::Spell(const QString& word) const
{
    std::string bytes;
    if (!m_hunspell || !Encode(word, bytes))
        return false;
    return m_hunspell->spell(bytes);
}

QStringList TSpellDictionary::Suggest(const QString& word) const
{
    QStringList result;
    std::string bytes;
    if (!m_hunspell || !Encode(word, bytes))
        return result;
    for (const std::string& s : m_hunspell->suggest(bytes))
        result << Decode(s);
    return result;
}

// Does nothing when no dictionary is open or the word does not fit the encoding, and the caller is
// not told. TSpellChecker therefore keeps its own set of added words and adds them again after
// each load.
void TSpellDictionary::Add(const QString& word)
{
    std::string bytes;
    if (m_hunspell && Encode(word, bytes))
        m_hunspell->add(bytes);
}
