/*
 * Turns a received share link into something the user can look at and keep. show() parses the
 * link, puts the result in the model and brings up the one reused window. The model calls back
 * either to close or to keep; keeping builds a new vanel, writes it to the repository and hides
 * the window only if the write succeeded. Whichever way the window goes away, the model is
 * emptied, so no old content waits behind the next link.
 */
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"

#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinUI/SharedPromptView/SharedPromptModel.h"
#include "OrvalinUI/SharedPromptView/SharedPromptView.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

SharedPromptWindowController::SharedPromptWindowController(VanelRepository& repository,
                                                           const InstalledApplications& applications,
                                                           const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_applications(applications)
    , m_clock(clock)
    , m_model(std::make_unique<SharedPromptModel>())
{
    // The callbacks hold a QPointer, which turns null when this object is destroyed, so a late
    // call does nothing.
    const QPointer<SharedPromptWindowController> self(this);
    m_model->onClose = [self] {
        if (self)
            self->dismiss();
    };
    m_model->onKeep = [self](const PromptLink::Shared& shared) {
        if (self)
            self->keep(shared);
    };
}

SharedPromptWindowController::~SharedPromptWindowController()
{
    // The window has no parent, so it is deleted here, before the model its view refers to.
    // Without a window this deletes null, which does nothing.
    delete m_window.data();
}

QString SharedPromptWindowController::windowTitle(const PromptLink::Shared& shared)
{
    if (shared.isWorkflow())
        return QCoreApplication::translate("SharedPromptWindowController", "Shared workflow", "Title");
    return QCoreApplication::translate("SharedPromptWindowController", "Shared prompt", "Title");
}

QString SharedPromptWindowController::notKeptTitle()
{
    return QCoreApplication::translate("SharedPromptWindowController", "The shared vanel was not kept",
                                       "Alert title, one line, no full stop");
}

SharedPromptView* SharedPromptWindowController::view() const
{
    return m_window ? m_window->findChild<SharedPromptView*>() : nullptr;
}

bool SharedPromptWindowController::show(const QString& link)
{
    // Parsed before anything is touched, so an unusable link leaves an open window and its content
    // alone.
    const std::optional<PromptLink::Shared> shared = PromptLink::read(link);
    if (!shared)
        return false;
    // Set before makeWindow(), so a new view starts with content. If the window is already open,
    // the new link replaces what it shows.
    m_model->setShared(shared);
    if (!m_window)
        makeWindow();
    m_window->setWindowTitle(windowTitle(*shared));
    WindowCentring::bringForward(*m_window);
    return true;
}

void SharedPromptWindowController::makeWindow()
{
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SharedPromptView(*m_model, m_applications));
    FollowsTextSize::apply(*window);
    // Sets the starting size only; the window can be maximised.
    window->resize(contentSize);
    window->installEventFilter(this);
    m_window = window;
}

bool SharedPromptWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Closed by its title bar: nothing is kept, and the window waits for the next link.
    if (watched == m_window && event->type() == QEvent::Close)
        m_model->setShared(std::nullopt);
    return QObject::eventFilter(watched, event);
}

void SharedPromptWindowController::keep(const PromptLink::Shared& shared)
{
    // The board's id is used both for the vanel and for the slot search, so the slot is free on
    // the board it lands on.
    const QUuid boardID = m_repository.defaultBoard().id;
    // Read once, so that createdAt and updatedAt are equal on a new vanel.
    const QDateTime now = m_clock.now();
    Vanel vanel;
    // A fresh id each time: keeping the same link twice makes two vanels rather than replacing the
    // first.
    vanel.id = QUuid::createUuid();
    vanel.boardID = boardID;
    vanel.name = shared.name;
    vanel.iconSystemName = shared.iconSystemName;
    vanel.actionType = shared.action;
    vanel.templateText = shared.templateText;
    vanel.slot = m_repository.nextFreeSlotIn(boardID);
    vanel.isEnabled = true;
    vanel.createdAt = now;
    vanel.updatedAt = now;
    // A write the store refused must not look kept: the sheet stays, and says so.
    if (const VanelRepository::WriteFailure failure = m_repository.upsert(vanel, true)) {
        if (showAlert)
            showAlert(notKeptTitle(), message(*failure));
        return;
    }
    if (onChanged)
        onChanged();
    // Comes last because it empties the model that handed out `shared`.
    dismiss();
}

void SharedPromptWindowController::dismiss()
{
    // hide() sends no close event, so eventFilter() does not run and the model has to be emptied
    // here as well.
    if (m_window)
        m_window->hide();
    m_model->setShared(std::nullopt);
}
