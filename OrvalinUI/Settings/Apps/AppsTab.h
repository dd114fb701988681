#pragma once

#include "OrvalinCore/Models/Settings/AppMapping.h"
#include "OrvalinCore/Models/Settings/AppReach.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class PreferencesModel;
class PreferencesView;
class QVBoxLayout;

// The settings window's Apps page: one card per board of the user's own apps,
// with the board's name, the app it belongs to, its vanels and how they meet
// the usual ones, and a button that adds an app. A view over the model's
// boards, mappings and app vanels; it only calls the model's app closures.
// It follows the model itself (the window keeps it while its tab shows) and
// builds its cards again after every change, each name field taking over
// what the user was typing in the one before it.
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
    void rebuildNow();
    QWidget* makeCards();
    QWidget* makeCard(const Board& board);
    QWidget* makeHeader(const Board& board, QWidget* card);
    QWidget* makeAppLine(const Board& board, const std::optional<AppMapping>& mapping, QWidget* card);
    QWidget* makeVanels(const Board& board, QWidget* card);
    QWidget* makeVanelRow(const Vanel& vanel, QWidget* list);
    QWidget* makeReach(const Board& board, const QString& appName, QWidget* card);

    PreferencesView& m_view;
    PreferencesModel& m_model;
    QVBoxLayout* m_itemsLayout = nullptr;
    QPointer<QWidget> m_cards;
    QTimer m_rebuild;
};
