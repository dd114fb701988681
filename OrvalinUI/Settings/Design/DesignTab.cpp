#include "OrvalinUI/Settings/Design/DesignTab.h"

#include "OrvalinUI/Settings/Design/ButtonSection.h"
#include "OrvalinUI/Settings/Design/DesignPreview.h"
#include "OrvalinUI/Settings/Design/FlowerLookSection.h"
#include "OrvalinUI/Settings/Design/VanelStyleSection.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

struct DesignTabText {
    Q_DECLARE_TR_FUNCTIONS(DesignTab)
};

} // namespace

DesignTab::DesignTab(PreferencesModel& model, QWidget* parent)
    : QWidget(parent)
    , m_preview(new DesignPreview(model))
    , m_look(new FlowerLookSection(model))
    , m_vanelStyle(new VanelStyleSection(model))
    , m_button(new ButtonSection(model))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(PreferencesView::pageSpacing));
    layout->addWidget(m_preview);
    //: Section title on the Design page, shown upper-case
    layout->addWidget(PreferencesView::section(DesignTabText::tr("Your flower"), std::nullopt, {m_look}));
    //: Section title on the Design page, shown upper-case
    layout->addWidget(PreferencesView::section(DesignTabText::tr("Vanels"), std::nullopt, {m_vanelStyle}));
    //: Section title on the Design page, shown upper-case
    layout->addWidget(PreferencesView::section(DesignTabText::tr("The button"), std::nullopt, {m_button}));
}
