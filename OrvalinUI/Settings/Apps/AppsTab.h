#pragma once

#include "OrvalinCore/Models/Settings/AppMapping.h"
#include "OrvalinCore/Models/Settings/AppReach.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class PreferencesModel;
class PreferencesView;

// The settings window's Apps page: one card per board of the user's own apps,
// with the board's name, the app it belongs to, its vanels and how they meet
// the usual ones, and a button that adds an app. A view over the model's
// boards, mappings and app vanels; it only calls the model's app closures and
// is built afresh with the rest of the page whenever the model changes.
class AppsTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardSpacing = 14;
    static constexpr int cardPadding = 14;
    static constexpr int dividerInset = 43;

    explicit AppsTab(PreferencesView& view, QWidget* parent = nullptr);

    // The boards that get a card: neither the default board nor a pack's, in order.
    static std::vector<Board> appBoards(const std::vector<Board>& boards);
    // The app a board is for: the first mapping that points at it.
    static std::optional<AppMapping> mappingFor(const Board& board, const std::vector<AppMapping>& mappings);
    // The line under a card's reach picker; `appName` names the app.
    static QString reachExplanation(AppReach reach, const QString& appName);

private:
    QWidget* makeCard(const Board& board);
    QWidget* makeHeader(const Board& board, QWidget* card);
    QWidget* makeAppLine(const Board& board, const std::optional<AppMapping>& mapping, QWidget* card);
    QWidget* makeVanels(const Board& board, QWidget* card);
    QWidget* makeVanelRow(const Vanel& vanel, QWidget* list);
    QWidget* makeReach(const Board& board, const QString& appName, QWidget* card);

    PreferencesView& m_view;
    PreferencesModel& m_model;
};
