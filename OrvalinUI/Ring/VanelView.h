#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinGlance/Style/ColorScheme.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// One vanel of the open ring: its surface, its icon, its name written inside
// its outline, a mark for a group, and its highlighted and running looks.
// The statics decide how much room a name has inside a vanel's outline: a
// name's box is placed in the vanel's square and points on its edges are
// tested against the outline (non-zero winding).
class VanelView : public QWidget {
    Q_OBJECT
public:
    // What one vanel is drawn from; VanelSprites tells two apart by every
    // field that is drawn.
    struct Look {
        Vanel vanel;
        Bloom bloom;
        // Clockwise from straight up.
        double angle = 0;
        // Side of the vanel's square.
        double diameter = 58;
        int siblings = 5;
        bool showsIcon = true;
        // Absent: no name on the surface.
        std::optional<QString> name;
        RingStyle style;
        double textScale = 1;
        // The name's offset along the vanel's axis (outward positive) and across it.
        double nameShift = 0;
        double nameSide = 0;
        // The name placement found the name clear, at `nameScale`.
        bool nameClear = false;
        double nameScale = 1;
        bool isExecuting = false;
        bool isHighlighted = false;
        ColorScheme colorScheme = ColorScheme::light;
        // Off where the window is cut to what it draws.
        bool castsShadows = true;
    };

    static constexpr double nameSize = 11.5;
    static constexpr double smallestNameScale = 0.86;
    static const QChar softHyphen;

    explicit VanelView(const Look& look, QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    void setLook(const Look& look);

    // The vanel's square inside the widget: the widget leaves room around it
    // for the grown scale and the shadow.
    QRectF square() const;
    // The vanel's outline in widget coordinates: clicks outside it belong to
    // whatever lies below.
    QPainterPath hitShape() const;
    // The outline of a look whose square is `square`, in the same coordinates.
    static QPainterPath outlineOf(const Look& look, const QRectF& square);
    bool hitTest(const QPointF& point) const { return hitShape().contains(point); }
    // The widget's frame for the look centred on a point: all it can paint.
    static QRectF frame(const Look& look, const QPointF& centre);

    // Draws the vanel into its square, scaled about the square's centre.
    static void paint(QPainter& painter, const Look& look, const QRectF& square);
    // What a drawing needs built from the look and the square; the same for
    // every frame in which neither changes.
    struct Drawing;
    static Drawing drawing(const Look& look, const QRectF& square);
    // The icon tinted for the look, as it is painted on a device of that
    // pixel ratio; made on the GUI thread (the icon theme lives there).
    static QImage icon(const Look& look, double devicePixelRatio);
    // With the drawing and the icon made beforehand, touches nothing but the
    // painter: it may paint on another thread.
    static void paint(QPainter& painter, const Look& look, const QRectF& square, const Drawing& drawing,
                      const QImage& icon);

    // Whether two looks are drawn the same in the same square: of the vanel
    // itself only its icon and whether it is a group are drawn.
    static bool drawnAlike(const Look& a, const Look& b);
    // 1.1 while running, else 1.05 while highlighted, else 1.
    static double displayScale(const Look& look);
    // The icon's size: smaller when a name shares the surface.
    static double iconSize(double diameter, bool showsName);
    // The height of a group's mark below its name.
    static double groupMarkSize(double diameter);
    // Where the stack of icon, name and group mark is centred, from the
    // square's centre.
    static QPointF stackOffset(const Look& look);
    // The text written, the widest it may be drawn and on how many lines.
    struct ShownText {
        QString text;
        double maximumWidth = 0;
        int lineLimit = 1;
    };
    static ShownText shownText(const Look& look);
    // A name laid out in lines no wider than a width, at most `lineLimit`
    // of them; `fits` is false when it had to be cut short.
    struct FittedName {
        QStringList lines;
        QFont font;
        double lineHeight = 0;
        bool fits = true;
        // The name's own reading direction, whatever the app's.
        Qt::LayoutDirection direction = Qt::LeftToRight;

        double height() const { return lineHeight * double(lines.size()); }
    };
    // The name at full size when it fits, else shrunk as little as needed
    // down to the smallest scale, else at the smallest scale and cut short
    // with an ellipsis, never inside a character.
    static FittedName fitName(const QString& text, double textScale, double width, int lineLimit);
    struct Drawing {
        QPainterPath surfaceOutline;
        // The outline pointing up, whose shadow serves every turn.
        QPainterPath uprightOutline;
        FittedName name;
        double nameWidthLimit = 0;
    };
    // Everything the drawing can cover, in the square's coordinates: the
    // outline as it is turned (a turned outline of some kinds reaches beyond
    // the square), the icon, the name and the group mark, grown by the
    // display scale, with the shadow and the strokes around them.
    static QRectF paintedBounds(const Look& look, const QRectF& square, const Drawing& drawing);
    // The box of the icon, name and group mark, unscaled.
    static QRectF stackBox(const Look& look, const QRectF& square, const Drawing& drawing);
    // The icon's box, unscaled, as painted.
    static QRectF iconBox(const Look& look, const QRectF& square, const Drawing& drawing);
    // The boxes the name's lines are written in, unscaled, top to bottom.
    static std::vector<QRectF> nameLineBoxes(const Look& look, const QRectF& square, const Drawing& drawing);
    // Writes the drawing's name in its lines as paint() does, unscaled.
    static void paintName(QPainter& painter, const Look& look, const QRectF& square, const Drawing& drawing,
                          const QColor& colour);
    // The side of the icon's pixmap, drawn into its box at the display scale
    // on a device of that pixel ratio.
    static int iconPixels(const Look& look, double devicePixelRatio);
    // A bound of paintedBounds found without fitting the name, as if it
    // filled its line limit at full size: a ring lays out every vanel at
    // every frame, and fitting a thousand names took many frames' time.
    static QRectF reach(const Look& look, const QRectF& square);
    // reach found afresh, without the answers kept from earlier asks.
    static QRectF measuredReach(const Look& look, const QRectF& square);
    // How far from the flower's centre, along either axis, a vanel of that
    // kind can draw when its square of side `length` is centred `middle` out
    // at `angle`: its outline at the largest scale drawn, with the shadow and
    // the strokes. A panel at least twice that wide cuts nothing of it.
    static double reachFromCentre(FlowerKind kind, int siblings, double angle, double middle, double length);
    // The largest scale a vanel is drawn at: while it runs.
    static constexpr double largestScale = 1.1;
    // How a line of a name is drawn: centred, in the name's direction, so
    // that a cut right-to-left name shows its ellipsis at its left.
    static QTextOption nameLineOption(Qt::LayoutDirection direction);

    // The name font: the system font at 11.5 × the text scale, semibold.
    static QFont nameFont(double textScale);
    // Width of the widest line of a name, soft hyphens removed.
    static double nameWidth(const QString& name, double textScale);
    // Whether a name box of that width and that many lines, with the icon
    // above it when shown, lies inside the outline. The box is centred on the
    // axis moved by `nameShift`, then by `nameSide` across the axis.
    static bool nameFits(double width, int lines, FlowerKind kind, int siblings, double length,
                         double angle, double nameShift, double textScale, bool showsIcon, double nameSide = 0);
    // The widest name box that fits for that many lines; 0 when none does.
    static double nameRoom(FlowerKind kind, int siblings, double length, double angle, double nameShift,
                           double textScale, int lines, bool showsIcon, double nameSide = 0);
    // nameRoom measured afresh, without the answers kept from earlier asks.
    static double measuredRoom(FlowerKind kind, int siblings, double length, double angle, double nameShift,
                               double textScale, int lines, bool showsIcon, double nameSide = 0);
    // The room for this name on one line, or on two when it needs them.
    static double fittedRoom(const QString& name, FlowerKind kind, int siblings, double length,
                             double angle, double nameShift, double textScale, bool showsIcon,
                             double nameSide = 0);
    // The name without soft hyphens, or its best hyphen break when the room
    // is short.
    static QString shownName(const QString& name, double room, double textScale);
    // The name broken over two lines at the soft hyphen that gives the
    // narrowest wider line (the earlier on a tie); absent without one.
    static std::optional<QString> hyphenBreak(const QString& name, double textScale);
    // The first of base, base + 4, … below 200 at which every name fits at
    // every test angle; 200 when none does.
    static double lengthToFit(const QStringList& names, FlowerKind kind, int siblings, double base,
                              double textScale, bool showsIcon);

    static constexpr double lengthCap = 200;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
