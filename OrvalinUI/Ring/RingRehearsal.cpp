#include "OrvalinUI/Ring/RingRehearsal.h"

#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"

namespace RingRehearsal {

QImage firstFrame(RingModel& model, bool findsDrawnArea)
{
    RadialMenuView view(model);
    view.setFindsDrawnArea(findsDrawnArea);
    // Images of these vanels would take memory while the app idles (12 MB
    // of 1,000 vanels) for an opening that may come in another layout. The
    // picture of a ring larger than those images hold is kept, as the open
    // ring keeps it: the first opening in the same layout draws it instead
    // of painting most of its vanels afresh, most of its first frame's time.
    view.setKeepsVanelImages(false);
    // Its picture is of the ring as it will show, every name in place.
    view.setPlacesNamesLater(false);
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
