/*
 * Gives the account view tests a ready screen to drive. A test sets the model, the view follows,
 * and a click or key press comes back through one of the model's callbacks as a line of text in
 * calls, in the order it happened. The recorders change nothing in the model, so a test must play
 * the coordinator and set the resulting state itself.
 */
#pragma once

#include "OrvalinUI/Account/AccountView.h"
#include "tests/Support/ManualScheduler.h"

#include <QApplication>
#include <QLayout>
#include <QStringList>

#include <optional>
#include <vector>

// An account screen over a model whose callbacks record what they were
// called with, shown offscreen, with its "Copied" timer in a test's hand.
struct AccountViewDesk {
    AccountViewDesk()
    {
        model.onRequestCode = [this](const QString& email) { calls << QStringLiteral("requestCode:") + email; };
        model.onSignInWith = [this](SignInProvider provider) { calls << QStringLiteral("signInWith:") + rawValue(provider); };
        model.onVerify = [this](const QString& code) { calls << QStringLiteral("verify:") + code; };
        model.onStartOver = [this] { calls << QStringLiteral("startOver"); };
        model.onFinishedRecovery = [this] { calls << QStringLiteral("finishedRecovery"); };
        model.onSignOut = [this] { calls << QStringLiteral("signOut"); };
        model.onDelete = [this] { calls << QStringLiteral("delete"); };
        model.onSyncNow = [this] { calls << QStringLiteral("syncNow"); };
        model.onUnlockSync = [this](const QString& code) { calls << QStringLiteral("unlockSync:") + code; };
        model.onUnlockWithPasscode = [this](const QString& code) { calls << QStringLiteral("unlockWithPasscode:") + code; };
        model.onSetPasscode = [this](const QString& code) { calls << QStringLiteral("setPasscode:") + code; };
        model.onChooseQRCodes = [this] { calls << QStringLiteral("chooseQRCodes"); };
        model.onShowRecoveryCode = [this] { calls << QStringLiteral("showRecoveryCode"); };
        model.onShowQR = [this](AccountModel::QRPurpose purpose) {
            // The purpose is written as its enum number, so an expected string has to be built
            // with the same cast.
            calls << QStringLiteral("showQR:%1").arg(static_cast<int>(purpose));
        };
        model.onHideQR = [this] { calls << QStringLiteral("hideQR"); };
        // This has to be set before show(), or a real window would appear.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(460, 640);
        view.show();
        view.activateWindow();
        QApplication::processEvents();
    }

    // The one visible widget of that name, or null.
    template <class W = QWidget>
    W* find(const char* name) const
    {
        W* found = nullptr;
        for (W* widget : view.findChildren<W*>(QString::fromLatin1(name))) {
            if (widget->isVisibleTo(&view)) {
                // Two visible widgets of one name are treated like none, so a test cannot quietly
                // act on the wrong one.
                if (found)
                    return nullptr;
                found = widget;
            }
        }
        return found;
    }

    bool shows(const char* name) const { return find(name) != nullptr; }

    // Lets the widgets of the latest step take their places.
    void settle()
    {
        // Positions are stale until pending events have run and the layouts, outer before inner,
        // have been activated, so call this before comparing geometry.
        QApplication::processEvents();
        view.layout()->activate();
        for (QLayout* inner : view.findChildren<QLayout*>())
            inner->activate();
        QApplication::processEvents();
    }

    static RecoveryCode sampleCode()
    {
        // The text has 26 characters and must parse, because the result is dereferenced unchecked.
        return *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));
    }

    AccountModel model;
    ManualScheduler scheduler;
    QStringList calls;
    // Declared last so that it is built after the model and scheduler it is given, and destroyed
    // before them.
    AccountView view{model, nullptr, &scheduler};
};
