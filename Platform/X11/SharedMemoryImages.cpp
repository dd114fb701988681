/*
 * Sets QT_XCB_NO_MITSHM to 1 unless the variable exists, even if empty.
 */
#include "Platform/X11/SharedMemoryImages.h"

#include <QByteArray>
#include <QtGlobal>

void SharedMemoryImages::turnOffUnlessChosen()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
