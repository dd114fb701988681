/*
 * Turns a vanel into a share link and reads such a link back. On the way out, link settles which
 * action may travel and encode checks the limits and packs the fields; shareText puts the result
 * into a message. On the way in, read has payloadBytes extract and bound the bytes, then checks
 * version, template and action before it builds a Shared. Version 1 stands for a prompt and
 * carries no action, while version 2 names a workflow's action. A bad template or action refuses
 * the payload, but a bad name or icon is only replaced.
 */
#include "OrvalinCore/ImportExport/PromptLink.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Support/OutsideName.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Templating/WorkflowLink.h"

#include <QSet>

#include <algorithm>

namespace {

// Base64 of 8000 bytes, padded: a longer payload cannot decode to a valid one.
constexpr qsizetype longestEncodedPayload = (PromptLink::largestPayload + 2) / 3 * 4;

// The actions that link folds into insertTemplate: how a prompt delivers its text does not travel
// with it.
bool isPromptAction(const ActionType& action)
{
    const ActionType::Case value = action.value();
    return value == ActionType::insertTemplate || value == ActionType::replaceSelection
        || value == ActionType::copyToClipboard;
}

// Used in both directions, so a workflow outside the list is neither linked nor accepted.
bool isShareableWorkflow(const ActionType& action)
{
    const auto& workflows = PromptLink::shareableWorkflows();
    return std::find(workflows.begin(), workflows.end(), action.value()) != workflows.end();
}

// The template must not be empty, but the name may be: read puts a default in its place.
bool fitsLimits(const QString& name, const QString& templateText)
{
    return !templateText.isEmpty() && UnicodeText::characterCount(templateText) <= PromptLink::longestTemplate
        && UnicodeText::characterCount(name) <= PromptLink::longestName;
}

QString linkText(const QString& payload)
{
    return SiteLink::base() + QStringLiteral("/p#") + payload;
}

std::optional<QByteArray> payloadBytes(const QString& text)
{
    // Without a "#" the whole text is taken as the payload.
    const qsizetype hash = text.indexOf(u'#');
    const QStringView payload = hash < 0 ? QStringView(text) : QStringView(text).mid(hash + 1);
    // The limit works out as 8002 / 3 = 2667 groups of four, or 10668 characters, tested before
    // anything is copied.
    if (payload.isEmpty() || payload.size() > longestEncodedPayload)
        return std::nullopt;
    // Must come before toLatin1, which cannot represent all characters and would lose the
    // difference.
    for (const QChar c : payload) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    QByteArray base64 = payload.toLatin1();
    // The decoder is called for the standard alphabet with padding, so "-" and "_" are mapped back
    // and the "="s that encode left off are restored: 10 characters get two.
    base64.replace('-', '+').replace('_', '/');
    while (base64.size() % 4 != 0)
        base64.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // The text limit alone is not exact: 10668 characters without padding decode to 8001 bytes,
    // one too many.
    if (!decoded || decoded.decoded.size() > PromptLink::largestPayload)
        return std::nullopt;
    return decoded.decoded;
}

// A version 1 payload is always an insertTemplate prompt, whatever its "a" says. Version 2 must
// name a shareable workflow, and for openURL the template must also yield a URL.
std::optional<ActionType> sharedAction(qint64 payloadVersion, const JsonValue& object,
                                       const QString& templateText)
{
    if (payloadVersion == PromptLink::version)
        return ActionType(ActionType::insertTemplate);
    const auto raw = object.stringMember(u"a");
    if (!raw)
        return std::nullopt;
    const ActionType action = ActionType::fromRawValue(*raw);
    if (!isShareableWorkflow(action))
        return std::nullopt;
    if (action.value() == ActionType::openURL && !WorkflowLink::url(templateText, QString(), QString()))
        return std::nullopt;
    return action;
}

// Compares as a number, so 1.0 passes and 1.5 does not. A missing or non-numeric "v" leaves the
// optional empty, which equals neither version.
std::optional<qint64> payloadVersion(const JsonValue& object)
{
    const JsonValue* v = object.member(u"v");
    const auto number = v ? v->toDouble() : std::nullopt;
    if (number == PromptLink::version || number == PromptLink::workflowVersion)
        return qint64(*number);
    return std::nullopt;
}

} // namespace

bool PromptLink::Shared::isWorkflow() const
{
    return action.kind() == VanelKind::workflow;
}

const std::array<ActionType::Case, 3>& PromptLink::shareableWorkflows()
{
    static constexpr std::array<ActionType::Case, 3> list{ActionType::openURL, ActionType::launchApp,
                                                          ActionType::runShortcut};
    return list;
}

// Consulted on reading only: encode writes the icon as it is, and the reader shows "sparkles" for
// one outside this list.
bool PromptLink::isAllowedIcon(const QString& name)
{
    static const QSet<QString> icons{
        "magnifyingglass", "pencil.line", "arrow.down.right.and.arrow.up.left", "lightbulb",
        "text.alignleft", "checkmark.seal", "exclamationmark.triangle", "wand.and.stars", "envelope",
        "list.bullet", "chart.bar", "globe", "person.2", "briefcase", "graduationcap", "heart", "bolt",
        "flag", "quote.bubble", "sparkles", "circle", "doc.on.doc", "doc.on.clipboard"};
    return icons.contains(name);
}

std::optional<QString> PromptLink::encode(const Shared& shared)
{
    if (!fitsLimits(shared.name, shared.templateText))
        return std::nullopt;
    JsonObject object{{QStringLiteral("v"), version},
                      {QStringLiteral("n"), shared.name},
                      {QStringLiteral("i"), shared.iconSystemName},
                      {QStringLiteral("t"), shared.templateText}};
    // Prompt actions and group stay at version 1 without "a", and read returns them as
    // insertTemplate. The version is replaced through object[0], so "v" has to remain the first
    // entry above.
    if (!isPromptAction(shared.action) && shared.action.value() != ActionType::group) {
        object[0].second = workflowVersion;
        object.emplace_back(QStringLiteral("a"), shared.action.rawValue());
    }
    // Compact, sorted keys and "\/" for "/": the form other readers of these links expect.
    const QByteArray json = JsonWriter::write(JsonValue(std::move(object)), JsonWriter::Style{false, true, true});
    // 4000 characters of a script other than Latin can pass the size a reader
    // accepts; such a link would be shared but could never be opened.
    if (json.size() > largestPayload)
        return std::nullopt;
    return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QUrl> PromptLink::link(const Vanel& vanel)
{
    ActionType action = vanel.actionType;
    if (isPromptAction(action))
        action = ActionType::insertTemplate;
    else if (!isShareableWorkflow(action))
        return std::nullopt;
    const auto payload = encode(Shared{vanel.name, vanel.iconSystemName, vanel.templateText, action});
    if (!payload)
        return std::nullopt;
    return QUrl(linkText(*payload), QUrl::StrictMode);
}

std::optional<QString> PromptLink::shareText(const Vanel& vanel)
{
    const auto url = link(vanel);
    if (!url)
        return std::nullopt;
    // Trailing white space is cut for the message only, so that one blank line separates text and
    // link; the link carries the template unchanged.
    QString trimmed = vanel.templateText;
    while (!trimmed.isEmpty() && trimmed.back().isSpace())
        trimmed.chop(1);
    return QStringList{vanel.name, trimmed, QString(),
                       QStringLiteral("Add it to Orvalin: ") + url->toString(QUrl::FullyEncoded),
                       QStringLiteral("Check out Orvalin: ") + SiteLink::base()}
        .join(u'\n');
}

std::optional<PromptLink::Shared> PromptLink::read(const QString& text)
{
    const auto bytes = payloadBytes(text);
    const auto object = bytes ? JsonValue::parse(*bytes) : std::nullopt;
    if (!object || !object->isObject())
        return std::nullopt;
    const auto payloadVersionValue = payloadVersion(*object);
    const auto templateText = object->stringMember(u"t");
    if (!payloadVersionValue || !templateText || templateText->isEmpty()
        || UnicodeText::characterCount(*templateText) > longestTemplate)
        return std::nullopt;
    const auto action = sharedAction(*payloadVersionValue, *object, *templateText);
    if (!action)
        return std::nullopt;

    // An overlong name is cut, where an overlong template is refused. The visibility test comes
    // last because cleaning and cutting can both leave nothing to see.
    QString name = UnicodeText::prefix(OutsideName::cleaned(object->stringMember(u"n").value_or(QString())),
                                       longestName);
    if (!TextRules::hasVisibleCharacter(name))
        name = action->value() == ActionType::insertTemplate ? QStringLiteral("Shared prompt")
                                                             : QStringLiteral("Shared workflow");
    QString icon = object->stringMember(u"i").value_or(QString());
    if (!isAllowedIcon(icon))
        icon = QStringLiteral("sparkles");
    return Shared{name, icon, *templateText, *action};
}
