/*
 * Pins how a system locale identifier is turned into one of the app's language codes, how site
 * links are tagged with their source, and how the release notes are filtered, matched to a version
 * and offered. The table tests stream the input on failure, so a broken row names itself. The
 * notes tests for a platform share one JSON text, read once for linux in German and once for
 * iphone in English, so an edit to it can change both sets of expectations. Expected links are
 * built on SiteLink::base(), which leaves the host out of the literals.
 */
#include "OrvalinCore/Models/Reports/RateAndShare.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Models/Reports/WhatsNew.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(AppLanguageTest, ResolvesSystemIdentifiers)
{
    struct Case {
        const char* identifier;
        const char* code;
    };
    // Letter case and the kind of separator do not matter, so "ES-es" gives "es". A script in the
    // identifier beats the region: "zh_HK" gives "zh-Hant", but "zh-Hans-HK" stays "zh-Hans". The
    // old codes "iw" and "in" must still reach "he" and "id". Empty and unsupported identifiers
    // end at "en".
    const Case cases[] = {
        {"", "en"},           {"-_", "en"},         {"en_GB", "en"},          {"de-AT", "de"},
        {"es-419", "es-MX"},  {"es_ES", "es"},      {"es", "es"},             {"ES-es", "es"},
        {"es-AR", "es-MX"},   {"pt-PT", "pt-BR"},   {"pt", "pt-BR"},          {"iw_IL", "he"},
        {"in", "id"},         {"zh-Hant-TW", "zh-Hant"}, {"zh_HK", "zh-Hant"}, {"zh-MO", "zh-Hant"},
        {"zh-Hans-HK", "zh-Hans"}, {"zh-CN", "zh-Hans"}, {"zh", "zh-Hans"},   {"nb-NO", "en"},
        {"AR", "ar"},         {"fr__CA", "fr"},     {"sv-SE", "sv"},          {"xx", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLanguage::resolve(QString::fromUtf8(c.identifier)), c.code) << c.identifier;
    // Resolving a supported code must give it back unchanged, so "es-MX" may not collapse to "es".
    for (const QString& code : AppLanguage::supported())
        EXPECT_EQ(AppLanguage::resolve(code), code) << code.toStdString();
}

TEST(AppLanguageTest, NativeNamesAndDirection)
{
    // This is an ASSERT because front() and back() below need a non-empty list. The number has to
    // change when a language is added.
    ASSERT_EQ(AppLanguage::supported().size(), 21);
    EXPECT_EQ(AppLanguage::supported().front(), "en");
    EXPECT_EQ(AppLanguage::supported().back(), "ar");
    EXPECT_EQ(AppLanguage::nativeName(QStringLiteral("es-MX")), QString::fromUtf8("Español (México)"));
    EXPECT_EQ(AppLanguage::nativeName(QStringLiteral("zh-Hant")), QString::fromUtf8("繁體中文"));
    // An unknown code serves as its own name instead of giving an empty string.
    EXPECT_EQ(AppLanguage::nativeName(QStringLiteral("xx")), "xx");
    for (const QString& code : AppLanguage::supported())
        EXPECT_EQ(AppLanguage::isRightToLeft(code), code == "he" || code == "ar") << code.toStdString();
}

TEST(SiteLinkTest, TagsLinksWithTheirSource)
{
    EXPECT_TRUE(SiteLink::base().startsWith(u"https://"));
    // Paths begin with a slash, so a base that ended in one would double it.
    EXPECT_FALSE(SiteLink::base().endsWith(u'/'));
    EXPECT_EQ(SiteLink::url(QStringLiteral("/"), QStringLiteral("app-linux")), SiteLink::base() + "/?ref=app-linux");
    EXPECT_EQ(SiteLink::url(QStringLiteral("/help.html"), QStringLiteral("app-linux")),
              SiteLink::base() + "/help.html?ref=app-linux");
    // A path that already has a query gets the tag joined with "&", since a second "?" would not
    // start a new parameter.
    EXPECT_EQ(SiteLink::url(QStringLiteral("/sync?x=1"), QStringLiteral("app-linux")),
              SiteLink::base() + "/sync?x=1&ref=app-linux");
    EXPECT_EQ(RateAndShare::reviewPage(QStringLiteral("mac"), QStringLiteral("2.1")),
              SiteLink::base() + "/review?platform=mac&v=2.1&ref=app-mac");
    EXPECT_EQ(RateAndShare::shareLink(QStringLiteral("mac")), SiteLink::base() + "/?ref=share-mac");
    EXPECT_TRUE(RateAndShare::appStoreReview().endsWith(u"?action=write-review"));
}

// The odd entries each try one rule. An item whose text is no object, or has neither the wanted
// language nor English, is dropped alone. A "platforms" value that is no list counts as
// everywhere. A version that is not a string drops its entry, and a bare string among the items
// drops the whole of "2.1".
const char* const notes = R"({"versions":[
  {"version":"2.4","items":[
    {"text":{"en":"Rings remember their size.","de":"Ringe merken sich ihre Größe."}},
    {"text":{"en":"Only on phones."},"platforms":["iphone"]},
    {"text":{"en":"On this desktop."},"platforms":["linux","mac"]},
    {"text":{"fr":"Seulement en français."}},
    {"text":{"en":42}},
    {"text":"not an object"},
    {"text":{"en":"Odd platform list means everywhere."},"platforms":"linux"}]},
  {"version":2.3,"items":[{"text":{"en":"A number is no version."}}]},
  {"version":"2.3","items":[{"text":{"en":"Phones only."},"platforms":["iphone","ipad"]}]},
  {"version":"2.2.1","items":[{"text":{"en":"Fixes."}}]},
  {"version":"2.1","items":[{"text":{"en":"A text among objects."}},"stray"]}
]})";

TEST(WhatsNewTest, ReadsTheNotesForOnePlatformAndLanguage)
{
    // On linux "2.3" has only phone items, so no entry is left for it and "2.2.1" comes second.
    // "On this desktop." has no German text and falls back to English.
    const auto entries = WhatsNew::entries(notes, QStringLiteral("linux"), QStringLiteral("de"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].version, "2.4");
    EXPECT_EQ(entries[0].items, (QStringList{QString::fromUtf8("Ringe merken sich ihre Größe."),
                                             "On this desktop.", "Odd platform list means everywhere."}));
    EXPECT_EQ(entries[1], (WhatsNew::Entry{"2.2.1", {"Fixes."}}));

    const auto phone = WhatsNew::entries(notes, QStringLiteral("iphone"), QStringLiteral("en"));
    ASSERT_EQ(phone.size(), 3u);
    EXPECT_EQ(phone[0].items, (QStringList{"Rings remember their size.", "Only on phones.",
                                          "Odd platform list means everywhere."}));
    EXPECT_EQ(phone[1].version, "2.3");

    for (const char* broken : {"", "[]", R"({"versions":{}})", R"({"versions":[{"version":"1.0","items":[]},3]})"})
        EXPECT_TRUE(WhatsNew::entries(broken, QStringLiteral("linux"), QStringLiteral("en")).empty()) << broken;
}

TEST(WhatsNewTest, MajorMinorAndWhenToShow)
{
    struct VersionCase {
        const char* version;
        const char* majorMinor;
    };
    // Empty parts are skipped before the first two are joined, so ".4.5." gives "4.5".
    const VersionCase versions[] = {{"2.3.1", "2.3"}, {"2", "2"}, {"2..3", "2.3"}, {"", ""}, {".4.5.", "4.5"}};
    for (const VersionCase& c : versions)
        EXPECT_EQ(WhatsNew::majorMinor(QString::fromUtf8(c.version)), c.majorMinor) << c.version;

    // Both sides are cut to major and minor before they are compared. "2.3.4" therefore matches
    // "2.3.0" as well as "2.3", and the first match, "b", wins.
    const std::vector<WhatsNew::Entry> entries{{"2.4", {"a"}}, {"2.3.0", {"b"}}, {"2.3", {"c"}}};
    EXPECT_EQ(WhatsNew::entry(QStringLiteral("2.3.4"), entries)->items, QStringList{"b"});
    EXPECT_FALSE(WhatsNew::entry(QStringLiteral("3.0"), entries));

    struct ShowCase {
        const char* app;
        std::optional<QString> lastSeen;
        bool firstRun, dontShow, hasEntry, show;
    };
    // "2.3.4" after "2.3" is the same major and minor version, so nothing is shown. With no
    // version seen yet, only the first-run flag tells a fresh install (no notes) from an existing
    // one (notes).
    const ShowCase cases[] = {
        {"2.3.4", "2.3", false, false, true, false},
        {"2.4", "2.3", false, false, true, true},
        {"2.4", std::nullopt, false, false, true, true},
        {"2.4", std::nullopt, true, false, true, false},
        {"2.4", "2.3", false, true, true, false},
        {"2.4", "2.3", false, false, false, false},
    };
    for (const ShowCase& c : cases)
        EXPECT_EQ(WhatsNew::shouldShow(QString::fromUtf8(c.app), c.lastSeen, c.firstRun, c.dontShow, c.hasEntry),
                  c.show)
            << c.app << " after " << c.lastSeen.value_or("none").toStdString();
}

} // namespace
