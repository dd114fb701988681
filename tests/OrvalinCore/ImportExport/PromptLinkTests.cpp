/*
 * Pins down the share link format of PromptLink in both directions. A vanel becomes compact JSON,
 * then unpadded URL-safe base64 after the # of a site address; reading takes such a link or the
 * bare payload and gives a Shared value, or nothing when it refuses. linkVanel supplies vanels for
 * the writing side, while payloadOf and jsonOf convert between JSON and payload, so that tests can
 * feed the reader input that link would not write and compare the exact bytes that it does.
 */
#include "OrvalinCore/ImportExport/PromptLink.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

Vanel linkVanel(ActionType action, const QString& text = QStringLiteral("Summarize {{selection}}"),
            const QString& name = QStringLiteral("Summary"))
{
    Vanel v;
    v.name = name;
    v.iconSystemName = QStringLiteral("text.alignleft");
    v.actionType = action;
    v.templateText = text;
    return v;
}

QString payloadOf(const QByteArray& json)
{
    return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray jsonOf(const QString& payload)
{
    return QByteArray::fromBase64(payload.toLatin1(), QByteArray::Base64UrlEncoding);
}

TEST(PromptLinkTest, LinksAreWrittenByteExact)
{
    // Copying is written as version 1 with no action key. The text holds a slash, quotes and a
    // letter outside ASCII because each is encoded differently.
    const auto link = PromptLink::link(linkVanel(ActionType::copyToClipboard, QStringLiteral("a/b \"q\" \u00e9")));
    ASSERT_TRUE(link);
    const QString text = link->toString(QUrl::FullyEncoded);
    ASSERT_TRUE(text.startsWith(SiteLink::base() + QStringLiteral("/p#")));
    const QString payload = text.mid(text.indexOf(u'#') + 1);
    EXPECT_FALSE(payload.contains(u'=') || payload.contains(u'+') || payload.contains(u'/'));
    // Keys come in alphabetical order, the slash is escaped and the accented letter stays as its
    // two UTF-8 bytes. Those bytes need an ordinary literal, since a raw one does not interpret
    // escapes.
    EXPECT_EQ(jsonOf(payload),
              QByteArray(R"({"i":"text.alignleft","n":"Summary","t":"a\/b \"q\" )") + "\xC3\xA9\",\"v\":1}");

    const auto workflow
        = PromptLink::link(linkVanel(ActionType::openURL, QStringLiteral("https://x.org/?q={{selection}}")));
    ASSERT_TRUE(workflow);
    const QString workflowText = workflow->toString(QUrl::FullyEncoded);
    EXPECT_EQ(jsonOf(workflowText.mid(workflowText.indexOf(u'#') + 1)),
              QByteArray(R"({"a":"open_url","i":"text.alignleft","n":"Summary","t":"https:\/\/x.org\/?q={{selection}}","v":2})"));
}

TEST(PromptLinkTest, WhichVanelsHaveALink)
{
    // The second value is the action expected after a round trip; none means that the vanel gets
    // no link at all. Replacing and copying come back as plain insertion, because a version-1
    // payload carries no action.
    const std::pair<ActionType, std::optional<ActionType>> cases[] = {
        {ActionType::insertTemplate, ActionType::insertTemplate},
        {ActionType::replaceSelection, ActionType::insertTemplate},
        {ActionType::copyToClipboard, ActionType::insertTemplate},
        {ActionType::openURL, ActionType::openURL},
        {ActionType::launchApp, ActionType::launchApp},
        {ActionType::runShortcut, ActionType::runShortcut},
        {ActionType::aiTransform, std::nullopt},
        {ActionType::chain, std::nullopt},
        {ActionType::group, std::nullopt},
        {ActionType::fromRawValue(QStringLiteral("future_action")), std::nullopt},
    };
    for (const auto& [action, readBack] : cases) {
        SCOPED_TRACE(action.rawValue().toStdString());
        // An open-link vanel needs an address as its template, since read refuses such a payload
        // otherwise.
        const Vanel v = linkVanel(action, action.value() == ActionType::openURL ? QStringLiteral("https://a.org")
                                                                           : QStringLiteral("Notes"));
        const auto link = PromptLink::link(v);
        ASSERT_EQ(link.has_value(), readBack.has_value());
        if (!link)
            continue;
        const auto shared = PromptLink::read(link->toString());
        ASSERT_TRUE(shared);
        EXPECT_EQ(*shared, (PromptLink::Shared{v.name, v.iconSystemName, v.templateText, *readBack}));
    }
}

TEST(PromptLinkTest, LimitsCountUserPerceivedCharacters)
{
    // An e with a combining accent is two UTF-16 units but one perceived character. The name is
    // thus 60 characters in 120 units and the text 3000 + 1000 = 4000 characters in 5000 units;
    // limits counted in units would refuse both.
    const QString accent = QStringLiteral("e\u0301");
    QString name60;
    for (int i = 0; i < 60; ++i)
        name60 += accent;
    QString text4000(3000, u'x');
    for (int i = 0; i < 1000; ++i)
        text4000 += accent;
    const Vanel longest = linkVanel(ActionType::insertTemplate, text4000, name60);
    ASSERT_TRUE(PromptLink::link(longest));
    const auto back = PromptLink::read(PromptLink::link(longest)->toString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->templateText, text4000);
    EXPECT_EQ(back->name, name60);
    EXPECT_FALSE(PromptLink::link(linkVanel(ActionType::insertTemplate, text4000 + accent, name60)));
    EXPECT_FALSE(PromptLink::link(linkVanel(ActionType::insertTemplate, text4000, name60 + accent)));
    EXPECT_FALSE(PromptLink::link(linkVanel(ActionType::insertTemplate, QString())));

    // Within the character limit but beyond the size a reader accepts: no link
    // is made that could not be opened.
    QString wide;
    // Each of these letters takes two UTF-8 bytes, so the text alone has 8000 bytes and the whole
    // JSON 8049, which is more than largestPayload.
    for (int i = 0; i < 4000; ++i)
        wide += QStringLiteral("\u00e9");
    EXPECT_FALSE(PromptLink::link(linkVanel(ActionType::insertTemplate, wide)));

    // Reading cuts a name of 61 characters to 60, where link refuses it. A template of 4001 is
    // refused by both; its bytes are far below largestPayload, so the character limit decides.
    const QString name61 = QString(61, u'n');
    const auto cut = PromptLink::read(payloadOf(R"({"v":1,"t":"x","n":")" + name61.toUtf8() + "\"}"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->name, QString(60, u'n'));
    EXPECT_FALSE(PromptLink::read(payloadOf(R"({"v":1,"t":")" + QByteArray(4001, 'x') + "\"}")));
}

TEST(PromptLinkTest, ReadsReceivedPayloads)
{
    struct Case {
        const char* name;
        QString text;
        std::optional<PromptLink::Shared> shared;
    };
    const auto prompt = [](const char* name, const char* icon, const char* text) {
        return PromptLink::Shared{QString::fromUtf8(name), QString::fromUtf8(icon), QString::fromUtf8(text),
                                  ActionType::insertTemplate};
    };
    // Refused input expects no value. The host of a link is not compared, and a missing, empty or
    // mistyped name or an unknown icon falls back to a default, but the version, the template and
    // a version-2 action must fit. Five characters cannot be base64: four make three bytes and the
    // fifth adds only 6 bits. One raw string needs the j delimiter because its text has a
    // parenthesis followed by a quote, which would end a plain one.
    const Case cases[] = {
        {"a whole link", QStringLiteral("https://elsewhere.example/p#") + payloadOf(R"({"v":1,"n":"N","i":"bolt","t":"T"})"),
         prompt("N", "bolt", "T")},
        {"the payload alone", payloadOf(R"({"v":1,"n":"N","i":"bolt","t":"T"})"), prompt("N", "bolt", "T")},
        {"a version-1 link ignores its action", payloadOf(R"({"v":1,"t":"T","a":"open_url"})"),
         prompt("Shared prompt", "sparkles", "T")},
        {"an empty name and an unknown icon", payloadOf(R"({"v":1,"n":"","i":"trash","t":"T"})"),
         prompt("Shared prompt", "sparkles", "T")},
        {"a workflow without a name", payloadOf(R"({"v":2,"t":"Notes","a":"launch_app","n":5})"),
         PromptLink::Shared{QStringLiteral("Shared workflow"), QStringLiteral("sparkles"), QStringLiteral("Notes"),
                            ActionType::launchApp}},
        {"a version-2 link with a prompt action", payloadOf(R"({"v":2,"t":"T","a":"insert_template"})"), std::nullopt},
        {"a version-2 link without an action", payloadOf(R"({"v":2,"t":"T"})"), std::nullopt},
        {"an open-link workflow that is no address", payloadOf(R"({"v":2,"t":"notes","a":"open_url"})"), std::nullopt},
        {"an open-link workflow with a refused scheme",
         payloadOf(R"j({"v":2,"t":"javascript:alert(1)","a":"open_url"})j"), std::nullopt},
        {"an AI workflow", payloadOf(R"({"v":2,"t":"T","a":"ai_transform"})"), std::nullopt},
        {"another version", payloadOf(R"({"v":3,"t":"T"})"), std::nullopt},
        {"a version as text", payloadOf(R"({"v":"1","t":"T"})"), std::nullopt},
        {"no template", payloadOf(R"({"v":1,"n":"N"})"), std::nullopt},
        {"an empty template", payloadOf(R"({"v":1,"t":""})"), std::nullopt},
        {"a template that is no string", payloadOf(R"({"v":1,"t":7})"), std::nullopt},
        {"not an object", payloadOf(R"([1])"), std::nullopt},
        {"not JSON", payloadOf("v=1"), std::nullopt},
        {"a hash at the end", QStringLiteral("https://orvalin.app/p#"), std::nullopt},
        {"empty text", QString(), std::nullopt},
        {"one character past a multiple of four", QStringLiteral("abcde"), std::nullopt},
        {"characters outside the alphabet", QStringLiteral("ab$d"), std::nullopt},
        {"standard base64 characters", QStringLiteral("ab+/"), std::nullopt},
        {"a letter outside ASCII", QStringLiteral("ab\u00e9d"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PromptLink::read(c.text), c.shared);
    }
}

// The name shows as written and prints harmlessly; the template is the
// sender's text, kept whole.
TEST(PromptLinkTest, AReceivedNameLosesControlAndDirectionCharactersItsTemplateKeepsThem)
{
    const QString hostileText = QStringLiteral("Line\r\nBell\u0007 \u001b[31mred \u202egpj.exe");
    const auto payload = [&](const QString& name) {
        // JsonWriter escapes the control characters as JSON demands; put raw into a literal they
        // would make the document invalid.
        const QByteArray json = JsonWriter::write(
            JsonValue(JsonObject{{"v", 1}, {"n", name}, {"i", "bolt"}, {"t", hostileText}}), JsonWriter::compact());
        return payloadOf(json);
    };
    // Line breaks and tabs turn into a space, CR LF into just one, while other control and
    // direction characters vanish. Only the escape character itself goes, so its printable rest
    // [2J stays. A name with nothing left gets the default.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Weekly report \u202egpj.exe"), QStringLiteral("Weekly report gpj.exe")},
        {QStringLiteral("A\u0000B\u0007C\u001b[2JD"), QStringLiteral("ABC[2JD")},
        {QStringLiteral("Two\r\nlines\ttabbed"), QStringLiteral("Two lines tabbed")},
        {QStringLiteral("\u2067\u05e9\u05dc\u05d5\u05dd\u2069 \u202aok\u202c"),
         QStringLiteral("\u05e9\u05dc\u05d5\u05dd ok")},
        {QStringLiteral("\u0007\u202e\r\n"), QStringLiteral("Shared prompt")},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        const auto shared = PromptLink::read(payload(name));
        ASSERT_TRUE(shared);
        EXPECT_EQ(shared->name, shown);
        EXPECT_EQ(shared->templateText, hostileText);
    }
}

TEST(PromptLinkTest, LargePayloadsAreRefusedBeforeDecoding)
{
    // The JSON around the filler takes 22 bytes, so fits has 7972 and tooLarge 8012, and
    // largestPayload must lie between them; change the filler if that limit moves. The unknown key
    // z is ignored and only adds length.
    const QByteArray filler(7950, 'x');
    const QByteArray fits = R"({"v":1,"t":"T","z":")" + filler + "\"}";
    ASSERT_LE(fits.size(), PromptLink::largestPayload);
    EXPECT_TRUE(PromptLink::read(payloadOf(fits)));
    const QByteArray tooLarge = R"({"v":1,"t":"T","z":")" + filler + QByteArray(40, 'x') + "\"}";
    ASSERT_GT(tooLarge.size(), PromptLink::largestPayload);
    EXPECT_FALSE(PromptLink::read(payloadOf(tooLarge)));
    EXPECT_FALSE(PromptLink::read(QString(1 << 20, u'A')));
}

TEST(PromptLinkTest, ShareText)
{
    const Vanel v = linkVanel(ActionType::insertTemplate, QStringLiteral("Summarize this.\n\n \t\n"));
    const auto link = PromptLink::link(v);
    ASSERT_TRUE(link);
    // The whitespace that ends the template is gone here, leaving exactly one blank line before
    // the link.
    EXPECT_EQ(PromptLink::shareText(v),
              QStringLiteral("Summary\nSummarize this.\n\nAdd it to Orvalin: ") + link->toString()
                  + QStringLiteral("\nCheck out Orvalin: ") + SiteLink::base());
    EXPECT_FALSE(PromptLink::shareText(linkVanel(ActionType::group)));
}

} // namespace
