#include "OrvalinCore/Models/Packs/PackStatus.h"

#include "OrvalinCore/Models/Packs/PackMerge.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>

std::optional<QString> PackStatus::status() const
{
    if (!subscription)
        return std::nullopt;
    if (subscription->lastError) {
        //: Pack status line; %1 is a sentence that says why
        return QCoreApplication::translate("PackStatus", "We could not get the latest update. %1")
            .arg(UnicodeText::isolated(*subscription->lastError));
    }
    if (PackMerge::needsUpdate(*subscription, pack)) {
        //: Pack status line
        return QCoreApplication::translate("PackStatus", "An update is ready.");
    }
    //: Pack status line
    return QCoreApplication::translate("PackStatus", "Up to date.");
}
