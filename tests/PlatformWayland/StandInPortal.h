#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

// A desktop portal of the test's own that follows the published
// GlobalShortcuts, RemoteDesktop, Clipboard, Request and Session interfaces and the
// host app registry (an app id registered once, before any other call of
// the connection, else refused): requests
// answered by "Response" signals on request objects whose paths follow from
// the caller's bus name and token, sessions that can be closed from either
// side, shortcuts the desktop remembers per app across sessions, and restore
// tokens that are good for one start each.
class StandInPortal final : public QDBusVirtualObject {
public:
    static inline const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
    static inline const QString remoteInterface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
    static inline const QString registryInterface = QStringLiteral("org.freedesktop.host.portal.Registry");
    static inline const QString clipboardInterface = QStringLiteral("org.freedesktop.portal.Clipboard");

    // Serves the interfaces given with their versions; others are not there.
    StandInPortal(QDBusConnection bus, std::map<QString, uint> versions);
    // Calls that come later find no portal.
    ~StandInPortal() override;

    // GlobalShortcuts: what the desktop holds for the app, with the trigger
    // the user sees, and how often it asked the user to bind.
    std::map<QString, QString> held;
    std::vector<QString> preferredTriggers;
    int bindQuestions = 0;
    bool refuseBinding = false;
    // A trigger the user cleared in the desktop's dialog: bound, then left
    // out of the answer.
    bool userClearsTrigger = false;
    // The trigger the user picks in the desktop's dialog in place of the
    // preferred one; empty: none, the shortcut bound without a key.
    std::optional<QString> userTrigger;
    // KDE Plasma 6 answers a bind its dialog made without the list of what
    // it bound.
    bool bindAnswersWithoutList = false;

    // RemoteDesktop: the user's answer to the question (0 yes, 1 no, 2 the
    // dialog failed), how often the question was asked, the devices the
    // desktop gives and the keys sent, each keysym with its state.
    uint userAnswer = 0;
    int remoteQuestions = 0;
    // Starts failed before any question, as KDE's portal fails them while it
    // has no screen yet; counted down, and counted in `failedStarts`.
    int startsFailingFirst = 0;
    int failedStarts = 0;
    uint devicesGiven = 1;
    std::vector<uint> persistModes;
    std::vector<std::pair<int, uint>> keys;
    // Keys are taken, and answered only when answerHeldKeys() says so.
    bool holdKeyAnswers = false;
    // The key (counted in `keys`) answered with an error, as the portal
    // answers for a session that has no keyboard any more.
    std::optional<std::size_t> refuseKeyAt;

    // Clipboard: whether the desktop refuses a session's request for it.
    bool refuseClipboard = false;

    // Another program copies: the desktop tells the sessions that have the
    // clipboard, unless `told` is false (a copy made before they had it).
    void otherProgramCopies(const std::map<QString, QByteArray>& contents, bool told = true);
    // The other program lists the type but never hands it over.
    void withhold(const QString& type);
    // A program pastes the type: the desktop asks the session that holds
    // the clipboard for it, or hands over another program's copy. Absent
    // when the type is not on offer or was not handed over.
    std::optional<QByteArray> paste(const QString& type);
    // As GNOME does, the desktop reads the text of each new offer at once
    // and keeps it; when the offer is withdrawn, the kept copy takes its
    // place. What it has kept of a session's offer, once read.
    std::optional<QByteArray> keptCopy() const;
    // The types the session offers; absent while another program's are on
    // the clipboard.
    std::optional<QStringList> sessionOffer() const;
    // Whether the session asked for the clipboard before it started.
    bool clipboardRequested() const;

    std::set<QString> openSessions;
    // A loaded desktop: how long it takes to say which interfaces it offers.
    std::chrono::milliseconds versionAnswerDelay{0};

    // Every call to the portal's object, in order: the caller's unique name
    // and "interface.member"; the app id each caller registered, and the one
    // each session was made under (empty: unnamed).
    std::vector<std::pair<QString, QString>> calls;
    std::map<QString, QString> appIDs;
    std::map<QString, QString> sessionApps;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    void answerHeldKeys();
    void press(const QString& session, const QString& id, bool pressed);
    // The user changed the shortcuts in the desktop's settings.
    void changeShortcuts(const QString& session, const std::map<QString, QString>& now);
    // The desktop ends a session (the user revoked it).
    void closeSession(QString session);

private:
    void handle(const QDBusMessage& message, const QDBusConnection& connection);
    bool serve(const QDBusMessage& message, const QDBusConnection& connection);
    void answer(const QDBusMessage& message, const QDBusConnection& connection, uint response,
                const QVariantMap& results);
    QString newSession(const QDBusMessage& message);
    bool shortcuts(const QDBusMessage& message, const QDBusConnection& connection);
    bool remoteDesktop(const QDBusMessage& message, const QDBusConnection& connection);
    void registerApp(const QDBusMessage& message, const QDBusConnection& connection);
    // Answered on the stand-in's own thread, not the test's: the app waits
    // for these answers, so a test moves the stand-in to a thread of its own.
    void clipboard(const QDBusMessage& message, const QDBusConnection& connection);
    void setSelection(const QString& session, const QStringList& types);
    void ownerChanged(const QString& session, const QVariantMap& options);

    // Lives on the test's thread; what it runs ends with the portal.
    QObject m_context;
    QDBusConnection m_bus;
    std::map<QString, uint> m_versions;
    std::set<QString> m_validTokens;
    int m_nextToken = 1;
    // Per session: the restore token SelectDevices was given.
    std::map<QString, QString> m_restoring;
    std::vector<std::pair<QDBusMessage, QDBusConnection>> m_heldKeyAnswers;

    // The clipboard, shared with the stand-in's thread.
    mutable std::mutex m_clipboardLock;
    std::set<QString> m_clipboardRequested;
    std::set<QString> m_clipboardSessions;
    std::optional<QStringList> m_sessionOffer;
    std::map<QString, QByteArray> m_othersContents;
    std::set<QString> m_withheld;
    uint m_nextSerial = 1;
    // Per serial of a transfer: the end the paste reads, once the session
    // was handed the other; whether the session said it wrote it all.
    std::map<uint, int> m_transferPipes;
    std::map<uint, bool> m_transfersDone;
    // The desktop's own read of the session's offer, and what it kept.
    std::optional<uint> m_keepingSerial;
    std::optional<std::pair<QString, QByteArray>> m_kept;
};
