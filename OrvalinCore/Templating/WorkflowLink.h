#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Templating/TemplateEngine.h"

#include <QString>
#include <QUrl>

#include <optional>

// The links that workflow vanels open. Text from the selection or the clipboard
// is percent-encoded before it goes into a link, and schemes that could run code
// or read local files are refused. Links are only built here, never run.
class WorkflowLink {
public:
    // The link of an open-link vanel's template, or nothing when the template
    // does not parse, the result has no scheme or its scheme is refused.
    static std::optional<QUrl> url(const QString& templateText,
                                   const std::optional<QString>& selection,
                                   const std::optional<QString>& clipboard,
                                   const Clock& clock = Clock::system(),
                                   const TemplateEngine& engine = TemplateEngine());
    // shortcuts://run-shortcut?name=...[&input=text&text=...], or nothing for a
    // blank name.
    static std::optional<QUrl> shortcut(const QString& name, const std::optional<QString>& input);
};
