#pragma once

#include "OrvalinCore/Models/Usage/UsageLook.h"
#include "OrvalinCore/Sync/SharedUsage.h"

#include <QDateTime>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;

// The AI plan usage another of the user's computers read and shared: Claude's
// and ChatGPT's windows as flowers, bars or both, in the user's look, with a
// line saying where and when they were read once that is over half an hour ago.
class SharedUsageView : public QWidget {
    Q_OBJECT
public:
    SharedUsageView(const SharedUsage& usage, const UsageLook& look, const QDateTime& now, bool compact,
                    QWidget* parent = nullptr);

    // Where and when the numbers were read; none while they are fresh.
    static std::optional<QString> origin(const SharedUsage& usage, const QDateTime& now);
    // "38% left" or "62% used", under a flower.
    static QString amount(const UsageWindow& window, bool down);
    // A record for previews; its windows reset counting from the clock now.
    static SharedUsage sample(const QDateTime& readAt);

    // The windows in the order shown: every session window before every week window.
    static std::vector<UsageWindow> sortedWindows(const std::vector<UsageWindow>& windows);

private:
    void addService(QBoxLayout& column, AIService service, const std::vector<UsageWindow>& windows);
    QWidget* flowerRow(AIService service, const std::vector<UsageWindow>& windows);

    UsageLook m_look;
    QDateTime m_now;
    bool m_compact;
};
