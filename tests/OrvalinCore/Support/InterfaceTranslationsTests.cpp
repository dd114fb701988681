/*
 * Switches the running program between languages and checks which texts come back, for the
 * program's own tables and for Qt's separately. InterfaceTranslations::use() looks for the tables
 * in the folders it is given and reports which of the two it loaded; the lookups then go through
 * Localized::tr and QCoreApplication::translate. The tables in use are state of the whole process,
 * so a test must leave English behind it, either by a last use() or by destroying the object. The
 * remaining tests check file names and folders on disk.
 */
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinCore/Support/Localized.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString fixtures = QStringLiteral(ORVALIN_TEST_TRANSLATIONS);

// A text of Qt's own table: the standard Cancel button.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString oneVanel()
{
    // Without a table that has this text, translate() returns the source with the number filled
    // in, "1 vanels". Only a plural form from a loaded table turns it into "1 vanel".
    return QCoreApplication::translate("Localized", "%n vanels", nullptr, 1);
}

TEST(InterfaceTranslationsTest, EachLanguageLoadsItsOwnTablesAndAMissingOneStaysEnglish)
{
    struct Case {
        const char* code;
        const char* file;
        const char* qtLanguage;
        const char* summarize;
        bool own;
        bool qt;
    };
    const Case cases[]{
        // English's own table holds only its plural forms.
        {"en", "orvalin_en.qm", "", "Summarize", true, false},
        {"de", "orvalin_de.qm", "de", "Zusammenfassen", true, true},
        {"es", "orvalin_es.qm", "es", "Resumir", true, true},
        // Not the Spanish of Spain, whose table is there too.
        {"es-MX", "orvalin_es_MX.qm", "es", "Sintetizar", true, true},
        {"pt-BR", "orvalin_pt_BR.qm", "pt_BR", "Resuma", true, true},
        {"zh-Hans", "orvalin_zh_Hans.qm", "zh_CN", "总结", true, true},
        {"zh-Hant", "orvalin_zh_Hant.qm", "zh_TW", "總結", true, true},
        {"ar", "orvalin_ar.qm", "ar", "لخّص", true, true},
        // No table of ours: English texts, Qt's own buttons in Korean.
        {"ko", "orvalin_ko.qm", "ko", "Summarize", false, true},
        // Neither table: English throughout.
        {"hi", "orvalin_hi.qm", "hi", "Summarize", false, false},
    };
    // Read before any table is loaded here, as the text that later lookups are compared with.
    const QString englishCancel = qtCancel();
    // One object serves all the cases, so each use() must also remove what the case before it
    // loaded. Korean follows Arabic and has no table of its own: "Summarize" must come back in
    // English, not stay Arabic. Hindi then follows Korean and must lose Qt's Korean Cancel too.
    InterfaceTranslations tables;
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(InterfaceTranslations::fileName(code), QString::fromUtf8(c.file));
        EXPECT_EQ(InterfaceTranslations::qtLanguage(code), QString::fromUtf8(c.qtLanguage));

        const InterfaceTranslations::Loaded loaded = tables.use(code, {fixtures});
        EXPECT_EQ(loaded.own, c.own);
        EXPECT_EQ(loaded.qt, c.qt);
        EXPECT_EQ(Localized::tr(QStringLiteral("Summarize")), QString::fromUtf8(c.summarize));
        // The singular comes from English's own table, so "1 vanels" under every other code also
        // shows that this table is no longer in use.
        EXPECT_EQ(oneVanel(), code == u"en" ? QStringLiteral("1 vanel") : QStringLiteral("1 vanels"));
        EXPECT_EQ(qtCancel() != englishCancel, c.qt) << qtCancel().toStdString();
    }
    tables.use(QStringLiteral("en"), {fixtures});
    EXPECT_EQ(Localized::tr(QStringLiteral("Summarize")), QStringLiteral("Summarize"));
    EXPECT_EQ(qtCancel(), englishCancel);
    EXPECT_EQ(oneVanel(), QStringLiteral("1 vanel"));
}

TEST(InterfaceTranslationsTest, QtHasATableForEveryLanguageItNamesOne)
{
    // Qt ships no Hindi, Thai, Vietnamese, Swedish or Indonesian table; every
    // other language must find its own under the name we give it.
    const QStringList qtLacks{QStringLiteral("en"), QStringLiteral("hi"), QStringLiteral("th"), QStringLiteral("vi"),
                              QStringLiteral("sv"), QStringLiteral("id")};
    for (const QString& code : AppLanguage::supported()) {
        // A language newly added to supported() is checked without a change here, and fails unless
        // Qt has its table or its code is listed in qtLacks.
        if (qtLacks.contains(code))
            continue;
        const QString file = QStringLiteral("qtbase_%1.qm").arg(InterfaceTranslations::qtLanguage(code));
        EXPECT_TRUE(QFileInfo::exists(QDir(InterfaceTranslations::qtFolder()).filePath(file)))
            << file.toStdString() << " in " << InterfaceTranslations::qtFolder().toStdString();
    }
}

TEST(InterfaceTranslationsTest, FoldersAreSearchedInOrderAndTheTablesLeaveWithTheObject)
{
    TemporaryFolder empty;
    {
        InterfaceTranslations tables;
        // The first folder exists but is empty, the second was never created; the search must pass
        // over both and reach the third.
        const auto loaded = tables.use(QStringLiteral("de"), {empty.path(), empty.filePath(QStringLiteral("none")), fixtures});
        EXPECT_TRUE(loaded.own);
        EXPECT_EQ(Localized::tr(QStringLiteral("Summarize")), QStringLiteral("Zusammenfassen"));
    }
    EXPECT_EQ(Localized::tr(QStringLiteral("Summarize")), QStringLiteral("Summarize"));
}

TEST(InterfaceTranslationsTest, TheBuiltProgramsFindATableForEveryLanguageTranslated)
{
    // The command in /usr/bin and the app's program in /usr/lib/orvalin.
    for (const char* installed : {"/usr/bin", "/usr/lib/orvalin"}) {
        EXPECT_TRUE(InterfaceTranslations::foldersBeside(QString::fromUtf8(installed))
                        .contains(QStringLiteral("/usr/share/orvalin/translations")))
            << installed;
    }
    // contains() compares the paths as plain strings, so any ".." or doubled slash has to be
    // resolved first.
    const QString beside = QDir::cleanPath(QStringLiteral(ORVALIN_BUILT_TRANSLATIONS));
    EXPECT_TRUE(InterfaceTranslations::foldersBeside(QStringLiteral(ORVALIN_PROGRAM_FOLDER)).contains(beside));
    const QStringList sources =
        QDir(QStringLiteral(ORVALIN_TRANSLATION_SOURCES)).entryList({QStringLiteral("orvalin_*.ts")}, QDir::Files);
    for (const QString& source : sources) {
        const QString table = QFileInfo(source).completeBaseName() + QStringLiteral(".qm");
        // QFileInfo::size() is 0 for a file that does not exist, so this one check catches a
        // missing table as well as an empty one.
        EXPECT_TRUE(QFileInfo(QDir(beside).filePath(table)).size() > 0) << table.toStdString();
    }
}

} // namespace
