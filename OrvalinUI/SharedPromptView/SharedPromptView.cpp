/*
 * Shows what the model holds as three stacked bands: heading, scrolling body and buttons. The
 * constructor builds the bands once, and the make functions fill the label and button pointers
 * that refresh() writes to, so they have to run before it. From then on each change signal of the
 * model runs refresh(), which turns the shared content into text through the static functions.
 * Control goes back the other way through the model's onKeep and onClose callbacks; the view
 * itself stores nothing of the link.
 */
#include "OrvalinUI/SharedPromptView/SharedPromptView.h"

#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/SharedPromptView/SharedPromptModel.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/RoundedFill.h"
#include "Platform/InstalledApplications.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Supplies tr() with SharedPromptView as the translation context.
struct SharedPromptViewText {
    Q_DECLARE_TR_FUNCTIONS(SharedPromptView)
};

// False when nothing is shared, so title() and subtitle() fall back to the prompt wording.
bool isWorkflow(const std::optional<PromptLink::Shared>& shared)
{
    return shared && shared->isWorkflow();
}

// Plain text is forced because names and texts come from a link: markup such as <b> shows as typed
// instead of being rendered. The label has no parent yet; the layout it is added to gives it one.
// The name is the object name, not the text.
QLabel* sharedLabel(double size, QFont::Weight weight, const char* name)
{
    auto* made = new QLabel;
    made->setObjectName(QString::fromLatin1(name));
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    ScaledFont::apply(*made, {size, weight});
    return made;
}

QFrame* divider()
{
    auto* line = new QFrame;
    // A plain line is drawn in the frame's foreground role, which is why the role is what sets its
    // colour.
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

constexpr int sideInset = 20;
constexpr int bandInset = 14;
constexpr int symbolFrame = 26;
constexpr int symbolSize = 17;

} // namespace

SharedPromptView::SharedPromptView(SharedPromptModel& model, const InstalledApplications& applications,
                                   QWidget* parent)
    : QWidget(parent), m_model(model), m_applications(applications)
{
    setMinimumSize(leastSize);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* column = new QVBoxLayout(this);
    // Without margins or spacing the dividers run from edge to edge; the bands bring their own
    // insets.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(divider());
    // The stretch gives spare height to the body, while header and footer keep their own.
    column->addWidget(makeBody(), 1);
    column->addWidget(divider());
    column->addWidget(makeFooter());
    connect(&m_model, &ObservableModel::changed, this, &SharedPromptView::refresh);
    // The signal reports later changes only, so the content already in the model is shown by hand.
    refresh();
}

QString SharedPromptView::title(const std::optional<PromptLink::Shared>& shared)
{
    if (isWorkflow(shared))
        return SharedPromptViewText::tr("Someone shared this workflow with you");
    return SharedPromptViewText::tr("Someone shared this prompt with you");
}

QString SharedPromptView::subtitle(const std::optional<PromptLink::Shared>& shared)
{
    if (isWorkflow(shared))
        return SharedPromptViewText::tr(
            "Clicking this workflow's vanel opens a link, an app or a Shortcut. Keep the workflow if you "
            "trust whoever sent it.");
    return SharedPromptViewText::tr("This prompt is text, and it goes on your flower.");
}

std::optional<QString> SharedPromptView::detailLine(ActionType action)
{
    // Actions outside these three give no line, and refresh() then hides the label.
    switch (action.value()) {
    case ActionType::openURL:
        return SharedPromptViewText::tr("Clicking its vanel opens this link:", "Shared prompt window, above the link");
    case ActionType::launchApp:
        return SharedPromptViewText::tr("Clicking its vanel opens this app:", "Shared prompt window, above the app");
    case ActionType::runShortcut:
        return SharedPromptViewText::tr("Clicking its vanel runs this Shortcut:", "Shared prompt window, above the Shortcut");
    default:
        return std::nullopt;
    }
}

QString SharedPromptView::appName(const InstalledApplications& applications, const QString& id)
{
    // An app found with an empty name is treated like one not found: the id stands in for it, as
    // in "some.id, which is not on this computer".
    if (const std::optional<DesktopApplication> app = applications.application(id); app && !app->name.isEmpty())
        return app->name;
    return id + QStringLiteral(", which is not on this computer");
}

QString SharedPromptView::target(const InstalledApplications& applications, const PromptLink::Shared& shared)
{
    // For an app launch templateText holds the app's id, which needs looking up; for other actions
    // it is already what the user should read.
    if (shared.action.value() == ActionType::launchApp)
        return appName(applications, shared.templateText);
    return shared.templateText;
}

QWidget* SharedPromptView::makeHeader()
{
    auto* header = new QWidget;
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(sideInset, bandInset, sideInset, bandInset);
    layout->setSpacing(4);
    m_title = sharedLabel(17, QFont::DemiBold, "title");
    m_subtitle = sharedLabel(13.5, QFont::Normal, "subtitle");
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    return header;
}

QWidget* SharedPromptView::makeBody()
{
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("body"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so long texts wrap and scroll downwards, and no
    // horizontal bar is needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);

    m_body = new QWidget;
    m_body->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(sideInset, sideInset, sideInset, sideInset);
    layout->setSpacing(10);

    auto* identity = new QHBoxLayout;
    identity->setSpacing(9);
    auto* symbolBox = new RoundedFill(7, 0.5, 0);
    symbolBox->setFixedSize(symbolFrame, symbolFrame);
    m_icon = new QLabel;
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setAlignment(Qt::AlignCenter);
    symbolBox->content().addWidget(m_icon);
    identity->addWidget(symbolBox);
    m_name = sharedLabel(16, QFont::Medium, "name");
    identity->addWidget(m_name, 1);
    layout->addLayout(identity);

    m_detail = sharedLabel(14, QFont::Normal, "detail");
    layout->addWidget(m_detail);

    auto* targetBox = new RoundedFill(8, 0.35, 12);
    m_target = sharedLabel(14.5, QFont::Normal, "target");
    // The text can be selected and copied, but no link flag is set, so an address shown here does
    // not open on a click.
    m_target->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    targetBox->content().addWidget(m_target);
    layout->addWidget(targetBox);
    // Keeps the content at the top when the body is taller than it.
    layout->addStretch(1);
    // Set after the layout is in place, as QScrollArea requires; the scroll area owns the body
    // from here.
    m_scroll->setWidget(m_body);
    return m_scroll;
}

QWidget* SharedPromptView::makeFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(sideInset, bandInset, sideInset, bandInset);
    row->addStretch(1);
    auto* decline = new QPushButton(SharedPromptViewText::tr("No thanks"));
    decline->setObjectName(QStringLiteral("noThanks"));
    // In a dialog an auto-default button can be pressed by Enter; with this off on both buttons,
    // Enter does not make either of them the dialog's default.
    decline->setAutoDefault(false);
    ScaledFont::apply(*decline, {13});
    // The callback is read from the model at the click, so one assigned after the view was built
    // is the one that runs.
    connect(decline, &QPushButton::clicked, this, [this] { m_model.onClose(); });
    row->addWidget(decline);
    m_keep = new QPushButton(SharedPromptViewText::tr("Keep it"));
    m_keep->setObjectName(QStringLiteral("keepIt"));
    m_keep->setAutoDefault(false);
    ScaledFont::apply(*m_keep, {13});
    // The optional is copied out of the model, so the reference passed to onKeep stays valid even
    // if the callback replaces the model's content. With nothing shared, a click does nothing.
    connect(m_keep, &QPushButton::clicked, this, [this] {
        // The content the button was shown with, whatever came since.
        if (const std::optional<PromptLink::Shared> shared = m_model.shared())
            m_model.onKeep(*shared);
    });
    row->addWidget(m_keep);
    return footer;
}

void SharedPromptView::refresh()
{
    const std::optional<PromptLink::Shared>& shared = m_model.shared();
    m_title->setText(title(shared));
    m_subtitle->setText(subtitle(shared));
    // Without content only the heading and "No thanks" stay; the early return below leaves the old
    // texts in the hidden body.
    m_body->setVisible(shared.has_value());
    m_keep->setVisible(shared.has_value());
    if (!shared)
        return;
    // Tinted with the present text colour and drawn at the widget's pixel ratio, both read anew at
    // each refresh.
    m_icon->setPixmap(SymbolIcon::tinted(shared->iconSystemName, symbolSize, palette().color(QPalette::WindowText),
                                         devicePixelRatioF()));
    m_name->setText(shared->name);
    const std::optional<QString> detail = detailLine(shared->action);
    m_detail->setVisible(detail.has_value());
    m_detail->setText(detail.value_or(QString()));
    m_target->setText(target(m_applications, *shared));
}

void SharedPromptView::keyPressEvent(QKeyEvent* event)
{
    // Returning here keeps the event accepted, so Escape does not travel on to the parent; other
    // keys go to the base class, which lets them.
    if (event->key() == Qt::Key_Escape) {
        m_model.onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}
