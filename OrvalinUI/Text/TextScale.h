#pragma once

#include "OrvalinCore/Models/Settings/TextSize.h"

#include <QFont>
#include <QObject>

class QWidget;

// The app's own interface text size, mirrored from the stored choice so that
// every window that follows it re-renders at once. Sizes here are the design's
// points: one point is one pixel at the desktop's standard 96 dpi, so fonts
// still grow with a desktop that raises its font dpi.
class TextScale final : public QObject {
    Q_OBJECT
    Q_PROPERTY(TextSize size READ size WRITE setSize NOTIFY sizeChanged)
public:
    // The one instance, made on first use and kept for the process's life.
    static TextScale& shared();

    TextSize size() const { return m_size; }
    // Announces only a real change, so that observers are not woken for nothing.
    void setSize(TextSize size);

    // The default text size of a window's content at the standard size.
    static constexpr double standardRootSize = 13;
    static double rootFontSize(TextSize size);

    // The factor that applies to a view: the current size's scale inside a
    // window that follows the text size, 1 anywhere else.
    static double factor(const QWidget* view);

    // The system font at a size in design points, and back.
    static QFont systemFont(double designPoints, QFont::Weight weight = QFont::Normal);
    static QFont resized(QFont font, double designPoints);
    static double designPoints(const QFont& font);

signals:
    void sizeChanged(TextSize size);

private:
    TextScale() = default;

    TextSize m_size = TextSize::standard;
};
