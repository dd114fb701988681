/*
 * Builds the editor's form once and then keeps it in step with the model. User input goes to the
 * model's setters; the model's changed signal runs refresh, which writes the values back into the
 * widgets and shows or hides whole sections. The line edit, check box, radio button and combo box
 * signals used here fire only for user actions, so refresh can set those widgets without feeding
 * the model again. Since refresh touches widgets from all over the form, the constructor builds
 * everything before it connects and calls it.
 */
#include "OrvalinUI/VanelEditor/ScrollFreeContent.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/ScaledLabel.h"
#include "OrvalinUI/VanelEditor/ActionChoices.h"
#include "OrvalinUI/VanelEditor/IconPicker.h"
#include "OrvalinUI/VanelEditor/ImproveSection.h"
#include "OrvalinUI/VanelEditor/InstructionField.h"
#include "OrvalinUI/VanelEditor/ResizeStrip.h"
#include "OrvalinUI/VanelEditor/TightLayout.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"
#include "OrvalinUI/VanelEditor/WorkflowTargetField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Writes a colour as a style sheet value: the channels run from 0 to 255 while alpha is a
// fraction, so half-transparent black comes out as about rgba(0, 0, 0, 0.5).
QString rgba(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF());
}

// The vanel's icon on a soft rounded plate.
class IconBadge final : public QLabel {
public:
    explicit IconBadge(QWidget* parent) : QLabel(parent) { setFixedSize(44, 44); }

    void setIcon(const QString& icon)
    {
        m_icon = icon;
        // The icon is only painted, so the accessible name is what tells assistive tools which one
        // it is.
        setAccessibleName(icon);
        update();
    }
    const QString& icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(plate, GlanceStyle::primary(*this, 0.1));
        const int side = 24;
        painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side),
                           SymbolIcon::tinted(m_icon, side, GlanceStyle::primary(*this, 0.85),
                                              devicePixelRatioF()));
    }

private:
    QString m_icon;
};

QLabel* fieldTitle(const QString& text, QWidget* parent)
{
    auto* title = ScaledLabel::make(text, {13, QFont::DemiBold}, parent);
    // shownSections finds a section's title by this object name.
    title->setObjectName(QStringLiteral("fieldTitle"));
    return title;
}

} // namespace

const QStringList& ScrollFreeContent::standardIcons()
{
    static const QStringList icons{
        QStringLiteral("magnifyingglass"), QStringLiteral("pencil.line"),
        QStringLiteral("arrow.down.right.and.arrow.up.left"), QStringLiteral("lightbulb"),
        QStringLiteral("text.alignleft"), QStringLiteral("checkmark.seal"),
        QStringLiteral("exclamationmark.triangle"), QStringLiteral("wand.and.stars"),
        QStringLiteral("envelope"), QStringLiteral("list.bullet"), QStringLiteral("chart.bar"),
        QStringLiteral("globe"), QStringLiteral("person.2"), QStringLiteral("briefcase"),
        QStringLiteral("graduationcap"), QStringLiteral("heart"), QStringLiteral("bolt"),
        QStringLiteral("flag"), QStringLiteral("quote.bubble"), QStringLiteral("sparkles"),
    };
    return icons;
}

ScrollFreeContent::ScrollFreeContent(VanelEditorModel& model, QStringList icons,
                                     std::vector<TemplateVariableChips::Chip> variables,
                                     VanelEditorChoosers choosers, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_choosers(std::move(choosers))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(20);
    column->addWidget(header());

    m_icons = new IconPicker(std::move(icons), [this](const QString& icon) { m_model.setIcon(icon); }, this);
    column->addWidget(field(VanelEditorText::tr("Icon"), m_icons));

    m_groupText = ScaledLabel::make(QString(), {14}, this);
    m_groupText->setObjectName(QStringLiteral("groupSentence"));
    m_groupText->setWordWrap(true);
    column->addWidget(m_groupSection = field(VanelEditorText::tr("Inside it"), m_groupText));

    m_instruction = new InstructionField(m_model, variables, m_choosers, this);
    column->addWidget(m_instructionSection = field(VanelEditorText::tr("Instruction"), m_instruction));
    connect(&m_instruction->strip(), &ResizeStrip::boxHeightChanged, this, &ScrollFreeContent::contentResized);

    m_workflow = new WorkflowTargetField(m_model, m_choosers, this);
    // The title starts empty and its label is handed back in m_workflowTitle, because refresh sets
    // it from the workflow field.
    column->addWidget(m_workflowSection = field(QString(), m_workflow, &m_workflowTitle));

    m_improve = new ImproveSection(m_model, this);
    column->addWidget(m_improveSection = field(VanelEditorText::tr("Improve"), m_improve));

    column->addWidget(field(VanelEditorText::tr("What happens"), actionPicker()));
    column->addWidget(m_options = options());
    column->addWidget(m_groupPickerSection = field(VanelEditorText::tr("Group"), groupPicker()));
    column->addWidget(m_previewSection = field(QString(), previewBox(), &m_previewTitle));

    connect(&m_model, &VanelEditorModel::changed, this, &ScrollFreeContent::refresh);
    refresh();
}

// Stacks a title over its content in a section that is a direct child of the form, which
// shownSections relies on. The layout makes the content a child of the section, so hiding the
// section hides both. titleLabel, when given, receives the label for later changes.
QWidget* ScrollFreeContent::field(const QString& title, QWidget* content, QLabel** titleLabel)
{
    auto* section = new QWidget(this);
    auto* column = TightLayout::column(section, 7);
    QLabel* label = fieldTitle(title, section);
    column->addWidget(label);
    column->addWidget(content);
    if (titleLabel)
        *titleLabel = label;
    return section;
}

QWidget* ScrollFreeContent::header()
{
    auto* holder = new QWidget(this);
    auto* row = TightLayout::row(holder, 12);
    m_badge = new IconBadge(holder);
    m_badge->setObjectName(QStringLiteral("iconBadge"));
    row->addWidget(m_badge);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(fieldTitle(VanelEditorText::tr("Name"), holder));
    m_name = new QLineEdit(holder);
    m_name->setObjectName(QStringLiteral("name"));
    ScaledFont::apply(*m_name, {16});
    m_name->setPlaceholderText(VanelEditorText::tr("Research"));
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setName(text); });
    column->addWidget(m_name);
    row->addLayout(column, 1);
    return holder;
}

QWidget* ScrollFreeContent::actionPicker()
{
    auto* holder = new QWidget(this);
    auto* column = TightLayout::column(holder, 4);
    m_actions = new QButtonGroup(holder);
    // The choices are fixed here from the action the model holds when the form is built; a later
    // change of action only changes which one is checked.
    for (const auto& [label, action] : ActionChoices::offered(m_model.actionType())) {
        auto* radio = new QRadioButton(VanelEditorText::tr(label), holder);
        radio->setObjectName(ActionType(action).rawValue());
        ScaledFont::apply(*radio, {14});
        // The action's value is the button's id, so a click can cast the id back to the action and
        // refreshActionPicker can look the button up by it.
        m_actions->addButton(radio, action);
        column->addWidget(radio);
    }
    // This calls chooseAction rather than setActionType, as a switch of action may also swap the
    // default template.
    connect(m_actions, &QButtonGroup::idClicked, this,
            [this](int id) { m_model.chooseAction(ActionType(static_cast<ActionType::Case>(id))); });
    return holder;
}

QWidget* ScrollFreeContent::options()
{
    auto* holder = new QWidget(this);
    auto* column = TightLayout::column(holder, 12);
    // Builds one check box with its indented explanation and stores the box in the member passed
    // by reference. The strings arrive marked for translation and are translated here.
    const auto option = [&](const char* title, const char* explanation, QCheckBox*& box, const QString& name) {
        auto* block = new QVBoxLayout;
        block->setSpacing(3);
        box = new QCheckBox(VanelEditorText::tr(title), holder);
        box->setObjectName(name);
        ScaledFont::apply(*box, {14});
        block->addWidget(box);
        auto* note = ScaledLabel::make(VanelEditorText::tr(explanation), {13}, holder, GlanceStyle::primary(*this, 0.6));
        note->setWordWrap(true);
        note->setContentsMargins(22, 0, 0, 0);
        block->addWidget(note);
        column->addLayout(block);
    };
    //: Editor option, a check box
    option(QT_TRANSLATE_NOOP("VanelEditor", "Press Return after it goes in"),
           //: Explains the option "Press Return after it goes in"
           QT_TRANSLATE_NOOP("VanelEditor", "For a chat box where Return sends. Your prompt goes in and is sent."),
           m_pressesReturn,
           QStringLiteral("pressesReturn"));
    //: Editor option, a check box
    option(QT_TRANSLATE_NOOP("VanelEditor", "Type instead of paste"),
           //: Explains the option "Type instead of paste"; the app names are brand names
           QT_TRANSLATE_NOOP("VanelEditor", "Types the words key by key, so slash commands like /review work in "
                                            "Claude, ChatGPT, Cursor and Slack."),
           m_typesInstead, QStringLiteral("typesInsteadOfPaste"));
    connect(m_pressesReturn, &QCheckBox::clicked, this, [this](bool on) { m_model.setPressesReturn(on); });
    connect(m_typesInstead, &QCheckBox::clicked, this, [this](bool on) { m_model.setTypesInsteadOfPaste(on); });
    return holder;
}

QWidget* ScrollFreeContent::groupPicker()
{
    m_groupPicker = new QComboBox(this);
    m_groupPicker->setObjectName(QStringLiteral("groupPicker"));
    m_groupPicker->setMaximumWidth(240);
    // The first entry carries no id. Picking it gives an invalid QVariant in the handler below,
    // which becomes nullopt and clears the group.
    m_groupPicker->addItem(VanelEditorText::tr("On your flower"));
    // The groups must be in the model before the form is built, since their entries are added only
    // here.
    for (const Vanel& group : m_model.groups)
        m_groupPicker->addItem(SymbolIcon::icon(group.iconSystemName), group.name, group.id);
    connect(m_groupPicker, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_groupPicker->itemData(index);
        m_model.setGroupID(id.isValid() ? std::optional<QUuid>(id.toUuid()) : std::nullopt);
    });
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_groupPicker);
    row->addStretch(1);
    return holder;
}

QWidget* ScrollFreeContent::previewBox()
{
    m_preview = ScaledLabel::make(QString(), {14}, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setWordWrap(true);
    // A long word is cut at the edge rather than widening the form.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a prompt that contains HTML tags from being rendered as markup.
    m_preview->setTextFormat(Qt::PlainText);
    capPreview();
    // The text size changes the preview's font after it was made.
    m_preview->installEventFilter(this);
    m_preview->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 7px; padding: 10px; }")
                                 .arg(rgba(GlanceStyle::primary(*this, 0.05))));
    return m_preview;
}

void ScrollFreeContent::capPreview()
{
    // Four text lines plus the style sheet's padding of 10 above and 10 below: a line spacing of
    // 18 gives 4 * 18 + 20 = 92. The two must change together.
    m_preview->setMaximumHeight(QFontMetrics(m_preview->font()).lineSpacing() * 4 + 20);
}

bool ScrollFreeContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_preview && event->type() == QEvent::FontChange)
        capPreview();
    return QWidget::eventFilter(watched, event);
}

QString ScrollFreeContent::groupSentence(const QString& name)
{
    // A name of only spaces counts as empty and gets the fallback, while " Work " is shown as
    // "Work".
    const QString trimmed = name.trimmed();
    const QString shown =
        trimmed.isEmpty() ? VanelEditorText::tr("this group", "Fallback name for a group with no name yet") : trimmed;
    //: Editor of a group; %1 is the group's name, "Group" the title of the editor's group picker
    return VanelEditorText::tr("A group holds other prompts. To put one inside it, edit that prompt and choose %1 "
                               "under Group.")
        .arg(shown);
}

void ScrollFreeContent::refresh()
{
    const bool group = m_model.isGroup();
    const bool workflow = m_model.isWorkflow();
    // Setting the text moves the cursor to the end, so an equal name is left alone; otherwise
    // typing in the middle of the name would throw the cursor forward after each key.
    if (m_name->text() != m_model.name())
        m_name->setText(m_model.name());
    // m_badge is declared as a QLabel because IconBadge is local to this source file; header()
    // puts an IconBadge there, so the cast holds.
    static_cast<IconBadge*>(m_badge)->setIcon(m_model.icon());
    m_icons->setChosen(m_model.icon());

    m_groupSection->setVisible(group);
    m_groupText->setText(groupSentence(m_model.name()));
    // A group shows neither this section nor the workflow one; for other actions exactly one of
    // the two shows. Both fields are refreshed even while hidden, so they are up to date when
    // their section appears.
    m_instructionSection->setVisible(!group && !workflow);
    m_instruction->refresh();
    m_workflow->refresh();
    m_workflowTitle->setText(m_workflow->title());
    // An empty title is hidden so that it takes no space above the field; shownSections then
    // leaves the section out.
    m_workflowTitle->setVisible(!m_workflow->title().isEmpty());
    m_workflowSection->setVisible(!group && workflow);
    m_improveSection->setVisible(m_model.showsImprove());
    m_improve->refresh();

    refreshActionPicker();
    m_options->setVisible(m_model.canPressReturn());
    m_pressesReturn->setChecked(m_model.pressesReturn());
    m_typesInstead->setChecked(m_model.typesInsteadOfPaste());
    m_groupPickerSection->setVisible(!group && !m_model.groups.empty());
    refreshGroupPicker();
    m_previewSection->setVisible(!group && !workflow);
    m_previewTitle->setText(VanelEditorText::tr(m_model.outcomeTitle()));
    m_preview->setText(m_model.preview());
    // Sent on every refresh, whether or not the height changed, so a listener must put up with
    // repeats.
    emit contentResized();
}

void ScrollFreeContent::refreshActionPicker()
{
    // A chain or an unknown action shows no chosen item until the user picks one.
    QAbstractButton* chosen = m_actions->button(m_model.actionType().value());
    // An exclusive group won't let its checked button be unchecked, so exclusivity is lifted while
    // the buttons are set. When no button has the action's id, chosen is null and all of them end
    // up unchecked.
    m_actions->setExclusive(false);
    for (QAbstractButton* button : m_actions->buttons())
        button->setChecked(button == chosen);
    m_actions->setExclusive(true);
}

void ScrollFreeContent::refreshGroupPicker()
{
    const auto& groupID = m_model.groupID();
    // No group selects the first entry. findData gives -1 for an id that isn't listed, which
    // leaves the combo box with nothing selected.
    m_groupPicker->setCurrentIndex(groupID ? m_groupPicker->findData(*groupID) : 0);
}

// Walks the form's direct children, whose order follows the order in which the constructor made
// the sections.
QStringList ScrollFreeContent::shownSections() const
{
    QStringList titles;
    for (QWidget* section : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden asks whether the section itself was hidden, so it also works before the form is
        // on screen, when isVisible would be false for every section.
        if (section->isHidden())
            continue;
        // The options block has no title label, so it gets a name here.
        if (section == m_options) {
            titles << QStringLiteral("Options");
            continue;
        }
        // Looking only at direct children keeps the section's own title from being confused with a
        // label deeper in its content.
        auto* title = section->findChild<QLabel*>(QStringLiteral("fieldTitle"), Qt::FindDirectChildrenOnly);
        if (title && !title->isHidden())
            titles << title->text();
    }
    return titles;
}
