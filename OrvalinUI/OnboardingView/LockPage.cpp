#include "OrvalinUI/OnboardingView/LockPage.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/LockSwitch.h"
#include "OrvalinUI/OnboardingView/OnboardingCard.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/Text/TextScale.h"

#include <QLabel>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

LockPage::LockPage(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    using namespace OnboardingStyle;
    const QString name = checkName(model.biometryName());
    QVBoxLayout* column = pageColumn(*this);
    column->addWidget(stepIcon(QStringLiteral("lock.fill"), FlowerColors::vanelOrange()), 0, Qt::AlignHCenter);
    column->addWidget(title(QCoreApplication::translate("OnboardingView", "Lock your prompts", "Walkthrough window")));
    column->addWidget(OnboardingStyle::lede(lede(name)));

    auto* box = new OnboardingCard({Qt::white, Qt::transparent, 0, 12, false});
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 14, 14, 14);
    //: Walkthrough's lock switch; %1 is "your password" or the name of the check
    m_label = new QLabel(QCoreApplication::translate("OnboardingView", "Require %1", "Walkthrough window").arg(name));
    m_label->setTextFormat(Qt::PlainText);
    // A fixed system size: the switch's label does not follow the text size.
    m_label->setFont(TextScale::systemFont(15, QFont::DemiBold));
    m_label->setPalette(lightPalette());
    row->addWidget(m_label, 1);
    m_switch = new LockSwitch;
    m_switch->setAccessibleName(m_label->text());
    m_switch->setChecked(model.lockWanted());
    m_switch->setEnabled(model.biometryName().has_value());
    m_label->setEnabled(m_switch->isEnabled());
    connect(m_switch, &QAbstractButton::toggled, this, &LockPage::switched);
    row->addWidget(m_switch);
    column->addWidget(box);
}

QString LockPage::checkName(const std::optional<QString>& biometryName)
{
    if (biometryName)
        return *biometryName;
    //: Walkthrough's lock page, fills %1 in "Require %1" and "Orvalin asks for %1 before..."
    return QCoreApplication::translate("OnboardingView", "your password", "Walkthrough window");
}

QString LockPage::lede(const QString& checkName)
{
    //: Walkthrough's lock page; %1 is "your password" or the name of the check
    return QCoreApplication::translate("OnboardingView",
                                       "Orvalin asks for %1 before the flower opens, before Orvalin opens, or before "
                                       "your prompts change.", "Walkthrough window")
        .arg(checkName);
}

void LockPage::switched(bool on)
{
    if (!on) {
        m_model.setLockWanted(false);
        return;
    }
    // The wish counts only once the owner passed: until then the switch stays off.
    {
        const QSignalBlocker quiet(m_switch);
        m_switch->setChecked(false);
    }
    OnboardingModel* model = &m_model;
    m_model.onTryLock([model](bool passed) { model->setLockWanted(passed); });
}
