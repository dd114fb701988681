#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which windows open when the app has started, from the walkthrough's stored
// version, whether onboarding was completed, the command line and whether
// the app is in front; and what follows when the walkthrough closes.
struct FirstWindowChoice {
    // The walkthrough version whose pages every user has seen.
    static constexpr qint64 currentWalkthrough = 4;

    // The what's-new note is offered, with whether this is a first run.
    std::optional<bool> whatsNewFirstRun;
    bool asksAboutTwins = false;
    // The settings window opens, on this tab when one is named.
    bool showsSettings = false;
    std::optional<QString> settingsTab;
    // The walkthrough opens, with only its new pages when true.
    std::optional<bool> walkthroughOnlyNew;

    // What the walkthrough's closing brings.
    struct AfterWalkthrough {
        bool showsSettings = false;
        bool offersWhatsNew = false;
        bool operator==(const AfterWalkthrough&) const = default;
    };
    AfterWalkthrough afterWalkthrough;

    bool operator==(const FirstWindowChoice&) const = default;

    static FirstWindowChoice decide(qint64 walkthroughVersion, bool completedOnboarding,
                                    const QStringList& arguments, bool appIsActive);

    // The settings tab named right after the first "--settings", exactly as
    // the tabs are called; nothing for any other word or none.
    static std::optional<QString> settingsTabFrom(const QStringList& arguments);
    static const QStringList& settingsTabs();
};
