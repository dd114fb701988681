/*
 * Test doubles that the settings window's controller can be given in place of its real sides. They
 * keep a reference to the caller's list, so calls to different sides land in one order and the
 * list must outlive them. Pack requests are answered before the call returns and report no error,
 * while the state the window reads comes from public fields a test sets.
 */
#pragma once

#include "OrvalinAppKit/Settings/SettingsAccountSide.h"
#include "OrvalinAppKit/Settings/SettingsPackSide.h"
#include "OrvalinAppKit/Settings/SettingsSyncSide.h"
#include "OrvalinUI/Account/AccountModel.h"

#include <QStringList>

// Recording sides of the packs, syncing and the account for the settings
// window's tests; each writes what it was asked into one shared log.
struct FakePackSide final : SettingsPackSide {
    explicit FakePackSide(QStringList& log) : log(log) {}
    void start() override { log << QStringLiteral("packs start"); }
    void check(bool force, Answer done) override
    {
        log << (force ? QStringLiteral("packs check forced") : QStringLiteral("packs check"));
        // An empty callback is allowed, for a caller that wants no answer.
        if (done)
            done(std::nullopt);
    }
    std::vector<PackStatus> rows() const override { return packRows; }
    std::optional<QString> arrivedNotice() const override { return notice; }
    QStringList arrived() const override { return arrivedNames; }
    // Only logs and answers: packRows stays as it was, so a test that expects an installed row has
    // to set it.
    void subscribe(const PackSummary& pack, Answer done) override
    {
        log << QStringLiteral("subscribe ") + pack.id;
        if (done)
            done(std::nullopt);
    }
    std::optional<QString> unsubscribe(const PackSummary& pack) override
    {
        log << QStringLiteral("unsubscribe ") + pack.id;
        return std::nullopt;
    }

    QStringList& log;
    std::vector<PackStatus> packRows;
    std::optional<QString> notice;
    QStringList arrivedNames;
};

struct FakeSyncSide final : SettingsSyncSide {
    explicit FakeSyncSide(QStringList& log) : log(log) {}
    bool hasRoute() const override { return route; }
    void run() override { log << QStringLiteral("sync run"); }
    void showConflictWindow() override { log << QStringLiteral("conflicts shown"); }
    void closeConflictWindow() override { log << QStringLiteral("conflicts closed"); }
    ConflictModel* conflicts() override { return conflictModel; }

    QStringList& log;
    bool route = true;
    // Not owned. Left null, it plays a side that has no conflicts to offer.
    ConflictModel* conflictModel = nullptr;
};

struct FakeAccountSide final : SettingsAccountSide {
    explicit FakeAccountSide(QStringList& log) : log(log) {}
    AccountModel& model() override { return account; }
    // Leaves the account model untouched; a test changes it directly.
    void refresh() override { log << QStringLiteral("account refresh"); }

    QStringList& log;
    AccountModel account;
};
