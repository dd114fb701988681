#pragma once

#include "OrvalinGlance/Sync/ConflictModel.h"

#include <QWidget>

// The twin page's list: each set of duplicate vanels with its icon, name,
// board and number of copies, divided by lines, on one rounded panel.
class TwinList final : public QWidget {
    Q_OBJECT

public:
    explicit TwinList(const ConflictModel::Twins& twins, QWidget* parent = nullptr);

    static QString copiesText(qint64 copies);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* rowLine(const ConflictModel::Twins::Row& row);
};
