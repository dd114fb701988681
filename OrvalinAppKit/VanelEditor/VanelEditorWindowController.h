#pragma once

#include "OrvalinAppKit/VanelEditor/VanelEditorServices.h"
#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/Models/Vanels/ActionType.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinUI/VanelEditor/VanelEdit.h"

#include <QColor>
#include <QDialog>
#include <QObject>
#include "OrvalinCore/Storage/StoreFileError.h"

#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>
#include <variant>


class VanelEditorModel;
class VanelEditorView;
class VanelRepository;

// Opens the editor of one vanel in a window of its own and carries out what
// the editor hands back: saving, saving an improved instruction as a new
// vanel, deleting, reading a chosen document and improving the instruction.
// Every write goes through the repository; `onChanged` follows each one.
// Main thread only.
class VanelEditorWindowController final : public QObject {
    Q_OBJECT

public:
    VanelEditorWindowController(VanelRepository& repository, VanelEditorServices services,
                                QObject* parent = nullptr);
    ~VanelEditorWindowController() override;

    // The document chooser's filter: the kinds that are read.
    static QString documentFilter();

    std::function<void()> onChanged;

    // What the user chose when the app quits over unsaved changes.
    enum class UnsavedAnswer { save, discard, stay };
    // Asks whether to save the changes before the app quits; Save is offered
    // only when they can be saved. A message box unless replaced.
    std::function<UnsavedAnswer(QWidget* window, bool canSave)> askAboutUnsaved;

    // Before the app quits: an editor on screen with changes not yet saved
    // asks what to do with them. False when the user chose to stay.
    bool closeBeforeQuitting();

    // Opens the editor: on `vanel`, or on a new vanel when it is absent. The
    // action type presets a new vanel's action with an empty target; the board
    // is where a new vanel goes (the default board when absent). Both are
    // ignored for an existing vanel. A window still open from an earlier call
    // is closed.
    void edit(const std::optional<Vanel>& vanel, const std::optional<ActionType>& actionType = std::nullopt,
              const std::optional<QUuid>& boardID = std::nullopt);

    // The editor window currently held; null when none.
    QDialog* window() const { return m_window; }
    VanelEditorModel* model() const;
    VanelEditorView* view() const;

    // The app's accent, which the editor takes as its tint.
    static QColor tint();

private:
    struct Opening {
        std::optional<Vanel> vanel;
        QUuid boardID;
        std::optional<AIProvider> provider;
    };

    void installCallbacks(VanelEditorModel& model, const Opening& opening);
    void chooseImproveRoute(VanelEditorModel& model, const Opening& opening);
    VanelEditorChoosers choosers() const;
    // Answers with the model's DocumentRead.
    void readDocument(const QString& path,
                      std::function<void(std::variant<std::pair<LinkedDocument, QString>, QString>)> done);
    void save(VanelEditorModel& model, const Opening& opening, const VanelEdit& edit);
    void saveAsNew(VanelEditorModel& model, const Opening& opening, const QString& instruction);
    void remove(const Opening& opening);
    void improve(VanelEditorModel& model, const Opening& opening);
    Vanel freshVanel(const QUuid& boardID) const;
    void closeWindow();
    void changed();
    // False, with an alert over the editor, when the store refused the write.
    bool written(const std::optional<StoreFileError>& failure, const QString& title);
    bool hasUnsavedChanges(const VanelEditorModel& model) const;

    VanelRepository& m_repository;
    VanelEditorServices m_services;
    QPointer<QDialog> m_window;
    // What the form held when it opened, to tell unsaved changes by.
    std::optional<VanelEdit> m_openedAs;
    bool m_openedTypingInstead = false;
};
