#pragma once

#include "OrvalinCommand/Bus/BusCommand.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

// The command's call to the running app, as `orvalin` makes it, against a
// server on this thread's event loop: the call blocks on a thread of its own
// while this thread keeps answering.
struct BusCommandOutcome {
    // -1 when the arguments are not a call the command makes itself.
    int status = -1;
    QString out;
    QString err;
};

inline BusCommandOutcome runBusCommand(const QString& busAddress, const QString& serviceName,
                                       const QStringList& arguments, const QByteArray& input = {})
{
    std::vector<QByteArray> words{QByteArrayLiteral("orvalin")};
    for (const QString& argument : arguments)
        words.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& word : words)
        argv.push_back(word.constData());
    const std::optional<CommandRequest> request = CommandRequest::from(int(argv.size()), argv.data());
    if (!request)
        return {};

    QByteArray in = input;
    char* outBytes = nullptr;
    char* errBytes = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* inStream = in.isEmpty() ? std::fopen("/dev/null", "r") : fmemopen(in.data(), in.size(), "r");
    std::FILE* outStream = open_memstream(&outBytes, &outSize);
    std::FILE* errStream = open_memstream(&errBytes, &errSize);
    std::atomic<bool> done = false;
    BusCommandOutcome outcome;
    const std::string address = busAddress.toStdString();
    const std::string service = serviceName.toStdString();
    std::thread caller([&] {
        outcome.status = BusCommand::run(*request, {inStream, outStream, errStream}, address, service.c_str());
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    caller.join();
    std::fclose(inStream);
    std::fclose(outStream);
    std::fclose(errStream);
    outcome.out = QString::fromUtf8(outBytes, qsizetype(outSize));
    outcome.err = QString::fromUtf8(errBytes, qsizetype(errSize));
    std::free(outBytes);
    std::free(errBytes);
    return outcome;
}
