/*
 * Checks that records holding the same text in different Unicode forms are equal, while any real
 * difference still counts. A shared helper sets one text field at a time on copies of a base
 * record and compares the copies. Each test supplies the fields of its record and adds cases, such
 * as a missing value or another number, that canonical comparison must not blur.
 */
#include "OrvalinCore/Models/Settings/ClipboardHistory.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "Café" with a precomposed "é" and with "e" followed by a combining acute accent.
const QString composed = QStringLiteral("Caf\u00e9");
const QString decomposed = QStringLiteral("Cafe\u0301");
// Differs from the decomposed form by just the combining accent, so a comparison that dropped
// accents would be caught.
const QString other = QStringLiteral("Cafe");

// One text field of a record, set in turn to each form of the text.
template <class Record>
struct TextField {
    const char* name;
    std::function<void(Record&, const QString&)> set;
};

// The three copies start out equal, so the field being set decides each result. The unequal checks
// are needed too: an operator that ignored the field would pass the equal one.
template <class Record>
void expectCanonicalEquality(const Record& base, const std::vector<TextField<Record>>& fields)
{
    for (const TextField<Record>& field : fields) {
        SCOPED_TRACE(field.name);
        Record a = base;
        Record b = base;
        Record c = base;
        field.set(a, composed);
        field.set(b, decomposed);
        field.set(c, other);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, c);
        EXPECT_NE(b, c);
    }
}

TEST(CanonicalEqualityTest, VanelTextsCompareCanonically)
{
    Vanel base;
    // Set once on the base, since an id made for each copy would make them all differ.
    base.id = QUuid::createUuid();
    base.createdAt = base.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    expectCanonicalEquality<Vanel>(base, {
        {"name", [](Vanel& v, const QString& t) { v.name = t; }},
        {"icon", [](Vanel& v, const QString& t) { v.iconSystemName = t; }},
        {"template", [](Vanel& v, const QString& t) { v.templateText = t; }},
        {"source", [](Vanel& v, const QString& t) { v.sourceID = t; }},
    });
    // A source that is absent and one that is present but empty are different values.
    Vanel absentSource = base;
    Vanel emptySource = base;
    emptySource.sourceID = QString();
    EXPECT_NE(absentSource, emptySource);
    // Fields that are not text still take part in the comparison.
    Vanel laterSlot = base;
    laterSlot.slot = 1;
    EXPECT_NE(base, laterSlot);
}

TEST(CanonicalEqualityTest, BoardTextsCompareCanonically)
{
    Board base;
    base.id = QUuid::createUuid();
    expectCanonicalEquality<Board>(base, {
        {"name", [](Board& b, const QString& t) { b.name = t; }},
        {"pack", [](Board& b, const QString& t) { b.packID = t; }},
    });
}

TEST(CanonicalEqualityTest, SettingsTextsCompareCanonically)
{
    expectCanonicalEquality<Settings>(Settings(), {
        {"aiModel", [](Settings& s, const QString& t) { s.aiModel = t; }},
        {"aiModels value", [](Settings& s, const QString& t) { s.aiModels = {{QStringLiteral("openai"), t}}; }},
        {"usageSyncCarried", [](Settings& s, const QString& t) { s.usageSyncCarried = t; }},
    });
    // Any width other than the default will do here.
    Settings wider;
    wider.buttonDiameter = 47.0;
    EXPECT_NE(Settings(), wider);
}

TEST(CanonicalEqualityTest, ClipboardHistoriesCompareTheirItemsCanonically)
{
    // Besides the text of the items, their order, their number and the limit given as second
    // argument all count: the same two items with 10 and with 25 are unequal.
    const ClipboardHistory a({QStringLiteral("one"), composed}, 10);
    EXPECT_EQ(a, ClipboardHistory({QStringLiteral("one"), decomposed}, 10));
    EXPECT_NE(a, ClipboardHistory({QStringLiteral("one"), other}, 10));
    EXPECT_NE(a, ClipboardHistory({composed, QStringLiteral("one")}, 10));
    EXPECT_NE(a, ClipboardHistory({QStringLiteral("one"), composed}, 25));
    EXPECT_NE(a, ClipboardHistory({composed}, 10));
}

} // namespace
