#pragma once

#include <QWidget>

// A rounded panel behind a group of rows: a faint wash of the text colour,
// or the window's own colour, so it reads in light and dark alike.
class FilledPanel final : public QWidget {
    Q_OBJECT
public:
    enum class Fill { faint, window };

    FilledPanel(Fill fill, double radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill m_fill;
    double m_radius;
};
