#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QString>
#include <QWidget>

#include <vector>

class OnboardingModel;

// The widgets page: the user's own vanels in three mock desktop widgets, and
// how to start the real one. A picture only: nothing on it takes a click.
class WidgetsPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int mostShown = 6;
    // The desktop entry that starts the widget, and its program.
    static constexpr const char* widgetEntryName = "Orvalin Widget";
    static constexpr const char* widgetProgram = "orvalin-widget";

    explicit WidgetsPage(OnboardingModel& model, QWidget* parent = nullptr);

    // The large card, then the two small ones.
    const std::vector<QWidget*>& cards() const { return m_cards; }

    // One mock widget: the vanels as tiles in rows of `columns`, in a white
    // card of the given size (its shadow reaches beyond it).
    static QWidget* widgetCard(const std::vector<Vanel>& vanels, int columns, int width, int height);
    static int rowCount(int vanelCount, int columns);
    // How the real widget is started, under the cards.
    static QString startingNote();
    // The vanels from `from`, at most `count` of them.
    static std::vector<Vanel> slice(const std::vector<Vanel>& vanels, size_t from, size_t count);

private:
    std::vector<QWidget*> m_cards;
};
