/*
 * Picks links out of a list of arguments and acts on the first one of the app's scheme. open()
 * sends the insert form to insertFromWidget(), which checks key, id and vanel in turn before it
 * asks the gate to let the runner start. Other links go to showSharedLink, with an alert when that
 * shows nothing. An insert link that fails a check ends silently. Both methods expect the main
 * thread.
 */
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/MainThread.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString schemePrefix = QStringLiteral("orvalin:");

} // namespace

UrlEntryPoints::UrlEntryPoints(const VanelRepository& repository, LockGate& gate, VanelRunner runner,
                               std::optional<QString> insertSecret)
    : m_repository(repository)
    , m_gate(gate)
    , m_runner(std::move(runner))
    , m_secret(std::move(insertSecret))
{
}

QString UrlEntryPoints::noPromptTitle()
{
    return QCoreApplication::translate("UrlEntryPoints", "That link does not hold a prompt",
                                       "Alert title, one line, no full stop");
}

QString UrlEntryPoints::noPromptText()
{
    return QCoreApplication::translate("UrlEntryPoints",
                                       "Links are long, and chat apps and email clients cut them. Ask for it again "
                                       "as plain text, or have the sender paste the prompt itself.",
                                       "Alert body");
}

QStringList UrlEntryPoints::linksIn(const QStringList& arguments)
{
    // A letter, then letters, digits, "+", "." or "-", up to a colon. "orvalin:x" and
    // "notes:today" both count as links; "--insert=a:b" does not, as it starts with a dash.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QStringList links;
    for (const QString& argument : arguments) {
        if (scheme.match(argument).hasMatch())
            links.append(argument);
    }
    return links;
}

void UrlEntryPoints::open(const QStringList& links)
{
    Q_ASSERT(MainThread::isCurrent());
    const auto first = std::find_if(links.begin(), links.end(),
                                    [](const QString& link) { return link.startsWith(schemePrefix); });
    if (first == links.end())
        return;
    // Share links are long and often mangled on the way; only the insert form
    // has to parse.
    const QUrl url(*first);
    if (url.host() == u"insert") {
        const QString key = QUrlQuery(url).queryItemValue(InsertSecret::queryKey, QUrl::FullyDecoded);
        insertFromWidget(url.fragment(QUrl::FullyDecoded), key);
        return;
    }
    // With no showSharedLink set, the link counts as holding no prompt and leads to the alert.
    if (showSharedLink && showSharedLink(*first))
        return;
    if (showAlert)
        showAlert(noPromptTitle(), noPromptText());
}

void UrlEntryPoints::insertFromWidget(const QString& vanelIDText, const QString& key)
{
    Q_ASSERT(MainThread::isCurrent());
    // The key is settled first; a link without the right one does not get as far as the
    // repository.
    if (!m_secret || !InsertSecret::matches(*m_secret, key))
        return;
    const std::optional<QUuid> id = JsonCodec<QUuid>::parse(vanelIDText);
    if (!id)
        return;
    const std::optional<Vanel> vanel = m_repository.vanel(*id);
    if (!vanel || !vanel->isVisible() || !vanel->actionType.isImplementedInV1())
        return;
    // Runner and vanel are captured by value, so the action needs neither this object nor the
    // repository when the gate runs it. It uses the vanel as it was read here, not as it may be
    // changed later.
    m_gate.perform({LockGate::Area::ring}, QStringLiteral("use a prompt"),
                   [runner = m_runner, vanel = *vanel] { runner.run(vanel); });
}
