/*
 * Checks how a vanel is read from and written to JSON, and what is derived from its fields. Most
 * tests start from one JSON text, either decoded through sampleVanel() or with a fragment replaced
 * before decoding, so each case differs from a readable vanel in a single place. Reading is strict
 * about required fields and types but tolerant of unknown keys, null optionals and unknown action
 * types. The remaining tests cover action types, vanel kinds, the flags derived from source and
 * id, and linked documents.
 */
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/JsonDocument.h"

#include <gtest/gtest.h>

namespace {

// Tests replace exact fragments of this text, spaces included, so a change in layout has to be
// carried over to them. It holds no optional field, which lets the tests add them one at a time.
const char* const fullVanel = R"({
  "id": "42977694-ed98-45e5-8751-f31f0ff99d90",
  "boardID": "2FA37340-4F2C-4F2C-B9CE-0F97732589DE",
  "name": "Research",
  "iconSystemName": "magnifyingglass",
  "actionType": "insert_template",
  "template": "Look at {{selection}}",
  "slot": 3,
  "isEnabled": true,
  "createdAt": "2026-01-01T00:00:00Z",
  "updatedAt": "2026-01-02T00:00:00Z",
  "revision": 4
})";

Vanel sampleVanel()
{
    // The text above has to stay readable, because the decoded optional is dereferenced directly.
    return *Json::decode<Vanel>(fullVanel);
}

TEST(VanelTest, WritesWithoutAbsentOptionalsAndReadsBackEqual)
{
    const Vanel vanel = sampleVanel();
    EXPECT_EQ(vanel.id.toString(QUuid::WithoutBraces), QStringLiteral("42977694-ed98-45e5-8751-f31f0ff99d90"));
    const QByteArray written = Json::encode(vanel);
    // An absent optional must leave no key behind, not a key with null. The search covers the
    // whole output, so these words must not occur in sample values either.
    for (const char* key : {"deletedAt", "sourceID", "linkedDocument", "groupID", "pressesReturn",
                            "typesInsteadOfPaste"})
        EXPECT_FALSE(written.contains(key)) << key;
    // Ids are read in either letter case but written in upper case; QUuid itself gives lower case,
    // as the check above shows.
    EXPECT_TRUE(written.contains(R"("id":"42977694-ED98-45E5-8751-F31F0FF99D90")"));
    EXPECT_EQ(Json::decode<Vanel>(written), vanel);
}

TEST(VanelTest, OptionalFieldsRoundTrip)
{
    Vanel vanel = sampleVanel();
    // A whole number of seconds, since the store's date form would drop a fraction and the
    // comparison would fail.
    vanel.deletedAt = IsoDate::fromSecondsSinceEpoch(1767312000);
    vanel.sourceID = QStringLiteral("pack.entry");
    // The explicit length keeps both bytes; without it the array would end at the leading zero
    // byte and be empty.
    vanel.linkedDocument = LinkedDocument{QStringLiteral("/home/a/notes.md"), QByteArray("\x00\x01", 2)};
    vanel.groupID = QUuid::createUuid();
    // An optional set to false must come back as false, not as absent.
    vanel.pressesReturn = false;
    vanel.typesInsteadOfPaste = true;
    EXPECT_EQ(Json::decode<Vanel>(Json::encode(vanel, JsonWriter::storeFile())), vanel);
}

TEST(VanelTest, UnreadableVanels)
{
    struct Case {
        const char* from;
        const char* to;
    };
    // Each replacement must make the whole vanel unreadable: a required key missing or null, 3.5
    // for an integer, 1 for a boolean, a date with fractional seconds, an id that does not parse.
    // An optional field that is present but wrong also fails the read instead of counting as
    // absent, as with the numeric groupID, the linked document without a path and the bookmark
    // that is not base64.
    const Case cases[] = {
        {R"("revision": 4)", R"("other": 4)"},
        {R"("slot": 3)", R"("slot": null)"},
        {R"("slot": 3)", R"("slot": 3.5)"},
        {R"("isEnabled": true)", R"("isEnabled": 1)"},
        {R"("createdAt": "2026-01-01T00:00:00Z")", R"("createdAt": "2026-01-01T00:00:00.250Z")"},
        {R"("id": "42977694-ed98-45e5-8751-f31f0ff99d90")", R"("id": "not-a-uuid")"},
        {R"("revision": 4)", R"("revision": 4, "groupID": 12)"},
        {R"("revision": 4)", R"("revision": 4, "linkedDocument": {"bookmark": "AAE="})"},
        {R"("revision": 4)", R"("revision": 4, "linkedDocument": {"path": "/a", "bookmark": "%%"})"},
    };
    for (const Case& c : cases) {
        QString json = QString::fromUtf8(fullVanel);
        // Stops here if the fragment is no longer in the sample, since the replacement would then
        // change nothing and the failure below would mislead.
        ASSERT_TRUE(json.contains(QString::fromUtf8(c.from)));
        json.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        SCOPED_TRACE(c.to);
        EXPECT_FALSE(Json::decode<Vanel>(json.toUtf8()));
    }
}

TEST(VanelTest, NullOptionalsReadAsAbsent)
{
    QString json = QString::fromUtf8(fullVanel);
    // Null counts as absent for optional fields, while the same null in slot is refused above. The
    // unknown "extra" key is ignored.
    json.replace(QStringLiteral(R"("revision": 4)"),
                 QStringLiteral(R"("revision": 4, "deletedAt": null, "groupID": null, "extra": 1)"));
    const auto vanel = Json::decode<Vanel>(json.toUtf8());
    ASSERT_TRUE(vanel);
    EXPECT_FALSE(vanel->deletedAt);
    EXPECT_FALSE(vanel->groupID);
}

TEST(VanelTest, UnknownActionTypesSurviveUnchanged)
{
    // "Group" differs from the known "group" only in its first letter, and that is enough to make
    // it unknown and not a group.
    for (const char* raw : {"summon_llama", "Group", ""}) {
        SCOPED_TRACE(raw);
        QString json = QString::fromUtf8(fullVanel);
        json.replace(QStringLiteral("insert_template"), QString::fromUtf8(raw));
        const auto vanel = Json::decode<Vanel>(json.toUtf8());
        ASSERT_TRUE(vanel);
        EXPECT_EQ(vanel->actionType.value(), ActionType::unknown);
        EXPECT_EQ(vanel->actionType.kind(), VanelKind::workflow);
        EXPECT_FALSE(vanel->actionType.isImplementedInV1());
        EXPECT_FALSE(vanel->isGroup());
        // The raw text is kept beside the unknown value and written back as it was, so reading and
        // saving a vanel does not lose an action this code cannot name.
        EXPECT_TRUE(Json::encode(*vanel).contains(
            QByteArray(R"("actionType":")") + raw + '"'));
    }
}

TEST(ActionTypeTest, KindsAndV1Support)
{
    struct Case {
        ActionType::Case action;
        const char* raw;
        VanelKind kind;
        bool v1;
    };
    // The flag is true for exactly the three prompt actions. Group is the one action with a kind
    // of its own; the rest are workflows.
    const Case cases[] = {
        {ActionType::insertTemplate, "insert_template", VanelKind::prompt, true},
        {ActionType::replaceSelection, "replace_selection", VanelKind::prompt, true},
        {ActionType::copyToClipboard, "copy_to_clipboard", VanelKind::prompt, true},
        {ActionType::openURL, "open_url", VanelKind::workflow, false},
        {ActionType::launchApp, "launch_app", VanelKind::workflow, false},
        {ActionType::runShortcut, "run_shortcut", VanelKind::workflow, false},
        {ActionType::aiTransform, "ai_transform", VanelKind::workflow, false},
        {ActionType::chain, "chain", VanelKind::workflow, false},
        {ActionType::group, "group", VanelKind::group, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const ActionType type = ActionType::fromRawValue(QString::fromLatin1(c.raw));
        EXPECT_EQ(type.value(), c.action);
        EXPECT_EQ(ActionType(c.action).rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(type.kind(), c.kind);
        EXPECT_EQ(type.isImplementedInV1(), c.v1);
    }
    EXPECT_EQ(ActionType::fromRawValue(QStringLiteral("Group")).value(), ActionType::unknown);
    // Equality separates the unknown "Group" from the known group action.
    EXPECT_NE(ActionType::fromRawValue(QStringLiteral("Group")), ActionType(ActionType::group));
}

TEST(VanelKindTest, RawValuesAreExact)
{
    EXPECT_EQ(enumFromRaw<VanelKind>(u"prompt"), VanelKind::prompt);
    EXPECT_FALSE(enumFromRaw<VanelKind>(u"Prompt"));
    EXPECT_EQ(displayName(VanelKind::workflow), QStringLiteral("Workflow"));
    // A new kind changes this count, so it has to be updated together with the enum.
    EXPECT_EQ(allCases<VanelKind>().size(), 3u);
}

TEST(VanelTest, DerivedFlags)
{
    struct Case {
        std::optional<QString> sourceID;
        bool opener;
        bool managed, clipboard, pack, copiedLine;
    };
    // A present source ID makes a vanel managed. "clipboard.history" makes it a clipboard entry,
    // other sources make it a pack prompt. The second and third rows share that source and differ
    // only in the id: with the opener's id the vanel is still a clipboard entry but no longer a
    // copied line.
    const Case cases[] = {
        {std::nullopt, false, false, false, false, false},
        {QStringLiteral("clipboard.history"), false, true, true, false, true},
        {QStringLiteral("clipboard.history"), true, true, true, false, false},
        {QStringLiteral(""), false, true, false, true, false},
        {QStringLiteral("pack.one"), false, true, false, true, false},
    };
    for (const Case& c : cases) {
        Vanel vanel = sampleVanel();
        vanel.sourceID = c.sourceID;
        if (c.opener)
            vanel.id = Vanel::clipboardOpenerID;
        SCOPED_TRACE(c.sourceID.value_or(QStringLiteral("<absent>")).toStdString());
        EXPECT_EQ(vanel.isManaged(), c.managed);
        EXPECT_EQ(vanel.isClipboardEntry(), c.clipboard);
        EXPECT_EQ(vanel.isPackPrompt(), c.pack);
        EXPECT_EQ(vanel.isCopiedLine(), c.copiedLine);
    }
    Vanel vanel = sampleVanel();
    EXPECT_TRUE(vanel.isVisible());
    vanel.deletedAt = vanel.updatedAt;
    EXPECT_FALSE(vanel.isVisible());
    // Clearing the deletion first lets the next check depend on isEnabled alone; either condition
    // by itself hides a vanel.
    vanel.deletedAt.reset();
    vanel.isEnabled = false;
    EXPECT_FALSE(vanel.isVisible());
}

TEST(VanelTest, AFractionOfASecondIsLostThroughTheStore)
{
    Vanel vanel = sampleVanel();
    // The sample time is a whole second, so 300 ms is exactly the part the store drops:
    // 00:00:00.300 is written as 00:00:00 and reads back 300 ms earlier. Code that compares a
    // vanel in memory with its stored copy has to allow for this.
    vanel.createdAt = vanel.createdAt.addMSecs(300);
    const auto readBack = Json::decode<Vanel>(Json::encode(vanel, JsonWriter::storeFile()));
    ASSERT_TRUE(readBack);
    EXPECT_NE(*readBack, vanel);
    EXPECT_EQ(readBack->createdAt, vanel.createdAt.addMSecs(-300));
}

TEST(LinkedDocumentTest, FileNameAndEquality)
{
    struct Case {
        const char* path;
        const char* name;
    };
    // A trailing slash is ignored, so "/home/ana/Notes/" gives "Notes", while the root, which has
    // nothing before its slash, gives "/".
    const Case cases[] = {
        {"/home/ana/Notes/brief.docx", "brief.docx"},
        {"/home/ana/Notes/", "Notes"},
        {"brief.md", "brief.md"},
        {"/", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkedDocument{QString::fromUtf8(c.path)}.fileName(), QString::fromUtf8(c.name));

    const LinkedDocument plain{QStringLiteral("/a.md")};
    const LinkedDocument marked{QStringLiteral("/a.md"), QByteArray("b")};
    // The bookmark takes part in equality, so the same path with and without one is two different
    // documents.
    EXPECT_NE(plain, marked);
    EXPECT_FALSE(Json::encode(plain).contains("bookmark"));
    EXPECT_EQ(Json::decode<LinkedDocument>(Json::encode(marked)), marked);
    // Both the first entry and the number of extensions are fixed here, so reordering or extending
    // the list needs a change in this test.
    EXPECT_EQ(LinkedDocument::fileExtensions().first(), QStringLiteral("docx"));
    EXPECT_EQ(LinkedDocument::fileExtensions().size(), 9);
}

} // namespace
