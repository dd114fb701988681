/*
 * Holds the working copy of one vanel while it is edited. The setters store a value and announce
 * it with changed; answers such as canSave, preview and templateError are worked out from the
 * fields on each call. The name and template the editor opened with are kept beside the original,
 * so a starter shown in translation can be told from an edited one. A save gathers the fields into
 * a VanelEdit and passes it to onSave, while improved text either replaces the template or goes to
 * onSaveAsNew.
 */
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"

#include <QPointer>

#include "OrvalinCore/AI/ImprovePrompt.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>

const QString VanelEditorModel::defaultTemplate = QStringLiteral("\n\n{{selection}}");
const QString VanelEditorModel::defaultIcon = QStringLiteral("sparkles");

namespace {

struct VanelEditorModelText {
    Q_DECLARE_TR_FUNCTIONS(VanelEditor)
};

// Gives the text the editor opens with: the default for a new vanel, a translation for untouched
// starters and pack prompts, and the stored text for the rest.
QString startingTemplateOf(const std::optional<Vanel>& vanel)
{
    if (!vanel)
        return VanelEditorModel::defaultTemplate;
    if (DefaultVanels::isUntouchedStarter(*vanel) || vanel->isPackPrompt())
        return Localized::tr(vanel->templateText);
    return vanel->templateText;
}

} // namespace

// m_name and m_template copy the starting values, so the members holding those must be declared,
// and thus initialised, before them.
VanelEditorModel::VanelEditorModel(const std::optional<Vanel>& vanel, TemplateEngine engine,
                                   QObject* parent)
    : QObject(parent)
    , m_original(vanel)
    , m_startingName(vanel ? StarterText::name(*vanel) : QString())
    , m_startingTemplate(startingTemplateOf(vanel))
    , m_isStarter(vanel && DefaultVanels::isUntouchedStarter(*vanel))
    , m_engine(std::move(engine))
    , m_name(m_startingName)
    , m_icon(vanel ? vanel->iconSystemName : defaultIcon)
    , m_template(m_startingTemplate)
{
    if (vanel) {
        m_actionType = vanel->actionType;
        m_linkedDocument = vanel->linkedDocument;
        m_groupID = vanel->groupID;
        m_pressesReturn = vanel->pressesReturn.value_or(false);
        m_typesInsteadOfPaste = vanel->typesInsteadOfPaste.value_or(false);
    }
}

// Skipping equal values ends the loop in which a widget refreshed by changed writes the same value
// back. The field is set before the signal, so listeners read the new value.
template <class T>
void VanelEditorModel::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void VanelEditorModel::setName(const QString& name) { assign(m_name, name); }
void VanelEditorModel::setIcon(const QString& icon) { assign(m_icon, icon); }
void VanelEditorModel::setTemplateText(const QString& text) { assign(m_template, text); }
void VanelEditorModel::setActionType(const ActionType& type) { assign(m_actionType, type); }
void VanelEditorModel::setLinkedDocument(const std::optional<LinkedDocument>& document)
{
    assign(m_linkedDocument, document);
}
void VanelEditorModel::setDocumentProblem(const std::optional<QString>& problem)
{
    assign(m_documentProblem, problem);
}
void VanelEditorModel::setGroupID(const std::optional<QUuid>& groupID) { assign(m_groupID, groupID); }
void VanelEditorModel::setPressesReturn(bool on) { assign(m_pressesReturn, on); }
void VanelEditorModel::setTypesInsteadOfPaste(bool on) { assign(m_typesInsteadOfPaste, on); }
void VanelEditorModel::setImproveRoute(ImproveRoute route) { assign(m_improveRoute, route); }
void VanelEditorModel::setImprovePhase(ImprovePhase phase) { assign(m_improvePhase, phase); }
void VanelEditorModel::setImprovedText(const QString& text) { assign(m_improvedText, text); }
void VanelEditorModel::setImproveError(const QString& error) { assign(m_improveError, error); }
void VanelEditorModel::setPasteBackText(const QString& text) { assign(m_pasteBackText, text); }
void VanelEditorModel::setCopiedRequest(bool copied) { assign(m_copiedRequest, copied); }

QString VanelEditorModel::trimmedName() const { return m_name.trimmed(); }

QString VanelEditorModel::savedName() const
{
    // An untouched starter keeps its English name, whatever language shows it.
    if (m_isStarter && m_original && trimmedName() == m_startingName)
        return m_original->name;
    return trimmedName();
}

QString VanelEditorModel::savedTemplate() const
{
    if (isGroup())
        return QString();
    // An unedited starter is saved with its original text, so the translation on screen doesn't
    // replace it. After any edit the text is saved as it stands in the editor.
    if (m_isStarter && m_original && m_template == m_startingTemplate)
        return m_original->templateText;
    return m_template;
}

std::optional<QUuid> VanelEditorModel::savedGroupID() const
{
    // A group never sits inside a group.
    return isGroup() ? std::nullopt : m_groupID;
}

bool VanelEditorModel::isGroup() const { return m_actionType.value() == ActionType::group; }
bool VanelEditorModel::canPressReturn() const { return canPressReturn(m_actionType); }
bool VanelEditorModel::isWorkflow() const { return isWorkflow(m_actionType); }
bool VanelEditorModel::showsImprove() const { return showsImprove(m_actionType); }
const char* VanelEditorModel::outcomeTitle() const { return outcomeTitle(m_actionType); }

bool VanelEditorModel::canPressReturn(const ActionType& type)
{
    return type.value() == ActionType::insertTemplate || type.value() == ActionType::replaceSelection;
}

// An AI vanel is edited like a prompt although its kind is workflow.
bool VanelEditorModel::isWorkflow(const ActionType& type)
{
    return type.kind() == VanelKind::workflow && type.value() != ActionType::aiTransform;
}

bool VanelEditorModel::showsImprove(const ActionType& type)
{
    return type.kind() == VanelKind::prompt;
}

const char* VanelEditorModel::outcomeTitle(const ActionType& type)
{
    switch (type.value()) {
    case ActionType::replaceSelection:
        return QT_TRANSLATE_NOOP("VanelEditor", "What replaces your selection");
    case ActionType::copyToClipboard:
        return QT_TRANSLATE_NOOP("VanelEditor", "What gets copied");
    case ActionType::aiTransform:
        return QT_TRANSLATE_NOOP("VanelEditor", "What gets sent to AI");
    default:
        return QT_TRANSLATE_NOOP("VanelEditor", "What gets inserted");
    }
}

std::optional<QString> VanelEditorModel::templateError() const
{
    // A document's text is taken as it stands.
    if (m_linkedDocument)
        return std::nullopt;
    const auto error = TemplateEngine::validate(m_template);
    return error ? std::optional<QString>(error->message()) : std::nullopt;
}

bool VanelEditorModel::usesSelection() const { return TemplateEngine::requiresSelection(m_template); }

bool VanelEditorModel::canSave() const
{
    if (trimmedName().isEmpty())
        return false;
    // A group needs only a name; other actions also need a template that is valid and not blank.
    if (!isGroup() && (templateError() || m_template.trimmed().isEmpty()))
        return false;
    return isNew() || differsFromOriginal();
}

// Reads m_original unchecked, so it needs an existing vanel; canSave asks isNew() first.
bool VanelEditorModel::differsFromOriginal() const
{
    const Vanel& o = *m_original;
    // Name and template are compared with what the editor opened with, not with the stored values,
    // because a translated starter would otherwise count as changed at once. Flags missing from
    // the original count as false.
    return trimmedName() != m_startingName || m_icon != o.iconSystemName
           || m_template != m_startingTemplate || m_actionType.rawValue() != o.actionType.rawValue()
           || m_pressesReturn != o.pressesReturn.value_or(false)
           || m_typesInsteadOfPaste != o.typesInsteadOfPaste.value_or(false)
           || m_linkedDocument != o.linkedDocument || savedGroupID() != o.groupID;
}

// Renders the template with sample values. One with an error gives a request to fix it, unless a
// document is linked: then its text is shown unrendered. A result of only white space becomes
// "Nothing yet."
QString VanelEditorModel::preview() const
{
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(m_template);
    QString rendered;
    if (!parsed.error) {
        TemplateContext sample;
        sample.selection = VanelEditorModelText::tr("the text you had selected");
        sample.clipboard = VanelEditorModelText::tr("whatever you last copied");
        sample.appName = QStringLiteral("Firefox");
        sample.date = QDateTime::currentDateTime();
        rendered = m_engine.render(parsed.tokens, sample);
    } else if (!m_linkedDocument) {
        return VanelEditorModelText::tr("Fix the instruction above to see this.");
    } else {
        rendered = m_template;
    }
    rendered = rendered.trimmed();
    return rendered.isEmpty() ? VanelEditorModelText::tr("Nothing yet.", "Preview when the prompt renders to nothing")
                              : rendered;
}

QString VanelEditorModel::documentLength() const
{
    const qlonglong count = UnicodeText::characterCount(m_template);
    return VanelEditorModelText::tr("%Ln characters", "Length of the document a vanel uses", int(count));
}

QString VanelEditorModel::improveExplainer() const
{
    switch (m_improveRoute) {
    case ImproveRoute::ownKey:
        return ImprovePrompt::ownKeyExplainer();
    case ImproveRoute::builtIn:
        return ImprovePrompt::builtInExplainer();
    case ImproveRoute::copyRequest:
        break;
    }
    return ImprovePrompt::noBuiltInExplainer();
}

// Leaves out what doesn't apply to the action: a group hands over no text, document or group, and
// pressesReturn is true only when the action can press Return. The model's own fields stay
// untouched.
VanelEdit VanelEditorModel::edit() const
{
    return VanelEdit{savedName(),
                     m_icon,
                     savedTemplate(),
                     m_actionType,
                     isGroup() ? std::nullopt : m_linkedDocument,
                     savedGroupID(),
                     canPressReturn() && m_pressesReturn};
}

void VanelEditorModel::save()
{
    if (canSave())
        onSave(edit());
}

// Changes the action and adjusts only a default or empty template. A switch to a workflow turns
// the default into empty text; a switch to a prompt fills an empty template with the default.
// Other text stays, and a group gets no default.
void VanelEditorModel::chooseAction(const ActionType& type)
{
    if (type == m_actionType)
        return;
    // The type must be set first, since isWorkflow() and isGroup() below read it.
    setActionType(type);
    if (isWorkflow() && m_template == defaultTemplate)
        setTemplateText(QString());
    if (!isWorkflow() && !isGroup() && m_template.isEmpty())
        setTemplateText(defaultTemplate);
}

void VanelEditorModel::useDocument(const QString& path)
{
    // Reads end in any order: only the latest choice counts, and none once
    // the document is let go.
    const int reading = ++m_documentReads;
    // The QPointer turns null when the model is destroyed, so a late answer does nothing. With
    // reads 1 and 2 under way, m_documentReads is 2 and the answer to read 1 is dropped.
    readDocument(path, [self = QPointer(this), reading](DocumentRead read) {
        if (!self || self->m_documentReads != reading)
            return;
        if (const QString* problem = std::get_if<QString>(&read)) {
            // A failed read reports only the problem; the earlier document and template stay.
            self->setDocumentProblem(*problem);
            return;
        }
        auto& [document, text] = std::get<std::pair<LinkedDocument, QString>>(read);
        // The document goes in before its text, so templateError already accepts the text as it
        // stands when its change is announced.
        self->setLinkedDocument(document);
        self->setTemplateText(text);
        self->setDocumentProblem(std::nullopt);
    });
}

void VanelEditorModel::stopUsingDocument()
{
    // Counting on makes a read still under way out of date, so it can't link a document
    // afterwards. The text taken from the document stays in the template.
    ++m_documentReads;
    setLinkedDocument(std::nullopt);
    setDocumentProblem(std::nullopt);
}

void VanelEditorModel::resetImprove()
{
    setImprovePhase(ImprovePhase::notStarted);
    setImprovedText(QString());
    setPasteBackText(QString());
    setImproveError(QString());
    setCopiedRequest(false);
}

void VanelEditorModel::replaceWithImproved()
{
    // The improved text must be taken before resetImprove empties it.
    setTemplateText(m_improvedText);
    resetImprove();
}

void VanelEditorModel::tryImproveAgain()
{
    setImproveError(QString());
    // The copy route returns to its first step with the fields cleared and doesn't call onImprove;
    // the other routes start a new attempt at once.
    if (m_improveRoute == ImproveRoute::copyRequest) {
        setPasteBackText(QString());
        setImprovedText(QString());
        setCopiedRequest(false);
        setImprovePhase(ImprovePhase::notStarted);
        return;
    }
    setImprovedText(QString());
    onImprove();
}

void VanelEditorModel::usePastedImprovement()
{
    const auto cleaned = ImprovePrompt::clean(m_pasteBackText, m_template);
    // When cleaning leaves nothing usable, the pasted text and the phase stay as they were.
    if (!cleaned || cleaned->isEmpty())
        return;
    setImprovedText(*cleaned);
    // The phase changes last, so a listener that sees the result phase finds the text already
    // there.
    setImprovePhase(ImprovePhase::result);
}

void VanelEditorModel::saveImprovedAsNew() { onSaveAsNew(m_improvedText); }
