#pragma once

#include "OrvalinCore/Models/Usage/UsageFlower.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class UsageBarCard;

// One AI service's block in the status menu: a status dot, the service's name
// and status, then a card per plan window; without windows, the service's
// bloom with a line of text instead.
class UsageMenuHeader : public QWidget {
    Q_OBJECT
public:
    // One window and the caption under its bar; identified by the window's span.
    struct Row {
        UsageWindow window;
        QString line;
        UsageWindow::Span id() const { return window.span; }
    };

    UsageMenuHeader(const UsageFlower& flower, const QString& name, const std::vector<Row>& rows,
                    const QString& line, const std::optional<QString>& status, bool trouble, bool dimmed,
                    UsageBloomView::Dot dot, const QDateTime& now, QWidget* parent = nullptr);

    // Passed on to the cards; a header nobody sets counts down.
    void setCountsDown(bool countsDown);

    const std::vector<UsageBarCard*>& cards() const { return m_cards; }
    // The bloom shown when there are no rows.
    UsageBloomView* bloomView() const { return m_bloom; }

private:
    QWidget* statusDot(UsageBloomView::Dot dot);

    std::vector<UsageBarCard*> m_cards;
    UsageBloomView* m_bloom = nullptr;
};
