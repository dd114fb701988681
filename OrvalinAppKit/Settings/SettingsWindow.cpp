/*
 * Assembles the settings view's pages and tells resizes the controller made from all others. The
 * constructor hands the view functions that build its pages. Both setters and resizeEvent share
 * m_sizeWeSet, the last size set or reported, and an event carrying that size goes no further.
 */
#include "OrvalinAppKit/Settings/SettingsWindow.h"

#include "OrvalinUI/Account/AccountView.h"
#include "OrvalinUI/Settings/AI/AITab.h"
#include "OrvalinUI/Settings/Apps/AppsTab.h"
#include "OrvalinUI/Settings/Clipboard/ClipboardTab.h"
#include "OrvalinUI/Settings/Design/DesignTab.h"
#include "OrvalinUI/Settings/General/GeneralTab.h"
#include "OrvalinUI/Settings/Packs/PacksTab.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(PreferencesModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_view(new PreferencesView(model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The general page's maker below reads this from the view when it runs, so it must be set
    // before that page is built.
    m_view->makeAccountView = [](AccountModel& account) -> QWidget* { return new AccountView(account); };
    m_view->setPage(PreferencesView::Tab::packs,
                    [](PreferencesModel& shown, PreferencesView&) -> QWidget* { return new PacksTab(shown); });
    m_view->setLivePage(PreferencesView::Tab::design,
                        [](PreferencesModel& shown, PreferencesView&) -> QWidget* { return new DesignTab(shown); });
    m_view->setPage(PreferencesView::Tab::ai, AITab::maker());
    m_view->setLivePage(PreferencesView::Tab::apps, [](PreferencesModel&, PreferencesView& view) -> QWidget* {
        return new AppsTab(view);
    });
    m_view->setPage(PreferencesView::Tab::clipboard, [](PreferencesModel&, PreferencesView& view) -> QWidget* {
        return new ClipboardTab(view);
    });
    m_view->setLivePage(PreferencesView::Tab::general, [](PreferencesModel& shown, PreferencesView& view) -> QWidget* {
        return new GeneralTab(shown, view.makeAccountView);
    });
    // Qt passes a widget's palette on to its children, so one highlight colour set here reaches
    // the pages too.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Highlight, PreferencesView::tint());
    setPalette(tinted);
    FollowsTextSize::apply(*this);
}

void SettingsWindow::resizeOurselves(const QSize& size)
{
    // Recorded first because resize() can deliver its event before returning, and resizeEvent
    // would then report this size as a foreign one.
    m_sizeWeSet = size;
    resize(size);
}

void SettingsWindow::setGeometryOurselves(const QRect& geometry)
{
    m_sizeWeSet = geometry.size();
    setGeometry(geometry);
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // An accepted close event would hide the window at once; ignored, it stays until the
    // callback's owner acts.
    event->ignore();
    if (onCloseRequested)
        onCloseRequested();
}

// Qt also delivers the sizes the controller set, some only when the window
// first shows; those are not the user's.
void SettingsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // After resizeOurselves with 700 by 500, an event of that size stops here, while 700 by 560 is
    // recorded and reported as 560.
    if (event->size() == m_sizeWeSet || !isVisible())
        return;
    m_sizeWeSet = event->size();
    if (onResized)
        onResized(event->size().height());
}
