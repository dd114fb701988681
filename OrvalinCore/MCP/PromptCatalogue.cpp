#include "OrvalinCore/MCP/PromptCatalogue.h"

#include "OrvalinCore/MCP/CatalogueSteps.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/CodeUnitBlock.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Support/WalkMemo.h"
#include "OrvalinCore/Templating/TemplateEngine.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <cstdint>
#include <optional>

namespace {

constexpr qsizetype maximumLine = 120;

bool isOffered(const Vanel& vanel)
{
    return vanel.isEnabled && vanel.actionType.kind() == VanelKind::prompt;
}

bool isSlugCategory(QChar::Category category)
{
    switch (category) {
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

// The lanes that hold a line break.
CodeUnitBlock::Lanes lineBreaks(CodeUnitBlock::Lanes c)
{
    constexpr std::uint16_t lineFeed = u'\n';
    constexpr std::uint16_t carriageReturn = u'\r';
    return (c - lineFeed <= carriageReturn - lineFeed) | (c == 0x0085) | ((c | 1) == 0x2029);
}

// Where the line that begins at `start` ends: at a line break, or at the end.
qsizetype lineEnd(QStringView text, qsizetype start)
{
    const char16_t* const units = text.utf16();
    qsizetype end = start;
    while (text.size() - end >= CodeUnitBlock::size) {
        const qsizetype before = CodeUnitBlock::firstWhere(units + end, lineBreaks);
        end += before;
        if (before < CodeUnitBlock::size)
            return end;
    }
    while (end < text.size() && !isLineBreak(text.at(end)))
        ++end;
    return end;
}

// The first code point; a lone surrogate stands for itself.
char32_t firstScalar(QStringView text)
{
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(0), text.at(1));
    return text.at(0).unicode();
}

// Calls `visit` with each code point of one code point's lower case, as
// QString::toLower gives it, and its category, until it answers true.
// QChar::toLower leaves a letter whose lower case is longer (U+0130) as it is.
template <class Visit>
bool visitLowerCase(char32_t scalar, Visit visit)
{
    const char32_t lower = QChar::toLower(scalar);
    const QChar::Category category = QChar::category(scalar);
    if (lower != scalar)
        return visit(lower, QChar::category(lower));
    if (category != QChar::Letter_Uppercase && category != QChar::Letter_Titlecase)
        return visit(lower, category);
    const QString text = QString::fromUcs4(&scalar, 1).toLower();
    for (const char32_t part : QStringView(text).toUcs4()) {
        if (visit(part, QChar::category(part)))
            return true;
    }
    return false;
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

namespace {

// The plain slugs of the last catalogue gathered with slugs: the first list
// after a change meets the same names, most of them the very same strings.
WalkMemo<QString>& plainSlugs()
{
    thread_local WalkMemo<QString> memo;
    return memo;
}

// What the last walks decided, for the next to replay: one memo for walks
// with slugs, one for walks without.
CatalogueSteps& lastSteps(PromptCatalogue::Slugs slugs)
{
    thread_local CatalogueSteps withSlugs;
    thread_local CatalogueSteps withoutSlugs;
    return slugs == PromptCatalogue::Slugs::given ? withSlugs : withoutSlugs;
}

// The catalogue as it is gathered: each offered vanel once, in the order met,
// with a slug no earlier item has when slugs are asked for.
class Gathering {
public:
    explicit Gathering(PromptCatalogue::Slugs slugs) : m_slugs(slugs), m_steps(lastSteps(slugs))
    {
        if (slugs == PromptCatalogue::Slugs::given)
            m_plainSlugs.emplace(plainSlugs());
    }

    // Room for about this many more vanels, so the sets do not grow step by step.
    void expect(qsizetype count)
    {
        m_expected += count;
        if (!m_replaying)
            reserve();
    }

    // The vanel's slug (empty when slugs were not asked for) when it is taken in.
    std::optional<QString> admit(const Vanel& vanel)
    {
        const bool offered = isOffered(vanel);
        if (m_replaying) {
            if (const CatalogueSteps::Step* step = m_steps.replayed(vanel.id, vanel.name, offered))
                return step->admitted ? std::optional(step->slug) : std::nullopt;
            takeUpFromReplay();
        }
        CatalogueSteps::Step step{vanel.id, vanel.name, offered, false, {}};
        step.admitted = offered && !m_ids.contains(vanel.id);
        if (step.admitted) {
            m_ids.insert(vanel.id);
            step.slug = slugFor(vanel.name);
        }
        std::optional<QString> result = step.admitted ? std::optional(step.slug) : std::nullopt;
        m_steps.record(std::move(step));
        return result;
    }

private:
    void reserve()
    {
        m_ids.reserve(m_expected);
        if (m_slugs == PromptCatalogue::Slugs::given)
            m_taken.reserve(m_expected);
    }

    // The sets as the replayed steps left them, and the plain slugs' memo
    // walked up to here.
    void takeUpFromReplay()
    {
        m_replaying = false;
        reserve();
        for (const CatalogueSteps::Step& step : m_steps.replayedSoFar()) {
            if (!step.admitted)
                continue;
            m_ids.insert(step.id);
            if (m_slugs == PromptCatalogue::Slugs::given) {
                m_plainSlugs->value(step.name, PromptCatalogue::slug);
                m_taken.insert(step.slug);
            }
        }
    }

    // Nothing when slugs were not asked for.
    QString slugFor(const QString& name)
    {
        if (m_slugs == PromptCatalogue::Slugs::left)
            return {};
        QString plain = m_plainSlugs->value(name, PromptCatalogue::slug);
        // Most plain slugs are free: taken with a single look-up.
        const qsizetype taken = m_taken.size();
        m_taken.insert(plain);
        if (m_taken.size() != taken)
            return plain;
        QString unique = uniqueSlug(plain, m_taken);
        m_taken.insert(unique);
        return unique;
    }

    PromptCatalogue::Slugs m_slugs;
    std::optional<WalkMemo<QString>::Walk> m_plainSlugs;
    CatalogueSteps::Walk m_steps;
    bool m_replaying = true;
    qsizetype m_expected = 0;
    QSet<QUuid> m_ids;
    QSet<QString> m_taken;
};

} // namespace

std::vector<PromptCatalogue::Item> PromptCatalogue::items(std::vector<Vanel> walked,
                                                          const GroupMembers& groupMembers, Slugs slugs)
{
    Gathering gathering(slugs);
    std::vector<Item> result;
    const auto offer = [&](Vanel&& vanel) {
        if (std::optional<QString> slug = gathering.admit(vanel))
            result.push_back({std::move(vanel), std::move(*slug)});
    };
    for (Vanel& vanel : walked) {
        if (!vanel.isGroup()) {
            offer(std::move(vanel));
            continue;
        }
        for (Vanel& member : groupMembers(vanel.id))
            offer(std::move(member));
    }
    return result;
}

void PromptCatalogue::forEachOffered(const VanelRepository& repository, Slugs slugs, const Visit& visit)
{
    Gathering gathering(slugs);
    // False once the visitor has seen enough.
    const auto offer = [&](const Vanel& vanel) {
        const std::optional<QString> slug = gathering.admit(vanel);
        return !slug || visit(vanel, *slug);
    };
    for (const Board& board : repository.allBoards()) {
        const std::vector<const Vanel*> shown = repository.vanelPointersIn(board.id);
        gathering.expect(static_cast<qsizetype>(shown.size()));
        for (const Vanel* vanel : shown) {
            if (!vanel->isGroup()) {
                if (!offer(*vanel))
                    return;
                continue;
            }
            for (const Vanel* member : repository.vanelPointersInGroup(vanel->id)) {
                if (!offer(*member))
                    return;
            }
        }
    }
}

std::vector<PromptCatalogue::Item> PromptCatalogue::prompts(const VanelRepository& repository, Slugs slugs)
{
    // Pointers first, so that the records are copied once into a list of their size.
    std::vector<std::pair<const Vanel*, QString>> offered;
    forEachOffered(repository, slugs, [&](const Vanel& vanel, const QString& slug) {
        offered.emplace_back(&vanel, slug);
        return true;
    });
    std::vector<Item> result;
    result.reserve(offered.size());
    for (auto& [vanel, slug] : offered)
        result.push_back({*vanel, std::move(slug)});
    return result;
}

namespace {

QString slugAnew(const QString& name)
{
    // Lowered code point by code point, as QString::toLower does, without
    // lowering a copy of the whole name first; ASCII needs no tables. Made in
    // a buffer of its own: most names fit without a single allocation.
    QVarLengthArray<char16_t, 128> result;
    bool pendingDash = false;
    const auto startWord = [&] {
        if (pendingDash)
            result.append(u'-');
        pendingDash = false;
    };
    const auto take = [&](char32_t lower, QChar::Category category) {
        if (!isSlugCategory(category)) {
            pendingDash = !result.isEmpty();
            return false;
        }
        startWord();
        if (QChar::requiresSurrogates(lower)) {
            result.append(QChar::highSurrogate(lower));
            result.append(QChar::lowSurrogate(lower));
        } else {
            result.append(static_cast<char16_t>(lower));
        }
        return false;
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (unit < 0x80) {
            const bool kept = (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9');
            const bool upper = unit >= u'A' && unit <= u'Z';
            if (!kept && !upper) {
                pendingDash = !result.isEmpty();
                continue;
            }
            startWord();
            result.append(upper ? char16_t(unit - u'A' + u'a') : unit);
            continue;
        }
        char32_t scalar = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(unit, name.at(i + 1).unicode());
            ++i;
        }
        visitLowerCase(scalar, take);
    }
    if (result.isEmpty())
        return QStringLiteral("prompt");
    return QString(reinterpret_cast<const QChar*>(result.constData()), result.size());
}

// Slugs are kept per distinct name, up to this many: the first list after a
// change made them all again for the same names, a third of its time. (First
// lines kept so cost as much to look up as to find: a wording is long to hash.)
constexpr qsizetype keptSlugLimit = 32768;

} // namespace

QString PromptCatalogue::slug(const QString& name)
{
    thread_local QHash<QString, QString> kept;
    if (const auto found = kept.constFind(name); found != kept.constEnd())
        return *found;
    if (kept.size() >= keptSlugLimit)
        kept.clear();
    QString made = slugAnew(name);
    kept.insert(name, made);
    return made;
}

char32_t PromptCatalogue::slugStart(const QString& name)
{
    // Lowering goes code point by code point, so the first slug character of
    // the lowered code points is the slug's first.
    char32_t found = 0;
    const auto isFirst = [&found](char32_t lower, QChar::Category category) {
        found = lower;
        return isSlugCategory(category);
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t scalar = name.at(i).unicode();
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        if (visitLowerCase(scalar, isFirst))
            return found;
    }
    return u'p'; // "prompt"
}

namespace {

// `name` lower-cased equals `key`, without building the lower-cased copy for
// the common case of an ASCII name (whose lower case keeps its length).
bool lowerCaseEquals(const QString& name, const QString& key)
{
    bool ascii = true;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii)
        return name.toLower() == key;
    if (name.size() != key.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            c = c - u'A' + u'a';
        if (c != key.at(i).unicode())
            return false;
    }
    return true;
}

// The id a key names when it is one written as the lower-case standard text.
std::optional<QUuid> idNamed(const QString& key)
{
    if (key.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(key);
    if (id.toString(QUuid::WithoutBraces) != key)
        return std::nullopt;
    return id;
}

} // namespace

namespace {

// The first character of a name's lower case (0 for none), which a name
// sent back must begin with to be that name.
char32_t lowerStart(const QString& name)
{
    char32_t first = 0;
    if (!name.isEmpty()) {
        visitLowerCase(firstScalar(name), [&first](char32_t lower, QChar::Category) {
            first = lower;
            return true;
        });
    }
    return first;
}

// The first characters each name is matched by, kept from the last search:
// finding them again reads every name's text, scattered through memory.
struct NameStarts {
    char32_t slug = 0;
    char32_t lower = 0;
};

WalkMemo<NameStarts>& nameStarts()
{
    thread_local WalkMemo<NameStarts> memo;
    return memo;
}

NameStarts nameStartsOf(const QString& name)
{
    return {PromptCatalogue::slugStart(name), lowerStart(name)};
}

// What a name sent back is matched against: its trimmed lower case, and the
// id it names when it is one.
struct SoughtName {
    explicit SoughtName(const QString& name)
        : key(UnicodeText::trimmedBlanks(name).toLower()), id(idNamed(key))
    {
    }

    bool names(const Vanel& vanel, const QString& slug) const
    {
        return slug == key || isNamed(vanel) || (id && vanel.id == *id);
    }

    bool isNamed(const Vanel& vanel) const { return isNamed(vanel, lowerStart(vanel.name)); }

    // `first` is lowerStart(vanel.name).
    bool isNamed(const Vanel& vanel, char32_t first) const
    {
        // A name whose first character lowers to another cannot lower to the key.
        if (!vanel.name.isEmpty() && !key.isEmpty() && first != firstScalar(key))
            return false;
        return lowerCaseEquals(vanel.name, key);
    }

    QString key;
    std::optional<QUuid> id;
};

// Which offered vanel's unique slug is the key, walking the catalogue in
// order, without making every earlier vanel's slug. A unique slug is the
// plain one, or that with "-2", "-3"... added, so it begins with its plain
// slug, and the key's first word (up to its first dash) has none: only
// vanels whose plain slug is that word or begins with it and a dash can take
// the key, or any slug such a vanel would try. Their unique slugs, made among
// themselves alone, are the ones the whole catalogue gives them.
class SlugSought {
public:
    explicit SlugSought(const QString& key)
        : m_key(key), m_firstWord(key.section(u'-', 0, 0)), m_start(key.isEmpty() ? 0 : firstScalar(key))
    {
    }

    // Called for each offered vanel in catalogue order; `start` is
    // slugStart(vanel.name).
    bool isTakenBy(const Vanel& vanel, char32_t start)
    {
        if (m_key.isEmpty() || start != m_start)
            return false;
        const QString plain = PromptCatalogue::slug(vanel.name);
        const qsizetype word = m_firstWord.size();
        if (!plain.startsWith(m_firstWord) || (plain.size() > word && plain.at(word) != u'-'))
            return false;
        QString unique = uniqueSlug(plain, m_taken);
        const bool found = unique == m_key;
        m_taken.insert(std::move(unique));
        return found;
    }

private:
    QString m_key;
    QString m_firstWord;
    char32_t m_start;
    QSet<QString> m_taken;
};

} // namespace

std::optional<PromptCatalogue::Item> PromptCatalogue::find(const QString& name,
                                                           const std::vector<Item>& items)
{
    const SoughtName sought(name);
    for (const Item& item : items) {
        if (sought.names(item.vanel, item.slug))
            return item;
    }
    return std::nullopt;
}

std::optional<Vanel> PromptCatalogue::find(const QString& name, const VanelRepository& repository)
{
    const SoughtName sought(name);
    SlugSought slugs(sought.key);
    WalkMemo<NameStarts>::Walk starts(nameStarts());
    std::optional<Vanel> found;
    forEachOffered(repository, Slugs::left, [&](const Vanel& vanel, const QString&) {
        const NameStarts first = starts.value(vanel.name, nameStartsOf);
        if (!slugs.isTakenBy(vanel, first.slug) && !sought.isNamed(vanel, first.lower)
            && !(sought.id && vanel.id == *sought.id))
            return true;
        found = vanel;
        return false;
    });
    return found;
}

std::optional<QString> PromptCatalogue::fill(const Vanel& vanel, const QString& text, const QDateTime& now)
{
    const QString wording = StarterText::templateText(vanel);
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(wording);
    if (parsed.error)
        return std::nullopt;
    const QString rendered = TemplateEngine().render(parsed.tokens, {text, std::nullopt, std::nullopt, now});
    if (text.isEmpty() || wording.contains(u"{{selection}}"))
        return rendered;
    return rendered.trimmed() + QStringLiteral("\n\n") + text;
}

namespace {

const QString ellipsis = QStringLiteral("...");

using FirstLine = PromptCatalogue::FirstLines::Span;

// The first non-empty line as it stands in the text, and whether it is cut
// short (to be followed by the ellipsis).
FirstLine firstLineOf(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isLineBreak(text.at(start)))
        ++start;
    const qsizetype length = lineEnd(text, start) - start;
    // A character is at least one code unit: a short line needs no counting.
    if (length <= maximumLine)
        return {start, length};
    if (const auto kept = UnicodeText::shortenedLength(text.mid(start, length), maximumLine, maximumLine - 3))
        return {start, *kept, true};
    return {start, length};
}

WalkMemo<FirstLine>& firstLines()
{
    thread_local WalkMemo<FirstLine> memo;
    return memo;
}

} // namespace

QString PromptCatalogue::firstLine(const QString& text)
{
    const FirstLine line = firstLineOf(text);
    if (line.cut)
        return text.mid(line.start, line.length).append(ellipsis);
    return line.length == text.size() ? text : text.mid(line.start, line.length);
}

PromptCatalogue::FirstLines::FirstLines() : m_walk(firstLines()) {}

void PromptCatalogue::FirstLines::append(JsonWriter& writer, const QString& text)
{
    const FirstLine line = m_walk.value(text, [](const QString& wording) { return firstLineOf(wording); });
    writer.appendToString(QStringView(text).mid(line.start, line.length));
    if (line.cut)
        writer.appendToString(ellipsis);
}
