#pragma once

#include <QVBoxLayout>

// A column whose items keep to the top of the space it is given, each as tall
// as its wrapped text needs at the column's width. Qt's own top alignment
// sizes a column by its size hint, which falls short of wrapped lines at the
// larger text sizes and squeezes them.
class TopColumnLayout final : public QVBoxLayout {
public:
    explicit TopColumnLayout(QWidget* owner = nullptr);

    void setGeometry(const QRect& rect) override;
};
