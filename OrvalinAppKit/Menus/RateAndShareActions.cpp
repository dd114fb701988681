/*
 * Chooses the links and words for rating and sharing by build, then hands them to the link opener
 * or the clipboard. rate goes through reviewLink and does nothing when that yields no link; share
 * puts the text from shareText on the clipboard as UTF-8.
 */
#include "OrvalinAppKit/Menus/RateAndShareActions.h"

#include "OrvalinCore/Models/Reports/RateAndShare.h"
#include "Platform/Clipboard.h"
#include "Platform/LinkOpener.h"

#include <QCoreApplication>

std::optional<QUrl> RateAndShareActions::reviewLink(bool sandboxed, const QString& version)
{
    const QUrl link(sandboxed ? RateAndShare::appStoreReview() : RateAndShare::reviewPage(platform(), version),
                    QUrl::StrictMode);
    // A relative address such as "review.html" counts as valid, so the scheme is checked as well:
    // without one there is nothing a browser could open.
    if (!link.isValid() || link.scheme().isEmpty())
        return std::nullopt;
    return link;
}

void RateAndShareActions::rate(LinkOpener& links, bool sandboxed)
{
    if (const auto link = reviewLink(sandboxed, QCoreApplication::applicationVersion()))
        links.open(*link);
}

QString RateAndShareActions::message(bool sandboxed)
{
    if (sandboxed)
        return QCoreApplication::translate(
            "Share",
            "Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every "
            "app: pick a vanel and the prompt lands where you type. Free on iPhone, iPad and Linux:",
            "Share Orvalin in a software-store copy, the words before the link");
    return QCoreApplication::translate(
        "Share",
        "Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: "
        "pick a vanel and the prompt lands where you type. Free on Mac, Windows, Linux, iPhone, iPad and Android:",
        "Share Orvalin, the words before the link");
}

QString RateAndShareActions::shareText(bool sandboxed)
{
    const QUrl link(RateAndShare::shareLink(platform()));
    // Full encoding leaves no spaces or non-ASCII letters in the link, which might otherwise end
    // it early where the text is pasted.
    return message(sandboxed) + u' ' + link.toString(QUrl::FullyEncoded);
}

void RateAndShareActions::share(Clipboard& clipboard, bool sandboxed)
{
    clipboard.replace({ClipboardItem{{QStringLiteral("text/plain"), shareText(sandboxed).toUtf8()}}});
}
