#pragma once

#include <QWidget>

// The app's current icon (the flower icon once one is set, the installed icon
// otherwise) drawn in a square, as a decoration at the top of a sheet.
class AppIconMark final : public QWidget {
    Q_OBJECT
public:
    explicit AppIconMark(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_size;
};
