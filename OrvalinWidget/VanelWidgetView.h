#pragma once

#include "OrvalinWidget/WidgetEntry.h"
#include "OrvalinWidget/WidgetFamily.h"

#include <QWidget>

#include <functional>

// One entry of the widget in one of its sizes: the copy banner alone while it
// is due, otherwise the list, each vanel a button that asks for its copy.
class VanelWidgetView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int padding = 12;

    // `copy` gets the clicked vanel's id in upper-case UUID text.
    VanelWidgetView(WidgetFamily::Kind family, WidgetEntry entry, std::function<void(const QString&)> copy,
                       QWidget* parent = nullptr);

    WidgetFamily::Kind family() const { return m_family; }
    const WidgetEntry& entry() const { return m_entry; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* rowButton(const Vanel& vanel);

    WidgetFamily::Kind m_family;
    WidgetEntry m_entry;
    std::function<void(const QString&)> m_copy;
};
