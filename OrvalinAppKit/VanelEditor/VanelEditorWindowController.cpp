/*
 * Builds a new dialog, model and view for each edit, and routes what the model hands back to the
 * store, the keyring and the AI calls. Opening a vanel fixes three things for that window's
 * lifetime: the vanel as it was, its board and the AI provider. Each callback that needs them
 * carries its own copy. What the form held at opening is kept apart, so that quitting can tell
 * whether anything changed. Improving and key lookups answer later and hold the model through a
 * QPointer, so an answer for an editor already gone is dropped. Saving and deleting close the
 * window only once the store accepted the write.
 */
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"

#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/AI/BuiltInAI.h"
#include "OrvalinServices/AI/ImproveAI.h"
#include "OrvalinServices/Documents/LocalDocumentLinks.h"
#include "OrvalinUI/VanelEditor/ApplicationChooser.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"
#include "OrvalinUI/VanelEditor/VanelEditorView.h"
#include "OrvalinUI/Windows/WindowFit.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"
#include "Platform/InstalledApplications.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

// The extensions are listed without their dot, as it is added here: "pdf" and "txt" would give
// "Documents (*.pdf *.txt)", the form QFileDialog expects.
QString VanelEditorWindowController::documentFilter()
{
    QStringList patterns;
    for (const QString& extension : DocumentReader::readExtensions())
        patterns << QStringLiteral("*.") + extension;
    return VanelEditorText::tr("Documents") + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

namespace {

// Shared by the two ways improve() can lack a key: no provider was set when the editor opened, or
// the keyring holds none for it.
QString ownKeyMissing()
{
    return VanelEditorText::tr("Add an AI key in Settings, AI to use your own key.", "Error message");
}

// As tall as the form and the footer need, but never taller than the screen
// leaves room for: the form then scrolls above the footer. Widened where the
// form needs it, up to the screen's width. A window that grew past the
// screen's bottom or right edge moves back in.
void fitEditorToScreen(QDialog& window, VanelEditorView& view)
{
    // A window may have no screen of its own yet, so the primary one stands in. With no screen at
    // all there is nothing to fit to, and the window takes the size the form asks for.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.setFixedSize(view.fittingSize());
        return;
    }
    const QRect visible = screen->availableGeometry();
    // The screen's width goes in as the limit, so the form may widen up to it before its height is
    // worked out and capped below.
    const QSize wanted = view.fittingSize(visible.width());
    const int height = int(WindowFit::openingHeight(wanted.height(), QRectF(visible)));
    // A fixed size means the user cannot resize the window; it changes only when this runs again
    // for contentResized.
    window.setFixedSize(wanted.width(), height);
    // Before the first show the position is still to be set by the centring in edit(), so only a
    // window already on screen is nudged back.
    if (!window.isVisible())
        return;
    // Measured with the title bar and borders, as move(), x() and y() count them too. With a frame
    // bottom at 1100 and a screen bottom at 1079, up is 21, and a window at y 40 moves to 19. The
    // lower bounds in the move keep the top left corner on screen when the window is too big to
    // fit both ways.
    const QRect frame = window.frameGeometry();
    const int up = std::max(0, frame.bottom() - visible.bottom());
    const int left = std::max(0, frame.right() - visible.right());
    if (up > 0 || left > 0)
        window.move(std::max(visible.left(), window.x() - left), std::max(visible.top(), window.y() - up));
}

// Blocks in exec() until answered. Escape and closing the box count as Cancel, the one button with
// the reject role, so leaving the question without choosing keeps the app open.
VanelEditorWindowController::UnsavedAnswer askWithMessageBox(QWidget* window, bool canSave)
{
    using Answer = VanelEditorWindowController::UnsavedAnswer;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvalin"),
                    VanelEditorText::tr("Save your changes to this vanel before Orvalin quits?"),
                    QMessageBox::NoButton, window);
    box.setInformativeText(VanelEditorText::tr("Changes you don't save are lost."));
    // Without a savable form there is no Save button, and the pointer stays null.
    QAbstractButton* save = canSave ? box.addButton(VanelEditorText::tr("Save", "Alert button"),
                                                    QMessageBox::AcceptRole)
                                    : nullptr;
    QAbstractButton* discard = box.addButton(VanelEditorText::tr("Don't Save", "Alert button"),
                                             QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(VanelEditorText::tr("Cancel", "Alert button"), QMessageBox::RejectRole);
    // Cancel is the default, so pressing Return by reflex neither quits nor loses changes.
    box.setDefaultButton(stay);
    box.exec();
    // The null check matters: clickedButton() can be null too, and comparing it with a missing
    // Save button would then answer save.
    if (save && box.clickedButton() == save)
        return Answer::save;
    return box.clickedButton() == discard ? Answer::discard : Answer::stay;
}

} // namespace

// The repository and the references inside the services are kept, not copied, so they must outlive
// the controller. The question about unsaved changes starts as the message box, and a caller may
// replace it afterwards.
VanelEditorWindowController::VanelEditorWindowController(VanelRepository& repository,
                                                         VanelEditorServices services, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_services(std::move(services))
{
    askAboutUnsaved = askWithMessageBox;
}

// The window has no parent, so it is deleted here, and its model and view, which are its children,
// go with it. Deleting an empty pointer does nothing.
VanelEditorWindowController::~VanelEditorWindowController()
{
    delete m_window;
}

QColor VanelEditorWindowController::tint() { return FlowerColors::vanelOrange(); }

// Looked up among the window's children each time, so there is no second pointer to keep in step.
// It turns null as soon as closeWindow() lets go of the window.
VanelEditorModel* VanelEditorWindowController::model() const
{
    return m_window ? m_window->findChild<VanelEditorModel*>() : nullptr;
}

VanelEditorView* VanelEditorWindowController::view() const
{
    return m_window ? m_window->findChild<VanelEditorView*>() : nullptr;
}

void VanelEditorWindowController::edit(const std::optional<Vanel>& vanel,
                                       const std::optional<ActionType>& actionType,
                                       const std::optional<QUuid>& boardID)
{
    closeWindow();
    auto* window = new QDialog;
    auto* model = new VanelEditorModel(vanel, TemplateEngine(), window);
    if (!vanel && actionType) {
        model->setActionType(*actionType);
        model->setTemplateText(QString());
    }
    // An existing vanel's own board wins, then the board passed in, then the default one. The
    // provider is read once here, so a change of provider in the settings reaches the editor only
    // when it is next opened.
    Opening opening{vanel, vanel ? vanel->boardID : boardID.value_or(m_repository.defaultBoard().id),
                    m_repository.settings().aiProvider};
    // The group choices come from the same board. A group being edited is left out, so it cannot
    // be put inside itself.
    for (const Vanel& candidate : m_repository.vanelsIn(opening.boardID)) {
        if (candidate.isGroup() && (!vanel || candidate.id != vanel->id))
            model->groups.push_back(candidate);
    }
    installCallbacks(*model, opening);
    chooseImproveRoute(*model, opening);
    // Taken after the preset action and empty template are in place, so a new vanel the user has
    // not touched does not count as changed.
    m_openedAs = model->edit();
    m_openedTypingInstead = model->typesInsteadOfPaste();

    auto* view = new VanelEditorView(*model, choosers(), tint(), window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    //: Window title; %1 is the vanel's name
    window->setWindowTitle(vanel ? VanelEditorText::tr("Edit %1", "Title").arg(UnicodeText::isolated(vanel->name))
                                 : VanelEditorText::tr("New Vanel", "Title"));
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FollowsTextSize::apply(*window);
    // Sized before it is centred, as the centre depends on the final size. The window as context
    // object ends the connection below when it is deleted, so the captured pointers are not used
    // after that.
    fitEditorToScreen(*window, *view);
    connect(view, &VanelEditorView::contentResized, window, [window, view] { fitEditorToScreen(*window, *view); });
    WindowCentring::centreOnScreen(*window);
    m_window = window;
    window->show();
    window->raise();
    window->activateWindow();
}

// The callbacks live in the model and can run long after edit() has returned, so they copy the
// opening and hold the controller and model weakly. One whose controller or model has gone does
// nothing.
void VanelEditorWindowController::installCallbacks(VanelEditorModel& model, const Opening& opening)
{
    QPointer<VanelEditorWindowController> self(this);
    QPointer<VanelEditorModel> weakModel(&model);
    model.onCancel = [self] {
        if (self)
            self->closeWindow();
    };
    model.readDocument = [self](const QString& path, std::function<void(VanelEditorModel::DocumentRead)> done) {
        if (self)
            self->readDocument(path, std::move(done));
    };
    model.onSave = [self, weakModel, opening](const VanelEdit& edit) {
        if (self && weakModel)
            self->save(*weakModel, opening, edit);
    };
    model.onImprove = [self, weakModel, opening] {
        if (self && weakModel)
            self->improve(*weakModel, opening);
    };
    model.onSaveAsNew = [self, weakModel, opening](const QString& instruction) {
        if (self && weakModel)
            self->saveAsNew(*weakModel, opening, instruction);
    };
    // Only an existing vanel gets a delete callback. remove() relies on this: it reads
    // opening.vanel without checking that it is there.
    if (opening.vanel) {
        model.onDelete = [self, opening] {
            if (self)
                self->remove(opening);
        };
    }
}

// The keyring answers later, so the editor opens on the route that needs no
// key and moves to the own-key route once a key is found.
void VanelEditorWindowController::chooseImproveRoute(VanelEditorModel& model, const Opening& opening)
{
    // The leading colons reach the free function of the same name, which this method would
    // otherwise hide. The false says that no own key is known yet.
    model.setImproveRoute(::chooseImproveRoute(false, BuiltInAI::isAvailable(m_services.onDevice)));
    if (!opening.provider)
        return;
    QPointer<VanelEditorModel> weakModel(&model);
    m_services.keys.load(*opening.provider, [weakModel](std::optional<QString> key) {
        // Moves only while no improvement has been started. A key that arrives during a run or
        // over its result leaves the route as it is.
        if (weakModel && key && weakModel->improvePhase() == ImprovePhase::notStarted)
            weakModel->setImproveRoute(ImproveRoute::ownKey);
    });
}

// Fills the gaps in a copy, so injected choosers stay in charge and the services are unchanged.
// The defaults capture the applications service and not the controller, so that service must
// outlive the view.
VanelEditorChoosers VanelEditorWindowController::choosers() const
{
    VanelEditorChoosers result = m_services.choosers;
    const InstalledApplications* applications = &m_services.applications;
    if (!result.chooseDocument) {
        result.chooseDocument = [](QWidget* parent) -> std::optional<QString> {
            const QString path = QFileDialog::getOpenFileName(
                parent, VanelEditorText::tr("Choose a Document", "Title"), QString(), documentFilter());
            // The dialog gives an empty path when it is cancelled, which is passed on as no
            // choice.
            return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        };
    }
    if (!result.chooseApplication) {
        result.chooseApplication = [applications](QWidget* parent) {
            return ApplicationChooser::choose(applications->applications(), parent);
        };
    }
    if (!result.applicationName) {
        result.applicationName = [applications](const QString& id) -> std::optional<QString> {
            const auto application = applications->application(id);
            return application ? std::optional<QString>(application->name) : std::nullopt;
        };
    }
    return result;
}

// The document is recorded as linked on this computer when the vanel is
// saved with it, not when it is only looked at. It is read off the event
// loop, and a document that gives no text says why.
void VanelEditorWindowController::readDocument(const QString& path,
                                               std::function<void(VanelEditorModel::DocumentRead)> done)
{
    // Calls done once with one of two shapes: a plain string is an error to show, a pair is the
    // linked document and its text.
    DocumentReader::readFileLater(path, this, [path, done = std::move(done)](DocumentText read) {
        if (const auto* error = std::get_if<DocumentReadError>(&read))
            return done(error->message());
        const QString& text = std::get<QString>(read);
        // Text of nothing but spaces and line breaks counts as none, so a file holding only blank
        // lines gives the noText message.
        if (text.trimmed().isEmpty())
            return done(DocumentReadError{DocumentReadError::Kind::noText, QFileInfo(path).fileName()}.message());
        done(std::pair{LinkedDocument{LocalDocumentLinks::key(path), std::nullopt}, text});
    });
}

// Leaves the slot for the caller to set, since it depends on whether the vanel goes into a group.
// Both times come from one reading of the clock, so a new vanel starts with them equal.
Vanel VanelEditorWindowController::freshVanel(const QUuid& boardID) const
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = boardID;
    vanel.isEnabled = true;
    vanel.createdAt = QDateTime::currentDateTimeUtc();
    vanel.updatedAt = vanel.createdAt;
    vanel.revision = 0;
    return vanel;
}

// An existing vanel is read again from the store and only the fields the user
// changed are written over it, so a change made meanwhile by another program,
// by sync or by the ring survives the save.
void VanelEditorWindowController::save(VanelEditorModel& model, const Opening& opening, const VanelEdit& edit)
{
    const std::optional<Vanel>& opened = opening.vanel;
    Vanel record = freshVanel(opening.boardID);
    if (opened) {
        m_repository.reloadVanelsIfChangedOnDisk();
        // Falls back to the vanel as it was opened when the store no longer has it, so the save
        // still has a full record to write over.
        record = m_repository.vanel(opened->id).value_or(*opened);
        // Saving what the user sees brings back a vanel deleted meanwhile.
        record.deletedAt.reset();
    }
    // Compares with the vanel as opened, not with the record just read. If the user changed only
    // the name while sync changed the icon, the icon equals its opened value and is skipped, so
    // the new name and the synced icon are both kept. For a new vanel every field counts as
    // edited.
    const auto edited = [&](const auto& now, const auto& before) { return !opened || now != before; };
    const bool groupChanged = edited(edit.groupID, opened ? opened->groupID : std::nullopt);
    // A slot belongs to a group or a board, so a vanel that moves needs a free one where it lands;
    // one that stays keeps its place. A new vanel always passes here and gets its first slot.
    if (groupChanged) {
        record.slot = edit.groupID ? m_repository.nextFreeSlotInGroup(*edit.groupID)
                                   : m_repository.nextFreeSlotIn(record.boardID);
        record.groupID = edit.groupID;
    }
    if (edited(edit.name, opened ? opened->name : QString()))
        record.name = edit.name;
    if (edited(edit.icon, opened ? opened->iconSystemName : QString()))
        record.iconSystemName = edit.icon;
    if (edited(edit.templateText, opened ? opened->templateText : QString()))
        record.templateText = edit.templateText;
    if (edited(edit.actionType, opened ? opened->actionType : ActionType()))
        record.actionType = edit.actionType;
    if (edited(edit.linkedDocument, opened ? opened->linkedDocument : std::nullopt)) {
        record.linkedDocument = edit.linkedDocument;
        if (edit.linkedDocument)
            m_services.documents.link(edit.linkedDocument->path);
    }
    // Off is stored as absent, not as false, and an absent value compares as false. A vanel
    // without the flag whose box stays unticked is therefore not an edit.
    if (edited(edit.pressesReturn, opened && opened->pressesReturn.value_or(false)))
        record.pressesReturn = edit.pressesReturn ? std::optional<bool>(true) : std::nullopt;
    // Typing counts only for an action that can press Return. If the user switches to another kind
    // of action, a flag set earlier is cleared.
    const bool typesInstead = model.canPressReturn() && model.typesInsteadOfPaste();
    if (edited(typesInstead, opened && opened->typesInsteadOfPaste.value_or(false)))
        record.typesInsteadOfPaste = typesInstead ? std::optional<bool>(true) : std::nullopt;
    const auto failure = m_repository.upsert(record, true);
    changed();
    // A refused write leaves the editor open with everything the user entered, so they can try
    // again.
    if (written(failure, VanelEditorText::tr("Your vanel was not saved", "Title of the alert shown when the store could not write the vanel")))
        closeWindow();
}

// The alert is opened without blocking, so this returns before the user has read it. It deletes
// itself when closed.
bool VanelEditorWindowController::written(const std::optional<StoreFileError>& failure, const QString& title)
{
    if (!failure)
        return true;
    auto* alert = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, m_window);
    alert->setObjectName(QStringLiteral("notWritten"));
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(message(*failure));
    alert->addButton(VanelEditorText::tr("OK", "Alert button"), QMessageBox::AcceptRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
    return false;
}

// The editor stays open whether or not the write succeeds, as the vanel being edited is not
// touched. The new one goes straight onto the board, even if the original sits in a group, and
// takes over only the icon and a name. "Reply" gives "Reply improved", and a blank name gives
// "Prompt improved".
void VanelEditorWindowController::saveAsNew(VanelEditorModel& model, const Opening& opening,
                                            const QString& instruction)
{
    const QString base = model.trimmedName().isEmpty() ? VanelEditorText::tr("Prompt", "Vanel kind")
                                                       : model.trimmedName();
    Vanel vanel = freshVanel(opening.boardID);
    //: Becomes the name of a new vanel; %1 is the name of the vanel it was made from
    vanel.name = VanelEditorText::tr("%1 improved", "Name of a vanel saved from Improve").arg(base);
    vanel.iconSystemName = model.icon();
    vanel.actionType = ActionType::insertTemplate;
    vanel.templateText = instruction;
    vanel.slot = m_repository.nextFreeSlotIn(opening.boardID);
    const auto failure = m_repository.upsert(vanel, true);
    changed();
    written(failure, VanelEditorText::tr("Your vanel was not saved", "Title of the alert shown when the store could not write the vanel"));
}

void VanelEditorWindowController::remove(const Opening& opening)
{
    // Read again first, so the count below takes in vanels that another program added or deleted
    // meanwhile.
    m_repository.reloadVanelsIfChangedOnDisk();
    if (m_repository.vanelsIn(m_repository.defaultBoard().id).size() < 2) {
        auto* alert = new QMessageBox(QMessageBox::Warning, VanelEditorText::tr("Keep at least one vanel"),
                                      VanelEditorText::tr("Keep at least one vanel"), QMessageBox::NoButton,
                                      m_window);
        alert->setObjectName(QStringLiteral("keepOneVanel"));
        alert->setInformativeText(VanelEditorText::tr("Your flower needs a vanel on it to click."));
        alert->addButton(VanelEditorText::tr("OK", "Alert button"), QMessageBox::AcceptRole);
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->open();
        return;
    }
    const auto failure = m_repository.deleteVanel(opening.vanel->id);
    changed();
    if (written(failure, VanelEditorText::tr("Your vanel was not deleted", "Title of the alert shown when the store could not delete the vanel")))
        closeWindow();
}

// Moves the model from improving to result or failed. Every failure found here goes through finish
// as well, so the form does not stay in the improving phase.
void VanelEditorWindowController::improve(VanelEditorModel& model, const Opening& opening)
{
    const ImproveRoute route = model.improveRoute();
    // The copy route has nothing to run: the user carries the request over.
    if (route == ImproveRoute::copyRequest)
        return;
    // Copied now because the keyring answers later: what the user types in the meantime does not
    // change the request.
    const QString instruction = model.templateText();
    model.setImprovePhase(ImprovePhase::improving);
    QPointer<VanelEditorModel> weakModel(&model);
    auto finish = [weakModel](AIAnswer answer) {
        if (!weakModel)
            return;
        if (const auto* text = std::get_if<QString>(&answer)) {
            weakModel->setImprovedText(*text);
            weakModel->setImprovePhase(ImprovePhase::result);
        } else {
            weakModel->setImproveError(std::get<AIError>(answer).message);
            weakModel->setImprovePhase(ImprovePhase::failed);
        }
    };
    if (route == ImproveRoute::builtIn) {
        BuiltInAI::improve(m_services.onDevice, instruction, &model, finish);
        return;
    }
    if (!opening.provider) {
        finish(AIError(ownKeyMissing()));
        return;
    }
    const AIProvider provider = *opening.provider;
    QPointer<VanelEditorWindowController> self(this);
    m_services.keys.load(provider, [self, weakModel, provider, instruction, finish](std::optional<QString> key) {
        // With the editor or the controller gone, no request is sent at all.
        if (!self || !weakModel)
            return;
        if (!key) {
            finish(AIError(ownKeyMissing()));
            return;
        }
        // The model name is read when the key arrives, while the provider is the one fixed at
        // opening.
        const QString modelName = self->m_repository.settings().aiModelFor(provider);
        ImproveAI::ownKey(self->m_services.network, provider, modelName, *key, instruction, weakModel, finish);
    });
}

// Lets go of the window first, so window(), model() and closeBeforeQuitting() see it as gone at
// once. The deletion waits for the event loop because this often runs inside a callback of the
// model, which is a child of that window.
void VanelEditorWindowController::closeWindow()
{
    if (!m_window)
        return;
    QDialog* window = m_window;
    m_window = nullptr;
    window->hide();
    window->deleteLater();
}

// Typing instead of pasting is read from the model and not from the edit, so it needs a comparison
// of its own.
bool VanelEditorWindowController::hasUnsavedChanges(const VanelEditorModel& model) const
{
    return model.edit() != m_openedAs || model.typesInsteadOfPaste() != m_openedTypingInstead;
}

// True means the app may quit. Closing the dialog from its title bar only hides it and leaves it
// in m_window, so a hidden window is let through without a question.
bool VanelEditorWindowController::closeBeforeQuitting()
{
    VanelEditorModel* open = model();
    if (!m_window || !m_window->isVisible() || !open || !hasUnsavedChanges(*open))
        return true;
    switch (askAboutUnsaved(m_window, open->canSave())) {
    case UnsavedAnswer::save:
        open->save();
        // Saving closes the editor; one that could not save stays open.
        return !m_window;
    case UnsavedAnswer::discard:
        closeWindow();
        return true;
    case UnsavedAnswer::stay:
        break;
    }
    return false;
}

void VanelEditorWindowController::changed()
{
    if (onChanged)
        onChanged();
}
