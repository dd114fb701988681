/*
 * Records how the process died and turns that record into a report on a later launch. `install`
 * keeps the file's path and the earlier handlers in file-level variables, which `handleSignal` and
 * `handleTerminate` use when the process is dying. Either one writes a text file whose first line
 * starts with "signal " or "exception ". `takeCrashReport` reads and deletes that file, and
 * `parse` branches on the first word, so a change to what the handlers write needs the same change
 * in `parse`.
 */
#include "OrvalinServices/Reports/CrashReporter.h"

#include "OrvalinCore/Storage/JSONFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QSysInfo>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <typeinfo>
#include <unistd.h>

#include <cxxabi.h>

// A signal added here also needs the array size in the header and a case in `signalName`, or it is
// reported by number only.
const int CrashReporter::handledSignals[6] = {SIGSEGV, SIGABRT, SIGILL, SIGFPE, SIGBUS, SIGTRAP};

namespace {

// Prepared before any handler is installed, so that the signal path does no
// string work: it may only call what is safe inside a signal handler.
char reportPathBytes[4096];
// Indexed by signal number, so the handler finds the earlier action without a search.
struct sigaction previousActions[NSIG];
std::terminate_handler previousTerminate = nullptr;

void writeBytes(int file, const char* bytes, size_t count)
{
    // `write` may take fewer bytes than asked, so the rest is tried again. An error or a zero
    // result ends the loop and leaves a shorter record.
    while (count > 0) {
        const ssize_t written = ::write(file, bytes, count);
        if (written <= 0)
            return;
        bytes += written;
        count -= size_t(written);
    }
}

void writeNumber(int file, int number)
{
    if (number < 0)
        return;
    // The digits come out lowest first and are written back to front: 15 is stored as '5', '1' and
    // written as "15".
    char digits[8];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0 && count < 8);
    while (count > 0)
        writeBytes(file, &digits[--count], 1);
}

void handleSignal(int number, siginfo_t* info, void* context)
{
    // The path must be ready from `install`. An older record is truncated, so the file holds the
    // latest crash, and the mode keeps it to its owner. When the open fails, the earlier handler
    // still gets its turn.
    const int file = ::open(reportPathBytes, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file >= 0) {
        writeBytes(file, "signal ", 7);
        writeNumber(file, number);
        writeBytes(file, "\n", 1);
        void* frames[CrashReporter::maximumFrames];
        // `backtrace_symbols_fd` writes one line a frame straight to the file, without the
        // allocation that `backtrace_symbols` makes.
        const int count = ::backtrace(frames, CrashReporter::maximumFrames);
        ::backtrace_symbols_fd(frames, count, file);
        ::close(file);
    }
    // The flag tells which form of handler was stored. After the earlier handler returns, the
    // signal is raised again under its default action. It stays blocked while this handler runs,
    // so it arrives on return and the process ends with its true signal.
    const struct sigaction& previous = previousActions[number];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction)
            previous.sa_sigaction(number, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(number);
    }
    ::signal(number, SIG_DFL);
    ::raise(number);
}

QString currentExceptionName()
{
    // Depends on the uncaught exception still counting as the one being handled, as it does inside
    // a terminate handler.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return QStringLiteral("unknown exception");
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    // Falls back to the mangled name when demangling fails. "St13runtime_error" reads as
    // "std::runtime_error".
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type->name());
    std::free(demangled);
    return name;
}

// An exception nobody caught: its type and message, written at once, before
// the runtime ends the process.
[[noreturn]] void handleTerminate()
{
    // Stays "none" when `std::terminate` was called without an exception, or when the exception is
    // not a `std::exception`.
    QString reason = QStringLiteral("none");
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is how the object behind an `exception_ptr` is reached. The inner catch
            // has ended before `currentExceptionName` runs, so the original exception is the
            // current one again.
            std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            reason = QString::fromUtf8(exception.what());
        } catch (...) {
        }
    }
    const QString name = currentExceptionName();
    // The text goes to a temporary file and takes the record's name at `commit`, so a partial
    // write never stands as the record.
    QSaveFile file(CrashReporter::reportPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write((QStringLiteral("exception ") + name + QStringLiteral("\nreason ") + reason + u'\n').toUtf8());
        file.commit();
    }
    // The abort that ends the process must not reach our signal handler: its
    // "signal 6" would replace the exception's type and message.
    ::sigaction(SIGABRT, &previousActions[SIGABRT], nullptr);
    // An earlier terminate handler should not return; the `abort` below ends the process if it
    // does, or if there was none.
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

// The line's number after the word: spaces and tabs around it are allowed,
// anything else makes it 0.
int signalNumber(const QString& rest)
{
    // " 11" with a trailing tab gives 11, while "11" followed by a carriage return gives 0.
    qsizetype from = 0;
    qsizetype to = rest.size();
    while (from < to && (rest[from] == u' ' || rest[from] == u'\t'))
        ++from;
    while (to > from && (rest[to - 1] == u' ' || rest[to - 1] == u'\t'))
        --to;
    const QString digits = rest.mid(from, to - from);
    // Qt's own reading would also skip a carriage return or a line break.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A sign counts only in first place. A lone "+" gets through this loop, but `toInt` then
        // refuses it, as it does a number too large for an int, and the result is 0.
        const bool sign = i == 0 && (digits[i] == u'+' || digits[i] == u'-');
        if (!sign && !(digits[i] >= u'0' && digits[i] <= u'9'))
            return 0;
    }
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    return ok ? number : 0;
}

QString unexpectedly(const QString& detail)
{
    return QStringLiteral("Orvalin quit unexpectedly (") + detail + QStringLiteral(").");
}

} // namespace

QString CrashReporter::reportPath()
{
    return JSONFileStore().directory() + QStringLiteral("/last-crash.txt");
}

void CrashReporter::install()
{
    // A second install would take our own handler for the earlier one.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QString path = reportPath();
    // Made now because the signal handler only opens the file and cannot create its folder.
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray bytes = QFile::encodeName(path);
    // The copy includes the terminating zero, hence "less than". A path that does not fit leaves
    // the buffer empty; the handler's open then fails and no signal record is written.
    if (bytes.size() < qsizetype(sizeof reportPathBytes))
        std::memcpy(reportPathBytes, bytes.constData(), size_t(bytes.size()) + 1);
    for (const int number : handledSignals) {
        struct sigaction action {};
        action.sa_sigaction = handleSignal;
        // SA_SIGINFO selects the three-argument handler. SA_RESETHAND restores the default action
        // on entry, so the same fault inside the handler does not enter it again.
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(number, &action, &previousActions[number]);
    }
    // Set after the loop, because `handleTerminate` puts back `previousActions[SIGABRT]`, which
    // the loop fills in.
    previousTerminate = std::set_terminate(handleTerminate);
}

std::optional<QString> CrashReporter::pendingReport()
{
    QFile file(reportPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A record is a few kilobytes; anything far larger is not one of ours.
    const QByteArray bytes = file.read(1 << 20);
    if (bytes.isEmpty())
        return std::nullopt;
    // A record that is not UTF-8 is not one we wrote; it stays for a look.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result is assigned to a QString, so `hasError` means something
    // only after this line. Being stateless, the decoder counts a character cut off at the end as
    // an error.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<CrashReport> CrashReporter::takeCrashReport(const QString& platform, const QString& appVersion,
                                                          const QString& build, const QString& system)
{
    const auto text = pendingReport();
    if (!text)
        return std::nullopt;
    // The file's last change is the time of the crash, so it must be read before the file is
    // removed.
    QDateTime occurredAt = QFileInfo(reportPath()).lastModified();
    if (!occurredAt.isValid())
        occurredAt = QDateTime::currentDateTimeUtc();
    // Removed before parsing, so that a record `parse` refuses does not come back at each launch.
    QFile::remove(reportPath());
    auto report = parse(*text, occurredAt);
    if (!report)
        return std::nullopt;
    report->platform = platform;
    report->appVersion = appVersion;
    report->build = build;
    report->system = system;
    return report;
}

std::optional<CrashReport> CrashReporter::parse(const QString& text, const QDateTime& occurredAt)
{
    const QStringList lines = text.split(u'\n');
    // Splitting an empty text still gives one empty line, so the first line itself is tested.
    if (lines.isEmpty() || lines.first().isEmpty())
        return std::nullopt;
    CrashReport report;
    report.occurredAt = occurredAt;
    std::vector<QString> stack;
    const QString& first = lines.first();
    if (first.startsWith(QStringLiteral("signal "))) {
        // 7 is the length of "signal ". A first line of "signal 6" gives "Orvalin quit
        // unexpectedly (SIGABRT)." where 6 is SIGABRT; a number that does not read is shown as
        // "signal 0". The lines after it are the stack.
        report.summary = unexpectedly(signalName(signalNumber(first.mid(7))));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                stack.push_back(lines[i]);
        }
    } else if (first.startsWith(QStringLiteral("exception "))) {
        QString reason = QStringLiteral("no reason given");
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // The first "reason " line is used, so the further lines of a message with line breaks
            // are left out.
            if (lines[i].startsWith(QStringLiteral("reason "))) {
                reason = lines[i].mid(7);
                break;
            }
        }
        // 10 is the length of "exception ". "exception std::runtime_error" with "reason disk full"
        // gives "Orvalin quit unexpectedly (std::runtime_error: disk full)."
        report.summary = unexpectedly(first.mid(10) + QStringLiteral(": ") + reason);
    } else {
        // An unknown first line is kept with the rest as the stack, so none of the record's text
        // is lost.
        report.summary = QStringLiteral("Orvalin quit unexpectedly.");
        for (const QString& line : lines) {
            if (!line.isEmpty())
                stack.push_back(line);
        }
    }
    if (!stack.empty())
        report.stack = std::move(stack);
    return report;
}

QString CrashReporter::systemDescription()
{
    QString hardware = QSysInfo::currentCpuArchitecture();
    if (hardware.isEmpty())
        hardware = QStringLiteral("unknown hardware");
    return QSysInfo::prettyProductName() + QStringLiteral(", ") + hardware;
}

QString CrashReporter::signalName(int number)
{
    // The names come from the platform's constants, since a number can differ between systems:
    // SIGBUS is 7 on Linux for x86 and 10 on macOS.
    switch (number) {
    case SIGILL:
        return QStringLiteral("SIGILL");
    case SIGTRAP:
        return QStringLiteral("SIGTRAP");
    case SIGABRT:
        return QStringLiteral("SIGABRT");
    case SIGFPE:
        return QStringLiteral("SIGFPE");
    case SIGBUS:
        return QStringLiteral("SIGBUS");
    case SIGSEGV:
        return QStringLiteral("SIGSEGV");
    default:
        return QStringLiteral("signal ") + QString::number(number);
    }
}
