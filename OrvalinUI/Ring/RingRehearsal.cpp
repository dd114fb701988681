#include "OrvalinUI/Ring/RingRehearsal.h"

#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"

namespace RingRehearsal {

QImage firstFrame(RingModel& model, bool findsDrawnArea)
{
    RadialMenuView view(model);
    view.setFindsDrawnArea(findsDrawnArea);
    // No window is made for it, not even a hidden one.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    model.setIsOpen(true);
    view.takeInNow();
    const qreal ratio = view.devicePixelRatioF();
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace RingRehearsal
