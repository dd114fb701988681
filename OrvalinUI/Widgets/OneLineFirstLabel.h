#pragma once

#include <QLabel>

// A plain-text title beside a control: one line while its row has the room,
// wrapped when it has not (at the larger text sizes), instead of pushing the
// row past its window's edge. A wrapping QLabel alone asks for a narrow,
// two-line shape even where one line fits.
class OneLineFirstLabel final : public QLabel {
    Q_OBJECT
public:
    explicit OneLineFirstLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
