/*
 * Holds the languages the app offers and maps a system locale identifier to one of them. resolve()
 * returns a code from the table; nativeName() and isRightToLeft() compare codes exactly, so they
 * expect its result rather than a raw identifier.
 */
#include "OrvalinCore/Models/Settings/AppLanguage.h"

#include <array>
#include <utility>

namespace {

// The order here is the order of supported(). Names are UTF-8 and must be decoded as such.
const std::array<std::pair<const char*, const char*>, 21> languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"es-MX", "Español (México)"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"pt-BR", "Português (Brasil)"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"},
    {"nl", "Nederlands"},
    {"hi", "हिन्दी"},
    {"he", "עברית"},
    {"th", "ไทย"},
    {"vi", "Tiếng Việt"},
    {"tr", "Türkçe"},
    {"pl", "Polski"},
    {"sv", "Svenska"},
    {"id", "Bahasa Indonesia"},
    {"ar", "العربية"},
}};

QString resolveChinese(const QStringList& rest)
{
    // A script outranks a region: "zh-Hans-HK" is simplified, "zh-TW" traditional, and plain "zh"
    // simplified.
    if (rest.contains(u"hans"))
        return QStringLiteral("zh-Hans");
    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
        if (rest.contains(QLatin1String(traditional)))
            return QStringLiteral("zh-Hant");
    }
    return QStringLiteral("zh-Hans");
}

} // namespace

const QStringList& AppLanguage::supported()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const auto& [code, name] : languages)
            list << QString::fromUtf8(code);
        return list;
    }();
    return codes;
}

QString AppLanguage::resolve(const QString& identifier)
{
    QStringList parts = QString(identifier).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("en");
    // The comparisons below are case-sensitive, so the parts are lowered first.
    for (QString& part : parts)
        part = part.toLower();
    const QString language = parts.takeFirst();
    const QStringList& rest = parts;

    // Spain and plain Spanish give "es"; other regions, such as "es-419", give "es-MX".
    if (language == u"es")
        return rest.isEmpty() || rest.contains(u"es") ? QStringLiteral("es") : QStringLiteral("es-MX");
    if (language == u"pt")
        return QStringLiteral("pt-BR");
    // "iw" and "in" are the older codes for Hebrew and Indonesian.
    if (language == u"iw")
        return QStringLiteral("he");
    if (language == u"in")
        return QStringLiteral("id");
    if (language == u"zh")
        return resolveChinese(rest);
    // The region is dropped, so "en_GB" gives "en"; an unknown language also ends as English.
    return supported().contains(language) ? language : QStringLiteral("en");
}

QString AppLanguage::nativeName(const QString& code)
{
    for (const auto& [known, name] : languages) {
        if (code == QLatin1String(known))
            return QString::fromUtf8(name);
    }
    return code;
}

bool AppLanguage::isRightToLeft(const QString& code)
{
    return code == u"he" || code == u"ar";
}
