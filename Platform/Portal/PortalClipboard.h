#pragma once

#include "Platform/Clipboard.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <optional>

class RemoteDesktopKeyboard;

// The clipboard through the remote desktop session's Clipboard portal (GNOME
// 48), which lets a program read and write it with none of its windows in
// front; until the session gives it, and on desktops without it, the one Qt
// sees. Read and written as one item in many types, as the desktop holds it.
class PortalClipboard final : public QObject, public Clipboard {
    Q_OBJECT

public:
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Clipboard");
    // The longest wait for the desktop to hand over one type, and the most
    // bytes taken of one.
    static constexpr std::chrono::milliseconds readBound{2000};
    static constexpr qsizetype sizeBound = 64 * 1024 * 1024;
    // The longest a paste may take to read what we offer.
    static constexpr std::chrono::milliseconds writeBound{5000};

    PortalClipboard(QDBusConnection bus, const RemoteDesktopKeyboard& session, Clipboard& withoutPortal);

    QList<ClipboardItem> items() const override;
    void replace(const QList<ClipboardItem>& items) override;
    quint64 changeCount() const override;
    QStringList formats() const override;
    std::optional<QString> plainText() const override;
    int writtenTextFetches() const override;
    // Each fetch is served whole before the next event is handled.
    bool writtenTextIsBeingFetched() const override;
    // The portal does not say which program holds the clipboard.
    bool isOwnedByTheFrontApp() const override;
    bool lastReplaceTook() const override;
    bool lastReplaceReachedEveryProgram() const override;
    quint64 writeCount() const override;
    bool readsCopiesFromBehind() const override;
    bool isShownNow() const override;
    std::optional<ExactContents> exactContents() override;
    bool offerExactly(const ClipboardTargets& targets) override;

private slots:
    void ownerChanged(const QDBusMessage& signal);
    void transfer(const QDBusMessage& signal);

private:
    bool throughPortal() const;
    bool ours(const QDBusObjectPath& session) const;
    std::optional<QByteArray> read(const QString& type) const;
    QStringList typesOnOffer() const;
    ExactContents readAll() const;
    bool serve(uint serial, const QByteArray& data);
    bool setSelection(const QStringList& types);
    void takeInWhatCameBeforeTheWrite();

    QDBusConnection m_bus;
    const RemoteDesktopKeyboard& m_session;
    Clipboard& m_withoutPortal;
    // What another program offers, as the desktop last said; absent until
    // it said anything.
    std::optional<QStringList> m_othersTypes;
    // Our own offer while the desktop holds it for us.
    std::optional<ClipboardItem> m_offered;
    bool m_took = false;
    quint64 m_changes = 0;
    quint64 m_writes = 0;
    int m_textFetches = 0;
    // While what the desktop sent before it answered our write is handled.
    bool m_beforeOwnWrite = false;
};
