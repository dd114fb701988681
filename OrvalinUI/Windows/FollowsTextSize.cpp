#include "OrvalinUI/Windows/FollowsTextSize.h"

#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/TextScale.h"

#include <QWidget>

void FollowsTextSize::apply(QWidget& root)
{
    if (isFollowing(root))
        return;
    new FollowsTextSize(root);
}

bool FollowsTextSize::isFollowing(const QWidget& view)
{
    return view.findChild<FollowsTextSize*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

FollowsTextSize::FollowsTextSize(QWidget& root)
    : QObject(&root)
    , m_root(root)
{
    connect(&TextScale::shared(), &TextScale::sizeChanged, this, &FollowsTextSize::render);
    render(TextScale::shared().size());
    // Views that set their own scaled font before the window followed the size.
    ScaledFont::refreshWithin(root);
}

void FollowsTextSize::render(TextSize size)
{
    // Qt's controls size themselves from their font, so the font alone carries
    // the larger or smaller controls.
    m_root.setFont(TextScale::systemFont(TextScale::rootFontSize(size)));
}
