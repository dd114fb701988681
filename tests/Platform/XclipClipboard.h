#pragma once

#include "Platform/ClipboardFormats.h"
#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/TemporaryFolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <map>
#include <optional>

// Another program's side of the clipboard, through xclip: owning it with one
// type, and reading what is on offer while our own event loop keeps
// answering, since this program may be the owner.
class XclipClipboard {
public:
    static bool isInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(); }

    ~XclipClipboard() { stop(); }

    // xclip owns the clipboard with the bytes as the one type; true once it
    // answers for it.
    bool own(const QString& type, const QByteArray& bytes)
    {
        stop();
        const QString file = m_folder.path() + QStringLiteral("/offered");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return false;
        out.close();
        m_owner.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                 QStringLiteral("clipboard"), QStringLiteral("-t"), type, file});
        return m_owner.waitForStarted()
               && waitUntil([] { return X11Display::shared().selectionOwner("CLIPBOARD").has_value(); })
               // xclip claims after it starts listening; wait until it answers.
               && waitUntil([&] { return offered().count(type) == 1; });
    }

    void stop()
    {
        if (m_owner.state() == QProcess::NotRunning)
            return;
        m_owner.kill();
        m_owner.waitForFinished(2000);
    }

    static QByteArray read(const QString& target)
    {
        QProcess reader;
        reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                QStringLiteral("clipboard"), QStringLiteral("-t"), target});
        if (!reader.waitForStarted())
            return {};
        waitUntil([&] { return reader.state() == QProcess::NotRunning; });
        return reader.readAllStandardOutput();
    }

    // A read that serves none of our events meanwhile, so nothing this
    // program owns can answer it.
    static QByteArray readBlocking(const QString& selection, const QString& target)
    {
        QProcess reader;
        reader.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), selection,
                                                QStringLiteral("-t"), target});
        if (!reader.waitForFinished())
            return {};
        return reader.readAllStandardOutput();
    }

    // The process of the program that holds the clipboard, as its window says.
    static std::optional<qint64> holderProcess()
    {
        const X11Display& x = X11Display::shared();
        const auto owner = x.selectionOwner("CLIPBOARD");
        if (!owner)
            return std::nullopt;
        const auto pid = x.cardinalProperty(*owner, "_NET_WM_PID");
        return pid ? std::optional<qint64>(qint64(*pid)) : std::nullopt;
    }

    // Each type on offer, less the selection protocol's own, with its bytes.
    static std::map<QString, QByteArray> offered()
    {
        std::map<QString, QByteArray> types;
        for (const QByteArray& line : read(QStringLiteral("TARGETS")).split('\n')) {
            const QString name = QString::fromLatin1(line.trimmed());
            if (!name.isEmpty() && !ClipboardFormats::isSelectionProtocolTarget(name))
                types.emplace(name, read(name));
        }
        return types;
    }

private:
    TemporaryFolder m_folder;
    QProcess m_owner;
};
