#include "OrvalinUI/OnboardingView/WelcomePage.h"

#include "OrvalinUI/AppIcon/AppIconMark.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"

#include <QLabel>
#include <QVBoxLayout>

WelcomePage::WelcomePage(QWidget* parent)
    : QWidget(parent)
{
    using namespace OnboardingStyle;
    QVBoxLayout* column = pageColumn(*this);
    column->addSpacing(40 - column->spacing());
    column->addWidget(new AppIconMark(96), 0, Qt::AlignHCenter);
    column->addWidget(title(localised("Welcome to Orvalin")));
    column->addWidget(lede(localised("Each vanel holds a prompt you use often. Click the flower, pick a vanel, and "
                                     "the prompt lands right where you are typing.")));
}
