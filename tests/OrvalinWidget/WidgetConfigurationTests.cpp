/*
 * Checks that the size written in the configuration file leads to the right widget size, and that
 * each size on offer is found again by its own name.
 */
#include "OrvalinWidget/WidgetConfiguration.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

TEST(WidgetConfigurationTest, TheSizeComesFromTheConfigurationFileAndFallsBackToSmall)
{
    struct Case {
        QByteArray file;
        WidgetFamily::Kind family;
    };
    // Case and spaces around the value do not matter: " Large " gives the large size. A name that
    // is not on offer, or a file without the key, gives the small one.
    const Case cases[] = {
        {"size=small\n", WidgetFamily::systemSmall},
        {"size=medium\n", WidgetFamily::systemMedium},
        {"size = Large \n", WidgetFamily::systemLarge},
        {"size=extraLarge\n", WidgetFamily::systemSmall},
        {"size=accessoryCircular\n", WidgetFamily::systemSmall},
        {"", WidgetFamily::systemSmall},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        folder.write(QStringLiteral("orvalin-widget.conf"), c.file);
        // The settings are opened after the row's text is written, from the same path each time,
        // so each row replaces the one before.
        const QSettings settings(folder.filePath(QStringLiteral("orvalin-widget.conf")), QSettings::IniFormat);
        EXPECT_EQ(WidgetConfiguration(settings).family(), c.family) << c.file.toStdString();
    }
}

TEST(WidgetFamilyTest, OffersTheThreeSystemSizesInOrderEachNamedAsTheConfigurationNamesIt)
{
    // Stops the test on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(WidgetFamily::supported().size(), 3u);
    EXPECT_EQ(WidgetFamily::supported()[0], WidgetFamily::systemSmall);
    EXPECT_EQ(WidgetFamily::supported()[1], WidgetFamily::systemMedium);
    EXPECT_EQ(WidgetFamily::supported()[2], WidgetFamily::systemLarge);
    // Goes from size to name and back, so two sizes sharing a name would fail.
    for (const WidgetFamily::Kind family : WidgetFamily::supported())
        EXPECT_EQ(WidgetFamily::named(WidgetFamily::name(family)), family);
}

} // namespace
