#pragma once

#include <QWidget>

// A full-width line between rows, faint in the text colour.
class RowDivider final : public QWidget {
    Q_OBJECT
public:
    explicit RowDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
