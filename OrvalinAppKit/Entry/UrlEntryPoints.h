#pragma once

#include "OrvalinAppKit/Flower/VanelRunner.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LockGate;
class VanelRepository;

// Links of the app's own "orvalin" scheme, given on the command line or
// handed over by a second start: "orvalin://insert?key=SECRET#ID" inserts a
// vanel for the desktop widget, and any other link of the scheme is a shared
// prompt or workflow. An insert link runs only with the secret of this run
// of the app, and never runs a vanel that is deleted, switched off or does
// anything but put text somewhere.
class UrlEntryPoints {
public:
    // `insertSecret` absent: no insert link is ever run.
    UrlEntryPoints(const VanelRepository& repository, LockGate& gate, VanelRunner runner,
                   std::optional<QString> insertSecret);

    // Shows the prompt or workflow a share link holds; false when it holds none.
    std::function<bool(const QString& link)> showSharedLink;
    // Shows a modal alert.
    std::function<void(const QString& title, const QString& text)> showAlert;

    // Handles only the first link of the app's scheme, whose name must be
    // written in lower case.
    void open(const QStringList& links);
    void insertFromWidget(const QString& vanelIDText, const QString& key);

    // The arguments that are links of some scheme, in order.
    static QStringList linksIn(const QStringList& arguments);
    static QString noPromptTitle();
    static QString noPromptText();

private:
    const VanelRepository& m_repository;
    LockGate& m_gate;
    VanelRunner m_runner;
    std::optional<QString> m_secret;
};
