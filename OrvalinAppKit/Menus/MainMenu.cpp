/*
 * Builds a separate menu bar for each window that asks for one, from the handlers, update
 * controller and link opener given at construction. Items run in one of three ways: app commands
 * call copies of the stored handlers, editing commands go by name to whichever widget has the
 * focus, and window commands act on the window the bar was made for. Quit is reachable twice,
 * through the menu item and through the application-wide key filter, and both call the same
 * handler. The help and mail links are worked out by static functions, so they need no menu bar.
 */
#include "OrvalinAppKit/Menus/MainMenu.h"

#include "OrvalinAppKit/Menus/CheckForUpdatesAction.h"
#include "OrvalinAppKit/Menus/QuitKey.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "Platform/LinkOpener.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>

#ifndef ORVALIN_CONTACT_ADDRESS
#error "ORVALIN_CONTACT_ADDRESS is set by the build"
#endif

namespace {

// The action belongs to the menu, and `run` lives in a connection tied to the action, so both go
// when the menu does. Empty `keys` give an item without a shortcut, as About has.
QAction* addKeyedItem(QMenu& menu, const QString& title, const QKeySequence& keys, std::function<void()> run)
{
    QAction* action = menu.addAction(title);
    action->setShortcut(keys);
    // The window's own keys, also while the menu bar is folded away.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
    return action;
}

// Undo, Copy and the rest go to the field that has the keyboard, as its own
// keys would; a field that lacks the command ignores it.
void sendToFocus(const char* command)
{
    QWidget* focus = QApplication::focusWidget();
    // The method table is searched by full signature while the call takes the bare name: "undo" is
    // looked up as "undo()" and then invoked as "undo". Looking first keeps Qt from warning about
    // a missing method.
    if (focus && focus->metaObject()->indexOfMethod(QByteArray(command) + "()") >= 0)
        QMetaObject::invokeMethod(focus, command);
}

void hideAppWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The exact type match leaves out dialogs, tool windows and popups, whose types differ
        // from Qt::Window although they are top-level widgets too.
        if (window->isVisible() && window->windowType() == Qt::Window)
            window->hide();
    }
}

} // namespace

// The quit key copies its handler from m_actions, not from the parameter, which has been moved
// from by then. This relies on m_actions being declared before m_quitKey.
MainMenu::MainMenu(Actions actions, UpdateChecking* updates, LinkOpener& links, bool sandboxed)
    : m_actions(std::move(actions))
    , m_updates(updates)
    , m_links(links)
    , m_sandboxed(sandboxed)
    , m_quitKey(std::make_unique<QuitKey>([quit = m_actions.quit] {
        if (quit)
            quit();
    }))
{
}

MainMenu::~MainMenu() = default;

QUrl MainMenu::helpLink(bool sandboxed)
{
    return QUrl(SiteLink::url(QStringLiteral("/help.html"),
                              sandboxed ? QStringLiteral("app-linux-store") : QStringLiteral("app-linux")));
}

QUrl MainMenu::mailLink()
{
    // The address is joined in when the program is built, so it must be a string literal that can
    // stand in a URL as it is.
    return QUrl(QStringLiteral("mailto:") + QStringLiteral(ORVALIN_CONTACT_ADDRESS));
}

QMenuBar* MainMenu::makeMenuBar(QWidget& window) const
{
    auto* bar = new QMenuBar(&window);
    if (QLayout* layout = window.layout())
        layout->setMenuBar(bar);
    // Handlers keep this plain pointer. That holds because the bar is the window's child: its
    // items, and their connections with them, are destroyed along with the window.
    QWidget* target = &window;

    QMenu* app = bar->addMenu(QStringLiteral("Orvalin"));
    addKeyedItem(*app, QCoreApplication::translate("Menu", "About Orvalin", "Menu bar of the app's windows"), {}, [target] {
        QMessageBox::about(target, QCoreApplication::translate("Menu", "About Orvalin", "Menu bar of the app's windows"),
                           //: %1 is a version, such as 2.4
                           QCoreApplication::translate("Menu", "Orvalin %1", "About box; %1 is the version").arg(UnicodeText::isolated(QCoreApplication::applicationVersion())));
    });
    // Without an update controller there is no item, and the separator then follows About
    // directly. Adding an action does not hand it over to the menu, so the parent passed here is
    // what frees it.
    if (QAction* check = CheckForUpdatesAction::make(m_updates, app))
        app->addAction(check);
    app->addSeparator();
    addKeyedItem(*app, QCoreApplication::translate("Menu", "Settings...", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_Comma),
            [settings = m_actions.settings] {
                if (settings)
                    settings();
            });
    app->addSeparator();
    addKeyedItem(*app, QCoreApplication::translate("Menu", "Hide Orvalin", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_H), hideAppWindows);
    app->addSeparator();
    addKeyedItem(*app, QCoreApplication::translate("Menu", "Quit Orvalin", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_Q), [quit = m_actions.quit] {
        if (quit)
            quit();
    });

    QMenu* edit = bar->addMenu(QCoreApplication::translate("Menu", "Edit", "Menu bar of the app's windows"));
    addKeyedItem(*edit, QCoreApplication::translate("Menu", "Undo", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_Z), [] { sendToFocus("undo"); });
    addKeyedItem(*edit, QCoreApplication::translate("Menu", "Redo", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [] { sendToFocus("redo"); });
    edit->addSeparator();
    addKeyedItem(*edit, QCoreApplication::translate("Menu", "Cut", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_X), [] { sendToFocus("cut"); });
    addKeyedItem(*edit, QCoreApplication::translate("Menu", "Copy", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_C), [] { sendToFocus("copy"); });
    addKeyedItem(*edit, QCoreApplication::translate("Menu", "Paste", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_V), [] { sendToFocus("paste"); });
    addKeyedItem(*edit, QCoreApplication::translate("Menu", "Select All", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_A),
                 [] { sendToFocus("selectAll"); });

    QMenu* windows = bar->addMenu(QCoreApplication::translate("Menu", "Window", "Menu bar of the app's windows"));
    addKeyedItem(*windows, QCoreApplication::translate("Menu", "Minimize", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_M),
                 [target] { target->showMinimized(); });
    addKeyedItem(*windows, QCoreApplication::translate("Menu", "Close", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_W), [target] { target->close(); });

    QMenu* help = bar->addMenu(QCoreApplication::translate("Menu", "Help", "Menu bar of the app's windows"));
    // A local reference lets the handlers capture the link opener itself instead of this MainMenu.
    // The opener must therefore outlive the menu bars made here.
    LinkOpener& links = m_links;
    const QUrl helpPage = helpLink(m_sandboxed);
    addKeyedItem(*help, QCoreApplication::translate("Menu", "Orvalin Help", "Menu bar of the app's windows"), QKeySequence(Qt::CTRL | Qt::Key_Question),
            [&links, helpPage] { links.open(helpPage); });
    addKeyedItem(*help, QCoreApplication::translate("Menu", "Write to Us", "Menu bar of the app's windows"), {}, [&links] { links.open(mailLink()); });
    return bar;
}
