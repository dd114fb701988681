#include "OrvalinUI/Settings/Shell/FocusedWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

FocusedWheel::FocusedWheel(QWidget& root)
    : QObject(&root)
    , m_root(&root)
{
    // The pages are built again on every change of the model: watching the
    // application reaches the controls of every build.
    qApp->installEventFilter(this);
}

bool FocusedWheel::changesAValue(const QWidget& widget)
{
    if (qobject_cast<const QScrollBar*>(&widget))
        return false;
    // A tab bar turns to its next segment: the segmented pickers are tab bars.
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget)
        || qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QTabBar*>(&widget);
}

bool FocusedWheel::isGuarded(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && m_root && m_root->isAncestorOf(widget) && changesAValue(*widget);
}

bool FocusedWheel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A wheel turn would otherwise focus the control before it is asked.
        if (isGuarded(watched)) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::Wheel:
        // Ignored, the turn goes on to the parents and so to the page.
        if (isGuarded(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
