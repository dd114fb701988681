/*
 * Lays out one row per listed vanel over a rounded background, with a thin divider between
 * neighbours. `makeRow` fills each row from the vanel and the model's state as they are at
 * construction, and nothing here updates a row afterwards. User actions go straight to the model's
 * setters and callbacks, while the pointer's entering and leaving go to the view. The view and its
 * model must therefore outlive the list.
 */
#include "OrvalinUI/Settings/Vanels/VanelList.h"

#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A row tells the view when the pointer rests on it or leaves it.
class HoverRow final : public QWidget {
public:
    // The row keeps its own copy of the vanel, so the pointer events do not depend on the list it
    // was built from.
    HoverRow(Vanel vanel, PreferencesView& view, QWidget* parent)
        : QWidget(parent)
        , m_vanel(std::move(vanel))
        , m_view(view)
    {
        setAttribute(Qt::WA_Hover);
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        QWidget::enterEvent(event);
        m_view.rowEntered(m_vanel, *this);
    }
    void leaveEvent(QEvent* event) override
    {
        QWidget::leaveEvent(event);
        m_view.rowLeft(m_vanel);
    }

private:
    Vanel m_vanel;
    PreferencesView& m_view;
};

// Auto-raise keeps the button flat until the pointer is over it. The spoken name is separate from
// the text, which is empty for a button that shows an icon alone.
QToolButton* plainButton(const QString& text, const QString& help, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolTip(help);
    button->setAccessibleName(accessibleName);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QCheckBox* miniSwitch(bool on, const QString& accessibleName, QWidget* parent)
{
    auto* toggle = new QCheckBox(parent);
    // The state is set before the caller connects `toggled`, so building a row does not set off
    // the switch's action.
    toggle->setChecked(on);
    toggle->setAccessibleName(accessibleName);
    return toggle;
}

} // namespace

VanelList::VanelList(const std::vector<VanelRows::Listed>& rows, PreferencesView& view, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        layout->addWidget(makeRow(rows[i], view));
        // No divider follows the last row: three rows get two, and an empty list gets none.
        if (i + 1 == rows.size())
            break;
        auto* divider = new QFrame(this);
        divider->setObjectName(QStringLiteral("divider"));
        divider->setFrameShape(QFrame::HLine);
        // A plain frame line is drawn in the WindowText colour, so lowering that colour's opacity
        // in the palette is what makes it faint.
        divider->setFrameShadow(QFrame::Plain);
        divider->setFixedHeight(1);
        QPalette faint = divider->palette();
        QColor line = faint.color(QPalette::WindowText);
        line.setAlphaF(0.12);
        faint.setColor(QPalette::WindowText, line);
        divider->setPalette(faint);
        auto* holder = new QWidget(this);
        auto* holderLayout = new QHBoxLayout(holder);
        // The inset of 43 is the row inset of 12, the icon's 20 and the spacing of 11, so the line
        // starts where an outer row's name does.
        holderLayout->setContentsMargins(dividerInset, 0, 0, 0);
        holderLayout->addWidget(divider);
        layout->addWidget(holder);
    }
}

// Builds the row from left to right: icon, name, Share when there is text to share, then either
// the clipboard switch or Edit and the vanel's switch. The click handlers hold the vanel by copy,
// since `listed` belongs to the caller, and the model by reference. Each connection has the row as
// its context and so ends with it.
QWidget* VanelList::makeRow(const VanelRows::Listed& listed, PreferencesView& view)
{
    const Vanel& vanel = listed.vanel;
    PreferencesModel& model = view.model();
    auto* row = new HoverRow(vanel, view, this);
    row->setObjectName(QStringLiteral("vanelRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(11);
    // Any depth other than 0 gets the same nested inset, so deeper levels do not step in further.
    layout->setContentsMargins(listed.depth == 0 ? rowInset : nestedInset, 9, rowInset, 9);

    auto* icon = new QLabel(row);
    icon->setFixedWidth(20);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(SymbolIcon::tinted(vanel.iconSystemName, 15, palette().color(QPalette::WindowText),
                                       devicePixelRatioF()));
    layout->addWidget(icon);

    // A long name gives way in its middle, so the row's controls stay in view.
    auto* name = new MiddleElidedLabel(StarterText::name(vanel), row);
    name->setObjectName(QStringLiteral("vanelName"));
    name->setToolTip(PlainToolTip::of(StarterText::name(vanel)));
    ScaledFont::apply(*name, {15});
    layout->addWidget(name, 1);

    if (PromptLink::shareText(vanel)) {
        // The model remembers which vanel was shared; that row's button shows the copied text in
        // the accent tint, and the others show Share.
        const bool copied = model.sharedVanelID() == vanel.id;
        auto* share = plainButton(copied ? tr("Copied to your clipboard") : tr("Share"), tr("Share"),
                                  //: Button's spoken name; %1 is a vanel's name
                                  tr("Share %1").arg(UnicodeText::isolated(vanel.name)), row);
        share->setObjectName(QStringLiteral("share"));
        ScaledFont::apply(*share, {12.5, QFont::Medium});
        if (copied) {
            QPalette orange = share->palette();
            orange.setColor(QPalette::ButtonText, PreferencesView::tint());
            share->setPalette(orange);
        }
        connect(share, &QToolButton::clicked, row, [&model, vanel] { model.onShareVanel(vanel); });
        layout->addWidget(share);
    }

    // This row ends early, without Edit or the usual switch. Its switch shows and sets the model's
    // history setting, not the vanel's `isEnabled`.
    if (vanel.id == Vanel::clipboardOpenerID) {
        auto* history = miniSwitch(model.clipboardHistory(), tr("Show Clipboard on your flower"), row);
        history->setObjectName(QStringLiteral("clipboardSwitch"));
        connect(history, &QCheckBox::toggled, row, [&model](bool on) {
            // The setting is stored before `onChange` runs, so whatever that callback reads from
            // the model is already the new value.
            model.setClipboardHistory(on);
            model.onChange();
        });
        layout->addWidget(history);
        return row;
    }

    //: Button's spoken name; %1 is a vanel's name
    auto* edit = plainButton(QString(), tr("Edit this vanel"), tr("Edit %1").arg(UnicodeText::isolated(vanel.name)), row);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setIcon(QIcon(SymbolIcon::tinted(QStringLiteral("pencil"), 13, palette().color(QPalette::WindowText),
                                           devicePixelRatioF())));
    connect(edit, &QToolButton::clicked, row, [&model, vanel] { model.onEditVanel(vanel); });
    layout->addWidget(edit);

    //: Switch's spoken name; %1 is a vanel's name
    auto* toggle = miniSwitch(vanel.isEnabled, tr("Show %1 on your flower").arg(UnicodeText::isolated(vanel.name)), row);
    toggle->setObjectName(QStringLiteral("vanelSwitch"));
    // The controller flips the stored vanel; the new value is not passed on.
    connect(toggle, &QCheckBox::toggled, row, [&model, vanel] { model.onToggleVanel(vanel); });
    layout->addWidget(toggle);
    return row;
}

// A parent paints before its children, so this fill lies behind the rows. Its colour is read at
// each paint and follows the palette, and antialiasing smooths the rounded corners.
void VanelList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.06);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, fill);
}
