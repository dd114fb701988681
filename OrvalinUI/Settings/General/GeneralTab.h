#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class AccountModel;
class PreferencesModel;
class QBoxLayout;

// The settings window's General page: "Display" and "Behavior", the sync
// folder (while this build can sync through one), "Backup", "Help" and
// "Your account"; or, while the model's Lock page is open, that page in their
// place. The sections follow both the window's model and the account model
// and are built again after every change of either; the account screen is
// made once per account model, so what the user types there stays.
class GeneralTab final : public QWidget {
    Q_OBJECT
public:
    using AccountViewMaker = std::function<QWidget*(AccountModel&)>;

    static constexpr int sectionSpacing = 24;
    static constexpr int buttonSpacing = 8;

    // Without a maker the account section says the screen is not available.
    GeneralTab(PreferencesModel& model, AccountViewMaker makeAccountView, QWidget* parent = nullptr);

    // The sync folder as the row shows it.
    static QString folderText(const QString& folder);

private:
    void rebuildNow();
    void listenToAccount();
    QWidget* syncSection();
    QWidget* folderRow();
    QWidget* backupSection();
    QWidget* accountSection();
    QWidget* buttonRow(const QList<QWidget*>& buttons);

    PreferencesModel& m_model;
    AccountViewMaker m_makeAccountView;
    QBoxLayout* m_layout;
    QPointer<QWidget> m_sections;
    QPointer<QWidget> m_account;
    AccountModel* m_shownAccount = nullptr;
    QMetaObject::Connection m_accountChanges;
    QTimer m_rebuild;
};
