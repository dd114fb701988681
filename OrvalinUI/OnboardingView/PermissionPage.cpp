/*
 * Builds the permission page once, in its constructor, from what the model says at that moment.
 * One branch shows the sandboxed instructions; the other shows the accessibility texts, the
 * promises and, while access is missing, either a button or a note about the desktop's open
 * question. Nothing here listens for model changes, so a new state appears only when the page is
 * built again, which the walkthrough's view does on each change. A click on the button is passed
 * straight to the model.
 */
#include "OrvalinUI/OnboardingView/PermissionPage.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/SandboxedUsage.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PermissionPage::PermissionPage(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    if (model.isSandboxed())
        buildSandboxed();
    else
        buildAccessibility();
}

void PermissionPage::buildSandboxed()
{
    using namespace OnboardingStyle;
    QVBoxLayout* column = pageColumn(*this);
    column->addWidget(stepIcon(QStringLiteral("checkmark.circle.fill"), systemGreen()), 0, Qt::AlignHCenter);
    column->addWidget(title(SandboxedUsage::title()));
    column->addWidget(lede(QCoreApplication::translate("OnboardingView", "Orvalin works through two plain desktop features: the Services menu and the "
                                     "clipboard.", "Walkthrough window")));
    auto* steps = new QVBoxLayout;
    steps->setSpacing(14);
    steps->addWidget(numbered(1, SandboxedUsage::servicesStep()));
    steps->addWidget(numbered(2, SandboxedUsage::flowerStep()));
    column->addLayout(steps);
    column->addWidget(note(QCoreApplication::translate("OnboardingView", "Give Open in Orvalin its own shortcut in your desktop's keyboard settings, to "
                                     "open your vanels from the keyboard.", "Walkthrough window")));
}

void PermissionPage::buildAccessibility()
{
    using namespace OnboardingStyle;
    // Read once, so that the icon, the heading, the body and the early return below agree with
    // each other.
    const bool granted = m_model.isAccessibilityTrusted();
    const PermissionCopy& copy = m_model.permissionCopy();
    QVBoxLayout* column = pageColumn(*this);
    column->addWidget(granted ? stepIcon(QStringLiteral("checkmark.circle.fill"), systemGreen())
                              : stepIcon(QStringLiteral("lock.open"), FlowerColors::vanelOrange()),
                      0, Qt::AlignHCenter);
    column->addWidget(title(granted ? copy.grantedTitle : copy.title));
    column->addWidget(lede(granted ? copy.granted : copy.needed));

    auto* promises = new QVBoxLayout;
    promises->setSpacing(7);
    promises->addWidget(promise(QCoreApplication::translate("OnboardingView", "What you select and type goes only to the app you are in.", "Walkthrough window")));
    promises->addWidget(
        promise(QCoreApplication::translate("OnboardingView", "Your prompts stay on this computer, or sync encrypted with a code only you have.", "Walkthrough window")));
    promises->addWidget(promise(QCoreApplication::translate("OnboardingView", "Orvalin steps aside whenever a password field is open.", "Walkthrough window")));
    column->addLayout(promises);

    // Leaves the grant button null, since there is nothing more to ask for.
    if (granted)
        return;
    // Independent of the check that follows: a desktop that asks at every start and is asking now
    // gets both notes and no button.
    if (m_model.asksAtEveryStart())
        column->addWidget(note(QCoreApplication::translate(
            "OnboardingView",
            "Your desktop asks again at every start of Orvalin: it cannot keep your answer.",
            "Walkthrough window, under the permission; the desktop's own window asks whether Orvalin may "
            "control the keyboard")));
    // While the desktop's own question is open, asking again would do nothing.
    if (m_model.desktopAsking()) {
        column->addSpacing(2);
        column->addWidget(note(QCoreApplication::translate(
            "OnboardingView", "Your desktop is asking now: answer its question to let Orvalin type.",
            "Walkthrough window, in place of the button while the desktop's own window asks whether Orvalin "
            "may control the keyboard")));
        // The button pointer stays null here too, so callers of grantButton() must expect null
        // even while the permission is missing.
        return;
    }
    m_grant = new QPushButton(QCoreApplication::translate("OnboardingView", "Open Privacy Settings", "Walkthrough window"));
    ScaledFont::apply(*m_grant, {15, QFont::Normal});
    m_grant->setMinimumHeight(32);
    // An auto-default button would answer Return itself when focused. With this off, the key is
    // left to the walkthrough's main button.
    m_grant->setAutoDefault(false);
    // The page does not change itself after the click; any new state has to come through the
    // model.
    connect(m_grant, &QPushButton::clicked, this, [this] { m_model.onGrant(); });
    column->addSpacing(2);
    column->addWidget(m_grant, 0, Qt::AlignHCenter);
}
