#include "OrvalinUI/OnboardingView/WelcomePage.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinUI/AppIcon/AppIconMark.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

WelcomePage::WelcomePage(const OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
{
    using namespace OnboardingStyle;
    QVBoxLayout* column = pageColumn(*this);
    column->addSpacing(40 - column->spacing());
    column->addWidget(new AppIconMark(96), 0, Qt::AlignHCenter);
    column->addWidget(title(QCoreApplication::translate("OnboardingView", "Welcome to Orvalin", "Walkthrough window")));
    column->addWidget(lede(QCoreApplication::translate("OnboardingView", "Each vanel holds a prompt you use often. Click the flower, pick a vanel, and "
                                     "the prompt lands right where you are typing.", "Walkthrough window")));
    // The key that works here, or why none does: a key the desktop keeps for
    // itself would send a new user to its window menu instead.
    if (const auto& key = model.summonKey())
        //: %1 is a key combination, such as Ctrl+Alt+Space
        column->addWidget(note(QCoreApplication::translate("OnboardingView", "Or press %1 in any app to open your vanels.", "Walkthrough window").arg(UnicodeText::isolated(*key))));
    else if (const auto& problem = model.summonProblem())
        column->addWidget(note(*problem));
}
