// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/uTextFile.h"

#include "core/util/TJexSaveFile.h"

#include "core/util/uJexCodecs.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using TWriter = std::function<bool(const char* data, qsizetype length)>;

// ---- UTF-8 -----------------------------------------------------------------------------------

// The longest prefix of complete, well-formed sequences. `invalid` tells whether the scan stopped
// at an ill-formed sequence rather than at one that the end of the bytes cut off.
qsizetype Utf8ValidPrefix(const uchar* p, qsizetype n, bool& invalid)
{
    invalid = false;
    qsizetype i = 0;
    while (i < n) {
        // Source text is mostly ASCII: test eight bytes at once for a set high bit.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Continuation bytes and the range of the first one, which rules out overlong forms,
        // surrogates and code points above U+10FFFF.
        int need = 0;
        uchar lo = 0x80;
        uchar hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b == 0xE0) {
            need = 2;
            lo = 0xA0;
        } else if (b == 0xED) {
            need = 2;
            hi = 0x9F;
        } else if (b >= 0xE1 && b <= 0xEF) {
            need = 2;
        } else if (b == 0xF0) {
            need = 3;
            lo = 0x90;
        } else if (b == 0xF4) {
            need = 3;
            hi = 0x8F;
        } else if (b >= 0xF1 && b <= 0xF3) {
            need = 3;
        } else {
            invalid = true;
            return i;
        }
        const qsizetype avail = std::min<qsizetype>(need, n - i - 1);
        if (avail >= 1 && (p[i + 1] < lo || p[i + 1] > hi)) {
            invalid = true;
            return i;
        }
        for (qsizetype k = 2; k <= avail; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                invalid = true;
                return i;
            }
        }
        if (avail < need)
            return i;
        i += need + 1;
    }
    return n;
}

// Validates a byte stream that arrives in pieces cut at arbitrary places.
class TUtf8Validator
{
public:
    void Feed(const uchar* p, qsizetype n)
    {
        if (!m_valid || n <= 0)
            return;
        if (m_pendingLength > 0) {
            // Four bytes complete any sequence, so the pending one is decided unless the whole
            // piece was too short.
            const auto take = static_cast<int>(std::min<qsizetype>(n, 4 - m_pendingLength));
            std::memcpy(m_pending + m_pendingLength, p, take);
            bool invalid = false;
            const qsizetype done = Utf8ValidPrefix(m_pending, m_pendingLength + take, invalid);
            if (invalid) {
                m_valid = false;
                return;
            }
            if (done == 0) {
                m_pendingLength += take;
                return;
            }
            const qsizetype used = done - m_pendingLength;
            p += used;
            n -= used;
            m_pendingLength = 0;
        }
        bool invalid = false;
        const qsizetype done = Utf8ValidPrefix(p, n, invalid);
        if (invalid) {
            m_valid = false;
            return;
        }
        m_pendingLength = static_cast<int>(n - done);
        std::memcpy(m_pending, p + done, m_pendingLength);
    }

    bool Finish() const { return m_valid && m_pendingLength == 0; }

private:
    uchar m_pending[4] = {};
    int m_pendingLength = 0;
    bool m_valid = true;
};

// The number of bytes at the end that start a character the bytes do not complete.
qsizetype Utf8IncompleteTail(const uchar* p, qsizetype n)
{
    for (qsizetype k = 1; k <= std::min<qsizetype>(3, n); ++k) {
        const uchar b = p[n - k];
        if ((b & 0xC0) == 0x80)
            continue;
        if (b < 0xC0)
            return 0;
        const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        return length > k ? k : 0;
    }
    return 0;
}

char* PutUtf8(char* q, char32_t cp)
{
    if (cp < 0x80) {
        *q++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *q++ = static_cast<char>(0xC0 | (cp >> 6));
        *q++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *q++ = static_cast<char>(0xE0 | (cp >> 12));
        *q++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *q++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *q++ = static_cast<char>(0xF0 | (cp >> 18));
        *q++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *q++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *q++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return q;
}

// The character at p[0] (with `avail` bytes readable): its length, or 0 when ill-formed.
// Encoded surrogates are accepted, because that is how lone surrogates of a UTF-16 file are
// held in the text.
int TakeUtf8Char(const uchar* p, qsizetype avail, char32_t& cp)
{
    const uchar b = p[0];
    int need = 0;
    uchar lo = 0x80;
    uchar hi = 0xBF;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        cp = b & 0x0F;
        if (b == 0xE0)
            lo = 0xA0;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        cp = b & 0x07;
        if (b == 0xF0)
            lo = 0x90;
        if (b == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (avail < need + 1 || p[1] < lo || p[1] > hi)
        return 0;
    for (int k = 1; k <= need; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    return need + 1;
}

// ---- Windows-1252 ----------------------------------------------------------------------------

struct TCp1252Tables
{
    struct TUtf8Form
    {
        uchar Length;
        char Bytes[3];
    };
    TUtf8Form Decode[256];
    // Code points of the bytes 0x80..0x9F, the only ones that differ from their byte value.
    char16_t High[32];

    TCp1252Tables()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString text = uJexCodecs::DecodeWindows1252(all);
        for (int b = 0; b < 256; ++b) {
            const char16_t cp = text.at(b).unicode();
            char* end = PutUtf8(Decode[b].Bytes, cp);
            Decode[b].Length = static_cast<uchar>(end - Decode[b].Bytes);
            if (b >= 0x80 && b < 0xA0)
                High[b - 0x80] = cp;
        }
    }

    // The byte for the code point, or -1 when Windows-1252 has none.
    int Encode(char32_t cp) const
    {
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
            return static_cast<int>(cp);
        for (int i = 0; i < 32; ++i)
            if (High[i] == cp)
                return 0x80 + i;
        return -1;
    }
};

const TCp1252Tables& Cp1252()
{
    static const TCp1252Tables tables;
    return tables;
}

// ---- Detection -------------------------------------------------------------------------------

bool Contains(const uchar* p, qsizetype n, int byte)
{
    return n > 0 && std::memchr(p, byte, static_cast<size_t>(n)) != nullptr;
}

struct TBreakMarks
{
    bool Cr = false;
    bool Lf = false;
    bool Nul = false;

    TJexTextFormat Format(TJexEncoding encoding) const
    {
        TJexTextFormat format;
        format.Encoding = encoding;
        format.LineBreaks = (Cr && !Lf) ? sffMac : (Lf && !Cr) ? sffUnix : sffDos;
        format.KeepLineBreaks = Nul;
        return format;
    }
};

// Finds a stream's format from its bytes, fed in pieces cut at arbitrary places.
class TTextDetector
{
public:
    void Feed(const uchar* p, qsizetype n)
    {
        if (!m_decided) {
            const qsizetype take = std::min<qsizetype>(n, 3 - m_head.size());
            m_head.append(reinterpret_cast<const char*>(p), take);
            p += take;
            n -= take;
            if (m_head.size() < 3)
                return;
            Decide();
        }
        Scan(p, n);
    }

    TJexTextFormat Finish()
    {
        if (!m_decided)
            Decide();
        if (m_bom == TJexEncoding::Utf16LE || m_bom == TJexEncoding::Utf16BE) {
            // An odd number of bytes is not UTF-16 whatever the first two say; read as
            // Windows-1252, every byte comes back on saving.
            if (m_oddByte < 0)
                return m_unitMarks.Format(m_bom);
            return m_byteMarks.Format(TJexEncoding::Windows1252);
        }
        if (m_utf8.Finish())
            return m_byteMarks.Format(m_bom);
        return m_byteMarks.Format(TJexEncoding::Windows1252);
    }

private:
    void Decide()
    {
        m_decided = true;
        qsizetype bomLength = 0;
        if (m_head.startsWith("\xEF\xBB\xBF")) {
            m_bom = TJexEncoding::Utf8Bom;
        } else if (m_head.startsWith("\xFF\xFE")) {
            m_bom = TJexEncoding::Utf16LE;
            bomLength = 2;
        } else if (m_head.startsWith("\xFE\xFF")) {
            m_bom = TJexEncoding::Utf16BE;
            bomLength = 2;
        }
        const auto* head = reinterpret_cast<const uchar*>(m_head.constData());
        ScanBytes(head, m_head.size());
        ScanUnits(head + bomLength, m_head.size() - bomLength);
    }

    void Scan(const uchar* p, qsizetype n)
    {
        ScanBytes(p, n);
        ScanUnits(p, n);
    }

    void ScanBytes(const uchar* p, qsizetype n)
    {
        m_byteMarks.Cr = m_byteMarks.Cr || Contains(p, n, '\r');
        m_byteMarks.Lf = m_byteMarks.Lf || Contains(p, n, '\n');
        m_byteMarks.Nul = m_byteMarks.Nul || Contains(p, n, 0);
        if (m_bom == TJexEncoding::Utf8 || m_bom == TJexEncoding::Utf8Bom)
            m_utf8.Feed(p, n);
    }

    void ScanUnits(const uchar* p, qsizetype n)
    {
        if (m_bom != TJexEncoding::Utf16LE && m_bom != TJexEncoding::Utf16BE)
            return;
        const bool le = m_bom == TJexEncoding::Utf16LE;
        auto note = [this, le](uchar first, uchar second) {
            const unsigned unit = le ? (first | (second << 8)) : ((first << 8) | second);
            m_unitMarks.Cr = m_unitMarks.Cr || unit == '\r';
            m_unitMarks.Lf = m_unitMarks.Lf || unit == '\n';
            m_unitMarks.Nul = m_unitMarks.Nul || unit == 0;
        };
        if (m_oddByte >= 0 && n > 0) {
            note(static_cast<uchar>(m_oddByte), p[0]);
            m_oddByte = -1;
            ++p;
            --n;
        }
        for (qsizetype i = 0; i + 1 < n; i += 2)
            note(p[i], p[i + 1]);
        if (n % 2 != 0)
            m_oddByte = p[n - 1];
    }

    QByteArray m_head;
    bool m_decided = false;
    TJexEncoding m_bom = TJexEncoding::Utf8;
    TBreakMarks m_byteMarks;
    TBreakMarks m_unitMarks;
    TUtf8Validator m_utf8;
    int m_oddByte = -1;
};

// ---- Decoding --------------------------------------------------------------------------------

// Turns a file's bytes into UTF-8 with LF breaks. The caller reads raw bytes into Buffer() (at
// most Capacity() of them) and calls Decode(); bytes of a character or line break cut off at the
// end of a piece are carried over to the next one. The break that ends the last line is not part
// of the text: a piece that ends with a break hands it on only when more text follows, so the
// text is never copied for it. Binary files (KeepLineBreaks) keep every byte.
class TTextDecoder
{
public:
    TTextDecoder(const TJexTextFormat& format, qsizetype chunkSize, const TTextSink& sink)
        : m_encoding(format.Encoding), m_chunkSize(std::max<qsizetype>(chunkSize, 1)), m_sink(sink),
          m_normaliseBreaks(!format.KeepLineBreaks && format.LineBreaks != sffUnix),
          m_holdFinalBreak(!format.KeepLineBreaks), m_in(static_cast<size_t>(m_chunkSize + 4))
    {
        if (m_encoding == TJexEncoding::Utf8Bom)
            m_bomToSkip = 3;
        else if (m_encoding == TJexEncoding::Utf16LE || m_encoding == TJexEncoding::Utf16BE)
            m_bomToSkip = 2;
        if (m_encoding != TJexEncoding::Utf8 && m_encoding != TJexEncoding::Utf8Bom)
            m_out.resize(static_cast<size_t>(3 * (m_chunkSize + 4)));
    }

    char* Buffer() { return m_in.data() + m_carry; }
    qsizetype Capacity() const { return m_chunkSize; }

    // False when the sink cancelled.
    bool Decode(qsizetype got) { return Process(m_carry + got, false); }
    bool Finish() { return Process(m_carry, true); }

private:
    bool Process(qsizetype total, bool final)
    {
        char* p = m_in.data();
        qsizetype n = total;
        m_carry = 0;
        if (m_bomToSkip > 0) {
            const qsizetype skip = std::min(m_bomToSkip, n);
            p += skip;
            n -= skip;
            m_bomToSkip -= skip;
        }
        switch (m_encoding) {
        case TJexEncoding::Utf8:
        case TJexEncoding::Utf8Bom: {
            // Already UTF-8: the bytes go to the sink from the read buffer itself.
            const qsizetype tail = final ? 0 : Utf8IncompleteTail(reinterpret_cast<uchar*>(p), n);
            const bool ok = Emit(p, n - tail);
            Carry(p + n - tail, tail);
            return ok;
        }
        case TJexEncoding::Windows1252:
            return Emit(m_out.data(), DecodeCp1252(reinterpret_cast<uchar*>(p), n));
        case TJexEncoding::Utf16LE:
        case TJexEncoding::Utf16BE: {
            qsizetype used = 0;
            const qsizetype length = DecodeUtf16(reinterpret_cast<uchar*>(p), n, final, used);
            const bool ok = Emit(m_out.data(), length);
            Carry(p + used, n - used);
            return ok;
        }
        }
        return true;
    }

    void Carry(const char* from, qsizetype length)
    {
        std::memmove(m_in.data(), from, static_cast<size_t>(length));
        m_carry = length;
    }

    qsizetype DecodeCp1252(const uchar* p, qsizetype n)
    {
        const TCp1252Tables& table = Cp1252();
        char* q = m_out.data();
        for (qsizetype i = 0; i < n; ++i) {
            const uchar b = p[i];
            if (b < 0x80) {
                *q++ = static_cast<char>(b);
            } else {
                const auto& form = table.Decode[b];
                for (int k = 0; k < form.Length; ++k)
                    *q++ = form.Bytes[k];
            }
        }
        return q - m_out.data();
    }

    // Decodes whole code units; `used` tells how many bytes were consumed. A high surrogate at
    // the end waits for its partner unless `final`. Lone surrogates keep their value in the
    // three-byte form, so that they are written back unchanged.
    qsizetype DecodeUtf16(const uchar* p, qsizetype n, bool final, qsizetype& used)
    {
        const bool le = m_encoding == TJexEncoding::Utf16LE;
        auto unit = [p, le](qsizetype i) -> char32_t {
            return le ? (p[2 * i] | (p[2 * i + 1] << 8)) : ((p[2 * i] << 8) | p[2 * i + 1]);
        };
        const qsizetype units = n / 2;
        char* q = m_out.data();
        qsizetype i = 0;
        while (i < units) {
            char32_t cp = unit(i);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (i + 1 >= units && !final)
                    break;
                if (i + 1 < units) {
                    const char32_t low = unit(i + 1);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        ++i;
                    }
                }
            }
            q = PutUtf8(q, cp);
            ++i;
        }
        used = 2 * i;
        if (final && used < n) {
            // A byte without its partner: only possible when the file changed while it was read.
            q = PutUtf8(q, 0xFFFD);
            used = n;
        }
        return q - m_out.data();
    }

    bool Emit(char* p, qsizetype n)
    {
        if (m_normaliseBreaks)
            n = NormaliseBreaks(p, n);
        if (n <= 0)
            return true;
        if (m_holdFinalBreak) {
            if (m_breakHeld && !m_sink("\n", 1))
                return false;
            m_breakHeld = p[n - 1] == '\n';
            if (m_breakHeld)
                --n;
        }
        return n <= 0 || m_sink(p, n);
    }

    // CR LF and lone CR become LF, in place. A CR at the end of a piece may be the first half of
    // a CR LF whose LF starts the next piece.
    qsizetype NormaliseBreaks(char* p, qsizetype n)
    {
        const char* r = p;
        const char* end = p + n;
        char* w = p;
        if (n > 0 && m_afterCr && *r == '\n')
            ++r;
        if (n > 0)
            m_afterCr = false;
        while (r < end) {
            const auto* cr = static_cast<const char*>(std::memchr(r, '\r', end - r));
            const char* stop = cr ? cr : end;
            if (w != r)
                std::memmove(w, r, static_cast<size_t>(stop - r));
            w += stop - r;
            if (!cr)
                break;
            *w++ = '\n';
            r = cr + 1;
            if (r == end)
                m_afterCr = true;
            else if (*r == '\n')
                ++r;
        }
        return w - p;
    }

    const TJexEncoding m_encoding;
    const qsizetype m_chunkSize;
    const TTextSink& m_sink;
    const bool m_normaliseBreaks;
    const bool m_holdFinalBreak;
    std::vector<char> m_in;
    std::vector<char> m_out;
    qsizetype m_carry = 0;
    qsizetype m_bomToSkip = 0;
    bool m_afterCr = false;
    // The last piece ended with a line break that has not reached the sink yet.
    bool m_breakHeld = false;
};

// ---- Encoding --------------------------------------------------------------------------------

enum class TEncodeResult
{
    Ok,
    NotRepresentable,
    WriteFailed
};

QByteArray BomBytes(TJexEncoding encoding)
{
    switch (encoding) {
    case TJexEncoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TJexEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case TJexEncoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    case TJexEncoding::Utf8:
    case TJexEncoding::Windows1252:
        break;
    }
    return {};
}

// Hands the file's bytes for the text to `write`, piece by piece, never holding more than a few
// times `chunkSize` of them.
TEncodeResult EncodeStream(const char* text, qsizetype length, const TJexTextFormat& format,
                           qsizetype chunkSize, const TWriter& write)
{
    chunkSize = std::max<qsizetype>(chunkSize, 1);
    const bool utf8 =
        format.Encoding == TJexEncoding::Utf8 || format.Encoding == TJexEncoding::Utf8Bom;
    const bool utf16 =
        format.Encoding == TJexEncoding::Utf16LE || format.Encoding == TJexEncoding::Utf16BE;
    const bool le = format.Encoding == TJexEncoding::Utf16LE;
    const TSynEditFileFormat breaks = format.KeepLineBreaks ? sffUnix : format.LineBreaks;
    const QByteArray breakBytes = LineBreakBytes(breaks);
    // Every line ends with a break, the last one too; an empty text stays an empty file.
    const bool finalBreak = !format.KeepLineBreaks && length > 0;

    std::vector<char> out;
    auto put16 = [le](char* q, char32_t unit) {
        q[le ? 0 : 1] = static_cast<char>(unit & 0xFF);
        q[le ? 1 : 0] = static_cast<char>(unit >> 8);
        return q + 2;
    };
    // The break in the file's encoding.
    QByteArray encodedBreak = breakBytes;
    if (utf16) {
        encodedBreak.clear();
        for (const char c : breakBytes) {
            char pair[2];
            put16(pair, static_cast<uchar>(c));
            encodedBreak.append(pair, 2);
        }
    }

    const QByteArray bom = BomBytes(format.Encoding);
    if (!bom.isEmpty() && !write(bom.constData(), bom.size()))
        return TEncodeResult::WriteFailed;

    if (utf8 && breaks == sffUnix) {
        // Nothing to convert: write straight from the text.
        for (qsizetype pos = 0; pos < length; pos += chunkSize)
            if (!write(text + pos, std::min(chunkSize, length - pos)))
                return TEncodeResult::WriteFailed;
    } else if (utf8) {
        out.resize(static_cast<size_t>(2 * chunkSize));
        for (qsizetype pos = 0; pos < length;) {
            const char* r = text + pos;
            const char* end = text + std::min(length, pos + chunkSize);
            char* q = out.data();
            while (r < end) {
                const auto* lf = static_cast<const char*>(std::memchr(r, '\n', end - r));
                const char* stop = lf ? lf : end;
                std::memcpy(q, r, static_cast<size_t>(stop - r));
                q += stop - r;
                if (!lf)
                    break;
                std::memcpy(q, breakBytes.constData(), static_cast<size_t>(breakBytes.size()));
                q += breakBytes.size();
                r = lf + 1;
            }
            pos = end - text;
            if (!write(out.data(), q - out.data()))
                return TEncodeResult::WriteFailed;
        }
    } else {
        const TCp1252Tables& cp1252 = Cp1252();
        // Worst case: an LF that becomes CR LF in UTF-16, plus the character that straddles the
        // end of the piece.
        out.resize(static_cast<size_t>(4 * chunkSize + 8));
        const auto* p = reinterpret_cast<const uchar*>(text);
        for (qsizetype pos = 0; pos < length;) {
            const qsizetype end = std::min(length, pos + chunkSize);
            char* q = out.data();
            while (pos < end) {
                char32_t cp = 0;
                const int size = TakeUtf8Char(p + pos, length - pos, cp);
                if (size == 0)
                    return TEncodeResult::NotRepresentable;
                pos += size;
                if (cp == '\n') {
                    std::memcpy(q, encodedBreak.constData(),
                                static_cast<size_t>(encodedBreak.size()));
                    q += encodedBreak.size();
                } else if (utf16) {
                    if (cp >= 0x10000) {
                        q = put16(q, 0xD800 + ((cp - 0x10000) >> 10));
                        q = put16(q, 0xDC00 + ((cp - 0x10000) & 0x3FF));
                    } else {
                        q = put16(q, cp);
                    }
                } else {
                    const int byte = cp1252.Encode(cp);
                    if (byte < 0)
                        return TEncodeResult::NotRepresentable;
                    *q++ = static_cast<char>(byte);
                }
            }
            if (!write(out.data(), q - out.data()))
                return TEncodeResult::WriteFailed;
        }
    }
    if (finalBreak && !write(encodedBreak.constData(), encodedBreak.size()))
        return TEncodeResult::WriteFailed;
    return TEncodeResult::Ok;
}

TEncodeResult WriteEncoded(const QString& fileName, const char* text, qsizetype length,
                           const TJexTextFormat& format, qsizetype chunkSize, QString& error)
{
    TJexSaveFile file(fileName);
    if (!file.Open()) {
        error = file.ErrorString();
        return TEncodeResult::WriteFailed;
    }
    const TEncodeResult result =
        EncodeStream(text, length, format, chunkSize,
                     [&file](const char* data, qsizetype n) { return file.Write(data, n); });
    if (result != TEncodeResult::Ok) {
        if (result == TEncodeResult::WriteFailed)
            error = file.ErrorString();
        file.Cancel();
        return result;
    }
    if (!file.Commit()) {
        error = file.ErrorString();
        return TEncodeResult::WriteFailed;
    }
    return TEncodeResult::Ok;
}

} // namespace

bool IsValidUtf8Bytes(const char* data, qsizetype length)
{
    bool invalid = false;
    return Utf8ValidPrefix(reinterpret_cast<const uchar*>(data), length, invalid) == length;
}

TJexTextFormat DetectTextFormat(const QByteArray& fileBytes)
{
    TTextDetector detector;
    detector.Feed(reinterpret_cast<const uchar*>(fileBytes.constData()), fileBytes.size());
    return detector.Finish();
}

QByteArray DecodeText(const QByteArray& fileBytes, TJexTextFormat& format)
{
    format = DetectTextFormat(fileBytes);
    QByteArray text;
    text.reserve(fileBytes.size());
    const TTextSink sink = [&text](const char* data, qsizetype n) {
        text.append(data, n);
        return true;
    };
    TTextDecoder decoder(format, 64 * 1024, sink);
    for (qsizetype pos = 0; pos < fileBytes.size();) {
        const qsizetype n = std::min(decoder.Capacity(), fileBytes.size() - pos);
        std::memcpy(decoder.Buffer(), fileBytes.constData() + pos, static_cast<size_t>(n));
        decoder.Decode(n);
        pos += n;
    }
    decoder.Finish();
    return text;
}

QByteArray EncodeText(const QByteArray& utf8Lf, const TJexTextFormat& format, bool* representable)
{
    QByteArray bytes;
    const TWriter append = [&bytes](const char* data, qsizetype n) {
        bytes.append(data, n);
        return true;
    };
    bool ok = EncodeStream(utf8Lf.constData(), utf8Lf.size(), format, kTextFileChunkSize, append) ==
              TEncodeResult::Ok;
    if (!ok) {
        TJexTextFormat utf8 = format;
        utf8.Encoding = TJexEncoding::Utf8;
        bytes.clear();
        EncodeStream(utf8Lf.constData(), utf8Lf.size(), utf8, kTextFileChunkSize, append);
    }
    if (representable)
        *representable = ok;
    return bytes;
}

bool ReadTextFile(const QString& fileName, const TTextSink& sink, TJexTextFormat& format,
                  qint64* fileSize, QString& error, qsizetype chunkSize)
{
    chunkSize = std::max<qsizetype>(chunkSize, 1);
    // A device or pipe cannot be read twice, may never end, and opening a pipe waits for a
    // writer; folders are left to open() and its error text.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        error = QStringLiteral("Keine reguläre Datei (Gerät, Pipe oder Socket)");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }

    qint64 total = 0;
    {
        TTextDetector detector;
        std::vector<char> buffer(static_cast<size_t>(chunkSize));
        for (;;) {
            const qint64 got = file.read(buffer.data(), chunkSize);
            if (got < 0) {
                error = file.errorString();
                return false;
            }
            if (got == 0)
                break;
            detector.Feed(reinterpret_cast<const uchar*>(buffer.data()), got);
            total += got;
        }
        format = detector.Finish();
    }
    if (fileSize)
        *fileSize = total;
    if (!file.seek(0)) {
        error = file.errorString();
        return false;
    }

    const QString changed = QStringLiteral("Die Datei wurde während des Lesens verändert.");
    const QString cancelled = QStringLiteral("Abgebrochen");
    TTextDecoder decoder(format, chunkSize, sink);
    qint64 seen = 0;
    for (;;) {
        const qint64 got = file.read(decoder.Buffer(), decoder.Capacity());
        if (got < 0) {
            error = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        seen += got;
        if (seen > total) {
            error = changed;
            return false;
        }
        if (!decoder.Decode(got)) {
            error = cancelled;
            return false;
        }
    }
    if (seen != total) {
        error = changed;
        return false;
    }
    if (!decoder.Finish()) {
        error = cancelled;
        return false;
    }
    return true;
}

bool WriteTextFile(const QString& fileName, const char* utf8Lf, qsizetype length,
                   TJexTextFormat& format, QString& error, bool* fellBackToUtf8,
                   qsizetype chunkSize)
{
    if (fellBackToUtf8)
        *fellBackToUtf8 = false;
    TEncodeResult result = WriteEncoded(fileName, utf8Lf, length, format, chunkSize, error);
    if (result == TEncodeResult::NotRepresentable) {
        TJexTextFormat utf8 = format;
        utf8.Encoding = TJexEncoding::Utf8;
        result = WriteEncoded(fileName, utf8Lf, length, utf8, chunkSize, error);
        if (result == TEncodeResult::Ok) {
            format.Encoding = TJexEncoding::Utf8;
            if (fellBackToUtf8)
                *fellBackToUtf8 = true;
        }
    }
    return result == TEncodeResult::Ok;
}

bool ReadTextFile(const QString& fileName, QByteArray& utf8Lf, TJexTextFormat& format,
                  QString& error)
{
    utf8Lf.clear();
    return ReadTextFile(
        fileName,
        [&utf8Lf](const char* utf8, qsizetype length) {
            utf8Lf.append(utf8, length);
            return true;
        },
        format, nullptr, error);
}
