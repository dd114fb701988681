#pragma once

#include "OrvalinServices/Documents/DocumentReader.h"
#include "OrvalinUI/VanelEditor/VanelEditorChoosers.h"

class AIKeyStore;
class InstalledApplications;
class OnDeviceModel;
class QNetworkAccessManager;

// What the vanel editor uses besides the store, made by the app and injected.
struct VanelEditorServices {
    DocumentReader documents;
    AIKeyStore& keys;
    QNetworkAccessManager& network;
    OnDeviceModel& onDevice;
    const InstalledApplications& applications;
    // Choosers left empty get the desktop's own dialogs.
    VanelEditorChoosers choosers;
};
