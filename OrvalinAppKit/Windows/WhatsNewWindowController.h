#pragma once

#include "OrvalinCore/Models/Reports/WhatsNew.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QDialog;
class QSettings;

// Shows the release notes: once at launch after an update to a new
// major.minor version, as a popup that comes to the front without taking the
// focus, and the notes of every release on request. Records in the app's
// defaults what the user has seen. Every call builds a new window; one
// controller tracks only the newest, and each window's Close closes that
// window. Main thread only.
class WhatsNewWindowController final : public QObject {
    Q_OBJECT
public:
    static constexpr auto lastSeenKey = "whatsNewLastSeenVersion";
    static constexpr auto dontShowKey = "whatsNewDontShow";

    // Where the notes come from and whom they are for.
    struct Bundle {
        QString notesPath = QStringLiteral(":/whats-new.json");
        // The running version; "?" when the program names none.
        QString version;
        // One of the app's languages.
        QString language;
        QString platform = QStringLiteral("linux");

        // The running program's notes, version and interface language.
        static Bundle running();
    };

    explicit WhatsNewWindowController(QSettings& defaults, Bundle bundle = Bundle::running(),
                                      QObject* parent = nullptr);
    ~WhatsNewWindowController() override;

    // At launch: records the version on a first run; otherwise shows the
    // popup when it is due.
    void showAtLaunchIfNeeded(bool isFirstRun);
    // Every release's notes, in front and focused.
    void showFull();

    // The open popup or full list.
    QDialog* window() const { return m_window; }

private:
    void finishPopup(bool dontShow, QDialog* popup);
    void windowWillClose(QDialog* closing);
    std::vector<WhatsNew::Entry> entries() const;
    QString currentVersion() const;
    QDialog* makeWindow(class WhatsNewModel* model);
    void closeWindow(QDialog* window);

    QSettings& m_defaults;
    Bundle m_bundle;
    QPointer<QDialog> m_window;
    std::shared_ptr<WhatsNewWindowController*> m_self;
};
