/*
 * Lays out an icon and an optional name once, in the constructor; the overload for a vanel looks
 * up its name and delegates to the one taking strings. The icon's size and tint come from the
 * widget's font and palette at that moment.
 */
#include "OrvalinGlance/VanelList/VanelAccessoryRow.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>

VanelAccessoryRow::VanelAccessoryRow(QString name, QString iconSystemName, bool showsName,
                                     QWidget* parent)
    : QWidget(parent)
    , m_name(std::move(name))
    , m_iconSystemName(std::move(iconSystemName))
    , m_showsName(showsName)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* icon = new QLabel(this);
    const int size = fontMetrics().ascent();
    icon->setPixmap(SymbolIcon::tinted(m_iconSystemName, size, palette().color(QPalette::WindowText),
                                       devicePixelRatioF()));
    layout->addWidget(icon);
    if (m_showsName) {
        auto* label = new QLabel(m_name, this);
        // Otherwise QLabel could take a name containing tags for rich text.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    // Set even when the name is not drawn, so assistive tools can still tell which vanel the icon
    // stands for.
    setAccessibleName(m_name);
}

VanelAccessoryRow::VanelAccessoryRow(const Vanel& vanel, bool showsName, QWidget* parent)
    : VanelAccessoryRow(StarterText::name(vanel), vanel.iconSystemName, showsName, parent)
{
}
