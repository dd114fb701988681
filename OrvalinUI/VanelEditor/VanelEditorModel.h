#pragma once

#include "OrvalinCore/AI/ImproveRoute.h"
#include "OrvalinCore/Models/Vanels/ActionType.h"
#include "OrvalinCore/Models/Vanels/LinkedDocument.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Templating/TemplateEngine.h"
#include "OrvalinUI/VanelEditor/ImprovePhase.h"
#include "OrvalinUI/VanelEditor/VanelEdit.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <variant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The state behind the editor of one vanel: what is typed and chosen, what the
// form derives from it, the linked document and the Improve feature. It owns no
// window, store or AI client; the window controller installs the callbacks.
// Every change of an observable field emits `changed`. Main thread only.
class VanelEditorModel final : public QObject {
    Q_OBJECT

public:
    static const QString defaultTemplate;
    static const QString defaultIcon;

    // A chosen document's link and text, or the sentence that says why it
    // gave none.
    using DocumentRead = std::variant<std::pair<LinkedDocument, QString>, QString>;
    // Reads the document at `path`, then calls back, on the main thread.
    using DocumentReading = std::function<void(const QString& path, std::function<void(DocumentRead)> done)>;

    explicit VanelEditorModel(const std::optional<Vanel>& vanel, TemplateEngine engine = TemplateEngine(),
                              QObject* parent = nullptr);

    // Observable fields.
    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& icon() const { return m_icon; }
    void setIcon(const QString& icon);
    const QString& templateText() const { return m_template; }
    void setTemplateText(const QString& text);
    const ActionType& actionType() const { return m_actionType; }
    void setActionType(const ActionType& type);
    const std::optional<LinkedDocument>& linkedDocument() const { return m_linkedDocument; }
    void setLinkedDocument(const std::optional<LinkedDocument>& document);
    const std::optional<QString>& documentProblem() const { return m_documentProblem; }
    void setDocumentProblem(const std::optional<QString>& problem);
    const std::optional<QUuid>& groupID() const { return m_groupID; }
    void setGroupID(const std::optional<QUuid>& groupID);
    bool pressesReturn() const { return m_pressesReturn; }
    void setPressesReturn(bool on);
    bool typesInsteadOfPaste() const { return m_typesInsteadOfPaste; }
    void setTypesInsteadOfPaste(bool on);
    ImproveRoute improveRoute() const { return m_improveRoute; }
    void setImproveRoute(ImproveRoute route);
    ImprovePhase improvePhase() const { return m_improvePhase; }
    void setImprovePhase(ImprovePhase phase);
    const QString& improvedText() const { return m_improvedText; }
    void setImprovedText(const QString& text);
    const QString& improveError() const { return m_improveError; }
    void setImproveError(const QString& error);
    const QString& pasteBackText() const { return m_pasteBackText; }
    void setPasteBackText(const QString& text);
    bool copiedRequest() const { return m_copiedRequest; }
    void setCopiedRequest(bool copied);

    // Fixed at construction.
    const std::optional<Vanel>& original() const { return m_original; }
    const QString& startingName() const { return m_startingName; }
    const QString& startingTemplate() const { return m_startingTemplate; }
    bool isStarter() const { return m_isStarter; }
    const TemplateEngine& engine() const { return m_engine; }

    // The group vanels the group picker offers; set by the window controller.
    std::vector<Vanel> groups;

    std::function<void(const VanelEdit&)> onSave = [](const VanelEdit&) {};
    DocumentReading readDocument = [](const QString&, const std::function<void(DocumentRead)>&) {};
    std::function<void()> onCancel = [] {};
    // Absent when the editor offers no Delete.
    std::function<void()> onDelete;
    std::function<void()> onImprove = [] {};
    std::function<void(const QString&)> onSaveAsNew = [](const QString&) {};

    // Derived values.
    QString trimmedName() const;
    QString savedName() const;
    QString savedTemplate() const;
    std::optional<QUuid> savedGroupID() const;
    bool isNew() const { return !m_original.has_value(); }
    bool isGroup() const;
    bool canPressReturn() const;
    bool isWorkflow() const;
    bool showsImprove() const;
    // The English title; the form shows it translated.
    const char* outcomeTitle() const;
    std::optional<QString> templateError() const;
    bool usesSelection() const;
    bool canSave() const;
    QString preview() const;
    QString documentLength() const;
    QString improveExplainer() const;
    // What the Save button hands to `onSave`.
    VanelEdit edit() const;

    // Actions.
    void useDocument(const QString& path);
    void stopUsingDocument();
    void replaceWithImproved();
    void tryImproveAgain();
    void usePastedImprovement();
    void saveImprovedAsNew();
    void save();
    // Chooses an action as the form's picker does: the default instruction
    // gives way to an empty target for a workflow and comes back for a prompt;
    // text the user typed survives every switch.
    void chooseAction(const ActionType& type);

    // The action table's facts for any action type.
    static bool canPressReturn(const ActionType& type);
    static bool isWorkflow(const ActionType& type);
    static bool showsImprove(const ActionType& type);
    static const char* outcomeTitle(const ActionType& type);

signals:
    void changed();

private:
    template <class T>
    void assign(T& field, const T& value);
    void resetImprove();
    bool differsFromOriginal() const;

    std::optional<Vanel> m_original;
    QString m_startingName;
    QString m_startingTemplate;
    bool m_isStarter = false;
    TemplateEngine m_engine;

    QString m_name;
    QString m_icon;
    QString m_template;
    ActionType m_actionType;
    std::optional<LinkedDocument> m_linkedDocument;
    std::optional<QString> m_documentProblem;
    int m_documentReads = 0;
    std::optional<QUuid> m_groupID;
    bool m_pressesReturn = false;
    bool m_typesInsteadOfPaste = false;
    ImproveRoute m_improveRoute = ImproveRoute::copyRequest;
    ImprovePhase m_improvePhase = ImprovePhase::notStarted;
    QString m_improvedText;
    QString m_improveError;
    QString m_pasteBackText;
    bool m_copiedRequest = false;
};
