#include "OrvalinCore/Models/Reports/WalkthroughSample.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/OnboardingView.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Step = OnboardingModel::Step;

std::vector<Vanel> namedVanels()
{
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
        QApplication::setPalette(appearancePalette(QPalette(), dark));
        for (int raw = 0; raw <= 6; ++raw) {
            const Step step = *OnboardingModel::stepFromRaw(raw);
            OnboardingModel model(false, step);
            model.setAsksHowHeard(true);
            model.setVanels(namedVanels());
            model.setBiometryName(QStringLiteral("your password"));
            model.setSummonKey(QStringLiteral("Control + Alt + Space"));
            if (step == Step::tryIt)
                model.setTried(WalkthroughSample::picks().back());
            if (step == Step::heard)
                model.setHeard(QStringLiteral("friend"));
            OnboardingView view(model);
            view.ensurePolished();
            view.adjustSize();
            const QImage image = ViewRender::widget(view, view.sizeHint());
            const QString file = QStringLiteral("onboarding-%1-%2").arg(QString::fromLatin1(nameOf(step)),
                                                                        dark ? QStringLiteral("dark")
                                                                             : QStringLiteral("light"));
            EXPECT_FALSE(ViewRender::savePng(image, file).isEmpty());

            EXPECT_EQ(view.width(), OnboardingView::columnWidth) << file.toStdString();
            EXPECT_GE(view.height(), OnboardingView::pageMinimumHeight) << file.toStdString();
            EXPECT_EQ(image.pixelColor(2, image.height() - 2).rgb(), OnboardingStyle::airyPaper().rgb()) << file.toStdString();
            for (const QLabel* label : view.page()->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(&view))
                    continue;
                const QRect area(label->mapTo(&view, QPoint()), label->size());
                EXPECT_GE(area.left(), 0) << file.toStdString() << label->text().toStdString();
                EXPECT_LE(area.right(), OnboardingView::columnWidth) << file.toStdString() << label->text().toStdString();
                EXPECT_LE(area.bottom(), view.height()) << file.toStdString() << label->text().toStdString();
                EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << file.toStdString();
            }
        }
    }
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
        for (const QLabel* label : view.page()->findChildren<QLabel*>())
            texts << label->text();
        const auto mentions = [&texts](const QString& words) {
            return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(words); });
        };
        if (c.shown) {
            EXPECT_TRUE(mentions(*c.shown)) << texts.join(u'|').toStdString();
        } else {
            EXPECT_FALSE(mentions(QStringLiteral("Space"))) << texts.join(u'|').toStdString();
        }
    }
}

} // namespace
