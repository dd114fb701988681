/*
 * Lets the user type a prompt's instruction or link it to a document. Typing, the variable chips
 * and the document buttons change the model, and refresh reads the model back and decides which
 * rows are visible. The constructor builds the rows from top to bottom, keeps pointers to them and
 * refreshes once; later calls to refresh must come from outside after the model has changed. The
 * model and the choosers are held by reference, so both must outlive this widget.
 */
#include "OrvalinUI/VanelEditor/InstructionField.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/ScaledLabel.h"
#include "OrvalinUI/VanelEditor/ResizeStrip.h"
#include "OrvalinUI/VanelEditor/RoundedTextBox.h"
#include "OrvalinUI/VanelEditor/TightLayout.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"
#include "OrvalinUI/Widgets/FlowLayout.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A variable's token on a capsule; pressing it puts the token at the end of
// the instruction.
class TemplateChip final : public QAbstractButton {
public:
    TemplateChip(const QString& token, const QString& label, QWidget* parent) : QAbstractButton(parent)
    {
        setText(token);
        setToolTip(label);
        setAccessibleName(token);
        setObjectName(token);
        ScaledFont::apply(*this, {13, QFont::Normal, ScaledFont::Design::monospaced});
        setCursor(Qt::PointingHandCursor);
        // Keeps the chip at its size hint, whatever room the layout has.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // Adds 6 pixels on the left and right and 3 above and below the text, which paintEvent
        // centres. The metrics come from the current font, so the chip grows with its text.
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 6};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        // A radius of half the height makes round ends: a chip 24 pixels high gets a radius of 12.
        capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        // The plate is stronger while the mouse button is held down, 18 % against 10 %.
        painter.fillPath(capsule, GlanceStyle::primary(*this, isDown() ? 0.18 : 0.1));
        painter.setPen(GlanceStyle::primary(*this, 0.85));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QLabel* symbol(const QString& name, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The symbol is drawn for the parent's pixel ratio and in the given colour at this moment; the
    // label then just shows the finished pixmap.
    label->setPixmap(SymbolIcon::tinted(name, 15, colour, parent->devicePixelRatioF()));
    return label;
}

QLabel* note(const QString& text, double size, QWidget* parent)
{
    auto* label = ScaledLabel::make(text, {size}, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

InstructionField::InstructionField(VanelEditorModel& model, const std::vector<TemplateVariableChips::Chip>& chips,
                                   const VanelEditorChoosers& choosers, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_choosers(choosers)
{
    auto* column = TightLayout::column(this, 7);
    column->addWidget(documentRow());

    m_box = new RoundedTextBox(15, static_cast<int>(ResizeStrip::startHeight), this);
    m_box->setObjectName(QStringLiteral("instructionBox"));
    connect(m_box, &RoundedTextBox::edited, this, [this](const QString& text) {
        // With a linked document the box is read-only, and this check also keeps an edit signal
        // that arrives then from overwriting the template.
        if (!m_model.linkedDocument())
            m_model.setTemplateText(text);
    });
    m_strip = new ResizeStrip(this);
    // The strip does not resize the box itself but reports a height, which is rounded to whole
    // pixels: 180.6 becomes 181.
    connect(m_strip, &ResizeStrip::boxHeightChanged, this,
            [this](double height) { m_box->setFixedHeight(qRound(height)); });
    auto* boxAndStrip = new QVBoxLayout;
    // Without spacing the strip touches the lower edge of the box; added straight to the column it
    // would sit 7 pixels below.
    boxAndStrip->setSpacing(0);
    boxAndStrip->addWidget(m_box);
    boxAndStrip->addWidget(m_strip);
    column->addLayout(boxAndStrip);

    m_errorRow = errorRow(m_error);
    m_errorRow->setObjectName(QStringLiteral("templateError"));
    column->addWidget(m_errorRow);
    m_linked = linkedBlock();
    column->addWidget(m_linked);
    m_chips = chipsBlock(chips);
    column->addWidget(m_chips);
    m_problemRow = errorRow(m_problem);
    m_problemRow->setObjectName(QStringLiteral("documentProblem"));
    column->addWidget(m_problemRow);
    // Runs once all rows exist, since it writes to each of them, and before the scroll below,
    // since it is what puts the text into the box.
    refresh();
    // Opened, an instruction is read from its first line; what is added to it
    // later is carried on at its end.
    m_box->showFromStart();
}

QWidget* InstructionField::documentRow()
{
    m_documentRow = new QWidget(this);
    m_documentRow->setObjectName(QStringLiteral("documentRow"));
    auto* row = TightLayout::row(m_documentRow, 6);
    row->addWidget(symbol(QStringLiteral("doc.text"), GlanceStyle::primary(*this, 0.8), m_documentRow));
    m_documentName = ScaledLabel::make(QString(), {14, QFont::Medium}, m_documentRow);
    m_documentName->setObjectName(QStringLiteral("documentName"));
    // Ignoring the width hint keeps a long file name from widening the window. The label takes the
    // room left in the row, and refresh shortens the name to that width.
    m_documentName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_documentName, 1);
    m_documentLength = ScaledLabel::make(QString(), {14}, m_documentRow, GlanceStyle::primary(*this, 0.6));
    m_documentLength->setObjectName(QStringLiteral("documentLength"));
    row->addWidget(m_documentLength);
    return m_documentRow;
}

// Builds a red symbol with an empty note beside it and stores the note's label through the
// reference, which is how m_error and m_problem are set. refresh later fills in the text and shows
// or hides the returned row.
QWidget* InstructionField::errorRow(QLabel*& text)
{
    auto* holder = new QWidget(this);
    auto* row = TightLayout::row(holder, 5);
    const QColor red(Qt::red);
    row->addWidget(symbol(QStringLiteral("exclamationmark.circle.fill"), red, holder), 0, Qt::AlignTop);
    text = note(QString(), 13.5, holder);
    GlanceStyle::setTextColour(*text, red);
    row->addWidget(text, 1);
    return holder;
}

QWidget* InstructionField::linkedBlock()
{
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("linkedBlock"));
    auto* column = TightLayout::column(block, 7);
    column->addWidget(note(VanelEditorText::tr("Read from the document each time this vanel runs, so "
                                               "change the words there."),
                           13.5, block));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* another = new QPushButton(VanelEditorText::tr("Choose Another...", "Button"), block);
    another->setObjectName(QStringLiteral("chooseAnother"));
    connect(another, &QPushButton::clicked, this, &InstructionField::chooseDocument);
    auto* typeHere = new QPushButton(VanelEditorText::tr("Type It Here Instead", "Button"), block);
    typeHere->setObjectName(QStringLiteral("typeItHere"));
    connect(typeHere, &QPushButton::clicked, this, [this] { m_model.stopUsingDocument(); });
    buttons->addWidget(another);
    buttons->addWidget(typeHere);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return block;
}

QWidget* InstructionField::chipsBlock(const std::vector<TemplateVariableChips::Chip>& chips)
{
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("chipsBlock"));
    auto* column = TightLayout::column(block, 0);
    // The chips wrap like words when the window is narrow.
    auto* chipRow = new QWidget(block);
    chipRow->setObjectName(QStringLiteral("chipRow"));
    auto* flow = new FlowLayout(5, chipRow);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const auto& [token, label] : chips) {
        // The label is the English source text that gets translated. Its UTF-8 bytes live until
        // the end of this statement, long enough for the call.
        auto* chip = new TemplateChip(token, VanelEditorText::tr(label.toUtf8().constData()), chipRow);
        // Clang 14 cannot capture a structured binding.
        connect(chip, &QAbstractButton::clicked, this,
                [this, appended = token] { m_model.setTemplateText(m_model.templateText() + appended); });
        flow->addWidget(chip);
    }
    column->addWidget(chipRow);
    column->addSpacing(8);
    auto* offer = new QPushButton(VanelEditorText::tr("Use a Document Instead...", "Button"), block);
    offer->setObjectName(QStringLiteral("useDocument"));
    offer->setFlat(true);
    ScaledFont::apply(*offer, {13.5});
    offer->setCursor(Qt::PointingHandCursor);
    // Makes the button look like a link: highlight colour, no frame or padding, and text flush
    // left.
    offer->setStyleSheet(QStringLiteral("QPushButton { color: palette(highlight); border: none; "
                                        "padding: 0; text-align: left; }"));
    connect(offer, &QPushButton::clicked, this, &InstructionField::chooseDocument);
    column->addWidget(offer, 0, Qt::AlignLeft);
    column->addSpacing(3);
    column->addWidget(note(VanelEditorText::tr("Works with Word, RTF, OpenDocument, Markdown or plain text."),
                           13, block));
    return block;
}

void InstructionField::chooseDocument()
{
    // When no chooser is set, the buttons that lead here do nothing.
    if (!m_choosers.chooseDocument)
        return;
    // No path, as after a cancelled choice, leaves the model as it was.
    if (const auto path = m_choosers.chooseDocument(window()))
        m_model.useDocument(*path);
}

void InstructionField::refresh()
{
    const auto& document = m_model.linkedDocument();
    m_documentRow->setVisible(document.has_value());
    if (document) {
        // Measures with the label's own font, so the cut matches what is drawn.
        const QFontMetrics metrics(m_documentName->font());
        // Shortens the name in the middle, so its start and its extension stay readable. The width
        // is the label's at this moment but at least 60 pixels: a label 20 pixels wide is treated
        // as 60, one of 220 as 220. The tooltip carries the full path.
        m_documentName->setText(
            metrics.elidedText(document->fileName(), Qt::ElideMiddle, qMax(60, m_documentName->width())));
        m_documentName->setToolTip(PlainToolTip::of(document->path));
        m_documentLength->setText(m_model.documentLength());
    }
    // The text comes from the model with or without a document; a link just makes the box
    // read-only.
    m_box->setText(m_model.templateText());
    m_box->setReadOnly(document.has_value());
    const auto error = m_model.templateError();
    // Without an error the box is given an invalid colour in place of the translucent red.
    m_box->setEdgeColour(error ? QColor::fromRgbF(1, 0, 0, 0.6) : QColor());
    m_errorRow->setVisible(error.has_value());
    // Falls back to an empty text, so the hidden row keeps no old message.
    m_error->setText(error.value_or(QString()));
    // Exactly one of these two blocks is visible: the note and buttons for a linked document, or
    // the chips and the offer to use one.
    m_linked->setVisible(document.has_value());
    m_chips->setVisible(!document.has_value());
    // Shown independently of the link, so a problem can also appear while the instruction is typed
    // by hand.
    const auto& problem = m_model.documentProblem();
    m_problemRow->setVisible(problem.has_value());
    m_problem->setText(problem.value_or(QString()));
}
