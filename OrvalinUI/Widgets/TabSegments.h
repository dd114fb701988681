#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class FittingSegmentedControl;

// The settings window's tab bar: one segment per title, the selected index
// kept in step with the owner's value. The owner hands in its titles and
// selection with apply(); a click hands the new index back through the
// selection callback.
class TabSegments : public QWidget {
    Q_OBJECT
public:
    TabSegments(const QStringList& titles, int selection, std::function<void(int)> onSelect,
                QWidget* parent = nullptr);

    // Brings the control in step: the segment count, each label that
    // differs, and the selected segment.
    void apply(const QStringList& titles, int selection);
    void setOnSelect(std::function<void(int)> onSelect) { m_onSelect = std::move(onSelect); }

    FittingSegmentedControl* control() const { return m_control; }

    // As tall as a plain one-segment control; as wide as proposed, else natural.
    QSize sizeHint() const override;
    // As wide as the titles whole at the smallest size they shrink to.
    QSize minimumSizeHint() const override;

protected:
    // A new text size reaches the control's font through here: the control
    // keeps a fitted font of its own.
    void changeEvent(QEvent* event) override;

private:
    FittingSegmentedControl* m_control;
    std::function<void(int)> m_onSelect;
    bool m_updating = false;
};
