/*
 * Builds a page for each phase of improving an instruction and shows the one that matches the
 * model's phase. Clicks and edits go to the model, and refresh copies the model's state back into
 * the widgets. Apart from the first call in the constructor, refresh has to be called from outside
 * whenever the model has changed. The box for copying a request and pasting the answer is built
 * twice, and both copies show the same model state.
 */
#include "OrvalinUI/VanelEditor/ImproveSection.h"

#include "OrvalinCore/AI/ImprovePrompt.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Text/ScaledLabel.h"
#include "OrvalinUI/VanelEditor/RoundedTextBox.h"
#include "OrvalinUI/VanelEditor/TightLayout.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& text, double size, QWidget* parent)
{
    auto* label = ScaledLabel::make(text, {size}, parent);
    label->setWordWrap(true);
    return label;
}

// Takes the English text, which the caller has marked for extraction, and translates it here. The
// name becomes the object name.
QPushButton* improveButton(const char* english, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(VanelEditorText::tr(english), parent);
    b->setObjectName(name);
    return b;
}

} // namespace

ImproveSection::ImproveSection(VanelEditorModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = TightLayout::column(this, 10);
    layout->addWidget(m_notStarted = notStartedPage());
    layout->addWidget(m_improving = improvingPage());
    layout->addWidget(m_result = resultPage());
    layout->addWidget(m_failed = failedPage());
    // Has to come last, because it writes to widgets that the four page builders create.
    refresh();
}

// Holds both ways to start, the Improve button and the copy-request box; refresh shows one of
// them, depending on the model's route.
QWidget* ImproveSection::notStartedPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("improveNotStarted"));
    auto* layout = TightLayout::column(page, 10);
    // Empty for now; refresh fills in the model's explanation.
    m_explainer = wrappedLabel(QString(), 13.5, page);
    m_explainer->setObjectName(QStringLiteral("improveExplainer"));
    layout->addWidget(m_explainer);
    //: Button of the editor's Improve section
    m_improve = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Improve"), QStringLiteral("improve"), page);
    connect(m_improve, &QPushButton::clicked, this, [this] { m_model.onImprove(); });
    layout->addWidget(m_improve, 0, Qt::AlignLeft);
    m_startBox = copyRequestBox(QStringLiteral("startCopyBox"));
    layout->addWidget(m_startBox);
    return page;
}

QWidget* ImproveSection::improvingPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("improveImproving"));
    auto* row = TightLayout::row(page, 8);
    auto* spinner = new QProgressBar(page);
    // A range from 0 to 0 turns the bar into a busy indicator, as there is no progress to measure.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(60, 8);
    row->addWidget(spinner);
    row->addWidget(ScaledLabel::make(VanelEditorText::tr("Improving\u2026"), {14}, page));
    row->addStretch(1);
    return page;
}

QWidget* ImproveSection::resultPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("improveResult"));
    auto* layout = TightLayout::column(page, 10);
    m_improved = new RoundedTextBox(14, 120, page);
    m_improved->setObjectName(QStringLiteral("improvedText"));
    // Edits have to reach the model at once, because refresh writes the model's text into this box
    // and would otherwise put back the text from before the edit.
    connect(m_improved, &RoundedTextBox::edited, this, [this](const QString& text) { m_model.setImprovedText(text); });
    layout->addWidget(m_improved);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    //: Button of the editor's Improve section
    auto* replace = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Replace"), QStringLiteral("replace"), page);
    connect(replace, &QPushButton::clicked, this, [this] { m_model.replaceWithImproved(); });
    //: Button of the editor's Improve section
    auto* saveAsNew = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Save as New"), QStringLiteral("saveAsNew"), page);
    connect(saveAsNew, &QPushButton::clicked, this, [this] { m_model.saveImprovedAsNew(); });
    //: Button of the editor's Improve section
    auto* again = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Try Again"), QStringLiteral("tryAgain"), page);
    connect(again, &QPushButton::clicked, this, [this] { m_model.tryImproveAgain(); });
    row->addWidget(replace);
    row->addWidget(saveAsNew);
    row->addWidget(again);
    row->addStretch(1);
    layout->addLayout(row);
    return page;
}

QWidget* ImproveSection::failedPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("improveFailed"));
    auto* layout = TightLayout::column(page, 10);
    m_error = wrappedLabel(QString(), 13.5, page);
    m_error->setObjectName(QStringLiteral("improveError"));
    GlanceStyle::setTextColour(*m_error, Qt::red);
    layout->addWidget(m_error);
    //: Button of the editor's Improve section
    auto* again = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Try Again"), QStringLiteral("tryAgain"), page);
    // The button has the same action and object name as the one on the result page, so a search by
    // name must start from the page it means.
    connect(again, &QPushButton::clicked, this, [this] { m_model.tryImproveAgain(); });
    layout->addWidget(again, 0, Qt::AlignLeft);
    auto* hint = wrappedLabel(ImprovePrompt::copyHint(), 12.5, page);
    hint->setObjectName(QStringLiteral("copyHint"));
    layout->addWidget(hint);
    layout->addWidget(copyRequestBox(QStringLiteral("failedCopyBox")));
    return page;
}

QWidget* ImproveSection::copyRequestBox(const QString& name)
{
    // Takes the next of the two slots in m_boxes, so this may run no more than twice per section.
    // In the constructor's order the start page gets slot 0 and the failed page slot 1. The slot
    // keeps the pointers that refresh needs later.
    CopyBox& box = m_boxes[m_boxCount++];
    auto* holder = new QWidget(this);
    holder->setObjectName(name);
    auto* layout = TightLayout::column(holder, 8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    //: Button of the editor's Improve section
    auto* copy = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Copy Request"), QStringLiteral("copyRequest"), holder);
    connect(copy, &QPushButton::clicked, this, &ImproveSection::copyRequest);
    row->addWidget(copy);
    box.copied = wrappedLabel(ImprovePrompt::copiedMessage(), 12.5, holder);
    box.copied->setObjectName(QStringLiteral("copiedNote"));
    row->addWidget(box.copied);
    row->addStretch(1);
    layout->addLayout(row);
    box.pasteBack = new RoundedTextBox(14, 90, holder);
    box.pasteBack->setObjectName(QStringLiteral("pasteBack"));
    // Both boxes write to the same text in the model, so after a refresh an answer pasted into one
    // also appears in the other.
    connect(box.pasteBack, &RoundedTextBox::edited, this, [this](const QString& text) { m_model.setPasteBackText(text); });
    layout->addWidget(box.pasteBack);
    //: Button of the editor's Improve section
    box.use = improveButton(QT_TRANSLATE_NOOP("VanelEditor", "Use This"), QStringLiteral("useThis"), holder);
    connect(box.use, &QPushButton::clicked, this, [this] { m_model.usePastedImprovement(); });
    layout->addWidget(box.use, 0, Qt::AlignLeft);
    return holder;
}

void ImproveSection::copyRequest()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Builds the request from the instruction as it stands at the moment of the click, so later
    // edits need a new copy.
    clipboard->setText(ImprovePrompt::request(m_model.templateText()));
    // Recorded in the model instead of showing the note here; refresh then shows it in both boxes.
    m_model.setCopiedRequest(true);
}

// Updates the hidden pages as well as the visible one, so a page already has its content when its
// phase begins.
void ImproveSection::refresh()
{
    const ImprovePhase phase = m_model.improvePhase();
    m_notStarted->setVisible(phase == ImprovePhase::notStarted);
    m_improving->setVisible(phase == ImprovePhase::improving);
    m_result->setVisible(phase == ImprovePhase::result);
    m_failed->setVisible(phase == ImprovePhase::failed);

    // On the copy route the start page offers the copy-request box in place of the Improve button.
    // The box on the failed page does not depend on the route.
    const bool copyRoute = m_model.improveRoute() == ImproveRoute::copyRequest;
    m_explainer->setText(m_model.improveExplainer());
    m_improve->setVisible(!copyRoute);
    m_startBox->setVisible(copyRoute);
    m_improved->setText(m_model.improvedText());
    m_error->setText(m_model.improveError());
    // White space alone does not count as an answer: a pasted blank line trims to nothing and
    // leaves the Use This button disabled.
    const bool pasted = !m_model.pasteBackText().trimmed().isEmpty();
    for (const CopyBox& box : m_boxes) {
        box.copied->setVisible(m_model.copiedRequest());
        box.pasteBack->setText(m_model.pasteBackText());
        box.use->setEnabled(pasted);
    }
}
