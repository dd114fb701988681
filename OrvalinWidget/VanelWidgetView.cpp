/*
 * Builds its content once, in the constructor, from a single entry; another entry needs another
 * view. A click goes from the row's button through `m_copy` to the owner, which decides what
 * copying means.
 */
#include "OrvalinWidget/VanelWidgetView.h"

#include "OrvalinGlance/VanelList/VanelCopiedBanner.h"
#include "OrvalinGlance/VanelList/VanelListView.h"
#include "OrvalinWidget/VanelRowButton.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
// The widget's ground: the window colour under a faint wash of the text colour.
constexpr double groundWash = 0.06;
} // namespace

VanelWidgetView::VanelWidgetView(WidgetFamily::Kind family, WidgetEntry entry,
                                       std::function<void(const QString&)> copy, QWidget* parent)
    : QWidget(parent)
    , m_family(family)
    , m_entry(std::move(entry))
    , m_copy(std::move(copy))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    // While the banner shows, no list is built, so there is no row to click.
    if (m_entry.flash) {
        layout->addWidget(new VanelCopiedBanner(*m_entry.flash, this));
        return;
    }
    layout->addWidget(new VanelListView(m_entry.state, WidgetFamily::limit(family), WidgetFamily::columns(family),
                                        [this](const Vanel& vanel) { return rowButton(vanel); }, this));
}

QWidget* VanelWidgetView::rowButton(const Vanel& vanel)
{
    auto* button = new VanelRowButton(vanel, WidgetFamily::look(m_family));
    // The id is captured by value, as the handler outlives the `vanel` reference.
    connect(button, &QAbstractButton::clicked, this, [this, id = button->vanelID()] {
        if (m_copy)
            m_copy(id);
    });
    return button;
}

void VanelWidgetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QColor wash = palette().color(QPalette::WindowText);
    // Black text over an opaque white window gives 255 × 0.94, about 240 per channel.
    wash.setAlphaF(groundWash);
    painter.fillRect(rect(), wash);
}
