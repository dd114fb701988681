#pragma once

#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QDateTime>
#include <QWidget>

class PaceBar;
class QLabel;

// A plan window as a small bar with its title and percentage, without a caption.
class CompactUsageBar : public QWidget {
    Q_OBJECT
public:
    CompactUsageBar(const UsageWindow& window, const QDateTime& now, QWidget* parent = nullptr);

    const UsageWindow& window() const { return m_window; }
    void setCountsDown(bool countsDown);
    bool countsDown() const { return m_countsDown; }
    QString percentText() const;

private:
    bool m_countsDown = true;
    UsageWindow m_window;
    QLabel* m_percent;
    PaceBar* m_bar;
};
