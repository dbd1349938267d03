/*
 * Turns a fatal signal into a text dump with the signal's details, the memory map and a backtrace,
 * and names that dump on stderr. Folder, name, version and UTC offset are copied into fixed
 * globals beforehand, because a handler may interrupt the program while the heap or a library lock
 * is held. On a signal, topLevelExceptionFilter builds the path from these globals, writes the
 * dump and then lets the default action end the process. Name and version are set apart from
 * install(); until then their places in the file name stay empty.
 */
#include "platform/system/CrashHandler.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace CrashHandler {

namespace {

// SIGABRT brings in abort() as well, and with it an uncaught C++ exception.
constexpr int kSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
constexpr std::size_t kPartSize = 128;
// Two parts of at most 127 bytes, three underscores, 8 date digits, 6 time digits and ".dmp" make
// 275 bytes, 276 with the terminator, so 288 is enough.
constexpr std::size_t kMaxFileName = 2 * kPartSize + 32;
constexpr int kMaxFrames = 128;

char g_folder[PATH_MAX];
char g_name[kPartSize];
char g_version[kPartSize];
std::atomic<long> g_utcOffsetSeconds { 0 };
// Set once and never cleared, since the process ends after the first report.
volatile sig_atomic_t g_handling = 0;
bool g_installed = false;
// A separate stack, so a stack overflow of the main thread can still be reported.
alignas(16) char g_alternateStack[64 * 1024];

// Bounded text building without library calls that could lock or allocate.
class Text
{
public:
    Text(char* buffer, std::size_t size)
        : m_buffer(buffer)
        , m_size(size)
    {
        if (m_size > 0)
            m_buffer[0] = '\0';
    }

    Text& add(const char* text)
    {
        while (text && *text)
            put(*text++);
        return *this;
    }

    // The width counts digits only and the sign goes in front of the padding: 7 with width 2 gives
    // "07", -5 with width 3 gives "-005".
    Text& number(long long value, int width = 0)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        // Negating in unsigned arithmetic also works for the smallest long long, whose positive
        // value a long long cannot hold.
        unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
        // The body runs at least once, so zero still yields one digit. Digits come out lowest
        // first and are put in reverse below.
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative)
            put('-');
        for (int pad = count; pad < width; ++pad)
            put('0');
        while (count > 0)
            put(digits[--count]);
        return *this;
    }

    Text& hex(unsigned long long value)
    {
        add("0x");
        char digits[16];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value != 0);
        while (count > 0)
            put(digits[--count]);
        return *this;
    }

    bool fits() const { return !m_overflow; }
    std::size_t length() const { return m_length; }
    const char* data() const { return m_buffer; }

private:
    // One byte is kept for the terminator, so the buffer is a valid C string after every
    // character: a size of 4 holds three. Text beyond that is cut and remembered for fits().
    void put(char c)
    {
        if (m_length + 1 >= m_size) {
            m_overflow = true;
            return;
        }
        m_buffer[m_length++] = c;
        m_buffer[m_length] = '\0';
    }

    char* m_buffer;
    std::size_t m_size;
    std::size_t m_length = 0;
    bool m_overflow = false;
};

// Goes on after short writes and interruptions; any other error ends it silently, as a crashing
// process has nobody to report it to.
void writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void writeText(int fd, const char* text)
{
    std::size_t length = 0;
    while (text[length])
        ++length;
    writeAll(fd, text, length);
}

const char* signalName(int signal)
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
    default:
        return "signal";
    }
}

// The value must be under 128 bytes once encoded, leaving room for the terminator, and have no
// slash, which would move the dump into another folder. A refused value leaves the target as it
// was.
bool copyPart(char* target, const QString& value)
{
    const QByteArray bytes = QFile::encodeName(value);
    if (static_cast<std::size_t>(bytes.size()) >= kPartSize || bytes.contains('/'))
        return false;
    for (int i = 0; i <= bytes.size(); ++i)
        target[i] = bytes.constData()[i];
    return true;
}

// Called from install(), because localtime_r may take a lock and load zone data, which the handler
// must avoid. Two hours east of UTC gives 7200.
long currentUtcOffset()
{
    const time_t now = ::time(nullptr);
    tm local {};
    return ::localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

// Reads until the end instead of asking for a size, since files under /proc report a size of zero.
void copyFile(int target, const char* path)
{
    const int source = ::open(path, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return;
    char block[4096];
    for (;;) {
        const ssize_t count = ::read(source, block, sizeof(block));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        writeAll(target, block, static_cast<std::size_t>(count));
    }
    ::close(source);
}

bool writeMiniDump(const char* path, int signal, const siginfo_t* info, const void* context)
{
    // Readable by the user only, since the memory map and addresses describe the process; a
    // symbolic link in place of the file is refused.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    char line[512];
    Text header(line, sizeof(line));
    header.add("Crash dump\nVersion: ").add(g_version);
    header.add("\nProcess: ").number(::getpid()).add("\nThread: ").number(::syscall(SYS_gettid));
    header.add("\nSignal: ").number(signal).add(" (").add(signalName(signal)).add(")");
    if (info) {
        header.add("\nCode: ").number(info->si_code);
        header.add("\nAddress: ").hex(reinterpret_cast<unsigned long long>(info->si_addr));
    }
#if defined(__x86_64__)
    if (context) {
        const mcontext_t& registers = static_cast<const ucontext_t*>(context)->uc_mcontext;
        header.add("\nInstruction: ").hex(static_cast<unsigned long long>(registers.gregs[REG_RIP]));
        // Right after a call to a bad address the caller's return address tops the stack, and the
        // unwinder cannot get past such a frame.
        const auto* stack = reinterpret_cast<const unsigned long long*>(registers.gregs[REG_RSP]);
        if (stack)
            header.add("\nStack top: ").hex(*stack);
    }
#else
    (void)context;
#endif
    header.add("\n\nMemory map:\n");
    // Written before the map is copied, so the signal's details are in the file even if a later
    // step faults.
    writeAll(fd, header.data(), header.length());
    copyFile(fd, "/proc/self/maps");

    // Last, because the unwinder itself can fault on a frame with a wild instruction pointer; all
    // written before it stays in the file.
    writeText(fd, "\nBacktrace:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
    return true;
}

void topLevelExceptionFilter(int signal, siginfo_t* info, void* context)
{
    if (g_handling) {
        // A fault while reporting one: give up at once.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    g_handling = 1;

    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char fileName[kMaxFileName];
    char path[PATH_MAX + kMaxFileName];
    // Starts out empty and stays so when the file name cannot be formed; the length check below
    // then skips the dump.
    Text dumpPath(path, sizeof(path));
    if (formatDumpFileName(fileName, sizeof(fileName), g_name, g_version,
            static_cast<long long>(now.tv_sec) + g_utcOffsetSeconds.load()))
        dumpPath.add(g_folder).add("/").add(fileName);
    // The user hears of it first: writing the dump can itself fault.
    writeText(STDERR_FILENO, "I'm so sorry, but the program crashed.\r\ndump file path: ");
    writeText(STDERR_FILENO, path);
    writeText(STDERR_FILENO, "\r\nYou can Email it to us.\n");
    if (dumpPath.fits() && dumpPath.length() > 0)
        writeMiniDump(path, signal, info, context);

    // Returning re-runs the fault (or, for a sent signal, delivers the raised one) with the
    // default action, so the exit status still tells how the process died.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(long long days, long long& year, int& month, int& day)
{
    // Counts from 1 March of year 0, which puts the leap day at the end of each counted year. Day
    // 19782 becomes 739250: era 5, day 8765 of the era, year 23 and day 365 of it, month index 11,
    // hence 29 February 2024.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the counted year, so they belong to the next calendar year.
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

// Gives "<name>_<version>_<yyyymmdd>_<hhmmss>.dmp" and its length; "app", "1.2" and 0 give
// "app_1.2_19700101_000000.dmp" and 27. The seconds must already include the UTC offset. A name
// that does not fit is dropped whole: 0 is returned and the buffer is emptied.
std::size_t formatDumpFileName(
    char* out, std::size_t size, const char* name, const char* version, long long localSeconds)
{
    long long days = localSeconds / 86400;
    long long secondOfDay = localSeconds % 86400;
    // Division truncates towards zero, so times before 1970 need a step back: -1 becomes second
    // 86399 of day -1.
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    long long year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);

    Text text(out, size);
    text.add(name).add("_").add(version).add("_");
    text.number(year, 4).number(month, 2).number(day, 2).add("_");
    text.number(secondOfDay / 3600, 2).number(secondOfDay / 60 % 60, 2).number(secondOfDay % 60, 2);
    text.add(".dmp");
    if (!text.fits()) {
        if (size > 0)
            out[0] = '\0';
        return 0;
    }
    return text.length();
}

bool setNamePart(const QString& name)
{
    return copyPart(g_name, name);
}

bool setVersionPart(const QString& version)
{
    return copyPart(g_version, version);
}

bool isInstalled()
{
    return g_installed;
}

// Everything the handler reads from here is filled in before the handlers are registered. A
// refused folder returns false with no handler changed; the folder is not created here.
bool install(const QString& dumpFolder)
{
    QByteArray folder = QFile::encodeName(dumpFolder);
    // The handler adds its own slash, so trailing ones go, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    if (folder.isEmpty() || static_cast<std::size_t>(folder.size()) >= sizeof(g_folder))
        return false;
    for (int i = 0; i <= folder.size(); ++i)
        g_folder[i] = folder.constData()[i];
    g_utcOffsetSeconds = currentUtcOffset();

    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    stack_t stack {};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = topLevelExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // With an empty mask only the signal being handled is blocked meanwhile. A different one from
    // the list can still enter the filter, where g_handling stops a second report.
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    g_installed = true;
    return true;
}

} // namespace CrashHandler
