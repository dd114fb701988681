/*
 * Shows the conflict model's pages in a single top-level window, built on demand. Showing checks
 * the model first, then builds or recentres the window and brings it to the front; hiding leaves
 * it in place for reuse. The view holds a pointer to the model, so the model must outlive this
 * controller.
 */
#include "OrvalinAppKit/Sync/ConflictWindowController.h"

#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Sync/ConflictView.h"

#include <QCoreApplication>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

ConflictWindowController::ConflictWindowController(ConflictModel& model) : m_model(model) {}

// Defined here, where QWidget is a complete type, as the unique_ptr's deleter requires.
ConflictWindowController::~ConflictWindowController() = default;

void ConflictWindowController::show()
{
    if (m_model.pageCount() < 1)
        return;
    // A window already on screen keeps the place the user gave it; only a new or hidden one is
    // centred.
    if (!m_window)
        makeWindow();
    else if (!m_window->isVisible())
        WindowCentring::centreOnScreen(*m_window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void ConflictWindowController::hide()
{
    if (m_window)
        m_window->hide();
}

void ConflictWindowController::makeWindow()
{
    // Without a parent, the window belongs to the unique_ptr alone; the layout and view are its
    // children and go with it.
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                                      | Qt::WindowMaximizeButtonHint);
    //: Title of the window that asks sync's questions
    m_window->setWindowTitle(QCoreApplication::translate("ConflictWindowController", "Sync"));
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Highlight, FlowerColors::vanelOrange());
    m_window->setPalette(palette);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ConflictView(&m_model, m_window.get()));
    m_window->resize(620, 520);
    WindowCentring::centreOnScreen(*m_window);
}
