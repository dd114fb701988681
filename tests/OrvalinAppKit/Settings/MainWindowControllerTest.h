/*
 * Builds a real settings controller over a temporary store and fakes, so that a test can call the
 * closures of the model or of a side and read the effects back. The controller's questions are
 * answered from answers, and what it announces goes into log, which the fake sides write to as
 * well, so that one list shows the order of events across them. Work put off to the event loop
 * runs when the test calls nextTurn. A test that changes what the constructor reads has to call
 * make again.
 */
#pragma once

#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "Platform/Fakes/FakePointerButtons.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"
#include "tests/OrvalinAppKit/Settings/SettingsSides.h"
#include "tests/Support/ManualScheduler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QSettings>

#include <gtest/gtest.h>

using CheckOutcome = OwnerCheck::Outcome;

// The controller over a temporary store, with fakes of the desktop and
// recording sides; every question it asks is kept and answered from a list.
struct MainWindowControllerTest : ::testing::Test, SettingsDesk {
    FakeInstalledApplications applications;
    QNetworkAccessManager network;
    FakeClipboard clipboard;
    FakePointerButtons pointer;
    ManualScheduler scheduler;
    QSettings defaults{home.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    // Must stand before the three sides: members are initialised in the order of their
    // declaration, and each side is given this list to write into.
    QStringList log;
    FakePackSide packs{log};
    FakeSyncSide sync{log};
    FakeAccountSide accounts{log};
    std::optional<MainWindowController> controller;
    std::vector<SettingsQuestion> questions;
    std::vector<int> answers;
    QRectF screen{0, 0, 1440, 900};

    void SetUp() override { make(MainWindowController::Sides{&packs, &sync, &accounts}); }

    void make(MainWindowController::Sides sides)
    {
        controller.reset();
        VanelEditorServices editor{DocumentReader(), keys, network, onDeviceModel, applications, {}};
        controller.emplace(MainWindowController::Services{services(), editor, clipboard, scheduler, defaults}, sides);
        controller->ask = [this](const SettingsQuestion& question) {
            questions.push_back(question);
            // -1 is the index of no button, so a question for which the test listed no answer
            // chooses nothing.
            if (answers.empty())
                return -1;
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
        controller->visibleFrame = [this] { return std::optional<QRectF>(screen); };
        controller->pointer = &pointer;
        controller->onSettingsChanged = [this] { log << QStringLiteral("settings changed"); };
        controller->onVisibilityChanged = [this](bool visible) {
            log << (visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
        };
    }

    PreferencesModel& model() { return controller->model(); }

    void store(const std::function<void(Settings&)>& change)
    {
        Settings settings = repository.settings();
        change(settings);
        // A true result means the write failed. ASSERT_FALSE leaves only this helper, so the test
        // itself still runs on after a failure.
        ASSERT_FALSE(repository.update(settings));
    }
    // With the delay at immediately, a check passed in one case is not meant to spare the next
    // one. The second flag of the coverage guards changes to prompts, the third the opening of the
    // settings.
    void lock(LockCoverage coverage)
    {
        store([&](Settings& s) {
            s.requireBiometricsForSettings = true;
            s.lockAfter = LockDelay::immediately;
            s.lockCoverage = coverage;
        });
    }
    Vanel storedVanel(const QString& name, std::optional<QString> sourceID = std::nullopt)
    {
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.boardID = repository.defaultBoard().id;
        vanel.name = name;
        vanel.iconSystemName = QStringLiteral("bolt");
        vanel.templateText = name + QStringLiteral(": {{selection}}");
        vanel.slot = repository.nextFreeSlotIn(vanel.boardID);
        vanel.sourceID = std::move(sourceID);
        vanel.createdAt = vanel.updatedAt = QDateTime::currentDateTimeUtc();
        EXPECT_FALSE(repository.upsert(vanel, true));
        // Read back, so that a test compares later reads with what the store really holds.
        return *repository.vanel(vanel.id);
    }
    // Outside a running event loop processEvents leaves objects given to deleteLater alive, so
    // their deletion is sent separately.
    static void nextTurn()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The page's own height reports are dropped, so that the test alone
    // drives the growth.
    void detachThePage() { model().onContentHeightDelta = [](double) {}; }
    QDialog* editorWindow() { return controller->editor().window(); }
    bool editorShown() { return editorWindow() && editorWindow()->isVisible(); }
};
