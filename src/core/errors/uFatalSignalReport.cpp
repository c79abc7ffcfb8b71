// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/uFatalSignalReport.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a log entry for a fatal signal straight to a file descriptor, one stack-built line at a
// time. PrepareFatalSignalReport must have run first; WriteFatalSignalReport then fills a single
// TLine again and again, since each WriteTo empties it, and reads the clock once so that both time
// stamps agree. For the stack, WriteStackLines sends one frame at a time through a pipe,
// ReadFrameLine empties it and AddFrameText rewrites the text behind the address. All output
// passes through WriteAll.
constexpr int reportWidth = 100;

// write() may take only part of the data, so the loop goes on with the rest: 60 of 102 bytes taken
// leaves 42 for the next round. A call interrupted by a signal is repeated; any other failure
// drops what is left.
void WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

size_t Length(const char* text)
{
    size_t n = 0;
    while (text[n])
        ++n;
    return n;
}

// A line assembled on the stack; text beyond its capacity is cut off.
class TLine
{
public:
    // The capacity is tested per byte, so a text that does not fit is added up to the limit and
    // the rest is lost silently.
    TLine& Add(const char* text, size_t size)
    {
        for (size_t i = 0; i < size && m_size < capacity; ++i)
            m_data[m_size++] = text[i];
        return *this;
    }
    TLine& Add(const char* text) { return Add(text, Length(text)); }
    // A zero or negative count adds nothing; Number and Hex rely on this when the value already
    // has enough digits.
    TLine& Repeat(char c, int count)
    {
        for (int i = 0; i < count && m_size < capacity; ++i)
            m_data[m_size++] = c;
        return *this;
    }
    // Digits arise lowest first, so they are stored backwards and added from the end. Number(5, 2)
    // stores "5", adds one zero before it and gives "05"; the do loop lets 0 still yield one
    // digit.
    TLine& Number(unsigned long value, int minDigits = 1)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value != 0 && n < int(sizeof(digits)));
        Repeat('0', minDigits - n);
        while (n > 0)
            Add(&digits[--n], 1);
        return *this;
    }
    TLine& Hex(unsigned long long value, int minDigits)
    {
        char digits[20];
        int n = 0;
        do {
            digits[n++] = "0123456789ABCDEF"[value & 0xF];
            value >>= 4;
        } while (value != 0 && n < int(sizeof(digits)));
        Repeat('0', minDigits - n);
        while (n > 0)
            Add(&digits[--n], 1);
        return *this;
    }
    size_t Size() const { return m_size; }
    // Writes the line with its CRLF and empties it.
    void WriteTo(int fd)
    {
        // The line end always fits: the buffer keeps room for it beyond the capacity.
        m_data[m_size++] = '\r';
        m_data[m_size++] = '\n';
        WriteAll(fd, m_data, m_size);
        m_size = 0;
    }

private:
    static constexpr size_t capacity = 1022;
    // Left uninitialised: only the first m_size bytes are ever written out.
    char m_data[capacity + 2];
    size_t m_size = 0;
};

// Gives null for a signal not listed; the report then shows only its number.
const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSYS:
        return "SIGSYS";
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGQUIT:
        return "SIGQUIT";
    case SIGHUP:
        return "SIGHUP";
    case SIGPIPE:
        return "SIGPIPE";
    default:
        return nullptr;
    }
}

// "yyyy-MM-dd HH:mm:ss +00:00" in UTC; gmtime() is not async-signal-safe, so the calendar is
// computed here (days since 1970 to the civil date, proleptic Gregorian).
void AddTimeStamp(TLine& line, time_t now)
{
    long long days = now / 86400;
    long long seconds = now % 86400;
    // Division rounds towards zero, so a time before 1970 leaves a negative remainder. Borrowing a
    // day corrects it: -1 becomes day -1, second 86399, which is 23:59:59.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Counts days from 1 March of year 0, which puts the leap day at the end of a year. Day 19846
    // gives z 739314, era 5, doe 8829, yoe 24, doy 63 and mp 2, hence 2024-05-03.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so January and February are 10 and 11 and belong to the
    // next calendar year, which the year line adds.
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    line.Number(static_cast<unsigned long>(year), 4).Add("-");
    line.Number(static_cast<unsigned long>(month), 2).Add("-");
    line.Number(static_cast<unsigned long>(day), 2).Add(" ");
    line.Number(static_cast<unsigned long>(seconds / 3600), 2).Add(":");
    line.Number(static_cast<unsigned long>(seconds / 60 % 60), 2).Add(":");
    line.Number(static_cast<unsigned long>(seconds % 60), 2).Add(" +00:00");
}

void AddAddress(TLine& line, void* frame)
{
    const unsigned long long address = reinterpret_cast<unsigned long long>(frame);
    line.Add("[").Hex(address, address > 0xFFFFFFFFull ? 16 : 8).Add("]");
}

// Turns one line of backtrace_symbols_fd() ("/path/module(symbol+0x1a)[0x4011a2]") into the
// report's frame form after the address: " symbol + 0x1A", or " module + 0x1A" when no symbol
// is known.
void AddFrameText(TLine& line, const char* text, size_t size)
{
    // Cut the "[address]" part (backtrace_symbols_fd() writes it without a blank before): the
    // address is already written.
    if (size > 0 && text[size - 1] == ']') {
        for (size_t i = size; i > 0; --i) {
            if (text[i - 1] == '[') {
                size = i - 1;
                break;
            }
        }
        while (size > 0 && text[size - 1] == ' ')
            --size;
    }
    if (size == 0)
        return;
    // An open equal to size means that no parenthesis was found. The search runs from the end
    // because the module path may contain parentheses too.
    size_t open = size;
    for (size_t i = size; i > 0; --i) {
        if (text[i - 1] == '(') {
            open = i - 1;
            break;
        }
    }
    const bool hasParts = open < size && text[size - 1] == ')';
    const size_t moduleEnd = hasParts ? open : size;
    size_t moduleStart = 0;
    // Stops at moduleEnd, so only slashes of the path count; without one the name starts at 0.
    for (size_t i = 0; i < moduleEnd; ++i) {
        if (text[i] == '/')
            moduleStart = i + 1;
    }
    line.Add(" ");
    if (!hasParts) {
        line.Add(text + moduleStart, moduleEnd - moduleStart);
        return;
    }
    const size_t innerStart = open + 1;
    const size_t innerEnd = size - 1;
    size_t plus = innerEnd;
    for (size_t i = innerEnd; i > innerStart; --i) {
        if (text[i - 1] == '+') {
            plus = i - 1;
            break;
        }
    }
    // In "(+0x1a)" the plus stands at innerStart, so there is no symbol and the module name is
    // used. Empty parentheses end up here as well, without an offset.
    if (plus > innerStart)
        line.Add(text + innerStart, plus - innerStart);
    else
        line.Add(text + moduleStart, moduleEnd - moduleStart);
    if (plus < innerEnd) {
        line.Add(" + ");
        for (size_t i = plus + 1; i < innerEnd; ++i) {
            const char c = text[i];
            const bool hexLetter = c >= 'a' && c <= 'f' && i > plus + 2;
            const char upper = hexLetter ? char(c - 'a' + 'A') : c;
            line.Add(&upper, 1);
        }
    }
}

// Reads what backtrace_symbols_fd() wrote for one frame; false when nothing came.
bool ReadFrameLine(int readFd, char* buffer, size_t capacity, size_t& size)
{
    size = 0;
    char chunk[256];
    // The write end stays open in this process, so no end of file comes: the loop ends when the
    // drained non-blocking pipe makes read() fail.
    for (;;) {
        const ssize_t got = ::read(readFd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n')
                continue;
            // Bytes beyond the capacity are still read and dropped; left in the pipe, they would
            // appear in the next frame's text.
            if (size < capacity)
                buffer[size++] = chunk[i];
        }
    }
    return size > 0;
}

void WriteStackLines(int fd)
{
    constexpr int maxFrames = 64;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);

    // backtrace_symbols_fd() is the only safe way to name the frames, but it writes bare LF
    // lines with module paths; a pipe lets each line be rewritten first. Both ends are
    // non-blocking so that an enormous symbol is cut short instead of hanging the handler.
    int pipeFds[2];
    // Without a pipe the frames are still listed, by address alone.
    const bool havePipe = ::pipe(pipeFds) == 0;
    if (havePipe) {
        for (int end : pipeFds)
            ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }

    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        TLine line;
        AddAddress(line, frames[i]);
        if (havePipe) {
            // One frame per call, written before the read, keeps each text with its own address.
            backtrace_symbols_fd(&frames[i], 1, pipeFds[1]);
            char text[768];
            size_t size = 0;
            if (ReadFrameLine(pipeFds[0], text, sizeof(text), size))
                AddFrameText(line, text, size);
        }
        line.WriteTo(fd);
    }
    if (havePipe) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    }
}

} // namespace

void PrepareFatalSignalReport()
{
    // One frame is enough to trigger the loading; the result is not used.
    void* frame[1];
    backtrace(frame, 1);
}

__attribute__((noinline)) void WriteFatalSignalReport(int fd, int signal)
{
    // Saved before the first system call, as the calls below may change errno and the interrupted
    // code may still need its value.
    const int savedErrno = errno;
    const char* name = SignalName(signal);
    const time_t now = time(nullptr);

    TLine line;
    struct stat status;
    // The line is still empty, so this writes just a CRLF. A pipe or an empty file gets no
    // separator.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        line.WriteTo(fd);

    line.Repeat('=', reportWidth).WriteTo(fd);
    line.Add("= ");
    AddTimeStamp(line, now);
    // Pads to the full width: "= " and the 26-character stamp make 28, so 70 blanks and " =" reach
    // 100.
    line.Repeat(' ', int(reportWidth - 2 - line.Size())).Add(" =").WriteTo(fd);
    line.Repeat('=', reportWidth).WriteTo(fd);

    // A negative number is shown as 0, since converting it to unsigned would print a huge value.
    line.Add("Fatal signal ").Number(static_cast<unsigned long>(signal < 0 ? 0 : signal));
    if (name)
        line.Add(" (").Add(name).Add(")");
    line.Add(".").WriteTo(fd);
    line.WriteTo(fd);
    line.Add("Exception class: ");
    if (name)
        line.Add(name);
    else
        line.Add("signal ").Number(static_cast<unsigned long>(signal < 0 ? 0 : signal));
    line.WriteTo(fd);
    line.Repeat('-', reportWidth).WriteTo(fd);

    line.Add("Stack list, generated ");
    AddTimeStamp(line, now);
    line.WriteTo(fd);
    WriteStackLines(fd);
    line.Repeat('-', reportWidth).WriteTo(fd);
    errno = savedErrno;
}
