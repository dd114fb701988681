#pragma once

#include "OrvalinGlance/VanelList/VanelListState.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// The widget's list of vanels: a message when there is nothing to show,
// otherwise up to `limit` vanels in one column or in a grid, each drawn by
// the host's row builder.
class VanelListView final : public QWidget {
    Q_OBJECT

public:
    using RowBuilder = std::function<QWidget*(const Vanel&)>;

    static constexpr int spacing = 6;

    // Columns below 1 become 1; the limit is kept as given.
    VanelListView(VanelListState state, qint64 limit, qint64 columns, RowBuilder row,
                  QWidget* parent = nullptr);

    const VanelListState& state() const { return m_state; }
    qint64 limit() const { return m_limit; }
    qint64 columns() const { return m_columns; }

    std::vector<Vanel> shown() const;
    // The sentence shown instead of the list, when there is one.
    std::optional<QString> message() const;
    // The shown vanels cut into rows of `columns`, the last row holding the rest.
    static std::vector<std::vector<Vanel>> gridRows(const std::vector<Vanel>& shown, qint64 columns);

private:
    void buildMessage(const QString& text);
    void buildColumn(const std::vector<Vanel>& vanels);
    void buildGrid(const std::vector<Vanel>& vanels);

    VanelListState m_state;
    qint64 m_limit;
    qint64 m_columns;
    RowBuilder m_row;
};
