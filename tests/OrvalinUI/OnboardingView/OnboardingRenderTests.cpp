/*
 * Renders the walkthrough's pages and checks the pictures, the labels' places and the order of
 * characters within a line. Each test fills an OnboardingModel, builds an OnboardingView on it,
 * polishes and sizes the view, and then saves a PNG to look at before measuring. The palette or
 * language is set before the view is built, so that the view's texts, fonts and layout come out
 * under it. Both are shared by the whole application: the palette is put back by hand at the end
 * of its test, and the language is held by an object that lives for one round of the loop.
 */
#include "OrvalinCore/Models/Reports/WalkthroughSample.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/HeardPage.h"
#include "OrvalinUI/OnboardingView/MakeItYoursPage.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/OnboardingView.h"
#include "OrvalinUI/OnboardingView/ProgressDots.h"
#include "OrvalinUI/Text/SummonKeysText.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ShownLanguage.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"
#include "tests/Support/VisualText.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Step = OnboardingModel::Step;

// The names are the test material, so each entry gets the same short "x" beside it.
std::vector<Vanel> namedVanels()
{
    // The first name is far too long for a small label; the others bring in Japanese, Cyrillic,
    // Arabic and Greek letters, whose fallback fonts can differ in width and height from the Latin
    // one.
    const QStringList names{
        QStringLiteral("Summarise the whole meeting transcript into three short bullet points"),
        QStringLiteral("翻訳して日本語に"),
        QStringLiteral("Перепиши вежливо"),
        QStringLiteral("اكتب ردًا قصيرًا"),
        QStringLiteral("Fix grammar"),
        QStringLiteral("Ελληνικά κείμενα"),
        QStringLiteral("A seventh that never shows"),
    };
    std::vector<Vanel> vanels;
    for (const QString& name : names)
        vanels.push_back(storedVanel(name, QStringLiteral("x")));
    return vanels;
}

// Gives the word used in the saved picture's file name. The switch has no default, so a compiler
// that warns about unhandled enumerators can point out a step added later; until it has a case
// here, its pictures would be named "?".
const char* nameOf(Step step)
{
    switch (step) {
    case Step::what: return "welcome";
    case Step::permission: return "permission";
    case Step::tryIt: return "try-it";
    case Step::makeItYours: return "make-it-yours";
    case Step::widgets: return "widgets";
    case Step::lock: return "lock";
    case Step::heard: return "heard";
    }
    return "?";
}

// Every page in both appearances, with long and non-Latin names: written out
// to look at, and checked for text that leaves the page or a dark plate.
TEST(OnboardingRenderTest, EveryPageStaysWithinItsColumnAndLightInBothAppearances)
{
    for (const bool dark : {false, true}) {
        // Each round starts from a fresh QPalette, so the second appearance is not built on top of
        // the first.
        QApplication::setPalette(appearancePalette(QPalette(), dark));
        // Seven raw values, as many as nameOf has cases. The result of stepFromRaw is dereferenced
        // unchecked, so each value in the range must map to a step, and a further step is drawn
        // only once this bound is raised.
        for (int raw = 0; raw <= 6; ++raw) {
            const Step step = *OnboardingModel::stepFromRaw(raw);
            OnboardingModel model(false, step);
            // Counts the question page among the pages, so the dots drawn on each page are those
            // of the seven-page walk.
            model.setAsksHowHeard(true);
            model.setVanels(namedVanels());
            model.setBiometryName(QStringLiteral("your password"));
            model.setSummonKey(QStringLiteral("Control + Alt + Space"));
            // With a sample tried, the page is drawn in its fuller state, with a prompt line and
            // an answer that also have to fit.
            if (step == Step::tryIt)
                model.setTried(WalkthroughSample::picks().back());
            if (step == Step::heard)
                model.setHeard(QStringLiteral("friend"));
            OnboardingView view(model);
            // Polishing comes first because it applies the style and fonts from which the size is
            // then worked out.
            view.ensurePolished();
            view.adjustSize();
            const QImage image = ViewRender::widget(view, view.sizeHint());
            const QString file = QStringLiteral("onboarding-%1-%2").arg(QString::fromLatin1(nameOf(step)),
                                                                        dark ? QStringLiteral("dark")
                                                                             : QStringLiteral("light"));
            EXPECT_FALSE(ViewRender::savePng(image, file).isEmpty());

            EXPECT_EQ(view.width(), OnboardingView::columnWidth) << file.toStdString();
            EXPECT_GE(view.height(), OnboardingView::pageMinimumHeight) << file.toStdString();
            // Samples the bottom left corner, two pixels in and one row above the last. It has to
            // be the light paper even in the dark round; rgb() leaves alpha out of the comparison.
            EXPECT_EQ(image.pixelColor(2, image.height() - 2).rgb(), OnboardingStyle::airyPaper().rgb()) << file.toStdString();
            for (const QLabel* label : view.page()->findChildren<QLabel*>()) {
                // The view itself is never shown, so plain isVisible() would be false for every
                // label; isVisibleTo asks whether the label would appear along with the view.
                if (!label->isVisibleTo(&view))
                    continue;
                // Maps the label's own corner into the view's coordinates. QRect::right() is left
                // + width - 1, so a label ending exactly at the column's edge gives columnWidth -
                // 1, one below the bound.
                const QRect area(label->mapTo(&view, QPoint()), label->size());
                EXPECT_GE(area.left(), 0) << file.toStdString() << label->text().toStdString();
                EXPECT_LE(area.right(), OnboardingView::columnWidth) << file.toStdString() << label->text().toStdString();
                EXPECT_LE(area.bottom(), view.height()) << file.toStdString() << label->text().toStdString();
                // White is the text colour a dark palette tends to hand down, and on these light
                // pages it could not be read.
                EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << file.toStdString();
            }
        }
    }
    // The palette belongs to the application, so leaving the dark one in place would change what
    // later tests draw.
    QApplication::setPalette(QPalette());
}

// The first page names the shortcut that opens the flower here, or, where the
// desktop keeps it, why it does not; with the shortcut off, neither.
TEST(OnboardingRenderTest, TheWelcomePageNamesTheShortcutThatWorksOrWhyNoneDoes)
{
    const QString refused =
        QStringLiteral("Alt + Space is taken by another program. Choose another shortcut in the settings.");
    const struct {
        const char* name;
        std::optional<QString> key;
        std::optional<QString> problem;
        // The words some label must contain; without a value the page must not mention a shortcut
        // at all.
        std::optional<QString> shown;
    } cases[] = {
        {"works", QStringLiteral("Control + Alt + Space"), std::nullopt,
         QStringLiteral("Or press Control + Alt + Space in any app to open your vanels.")},
        {"refused", std::nullopt, refused, refused},
        {"off", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnboardingModel model(false, Step::what);
        model.setSummonKey(c.key);
        model.setSummonProblem(c.problem);
        OnboardingView view(model);
        view.ensurePolished();
        view.adjustSize();
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(view, view.sizeHint()),
                                         QStringLiteral("onboarding-welcome-shortcut-%1").arg(QString::fromLatin1(c.name)))
                         .isEmpty());
        QStringList texts;
        // Hidden labels are collected too, so in the "off" case a sentence that is merely hidden
        // still fails the test.
        for (const QLabel* label : view.page()->findChildren<QLabel*>())
            texts << label->text();
        const auto mentions = [&texts](const QString& words) {
            return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(words); });
        };
        if (c.shown) {
            EXPECT_TRUE(mentions(*c.shown)) << texts.join(u'|').toStdString();
        } else {
            // Both the working sentence and the refusal contain "Space", so this one word rules
            // out either of them.
            EXPECT_FALSE(mentions(QStringLiteral("Space"))) << texts.join(u'|').toStdString();
        }
    }
}

// Qt's own key names hold left-to-right embeddings it never closes: put into a
// right-to-left sentence bare, they dragged the sentence's end into the key
// and the key to the end of the line.
TEST(OnboardingRenderTest, InArabicAndHebrewTheShortcutKeepsItsPlaceInTheSentence)
{
    for (const char* code : {"he", "ar"}) {
        SCOPED_TRACE(code);
        ShownLanguage language(QString::fromLatin1(code));
        ASSERT_TRUE(language.ownTable());
        // The same string goes to the model and into the search below, so the key is found in the
        // sentence in whatever form it is spelt, direction marks included.
        const QString key = SummonKeysText::shown(SummonShortcut::controlOptionSpace);
        OnboardingModel model(false, Step::what);
        model.setSummonKey(key);
        OnboardingView view(model);
        view.ensurePolished();
        view.adjustSize();
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(view, view.sizeHint()),
                                         QStringLiteral("onboarding-welcome-shortcut-%1").arg(QString::fromLatin1(code)))
                         .isEmpty());
        const QLabel* sentence = nullptr;
        for (const QLabel* label : view.page()->findChildren<QLabel*>()) {
            if (label->text().contains(key))
                sentence = label;
        }
        // Without a label that holds the key there is no sentence to measure, and the lines below
        // would follow a null pointer.
        ASSERT_TRUE(sentence);
        const QString text = sentence->text();
        // One horizontal position for each UTF-16 unit of the text, indexed like the text itself.
        // Entries below zero are treated as having no place on the line and are skipped in both
        // loops.
        const std::vector<double> x = VisualText::centres(text, sentence->font(), Qt::RightToLeft);
        const qsizetype keyStart = text.indexOf(key);
        const qsizetype keyEnd = keyStart + key.size();
        // The limits start out beyond any real position and the wrong way round, so the first
        // placed character of the key replaces both.
        double keyLeft = 1e9, keyRight = -1e9;
        for (qsizetype i = keyStart; i < keyEnd; ++i) {
            if (x[size_t(i)] >= 0) {
                keyLeft = std::min(keyLeft, x[size_t(i)]);
                keyRight = std::max(keyRight, x[size_t(i)]);
            }
        }
        // The line as the eye meets it from left to right, used for the last two checks and to
        // make failures readable.
        const QString shown = VisualText::leftToRight(text, sentence->font(), Qt::RightToLeft);
        // The words before the key lie to its right, the words after it to its
        // left, the full stop last of all at the far left.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Spaces, unplaced characters and the key itself are passed over; what remains must
            // lie wholly on one side of the key.
            if (x[size_t(i)] < 0 || text[i].isSpace() || (i >= keyStart && i < keyEnd))
                continue;
            if (i < keyStart)
                EXPECT_GT(x[size_t(i)], keyRight) << i << ' ' << shown.toStdString();
            else
                EXPECT_LT(x[size_t(i)], keyLeft) << i << ' ' << shown.toStdString();
        }
        // Read from the left, a right-to-left sentence begins with its end, so the full stop comes
        // first. The key inside still runs left to right, with its modifiers in their usual order.
        EXPECT_TRUE(shown.startsWith(u'.')) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Ctrl+Alt+"))) << shown.toStdString();
    }
}

// The pixels of a widget drawn alone on a transparent ground: its ink.
QRect inkOf(QWidget& widget)
{
    // Drawn at the size the layout gave it, so the bounds are in the widget's own coordinates and
    // can be held against its width.
    return ViewRender::coveredBounds(ViewRender::widget(widget, widget.size()));
}

// In Arabic and Hebrew the walkthrough reads from the right: every answer,
// "YouTube" too, starts at the capsule's right, and the pages' dots run from
// the right, the last page's leftmost.
TEST(OnboardingRenderTest, InArabicAndHebrewTheAnswersAndTheDotsStartAtTheRight)
{
    // English goes through the same steps with the opposite expectations, which shows that the
    // measurements tell the two sides apart.
    for (const char* code : {"en", "he", "ar"}) {
        SCOPED_TRACE(code);
        ShownLanguage language(QString::fromLatin1(code));
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        OnboardingModel model(false, Step::heard);
        // The question page belongs to the walk only with this set, and the check on the dots
        // relies on it being the last page.
        model.setAsksHowHeard(true);
        OnboardingView view(model);
        view.ensurePolished();
        view.adjustSize();
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(view, view.sizeHint()),
                                         QStringLiteral("onboarding-heard-%1").arg(QString::fromLatin1(code)))
                         .isEmpty());
        const auto* page = qobject_cast<HeardPage*>(view.page());
        ASSERT_TRUE(page);
        bool sawYouTube = false;
        for (QAbstractButton* answer : page->answers()) {
            QLabel* title = answer->findChild<QLabel*>();
            ASSERT_TRUE(title);
            // A Latin word whose alignment followed its own direction would sit at the left even
            // in Arabic, so this answer has to be among those measured.
            sawYouTube = sawYouTube || title->text() == u"YouTube";
            const QRect ink = inkOf(*title);
            // Up to two clear columns are allowed at the starting edge. QRect::right() is the last
            // covered column: in a title 100 wide, ink touching the edge ends at 99, and 97 is the
            // least accepted.
            if (rightToLeft)
                EXPECT_GE(ink.right(), title->width() - 3) << title->text().toStdString();
            else
                EXPECT_LE(ink.left(), 2) << title->text().toStdString();
        }
        EXPECT_TRUE(sawYouTube);

        ProgressDots& dots = view.dots();
        const QImage drawn = ViewRender::widget(dots, dots.size());
        const QColor orange = FlowerColors::vanelOrange();
        // If no orange is found, orangeRight stays at -1 and the assertion after the loops stops
        // the test.
        int orangeLeft = drawn.width(), orangeRight = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // Half-transparent edge pixels are left out, so the limits come from the solid
                // part of the dot.
                if (pixel.alpha() > 200 && std::abs(pixel.red() - orange.red()) < 8
                    && std::abs(pixel.green() - orange.green()) < 8) {
                    orangeLeft = std::min(orangeLeft, x);
                    orangeRight = std::max(orangeRight, x);
                }
            }
        }
        ASSERT_GE(orangeRight, 0);
        const int current = dots.current();
        ASSERT_EQ(current, dots.count() - 1) << "the last page is the current one";
        // The current dot must reach the end of the row: column 0 or 1 from the right-to-left
        // side, one of the last two columns otherwise.
        if (rightToLeft)
            EXPECT_LE(orangeLeft, 1) << "the last page's dot is the leftmost";
        else
            EXPECT_GE(orangeRight, drawn.width() - 2) << "the last page's dot is the rightmost";
    }
}

// Japanese, Chinese and Korean lines may break between any two characters: a
// flower's name is set small enough to stay whole on one line of its tile
// rather than be cut inside the word.
TEST(OnboardingRenderTest, InJapaneseChineseAndKoreanEachFlowerNameStaysWholeOnOneLine)
{
    for (const char* code : {"ja", "zh-Hans", "zh-Hant", "ko"}) {
        SCOPED_TRACE(code);
        ShownLanguage language(QString::fromLatin1(code));
        ASSERT_TRUE(language.ownTable());
        OnboardingModel model(false, Step::makeItYours);
        OnboardingView view(model);
        view.ensurePolished();
        view.adjustSize();
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(view, view.sizeHint()),
                                         QStringLiteral("onboarding-make-it-yours-%1").arg(QString::fromLatin1(code)))
                         .isEmpty());
        const auto* page = qobject_cast<MakeItYoursPage*>(view.page());
        ASSERT_TRUE(page);
        // With no tiles the loop below would check nothing and the test would still pass.
        ASSERT_FALSE(page->kindTiles().empty());
        for (QAbstractButton* tile : page->kindTiles()) {
            const QLabel* name = tile->findChild<QLabel*>();
            ASSERT_TRUE(name);
            // Measures the name as one unbroken line in the font the label really uses, so any
            // reduction made for a long name counts. Five characters of 14 pixels, for example,
            // need 70 pixels of room inside the label.
            EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->contentsRect().width())
                << name->text().toStdString();
        }
    }
}

} // namespace
