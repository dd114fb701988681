#include "OrvalinAppKit/Flower/VanelPanel.h"

#include "Platform/FloatingPanelMaker.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

VanelPanel::VanelPanel()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    // Qt shows tool tips only over the active window, which the panel never is.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
    resize(60, 60);
    // The widget keeps its window's flags in step with its own.
    setWindowFlags(FloatingPanelMaker::windowFlags());
    // The window system's window exists from now on, so that its flags and
    // the hooks are in place before it is first shown.
    winId();
    m_window = FloatingPanelMaker::make(*windowHandle());
    windowHandle()->installEventFilter(this);
}

VanelPanel::~VanelPanel()
{
    if (windowHandle())
        windowHandle()->removeEventFilter(this);
}

void VanelPanel::setContentView(QWidget* view)
{
    if (m_content)
        delete m_content;
    m_content = view;
    if (view) {
        view->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(view);
    }
}

void VanelPanel::setFrame(const QRectF& frame)
{
    m_window->setFrame(frame);
    // A widget shows its window at the widget's own geometry: keep the two alike.
    setGeometry(windowHandle()->geometry());
}

QRectF VanelPanel::frame() const
{
    return m_window->frame();
}

void VanelPanel::orderFront()
{
    m_window->orderFront();
}

void VanelPanel::orderOut()
{
    m_window->orderOut();
}

bool VanelPanel::isOnScreen() const
{
    return m_window->isOnScreen();
}

void VanelPanel::setAlpha(double alpha)
{
    m_window->setAlpha(alpha);
}

quint64 VanelPanel::windowID() const
{
    return m_window->windowID();
}

void VanelPanel::watchCut(std::function<void(bool)> cuts)
{
    m_window->watchCut(std::move(cuts));
}

void VanelPanel::setDrawnArea(const QRegion& area)
{
    m_window->setDrawnArea(area);
}

void VanelPanel::whenTakenIn(std::function<void()> then)
{
    m_window->whenTakenIn(std::move(then));
}

void VanelPanel::readyForFrame(const QSizeF& size)
{
    m_window->readyForFrame(size);
}

PopupHost* VanelPanel::popupHost()
{
    return m_window->popupHost();
}

bool VanelPanel::takesPressAt(const QPointF& screenPoint) const
{
    return m_window->takesPressAt(screenPoint);
}

bool VanelPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return false;
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const bool left = mouse->button() == Qt::LeftButton || (mouse->buttons() & Qt::LeftButton);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A menu that is the panel's popup opens once the button is up: Qt
        // hands a button event that reaches the panel while the menu holds
        // the pointer to the menu, as a press outside it, which closes it.
        if (mouse->button() == Qt::RightButton)
            return popupHost() ? onRightMouseDown != nullptr : onRightMouseDown && onRightMouseDown(*mouse);
        return left && onLeftMouse && onLeftMouse(*mouse);
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::RightButton && popupHost() && onRightMouseDown) {
            // The view's own menu, which Qt asks for as the button goes
            // down, is asked for now, for the same reason.
            if (!onRightMouseDown(*mouse))
                askForContextMenu(*mouse);
            return true;
        }
        return left && onLeftMouse && onLeftMouse(*mouse);
    case QEvent::MouseMove:
        return left && onLeftMouse && onLeftMouse(*mouse);
    default:
        return false;
    }
}

void VanelPanel::askForContextMenu(const QMouseEvent& release)
{
    const QPoint point = release.position().toPoint();
    QWidget* under = childAt(point);
    QWidget* target = under ? under : this;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, target->mapFrom(this, point),
                           release.globalPosition().toPoint(), release.modifiers());
    QApplication::sendEvent(target, &menu);
}
