#include "OrvalinAppKit/Menus/QuitKey.h"

#include <QApplication>
#include <QKeyEvent>

QuitKey::QuitKey(std::function<void()> quit)
    : m_quit(std::move(quit))
{
    QCoreApplication::instance()->installEventFilter(this);
}

QuitKey::~QuitKey()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool QuitKey::eventFilter(QObject* watched, QEvent* event)
{
    // A window's own shortcut, such as the menu bar's Quit, takes the key
    // before its press is delivered; this sees only what none took.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_Q) || key->isAutoRepeat())
        return false;
    if (!QApplication::activeWindow() || QApplication::activeModalWidget())
        return false;
    if (m_quit)
        m_quit();
    return true;
}
