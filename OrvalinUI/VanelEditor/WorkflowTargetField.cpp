/*
 * Builds one page for each kind of workflow target (a link, an app, a shortcut) and shows the one
 * that matches the model's action. All three pages edit the same string, the model's template
 * text: typing or choosing writes it there, and refresh copies it back into the visible page.
 * Nothing here listens to the model, so after a change of action or text the owner has to call
 * refresh. Model and choosers are kept by reference and must outlive the widget.
 */
#include "OrvalinUI/VanelEditor/WorkflowTargetField.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/ScaledLabel.h"
#include "OrvalinUI/VanelEditor/TightLayout.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* targetEdit(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    ScaledFont::apply(*edit, {14});
    edit->setPlaceholderText(placeholder);
    return edit;
}

// The note wraps, so the page grows taller rather than wider when the text is long.
QWidget* fieldWithNote(QLineEdit* edit, const QString& text, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* column = TightLayout::column(page, 5);
    column->addWidget(edit);
    auto* note = ScaledLabel::make(text, {13}, page);
    note->setWordWrap(true);
    column->addWidget(note);
    return page;
}

} // namespace

// The pages must exist before refresh runs, since it reads their fields and hides those that do
// not apply.
WorkflowTargetField::WorkflowTargetField(VanelEditorModel& model, const VanelEditorChoosers& choosers,
                                         QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_choosers(choosers)
{
    auto* pages = new QVBoxLayout(this);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(m_linkPage = linkPage());
    pages->addWidget(m_appPage = appPage());
    pages->addWidget(m_shortcutPage = shortcutPage());
    refresh();
}

QWidget* WorkflowTargetField::linkPage()
{
    m_link = targetEdit(QStringLiteral("https://duckduckgo.com/search?q={{selection}}"), this);
    m_link->setObjectName(QStringLiteral("linkTarget"));
    // textEdited fires for the user's typing only, not for setText, so refresh can fill the field
    // without writing back to the model.
    connect(m_link, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setTemplateText(text); });
    return fieldWithNote(m_link,
                         VanelEditorText::tr("Put {{selection}} where what you selected should go in the link."),
                         this);
}

QWidget* WorkflowTargetField::appPage()
{
    auto* page = new QWidget(this);
    auto* column = TightLayout::column(page, 5);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_appName = ScaledLabel::make(QString(), {14}, page);
    m_appName->setObjectName(QStringLiteral("appName"));
    row->addWidget(m_appName);
    auto* choose = new QPushButton(VanelEditorText::tr("Choose App\u2026", "Button"), page);
    choose->setObjectName(QStringLiteral("chooseApp"));
    connect(choose, &QPushButton::clicked, this, &WorkflowTargetField::chooseApp);
    row->addWidget(choose);
    row->addStretch(1);
    column->addLayout(row);
    return page;
}

QWidget* WorkflowTargetField::shortcutPage()
{
    m_shortcut = targetEdit(VanelEditorText::tr("The Shortcut's name"), this);
    m_shortcut->setObjectName(QStringLiteral("shortcutTarget"));
    connect(m_shortcut, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setTemplateText(text); });
    return fieldWithNote(m_shortcut,
                         VanelEditorText::tr("Shortcuts have no counterpart on Linux. The name is kept as "
                                             "it is for your other computers."),
                         this);
}

QString WorkflowTargetField::title() const
{
    switch (m_model.actionType().value()) {
    case ActionType::openURL:
        return VanelEditorText::tr("Link");
    case ActionType::launchApp:
        return VanelEditorText::tr("App");
    case ActionType::runShortcut:
        return VanelEditorText::tr("Shortcut");
    default:
        return QString();
    }
}

// For an app the target is an identifier, not a name. The lookup is optional and may find nothing;
// both cases, like an empty target, end in the placeholder text.
QString WorkflowTargetField::appName() const
{
    const QString& id = m_model.templateText();
    if (!id.isEmpty() && m_choosers.applicationName) {
        if (const auto name = m_choosers.applicationName(id))
            return *name;
    }
    return VanelEditorText::tr("No app chosen yet", "Workflow editor");
}

// A cancelled or empty choice leaves the current target as it was. A choice goes to the model
// alone; the label follows at the next refresh.
void WorkflowTargetField::chooseApp()
{
    if (!m_choosers.chooseApplication)
        return;
    if (const auto id = m_choosers.chooseApplication(window()); id && !id->isEmpty())
        m_model.setTemplateText(*id);
}

void WorkflowTargetField::refresh()
{
    const QString& target = m_model.templateText();
    switch (m_model.actionType().value()) {
    case ActionType::openURL:
        // setText moves the cursor to the end, so equal text is left alone. Without this check, a
        // refresh after each keystroke would throw the cursor out of the middle of a link.
        if (m_link->text() != target)
            m_link->setText(target);
        showPage(m_linkPage);
        break;
    case ActionType::launchApp:
        m_appName->setText(appName());
        showPage(m_appPage);
        break;
    case ActionType::runShortcut:
        if (m_shortcut->text() != target)
            m_shortcut->setText(target);
        showPage(m_shortcutPage);
        break;
    default:
        // Null equals none of the pages, so all three are hidden.
        showPage(nullptr);
        break;
    }
}

void WorkflowTargetField::showPage(QWidget* page)
{
    for (QWidget* each : {m_linkPage, m_appPage, m_shortcutPage})
        each->setVisible(each == page);
}
