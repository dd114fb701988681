/*
 * Checks the snapshot built from a list of vanels and the two forms it travels in: exact JSON and
 * a dictionary of plain values. The helpers give a fixed time, one usage reading, a non-standard
 * look and a one-item snapshot, from which most expected values are derived. The two forms follow
 * different rules on bad input. JSON is read as a whole or not at all, while the dictionary
 * replaces or drops damaged fields one by one and is refused only when its items are missing or
 * are not a list of maps.
 */
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/WatchSnapshot.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/ManualClock.h"

#include <QVariantList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace StoreFixtures;

// Failures show the snapshot's JSON rather than its bytes.
inline void PrintTo(const WatchSnapshot& snapshot, std::ostream* os)
{
    *os << Json::encode(snapshot).toStdString();
}

namespace {

const QUuid snapshotHome = idOf("home");
// 2026-01-01T00:00:00Z, the fixed clock's start.
const QDateTime snapshotNow = ManualClock().now();

std::vector<QString> itemNames(const WatchSnapshot& snapshot)
{
    std::vector<QString> shown;
    for (const WatchSnapshot::Item& item : snapshot.items)
        shown.push_back(item.name);
    return shown;
}

// Gives the vanel an id with a known text, so the form in which the snapshot writes it can be
// checked.
Vanel snapshotWithID(Vanel v, const char* uuid)
{
    v.id = QUuid(QString::fromUtf8(uuid));
    return v;
}

SharedUsage snapshotReading()
{
    // The window resets five hours after the snapshot time, which is the 05:00:00Z in the expected
    // JSON.
    const UsageWindow session(UsageWindow::Span::session, 42.5, snapshotNow.addSecs(5 * 3600));
    // No revision is passed; the JSON test expects 1767225600, which is snapshotNow in seconds
    // since the epoch.
    return SharedUsage(QUuid(QStringLiteral("{0f0e0d0c-0b0a-0908-0706-050403020100}")),
                       SharedUsage::Computer::mac, {session}, {}, snapshotNow);
}

// Differs from the standard look in both style and counting direction, so a test can tell a look
// that was carried over from one that fell back to the standard.
UsageLook barsLook()
{
    Settings settings;
    settings.usageStyle = UsageStyle::bars;
    settings.usageCountsDown = false;
    return settings.usageLook();
}

WatchSnapshot oneItem(std::optional<SharedUsage> usage = std::nullopt,
                      UsageLook look = UsageLook::standard())
{
    // Without arguments this is a snapshot with no usage and the standard look, which is also what
    // reading gives when those two fields are lost.
    return WatchSnapshot{{{QStringLiteral("A0000000-0000-0000-0000-00000000000B"), QStringLiteral("Fix"),
                           QStringLiteral("text.cursor")}},
                         snapshotNow,
                         std::move(usage),
                         std::move(look)};
}

TEST(WatchSnapshotTest, ItemsFollowTheOutlineWithoutHiddenVanelsOrGroups)
{
    const QUuid g = idOf("group");
    // At the top level the order by slot is first 0, group 1, late 3, orphan 4. The group gives
    // way to its visible members, a (0) before b (5), so the items are first, member a, member b,
    // late, orphan. The orphan's group is not in the list, which puts it at the top level instead
    // of hiding it.
    const std::vector<Vanel> vanels{
        vanel("late", snapshotHome, 3),
        vanel("group", snapshotHome, 1, {.isGroup = true}),
        vanel("member b", snapshotHome, 5, {.groupID = g}),
        vanel("member a", snapshotHome, 0, {.groupID = g}),
        vanel("hidden member", snapshotHome, 1, {.isEnabled = false, .groupID = g}),
        snapshotWithID(vanel("first", snapshotHome, 0), "{a0000000-0000-0000-0000-00000000000b}"),
        vanel("disabled", snapshotHome, 2, {.isEnabled = false}),
        vanel("deleted", snapshotHome, 0, {.deleted = true}),
        vanel("orphan", snapshotHome, 4, {.groupID = idOf("missing group")}),
    };
    const WatchSnapshot snapshot = WatchSnapshot::from(vanels, snapshotNow, snapshotReading(), barsLook());

    EXPECT_EQ(itemNames(snapshot), names({"first", "member a", "member b", "late", "orphan"}));
    // The vanel's id was given in lower case with braces; the item holds it as upper-case text
    // without them.
    EXPECT_EQ(snapshot.items.front().id, QStringLiteral("A0000000-0000-0000-0000-00000000000B"));
    // Index 5 is the vanel named "first", so this number has to follow if entries are added or
    // moved above it.
    EXPECT_EQ(snapshot.items.front().iconSystemName, vanels[5].iconSystemName);
    EXPECT_EQ(snapshot.updatedAt, snapshotNow);
    EXPECT_EQ(snapshot.usage, snapshotReading());
    EXPECT_EQ(snapshot.look, barsLook());
    EXPECT_TRUE(WatchSnapshot::from({}, snapshotNow, std::nullopt, UsageLook::standard()).items.empty());
}

TEST(WatchSnapshotTest, NamesTheSystemWroteAreTranslated)
{
    // Has to exist before the snapshots are made, since from() stores names already translated and
    // the items keep no link to the vanel.
    const InstalledBracketTranslator translator;
    const Vanel starter = DefaultVanels::make(snapshotHome).front();
    Vanel editedStarter = DefaultVanels::make(snapshotHome).back();
    // Only the template is changed, and a snapshot does not carry the template. The edit still
    // shows, because the name of an edited starter is no longer translated.
    editedStarter.templateText += QStringLiteral(" please");
    Vanel packPrompt = vanel("pack prompt", snapshotHome, 2);
    packPrompt.sourceID = QStringLiteral("writing.fix");
    struct Case {
        const char* what;
        Vanel vanel;
        bool translated;
    };
    const Case cases[] = {
        {"untouched starter", starter, true},
        {"edited starter", editedStarter, false},
        {"clipboard opener", Vanel::clipboardOpener(snapshotHome, 0), true},
        {"copied line", Vanel::clipboardEntry(QStringLiteral("hello"), snapshotHome, 1), false},
        {"pack prompt", packPrompt, true},
        {"own vanel", vanel("mine", snapshotHome, 3), false},
    };
    for (const Case& c : cases) {
        const WatchSnapshot snapshot = WatchSnapshot::from({c.vanel}, snapshotNow, std::nullopt, UsageLook::standard());
        // Asserted, not just expected, because the lines below index the first item.
        ASSERT_EQ(snapshot.items.size(), 1u) << c.what;
        EXPECT_EQ(snapshot.items[0].name,
                  c.translated ? BracketTranslator::bracketed(c.vanel.name) : c.vanel.name)
            << c.what;
        EXPECT_EQ(snapshot.items[0].iconSystemName, c.vanel.iconSystemName) << c.what;
    }
}

TEST(WatchSnapshotTest, JsonFormIsExact)
{
    // The texts are compared byte for byte: keys in alphabetical order and no spaces.
    const QByteArray item =
        R"({"iconSystemName":"text.cursor","id":"A0000000-0000-0000-0000-00000000000B","name":"Fix"})";
    const QByteArray standardLook = R"({"countsDown":true,"flowers":{},"style":"flowers"})";
    struct Case {
        const char* what;
        WatchSnapshot snapshot;
        QByteArray json;
    };
    // A snapshot without usage has no usage key at all. The last case leaves out usage and look
    // when building the snapshot, and its JSON shows that the look then defaults to the standard
    // one.
    const Case cases[] = {
        {"without usage", oneItem(),
         "{\"items\":[" + item + "],\"look\":" + standardLook + ",\"updatedAt\":\"2026-01-01T00:00:00Z\"}"},
        {"with usage", oneItem(snapshotReading()),
         "{\"items\":[" + item + "],\"look\":" + standardLook + ",\"updatedAt\":\"2026-01-01T00:00:00Z\","
         R"("usage":{"chatgpt":[],"claude":[{"percentUsed":42.5,"resetsAt":"2026-01-01T05:00:00Z","span":"session"}],)"
         R"("computer":"mac","id":"0F0E0D0C-0B0A-0908-0706-050403020100","revision":1767225600,)"
         R"("updatedAt":"2026-01-01T00:00:00Z"}})"},
        {"empty", WatchSnapshot{{}, snapshotNow},
         "{\"items\":[],\"look\":" + standardLook + ",\"updatedAt\":\"2026-01-01T00:00:00Z\"}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Json::encode(c.snapshot), c.json) << c.what;
        // Reads the literal text, not the output of the encoder, so a mistake made the same way in
        // writing and reading would still be noticed.
        EXPECT_EQ(Json::decode<WatchSnapshot>(c.json), c.snapshot) << c.what;
    }
}

TEST(WatchSnapshotTest, JsonReadingNeedsItsRequiredKeys)
{
    const QByteArray look = R"("look":{"countsDown":true,"flowers":{},"style":"flowers"})";
    const QByteArray date = R"("updatedAt":"2026-01-01T00:00:00Z")";
    const QByteArray item = R"({"iconSystemName":"i","id":"x","name":"n"})";
    struct Case {
        const char* what;
        QByteArray json;
        bool reads;
    };
    // Unknown keys and a null usage are accepted. A usage of the wrong type or a single incomplete
    // item fails the whole read, whereas the dictionary form would drop just that part. The icon
    // goes by "iconSystemName" here; "icon" belongs to the dictionary.
    const Case cases[] = {
        {"complete, with a key of no field", "{\"items\":[" + item + "]," + look + "," + date + ",\"extra\":1}",
         true},
        {"null usage", "{\"items\":[]," + look + "," + date + ",\"usage\":null}", true},
        {"usage of the wrong type", "{\"items\":[]," + look + "," + date + ",\"usage\":\"none\"}", false},
        {"no items", "{" + look + "," + date + "}", false},
        {"no date", "{\"items\":[]," + look + "}", false},
        {"no look", "{\"items\":[]," + date + "}", false},
        {"an item with the dictionary's icon key",
         "{\"items\":[{\"icon\":\"i\",\"id\":\"x\",\"name\":\"n\"}]," + look + "," + date + "}", false},
        {"an item without a name", "{\"items\":[{\"iconSystemName\":\"i\",\"id\":\"x\"}]," + look + "," + date + "}",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<WatchSnapshot>(c.json).has_value(), c.reads) << c.what;
}

TEST(WatchSnapshotTest, DictionaryFormHoldsPlainValues)
{
    WatchSnapshot snapshot = oneItem(snapshotReading(), barsLook());
    // The fraction shows that the dictionary keeps milliseconds: the time is stored as the double
    // 1767225600.123, in seconds since the epoch.
    snapshot.updatedAt = snapshotNow.addMSecs(123);
    const QVariantMap dictionary = snapshot.asDictionary();

    const QVariantMap item{{QStringLiteral("id"), QStringLiteral("A0000000-0000-0000-0000-00000000000B")},
                           {QStringLiteral("name"), QStringLiteral("Fix")},
                           {QStringLiteral("icon"), QStringLiteral("text.cursor")}};
    EXPECT_EQ(dictionary.value(QStringLiteral("items")), QVariantList{item});
    // The type is checked as well as the number, since a date stored as a QDateTime could not be
    // read by a receiver that expects plain values.
    EXPECT_EQ(dictionary.value(QStringLiteral("updatedAt")).typeId(), QMetaType::Double);
    EXPECT_EQ(dictionary.value(QStringLiteral("updatedAt")).toDouble(), 1767225600.123);
    // Usage and look are nested as JSON bytes, not as maps, so their own JSON rules apply inside
    // the dictionary.
    EXPECT_EQ(dictionary.value(QStringLiteral("usage")), Json::encode(snapshotReading()));
    EXPECT_EQ(dictionary.value(QStringLiteral("look")), Json::encode(barsLook()));
    EXPECT_EQ(dictionary.size(), 4);
    EXPECT_EQ(WatchSnapshot::fromDictionary(dictionary), snapshot);

    const QVariantMap withoutUsage = oneItem().asDictionary();
    // Absent usage leaves the key out instead of storing a null value.
    EXPECT_FALSE(withoutUsage.contains(QStringLiteral("usage")));
    EXPECT_EQ(WatchSnapshot::fromDictionary(withoutUsage), oneItem());
}

TEST(WatchSnapshotTest, MomentsKeepTheirMillisecondsThroughTheDictionary)
{
    // Most fractions of a second have no exact double. 1767225600001 ms is stored as about
    // 1767225600.001, and cutting off instead of rounding on the way back could give
    // 1767225600000. The values also cover the last millisecond of 2099 and, with -1, a moment
    // before the epoch.
    for (const qint64 milliseconds : {qint64(0), qint64(1767225600001), qint64(1767225600999),
                                      qint64(4102444799999), qint64(-1)}) {
        WatchSnapshot snapshot = oneItem();
        snapshot.updatedAt = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
        const auto read = WatchSnapshot::fromDictionary(snapshot.asDictionary());
        ASSERT_TRUE(read) << milliseconds;
        EXPECT_EQ(read->updatedAt, snapshot.updatedAt) << milliseconds;
    }
}

TEST(WatchSnapshotTest, ReadingADictionaryFallsBackFieldByField)
{
    const QVariantMap good = oneItem(snapshotReading(), barsLook()).asDictionary();
    // The moment a snapshot gets when its date cannot be used.
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const QString itemsKey = QStringLiteral("items");
    // Works on a copy of the good dictionary, so cases do not affect each other. With no value the
    // key is removed; otherwise its value is replaced.
    const auto changed = [&](const QString& key, std::optional<QVariant> value) {
        QVariantMap dictionary = good;
        if (value)
            dictionary.insert(key, *value);
        else
            dictionary.remove(key);
        return dictionary;
    };
    // Adds the entry after the good item, so a case can show whether that item survives a bad
    // neighbour.
    const auto withItem = [&](const QVariant& entry) {
        QVariantList items = good.value(itemsKey).toList();
        items.append(entry);
        return changed(itemsKey, items);
    };
    const QVariantMap noIcon{{QStringLiteral("id"), QStringLiteral("x")}, {QStringLiteral("name"), QStringLiteral("n")}};
    // QVariant could convert the 7 to text, but the reader must not accept it as a name.
    const QVariantMap numberName{{QStringLiteral("id"), QStringLiteral("x")},
                                 {QStringLiteral("name"), 7},
                                 {QStringLiteral("icon"), QStringLiteral("i")}};
    // Starts from the same snapshot the good dictionary was made from and applies one change, so
    // each field not named in a case is also checked to be intact.
    const auto expected = [&](std::function<void(WatchSnapshot&)> change) {
        WatchSnapshot snapshot = oneItem(snapshotReading(), barsLook());
        change(snapshot);
        return std::optional(snapshot);
    };
    // Infinity, NaN and 1e300 are all doubles, so a check of the type alone lets them through;
    // they still cannot become a date and must end at the epoch.
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        QVariantMap dictionary;
        std::optional<WatchSnapshot> snapshot;
    };
    // Items have no fallback: a missing list, a single map or a list holding a text gives no
    // snapshot, while an empty list is fine and a map with a missing or wrong field is skipped
    // alone. Dates may be whole numbers or doubles and are rounded to the nearest millisecond, so
    // 1767225600.1236 becomes 124 ms past the second. Usage must be bytes: the same JSON passed as
    // text is dropped. An unreadable look becomes the standard one.
    const Case cases[] = {
        {"no items", changed(itemsKey, std::nullopt), std::nullopt},
        {"items as one map", changed(itemsKey, good.value(itemsKey).toList().front()), std::nullopt},
        {"items holding a text", withItem(QStringLiteral("Fix")), std::nullopt},
        {"no items at all", changed(itemsKey, QVariantList{}), expected([](auto& s) { s.items.clear(); })},
        {"an item without an icon", withItem(noIcon), expected([](auto&) {})},
        {"an item whose name is a number", withItem(numberName), expected([](auto&) {})},
        {"no date", changed(u"updatedAt"_qs, std::nullopt), expected([&](auto& s) { s.updatedAt = epoch; })},
        {"a date as text", changed(u"updatedAt"_qs, u"2026-01-01T00:00:00Z"_qs),
         expected([&](auto& s) { s.updatedAt = epoch; })},
        {"a date as whole seconds", changed(u"updatedAt"_qs, qint64(1767225601)),
         expected([&](auto& s) { s.updatedAt = snapshotNow.addSecs(1); })},
        {"a date finer than a millisecond", changed(u"updatedAt"_qs, 1767225600.1236),
         expected([&](auto& s) { s.updatedAt = snapshotNow.addMSecs(124); })},
        {"a date beyond any calendar", changed(u"updatedAt"_qs, 1e300),
         expected([&](auto& s) { s.updatedAt = epoch; })},
        {"an infinite date", changed(u"updatedAt"_qs, infinity), expected([&](auto& s) { s.updatedAt = epoch; })},
        {"a date that is not a number", changed(u"updatedAt"_qs, std::nan("")),
         expected([&](auto& s) { s.updatedAt = epoch; })},
        {"no usage", changed(u"usage"_qs, std::nullopt), expected([](auto& s) { s.usage.reset(); })},
        {"usage that is no reading", changed(u"usage"_qs, QByteArray(R"({"claude":[]})")),
         expected([](auto& s) { s.usage.reset(); })},
        {"usage as text", changed(u"usage"_qs, QString::fromUtf8(Json::encode(snapshotReading()))),
         expected([](auto& s) { s.usage.reset(); })},
        {"no look", changed(u"look"_qs, std::nullopt), expected([](auto& s) { s.look = UsageLook::standard(); })},
        {"a look that does not read", changed(u"look"_qs, QByteArray("not a look")),
         expected([](auto& s) { s.look = UsageLook::standard(); })},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WatchSnapshot::fromDictionary(c.dictionary), c.snapshot) << c.what;
}

TEST(WatchSnapshotTest, UsageThatCannotBeWrittenIsLeftOut)
{
    SharedUsage notANumber = snapshotReading();
    // JSON has no way to write NaN, so this reading cannot be encoded.
    notANumber.claude.front().percentUsed = std::nan("");
    SharedUsage farFuture = snapshotReading();
    // A year of five digits does not fit the four-digit year of the date form.
    farFuture.claude.front().resetsAt = QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC);
    for (const SharedUsage& usage : {notANumber, farFuture}) {
        const QVariantMap dictionary = oneItem(usage).asDictionary();
        EXPECT_FALSE(dictionary.contains(QStringLiteral("usage")));
        EXPECT_TRUE(dictionary.contains(QStringLiteral("look")));
        // Only the usage is lost; the item, date and look still read back as in a snapshot made
        // without usage.
        EXPECT_EQ(WatchSnapshot::fromDictionary(dictionary), oneItem());
    }
}

TEST(WatchSnapshotTest, EmptyHasNothingToShow)
{
    // Bound as a reference, since the last check compares addresses and a copy would have its own.
    const WatchSnapshot& empty = WatchSnapshot::empty();
    EXPECT_TRUE(empty.items.empty());
    EXPECT_FALSE(empty.usage);
    EXPECT_EQ(empty.look, UsageLook::standard());
    EXPECT_TRUE(empty.updatedAt.isValid());
    // The exact date is left open; it only has to be valid and not in the future.
    EXPECT_LE(empty.updatedAt, QDateTime::currentDateTimeUtc());
    // Repeated calls must return the same object, not a new snapshot each time.
    EXPECT_EQ(&WatchSnapshot::empty(), &empty);
}

} // namespace
