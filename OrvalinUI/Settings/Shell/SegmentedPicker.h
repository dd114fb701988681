#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class TabSegments;

// A titled row of segments for one of a few choices. The owner passes the
// option titles already translated and learns of a pick that selects another
// segment; a click on the selected one reports nothing. Following the model
// with `setSelected` reports nothing either.
class SegmentedPicker final : public QWidget {
    Q_OBJECT
public:
    SegmentedPicker(const QString& title, const QStringList& options, int selected,
                    std::function<void(int)> onPick, QWidget* parent = nullptr);

    int selected() const;
    void setSelected(int index);
    TabSegments& segments() const { return *m_segments; }

private:
    QStringList m_options;
    TabSegments* m_segments;
};
