#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QWidget>

class FittedLabel;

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

    VanelListRow(Vanel vanel, Look look, QWidget* parent = nullptr);

    const Vanel& vanel() const { return m_vanel; }
    Look look() const { return m_look; }
    QString name() const;
    // The first non-empty line of the template as shown; variables unrendered.
    QString firstLine() const;
    static QString firstLine(const QString& shownTemplate);
    // The name, which shrinks before it is cut.
    const FittedLabel* nameLabel() const { return m_name; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int lineHeight() const;
    QRect contentRect() const;
    // The icon-and-name line, and for the detailed look the first line under it.
    QRect lineRect() const;
    QRect firstLineRect() const;
    QRect visual(const QRect& leftToRight) const;

    Vanel m_vanel;
    Look m_look;
    FittedLabel* m_name;
};
