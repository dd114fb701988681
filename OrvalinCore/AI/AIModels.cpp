/*
 * Fetches nothing itself: request() describes the call for a provider's model list, and parse()
 * turns the reply into chat models sorted newest first. Each array element goes through the
 * provider's row reader, which drops what does not look like a chat model. defaultModel() takes
 * the first match, so it needs the order parse() leaves; an unsorted list could make it suggest an
 * older model.
 */
#include "OrvalinCore/AI/AIModels.h"

#include "OrvalinCore/AI/ReplyBody.h"
#include "OrvalinCore/Support/IsoDate.h"

#include <algorithm>
#include <array>

namespace {

// Matched as case-sensitive substrings anywhere in the identifier, so "audio" also drops
// "gpt-4o-audio-preview".
constexpr std::array openAIExcludedWords{
    "embedding", "tts", "whisper", "dall-e", "image", "audio", "realtime", "transcribe",
    "moderation", "search", "codex", "computer", "babbage", "davinci", "instruct",
};
constexpr std::array geminiExcludedWords{"image", "tts", "audio", "embedding", "live"};
// These words only keep a model from being suggested; its row still stands in the list.
constexpr std::array suggestionSkipWords{"lite", "preview", "exp"};

template <std::size_t N>
bool containsAny(const QString& text, const std::array<const char*, N>& words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) {
        return text.contains(QLatin1String(word));
    });
}

// Only the identifier is required. A missing or unreadable date leaves 0, which sorts the row
// behind the dated ones.
std::optional<AIModelInfo> anthropicRow(const JsonElement& model)
{
    if (model.members().empty())
        return std::nullopt;
    const auto id = ReplyBody::text(model, "id");
    if (!id)
        return std::nullopt;
    double created = 0;
    if (const auto createdAt = ReplyBody::text(model, "created_at")) {
        if (const auto date = IsoDate::parse(*createdAt))
            created = static_cast<double>(date->toSecsSinceEpoch());
    }
    return AIModelInfo{*id, ReplyBody::text(model, "display_name").value_or(*id), created};
}

// The "o" prefix is broad on purpose of letting in names such as "o3-mini"; it also admits
// "omni-moderation-latest", which the word list then drops through "moderation".
std::optional<AIModelInfo> openAIRow(const JsonElement& model)
{
    const auto id = ReplyBody::text(model, "id");
    if (!id || !(id->startsWith(u"gpt-") || id->startsWith(u'o')))
        return std::nullopt;
    if (containsAny(*id, openAIExcludedWords))
        return std::nullopt;
    const auto created = model.member("created");
    return AIModelInfo{*id, *id, created ? created->toDouble().value_or(0) : 0};
}

// The loop runs to the end even after a match, because one element that cannot be read as text
// makes the whole list count as unusable.
bool offersGenerateContent(const JsonElement& model)
{
    const auto methods = model.member("supportedGenerationMethods");
    if (!methods || !methods->isArray())
        return false;
    bool found = false;
    for (const JsonElement& method : methods->elements()) {
        const auto text = method.toString();
        if (!text)
            return false;
        found = found || *text == u"generateContent";
    }
    return found;
}

std::optional<AIModelInfo> geminiRow(const JsonElement& model)
{
    const auto name = ReplyBody::text(model, "name");
    if (!name || !offersGenerateContent(model))
        return std::nullopt;
    // "models/gemini-2.5-flash" becomes "gemini-2.5-flash". The prefix has to go because AIRequest
    // puts "/v1beta/models/" before the identifier itself.
    const QString id = QString(*name).remove(QStringLiteral("models/"));
    if (!id.startsWith(u"gemini") || containsAny(id, geminiExcludedWords))
        return std::nullopt;
    // No date is read for Gemini, so the version stands in as the sort key: 2.5 for
    // "gemini-2.5-flash".
    return AIModelInfo{id, ReplyBody::text(model, "displayName").value_or(id), AIModels::version(id)};
}

std::optional<AIModelInfo> readRow(AIProvider provider, const JsonElement& model)
{
    switch (provider) {
    case AIProvider::anthropic: return anthropicRow(model);
    case AIProvider::openai: return openAIRow(model);
    case AIProvider::gemini: return geminiRow(model);
    }
    return std::nullopt;
}

// The limits ask for a large page because parse() reads a single reply and follows no link to a
// next page.
QString modelsPath(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("/v1/models?limit=100");
    case AIProvider::gemini: return QStringLiteral("/v1beta/models?pageSize=200");
    case AIProvider::openai: return QStringLiteral("/v1/models");
    }
    return {};
}

const char* listMember(AIProvider provider)
{
    return provider == AIProvider::gemini ? "models" : "data";
}

QString familyWord(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("haiku");
    case AIProvider::gemini: return QStringLiteral("flash");
    case AIProvider::openai: return QStringLiteral("mini");
    }
    return {};
}

// isNumber() also accepts digits and number signs of other scripts. Such a run is still taken as a
// whole, and decimalNumber() then rejects it.
bool isDigitOrDot(QChar c)
{
    return c == u'.' || c.isNumber();
}

// Plain decimal text: ASCII digits with at most one dot, at least one digit.
std::optional<double> decimalNumber(QStringView run)
{
    int dots = 0;
    int digits = 0;
    for (const QChar c : run) {
        if (c == u'.')
            ++dots;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return std::nullopt;
    }
    // "2.5" passes with one dot, while "1.2.3" has two and is no number.
    if (dots > 1 || digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = run.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

HttpRequest AIModels::request(AIProvider provider, const QString& key)
{
    HttpRequest request;
    request.timeoutSeconds = 60;
    request.url = QUrl(apiOrigin(provider) + modelsPath(provider));
    setKeyHeaders(request, provider, key);
    return request;
}

std::vector<AIModelInfo> AIModels::parse(AIProvider provider, const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    if (!document || !document->root().isObject())
        return {};
    const auto models = ReplyBody::objects(document->root().member(listMember(provider)));
    if (!models)
        return {};
    std::vector<AIModelInfo> rows;
    for (const JsonElement& model : *models) {
        if (auto row = readRow(provider, model))
            rows.push_back(std::move(*row));
    }
    // Rows with equal keys are ordered by version, the higher first; if that ties too, the stable
    // sort keeps the provider's order.
    std::stable_sort(rows.begin(), rows.end(), [](const AIModelInfo& a, const AIModelInfo& b) {
        if (a.created != b.created)
            return a.created > b.created;
        return version(a.id) > version(b.id);
    });
    return rows;
}

std::optional<AIModelInfo> AIModels::defaultModel(AIProvider provider,
                                                  const std::vector<AIModelInfo>& models)
{
    if (models.empty())
        return std::nullopt;
    const QString family = familyWord(provider);
    // With the family "flash", "gemini-2.5-flash-lite" is passed over for its "lite" and
    // "gemini-2.5-flash" is taken. Only the family test ignores case.
    const auto suggested = std::find_if(models.begin(), models.end(), [&](const AIModelInfo& m) {
        return m.id.toLower().contains(family) && !containsAny(m.id, suggestionSkipWords);
    });
    return suggested != models.end() ? *suggested : models.front();
}

// The first run decides, whatever follows: "gemini-2.5-flash" gives 2.5, "gpt-4o" gives 4 and
// "claude-sonnet-4-5" gives 4, not 4.5.
double AIModels::version(const QString& id)
{
    qsizetype start = 0;
    while (start < id.size()) {
        if (!isDigitOrDot(id[start])) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < id.size() && isDigitOrDot(id[end]))
            ++end;
        const QStringView run = QStringView(id).sliced(start, end - start);
        // A lone dot is punctuation, so the search goes on behind it; another unreadable run ends
        // the search with 0.
        if (run != u".")
            return decimalNumber(run).value_or(0);
        start = end;
    }
    return 0;
}
