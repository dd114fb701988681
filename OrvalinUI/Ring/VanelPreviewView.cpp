/*
 * Builds a card of stacked rows: a title, an optional source row and the preview text. The static
 * title and preview turn a vanel into words and can be used without a widget; the constructor
 * feeds their results to the labels, and text joins them into one plain string. Groups take a
 * separate path throughout, with a title of their own and a list of names in place of a template.
 * The width is fixed, and the height follows from the layout at that width.
 */
#include "OrvalinUI/Ring/VanelPreviewView.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/Widgets/FilledText.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Part = TemplatePreview::Part;

// The preview's title; %@ is the vanel's name.
QString previewTitle(const Vanel& vanel)
{
    // Groups are settled before the action type is looked at. The returned text still holds %@,
    // which title fills in.
    if (vanel.isGroup())
        //: %@ is the group's name
        return GlanceText::tr("What is inside %@", "Vanel preview title");
    switch (vanel.actionType.value()) {
    //: %@ is the vanel's name
    case ActionType::replaceSelection: return GlanceText::tr("What %@ types over your selection", "Vanel preview title");
    //: %@ is the vanel's name
    case ActionType::copyToClipboard: return GlanceText::tr("What %@ copies", "Vanel preview title");
    //: %@ is the vanel's name
    case ActionType::openURL: return GlanceText::tr("The link %@ opens", "Vanel preview title");
    //: %@ is the vanel's name
    case ActionType::launchApp: return GlanceText::tr("The app %@ opens", "Vanel preview title");
    //: %@ is the vanel's name
    case ActionType::runShortcut: return GlanceText::tr("The Shortcut %@ runs", "Vanel preview title");
    //: %@ is the vanel's name
    default: return GlanceText::tr("What %@ types", "Vanel preview title");
    }
}

std::vector<Part> groupPreview(const Vanel& group, std::vector<Vanel> inside)
{
    // An empty group shows a hint on how to fill it rather than a blank card.
    if (inside.empty()) {
        return {Part::text(GlanceText::filled(
            GlanceText::tr("Nothing yet. Edit a prompt and choose %@ under Group.",
                           "Preview of an empty group; %@ is the group's name, Group the editor's group picker"),
            {StarterText::name(group)}))};
    }
    // Sorted on the function's own copy, so the caller's order stays as it was. Vanels in slots 2,
    // 0, 1 are listed as 0, 1, 2, and those sharing a slot keep their given order.
    std::stable_sort(inside.begin(), inside.end(), [](const Vanel& a, const Vanel& b) { return a.slot < b.slot; });
    QStringList names;
    for (const Vanel& vanel : inside)
        names << StarterText::name(vanel);
    return {Part::text(names.join(QLatin1Char('\n')))};
}

QString plain(const std::vector<Part>& parts)
{
    QString result;
    // Fill-ins lose their styling here and read as ordinary words.
    for (const Part& part : parts)
        result += part.content;
    return result;
}

QLabel* makeTitle(const Vanel& vanel, QWidget* parent)
{
    auto* label = new QLabel(VanelPreviewView::title(vanel), parent);
    label->setWordWrap(true);
    // Names are typed by people: without this, a name such as <b>x</b> would be taken for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    ScaledFont::apply(*label, {VanelPreviewView::titleSize, QFont::DemiBold});
    return label;
}

// "From" and the document's file name, beside a document symbol.
QWidget* sourceRow(const LinkedDocument& document, MiddleElidedLabel*& label, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Handed back through the reference, so the view can offer it as sourceLabel.
    label = new MiddleElidedLabel(
        //: %@ is the linked document's file name
        GlanceText::filled(GlanceText::tr("From %@", "Vanel preview document"), {document.fileName()}), row);
    ScaledFont::apply(*label, {VanelPreviewView::sourceSize});
    auto* symbol = new QLabel(row);
    // Measured after the font is applied, so that the symbol is as high as a line of the label's
    // text.
    const int side = label->fontMetrics().height();
    symbol->setPixmap(SymbolIcon::tinted(QStringLiteral("doc.text"), side, row->palette().color(QPalette::WindowText)));
    symbol->setFixedSize(side, side);
    layout->addWidget(symbol);
    // The stretch gives the label all the width the symbol leaves.
    layout->addWidget(label, 1);
    return row;
}

} // namespace

VanelPreviewView::VanelPreviewView(const Vanel& vanel, std::vector<Vanel> inside, QWidget* parent)
    : QWidget(parent)
    , m_title(makeTitle(vanel, this))
{
    QFont fill = TextScale::systemFont(previewSize);
    // The fill words keep their size whatever the text size.
    fill.setItalic(true);
    m_preview = new FilledText(preview(vanel, inside), previewLineLimit, fill, FlowerColors::vanelOrange(), this);
    ScaledFont::apply(*m_preview, {previewSize});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(padding), int(padding), int(padding), int(padding));
    layout->setSpacing(int(rowSpacing));
    layout->addWidget(m_title);
    // Without a linked document no row is added and m_source stays null.
    if (vanel.linkedDocument)
        layout->addWidget(sourceRow(*vanel.linkedDocument, m_source, this));
    layout->addWidget(m_preview);
    // A wrapping label's own smallest size assumes a narrow width; the card's
    // width is fixed, so its rows need only their height at that width.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedWidth(int(cardWidth));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VanelPreviewView::sizeHint() const
{
    // The layout answers heightForWidth, adding up the wrapped rows and the margins at the card's
    // width.
    return {int(cardWidth), heightForWidth(int(cardWidth))};
}

QSize VanelPreviewView::minimumSizeHint() const
{
    // The same as the hint, so a parent layout is not told that the card may shrink and cut off
    // its rows.
    return sizeHint();
}

QString VanelPreviewView::title(const Vanel& vanel)
{
    return GlanceText::filled(previewTitle(vanel), {StarterText::name(vanel)});
}

std::vector<TemplatePreview::Part> VanelPreviewView::preview(const Vanel& vanel, const std::vector<Vanel>& inside)
{
    // A group's own template text is not consulted.
    if (vanel.isGroup())
        return groupPreview(vanel, inside);
    const QString text = StarterText::templateText(vanel);
    // The raw text, as a single part, is the fallback both for action types outside V1 and for
    // text from which TemplatePreview gets no parts.
    if (vanel.actionType.isImplementedInV1()) {
        if (auto parts = TemplatePreview::parts(text))
            return *parts;
    }
    return {Part::text(text)};
}

QString VanelPreviewView::text(const Vanel& vanel)
{
    // Nothing is passed as inside, so a group always reads as empty here, with the hint as its
    // text.
    return title(vanel) + QStringLiteral("\n\n") + plain(preview(vanel, {}));
}
