#pragma once

#include <QColor>
#include <QWidget>

class QVBoxLayout;

// A rounded rectangle in the desktop's faintest fill (the text colour at a
// tenth, at an opacity) behind content inset on every side: the soft boxes
// of the report window and the shared-prompt sheet.
class RoundedFill final : public QWidget {
    Q_OBJECT
public:
    RoundedFill(double radius, double opacity, int inset, QWidget* parent = nullptr);

    QVBoxLayout& content() const { return *m_content; }
    // The faint fill of a view at an opacity.
    static QColor faintFill(const QWidget& view, double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_radius;
    double m_opacity;
    QVBoxLayout* m_content;
};
