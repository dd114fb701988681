/*
 * Answers a page's request for a new window with a top-level view whose page is again a
 * SignInPage, so a pop-up can open further ones.
 */
#include "Platform/WebEngine/SignInPage.h"

#include <QWebEngineView>

namespace {

constexpr QSize popUpSize(500, 640);

} // namespace

SignInPage::SignInPage(QWebEngineProfile* profile, QWidget* owner)
    : QWebEnginePage(profile, owner)
    , m_owner(owner)
{
}

// Every kind of new window is a pop-up here: the sheet has no tabs.
QWebEnginePage* SignInPage::createWindow(WebWindowType)
{
    auto* window = new QWebEngineView(m_owner);
    window->setWindowFlag(Qt::Window);
    // Closing frees the view, and its page with it as the view's child.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* page = new SignInPage(profile(), window);
    window->setPage(page);
    window->resize(popUpSize);
    connect(page, &QWebEnginePage::titleChanged, window, &QWidget::setWindowTitle);
    connect(page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
    connect(page, &QWebEnginePage::geometryChangeRequested, window, [window](const QRect& asked) {
        // Only the size is followed, not the position; an empty rectangle changes nothing.
        if (asked.isValid())
            window->resize(asked.size());
    });
    window->show();
    return page;
}
