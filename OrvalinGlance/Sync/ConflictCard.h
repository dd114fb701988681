#pragma once

#include "OrvalinGlance/Sync/ConflictModel.h"

#include <QAbstractButton>

// One version of a record in conflict: where and when it was saved, its
// title and its text. A click picks it; a picked card shows the tint.
class ConflictCard final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int bodyLines = 6;
    static constexpr qreal radius = 9;

    ConflictCard(const ConflictModel::Side& side, bool keepsMine, bool picked, QWidget* parent = nullptr);

    bool keepsMine() const { return m_keepsMine; }
    bool isPicked() const { return isChecked(); }

    // "<where>, saved <date and time>: <title>", read out by screen readers.
    static QString accessibleLabel(const ConflictModel::Side& side);
    static QString savedText(const QDateTime& savedAt);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The model holds the answer: a click asks, the view redraws the pick.
    void nextCheckState() override {}
    bool hitButton(const QPoint& position) const override;

private:
    bool m_keepsMine;
};
