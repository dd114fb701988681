#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Templating/TemplateEngine.h"
#include "OrvalinWidget/WidgetStore.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// What a click on a vanel of the widget does, inside the widget's own
// process: the running app (if any) is asked to insert the vanel into the app
// in front; when no app takes it, the vanel's text, with the time filled in,
// goes on the clipboard, the widget flashes "Copied" and every widget reloads.
// The app runs it as the ring would, reading and giving back the user's own
// clipboard, so the widget leaves the clipboard alone then. Every failure
// ends quietly: there is nobody to tell.
class CopyVanelIntent {
public:
    struct Desktop {
        WidgetStore store;
        TemplateEngine engine;
        std::function<void(const QString& text)> copy;
        // Asks every widget to read the store again.
        std::function<void()> reloadTimelines;
        // Hands the vanel to the app when it runs, never starting it, and
        // tells whether the app took it.
        std::function<void(const QUuid& vanelID, std::function<void(bool taken)> done)> insertInRunningApp;
    };

    CopyVanelIntent() = default;
    // The vanel's id in upper-case text, as the widget's rows pass it.
    explicit CopyVanelIntent(QString vanelID);

    static QString title();
    const std::optional<QString>& vanelID() const { return m_vanelID; }

    void perform(const Desktop& desktop) const;

    // The text a click copies: system-written texts translated, the template
    // filled with nothing but the moment; a template that does not parse is
    // copied as it stands.
    static QString copiedText(const Vanel& vanel, const TemplateEngine& engine, const QDateTime& now);

private:
    std::optional<Vanel> findVanel(const JSONFileStore& store) const;

    std::optional<QString> m_vanelID;
};
