#include "OrvalinCore/MCP/PromptCatalogue.h"

#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Templating/TemplateEngine.h"

#include <QSet>

namespace {

bool isOffered(const Vanel& vanel)
{
    return vanel.isEnabled && vanel.actionType.kind() == VanelKind::prompt;
}

bool isSlugCharacter(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString uniqueSlug(const QString& plain, const QSet<QString>& used)
{
    if (!used.contains(plain))
        return plain;
    for (int suffix = 2;; ++suffix) {
        const QString candidate = plain + u'-' + QString::number(suffix);
        if (!used.contains(candidate))
            return candidate;
    }
}

} // namespace

std::vector<PromptCatalogue::Item> PromptCatalogue::items(const std::vector<Vanel>& walked,
                                                          const GroupMembers& groupMembers)
{
    std::vector<Item> result;
    QSet<QUuid> ids;
    QSet<QString> slugs;
    const auto offer = [&](const Vanel& vanel) {
        if (!isOffered(vanel) || ids.contains(vanel.id))
            return;
        ids.insert(vanel.id);
        const QString unique = uniqueSlug(slug(vanel.name), slugs);
        slugs.insert(unique);
        result.push_back({vanel, unique});
    };
    for (const Vanel& vanel : walked) {
        if (!vanel.isGroup()) {
            offer(vanel);
            continue;
        }
        for (const Vanel& member : groupMembers(vanel.id))
            offer(member);
    }
    return result;
}

std::vector<PromptCatalogue::Item> PromptCatalogue::prompts(const VanelRepository& repository)
{
    std::vector<Vanel> walked;
    for (const Board& board : repository.allBoards()) {
        const std::vector<Vanel> vanels = repository.vanelsIn(board.id);
        walked.insert(walked.end(), vanels.begin(), vanels.end());
    }
    return items(walked, [&](const QUuid& groupID) { return repository.vanelsInGroup(groupID); });
}

QString PromptCatalogue::slug(const QString& name)
{
    const QString lower = name.toLower();
    QString result;
    bool pendingDash = false;
    for (const char32_t scalar : lower.toUcs4()) {
        if (!isSlugCharacter(scalar)) {
            pendingDash = !result.isEmpty();
            continue;
        }
        if (pendingDash)
            result.append(u'-');
        pendingDash = false;
        result.append(QString::fromUcs4(&scalar, 1));
    }
    return result.isEmpty() ? QStringLiteral("prompt") : result;
}

std::optional<PromptCatalogue::Item> PromptCatalogue::find(const QString& name,
                                                           const std::vector<Item>& items)
{
    const QString key = UnicodeText::trimmedBlanks(name).toLower();
    for (const Item& item : items) {
        if (item.slug == key || item.vanel.name.toLower() == key
            || item.vanel.id.toString(QUuid::WithoutBraces).toLower() == key)
            return item;
    }
    return std::nullopt;
}

std::optional<PromptCatalogue::Item> PromptCatalogue::find(const QString& name,
                                                           const VanelRepository& repository)
{
    return find(name, prompts(repository));
}

std::optional<QString> PromptCatalogue::fill(const Vanel& vanel, const QString& text, const QDateTime& now)
{
    const QString& wording = vanel.templateText;
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(wording);
    if (parsed.error)
        return std::nullopt;
    const QString rendered = TemplateEngine().render(parsed.tokens, {text, std::nullopt, std::nullopt, now});
    if (text.isEmpty() || wording.contains(u"{{selection}}"))
        return rendered;
    return rendered.trimmed() + QStringLiteral("\n\n") + text;
}

QString PromptCatalogue::firstLine(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && isLineBreak(text.at(start)))
        ++start;
    qsizetype end = start;
    while (end < text.size() && !isLineBreak(text.at(end)))
        ++end;
    const QString line = text.mid(start, end - start);
    if (UnicodeText::characterCount(line) <= 120)
        return line;
    return UnicodeText::prefix(line, 117) + QStringLiteral("...");
}
