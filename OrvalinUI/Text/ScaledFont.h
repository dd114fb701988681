#pragma once

#include "OrvalinCore/Models/Settings/TextSize.h"

#include <QFont>
#include <QObject>

class QWidget;

// A view's own font, given at the standard text size and scaled by the factor
// of the window it sits in (1 outside any window that follows the text size).
class ScaledFont final : public QObject {
    Q_OBJECT
public:
    enum class Design { standard, serif, rounded, monospaced };

    struct Style {
        double size = 13;
        QFont::Weight weight = QFont::Normal;
        Design design = Design::standard;
    };

    // Keeps the view's font up to date when the text size changes or the view
    // moves to another window.
    static void apply(QWidget& view, const Style& style);

    // Takes in a factor that changed under every scaled view below the root.
    static void refreshWithin(QWidget& root);

    // The font for a style at a factor; no lower or upper bound.
    static QFont font(const Style& style, double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScaledFont(QWidget& view, const Style& style);
    void render();

    QWidget& m_view;
    Style m_style;
};
