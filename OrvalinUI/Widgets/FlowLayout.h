#pragma once

#include <QLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// Sets its children in rows, left to right, like words in a paragraph: a child
// that would pass the available width starts a new row. Every child keeps its
// ideal size (its size hint); nothing is cached between passes.
class FlowLayout final : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(double spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    // The size the children need. With no width every child lies in one row;
    // with a width the answer is that width, however narrow the rows are.
    static QSizeF measure(std::optional<double> proposedWidth, const std::vector<QSizeF>& sizes,
                          double spacing);
    // The top-left corner of every child in the granted rectangle. The gap after
    // the last child of a row is never counted, so a child that ends exactly on
    // the edge stays on its row, and the first child of a row never moves on.
    static std::vector<QPointF> place(const QRectF& rect, const std::vector<QSizeF>& sizes, double spacing);

    double flowSpacing() const { return m_spacing; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<QLayoutItem*> shownItems() const;
    std::vector<QSizeF> idealSizes() const;

    double m_spacing;
    QList<QLayoutItem*> m_items;
};
