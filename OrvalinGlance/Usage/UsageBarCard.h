#pragma once

#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

class PaceBar;
class QLabel;

// One plan window's card: its title, the percentage, a pace bar and a caption.
// Over pace (used faster than even use) the bar and percentage turn red.
class UsageBarCard : public QWidget {
    Q_OBJECT
public:
    UsageBarCard(const UsageWindow& window, const QString& line, bool dimmed, const QDateTime& now,
                 QWidget* parent = nullptr);

    static QColor green();
    static QColor red();

    // When the window resets, and whether its use runs ahead of an even pace.
    static QString caption(const UsageWindow& window, const QDateTime& now);

    const UsageWindow& window() const { return m_window; }
    void setCountsDown(bool countsDown);
    bool countsDown() const { return m_countsDown; }

    // The bar's colour and the percentage's: grey and plain when dimmed.
    static QColor barTint(const UsageWindow& window, bool dimmed, const QDateTime& now);
    bool percentIsRed() const;
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_countsDown = true;
    UsageWindow m_window;
    bool m_dimmed;
    QDateTime m_now;
    QLabel* m_percent;
    PaceBar* m_bar;
};
