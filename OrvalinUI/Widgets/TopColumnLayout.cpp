#include "OrvalinUI/Widgets/TopColumnLayout.h"

#include <algorithm>

TopColumnLayout::TopColumnLayout(QWidget* owner)
    : QVBoxLayout(owner)
{
}

void TopColumnLayout::setGeometry(const QRect& rect)
{
    // An item that grows, such as a scrolling page, takes the whole height.
    if (expandingDirections() & Qt::Vertical) {
        QVBoxLayout::setGeometry(rect);
        return;
    }
    const int needed = hasHeightForWidth() ? heightForWidth(rect.width()) : sizeHint().height();
    QRect top = rect;
    top.setHeight(std::min(rect.height(), std::max(needed, minimumSize().height())));
    QVBoxLayout::setGeometry(top);
}
