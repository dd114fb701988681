/*
 * Asks the user for a sync folder, puts the answer in the model and then has the settings applied.
 * The panel opens at the folder now in the model.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include <QCoreApplication>

void MainWindowController::setSyncFolderActions()
{
    m_model->onChooseSyncFolder = whileAlive(m_self, [](MainWindowController& c) { c.chooseSyncFolder(); });
}

// The route itself follows the stored folder once the app hears of the change.
void MainWindowController::chooseSyncFolder()
{
    FilePanelRequest panel;
    panel.kind = FilePanelRequest::Kind::folder;
    panel.title = QCoreApplication::translate("MainWindowController", "Choose Your Sync Folder", "Title");
    panel.message = QCoreApplication::translate(
        "MainWindowController", "A folder your file-sync tool shares between your computers.");
    panel.startFolder = m_model->syncFolder();
    const std::optional<QString> folder = choosePath(panel);
    // A cancelled panel gives no value. That, or picking the same folder again, ends here without
    // applying any settings.
    if (!folder || *folder == m_model->syncFolder())
        return;
    m_model->setSyncFolder(*folder);
    applyToStore();
}
