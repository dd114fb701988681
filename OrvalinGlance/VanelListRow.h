#pragma once

#include "OrvalinCore/Models/Vanel.h"

#include <QWidget>

// One vanel in the widget's list: its icon and name, alone (plain), on a
// rounded tile (tile), or on a tile with the first line of its template under
// the name (detailed).
class VanelListRow final : public QWidget {
    Q_OBJECT

public:
    enum class Look { plain, tile, detailed };

    static constexpr int iconColumn = 16;
    static constexpr int lineSpacing = 7;
    static constexpr int tilePadding = 10;
    static constexpr qreal tileRadius = 12;
    // The name shrinks down to this share of its size before it is cut.
    static constexpr qreal smallestNameScale = 0.7;

    VanelListRow(Vanel vanel, Look look, QWidget* parent = nullptr);

    const Vanel& vanel() const { return m_vanel; }
    Look look() const { return m_look; }
    QString name() const;
    // The first non-empty line of the template as shown; variables unrendered.
    QString firstLine() const;
    static QString firstLine(const QString& shownTemplate);
    // How much the name's font shrinks to fit a width: 1 when it fits, never
    // below `smallestNameScale` (the rest is cut).
    static qreal nameScale(qreal naturalWidth, qreal availableWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;
    void paintLine(QPainter& painter, const QRect& line) const;

    Vanel m_vanel;
    Look m_look;
};
