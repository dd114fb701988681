// Templates typed by users, imported from other tools or sent by AI apps: read
// once, they render the same however they are reached, and a template that asks
// for no value renders the same whatever the values are.
#include "OrvalinCore/Templating/TemplateEngine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

#include <QLocale>
#include <QTimeZone>

namespace {

const std::array<const char*, 5> locales{"en_US", "de_DE", "ja_JP", "ar_EG", "zh_TW"};

TemplateContext context(const QString& filler, qint64 seconds)
{
    return TemplateContext{filler, filler + filler, filler.left(3),
                           QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const TemplateEngine engine(QLocale(QString::fromLatin1(locales[input.choose(locales.size())])),
                                QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    const QString text = input.restText();
    const QByteArray shown = text.toUtf8();

    const TemplateEngine::Parsed parsed = TemplateEngine::parse(text);
    fuzzCheck(TemplateEngine::validate(text) == parsed.error, "validate agrees with parse", shown);

    const TemplateContext first = context(QStringLiteral("alpha"), 1767225600);
    const TemplateEngine::Rendered rendered = engine.render(text, first);
    fuzzCheck(rendered.error == parsed.error, "render fails exactly when parse does", shown);
    if (parsed.error)
        return 0;
    fuzzCheck(engine.render(parsed.tokens, first) == rendered.text, "tokens render as the text does", shown);

    const QSet<TemplateVariable> asked = TemplateEngine::variables(text);
    if (asked.isEmpty()) {
        const TemplateContext second = context(QStringLiteral("{{omega}}"), 4102444800);
        fuzzCheck(engine.render(text, second).text == rendered.text,
                  "a template asking for nothing ignores the values", shown);
    }
    return 0;
}
