/*
 * Remembers one bloom with its drawing; the empty slot at the start forces the first drawing.
 */
#include "OrvalinUI/AppIcon/AppIconCache.h"

#include "OrvalinUI/AppIcon/DockIconView.h"

QImage AppIconCache::icon(const Bloom& bloom)
{
    if (m_bloom != bloom) {
        m_icon = DockIconView::render(bloom, side);
        m_bloom = bloom;
    }
    return m_icon;
}
