// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/uStackList.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace {

QString Demangle(const QByteArray& symbol)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(symbol.constData(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled)
        return QString::fromUtf8(demangled.get());
    // C functions and names the demangler does not know are shown as they are.
    return QString::fromUtf8(symbol);
}

QString BaseName(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    return QString::fromUtf8(slash < 0 ? path : path.mid(slash + 1));
}

// "0x1a" as "0x1A"; anything else unchanged.
QString UpperHex(const QByteArray& offset)
{
    const QByteArray trimmed = offset.trimmed();
    if (trimmed.startsWith("0x") || trimmed.startsWith("0X"))
        return QStringLiteral("0x") + QString::fromLatin1(trimmed.mid(2)).toUpper();
    return QString::fromUtf8(trimmed);
}

} // namespace

QString FormatCodeAddress(quintptr address)
{
    const int digits = quint64(address) > 0xFFFFFFFFull ? 16 : 8;
    return QStringLiteral("%1").arg(quint64(address), digits, 16, QLatin1Char('0')).toUpper();
}

QString FormatStackFrame(const QByteArray& symbolLine, quintptr address)
{
    const QString prefix = QLatin1Char('[') + FormatCodeAddress(address) + QLatin1Char(']');

    // glibc writes "module(symbol+offset) [address]", "module(+offset) [address]" or
    // "module [address]" (backtrace_symbols_fd() without the blank). Mangled symbols hold no
    // parentheses, so the last "(" opens the symbol part even when the path has some.
    QByteArray line = symbolLine.trimmed();
    if (line.endsWith(']')) {
        const int bracket = line.lastIndexOf('[');
        if (bracket >= 0)
            line = line.left(bracket).trimmed();
    }
    // A frame outside every known module is "[address]" alone.
    if (line.isEmpty())
        return prefix;

    const int open = line.lastIndexOf('(');
    if (open < 0 || !line.endsWith(')'))
        return prefix + QLatin1Char(' ') + BaseName(line);

    const QByteArray module = line.left(open);
    const QByteArray inner = line.mid(open + 1, line.size() - open - 2);
    const int plus = inner.lastIndexOf('+');
    const QByteArray symbol = plus < 0 ? inner : inner.left(plus);
    const QByteArray offset = plus < 0 ? QByteArray() : inner.mid(plus + 1);

    QString text = prefix + QLatin1Char(' ');
    text += symbol.isEmpty() ? BaseName(module) : Demangle(symbol);
    if (!offset.isEmpty())
        text += QStringLiteral(" + ") + UpperHex(offset);
    return text;
}

__attribute__((noinline)) TStackList CaptureStackList(int skip)
{
    TStackList list;
    list.TimeStamp = QDateTime::currentDateTime();

    constexpr int maxFrames = 128;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    // Frame 0 is this function.
    for (int i = 1 + qMax(0, skip); i < count; ++i) {
        const quintptr address = reinterpret_cast<quintptr>(frames[i]);
        list.Lines << (symbols ? FormatStackFrame(QByteArray(symbols.get()[i]), address)
                               : QLatin1Char('[') + FormatCodeAddress(address) + QLatin1Char(']'));
    }
    return list;
}
