/*
 * Lays out the General page from the model and rebuilds it when the model or its account changes.
 * A change signal starts a zero-length timer, whose timeout runs rebuildNow to replace the
 * sections as a whole; no control is updated in place. The account screen is kept apart from those
 * sections: it survives rebuilds, is hidden while the lock page is open, and is replaced when the
 * model hands out a different account object. Buttons and switches pass the user's action on to
 * callbacks of the model or account.
 */
#include "OrvalinUI/Settings/General/GeneralTab.h"

#include "OrvalinUI/Account/AccountModel.h"
#include "OrvalinUI/Settings/General/GeneralChoices.h"
#include "OrvalinUI/Settings/General/HelpList.h"
#include "OrvalinUI/Settings/General/SettingsLockPage.h"
#include "OrvalinUI/Settings/Shell/PageText.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

struct GeneralTabText {
    Q_DECLARE_TR_FUNCTIONS(GeneralTab)
};

// The action is moved into the handler and lives as long as the button. It is called without a
// check, so it must not be empty.
QPushButton* actionButton(const QString& title, const char* name, std::function<void()> action)
{
    auto* made = new QPushButton(title);
    made->setObjectName(QString::fromLatin1(name));
    QObject::connect(made, &QPushButton::clicked, made, [action = std::move(action)] { action(); });
    return made;
}

} // namespace

GeneralTab::GeneralTab(PreferencesModel& model, AccountViewMaker makeAccountView, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_makeAccountView(std::move(makeAccountView))
    , m_layout(PageText::column(sectionSpacing, this))
{
    // Changes within one turn of the event loop make one rebuild.
    m_rebuild.setSingleShot(true);
    // At zero the timeout comes once the events already waiting are handled. Starting a running
    // timer merely restarts it, so three changes made in one handler still end in a single
    // timeout.
    m_rebuild.setInterval(0);
    connect(&m_rebuild, &QTimer::timeout, this, &GeneralTab::rebuildNow);
    // QTimer::start has several overloads; the empty qOverload picks the one without arguments.
    connect(&m_model, &ObservableModel::changed, &m_rebuild, qOverload<>(&QTimer::start));
    // The first build does not wait for the timer, so the page has its content as soon as it is
    // constructed.
    rebuildNow();
}

// Changes the path for display and leaves the model's own string untouched.
QString GeneralTab::folderText(const QString& folder)
{
    if (folder.isEmpty())
        return GeneralTabText::tr("No folder chosen yet.");
    return QDir::toNativeSeparators(folder);
}

// A control may be the sender of the change: the old sections go later.
void GeneralTab::rebuildNow()
{
    // This rebuild already covers the pending changes, so a timeout still waiting is dropped.
    m_rebuild.stop();
    // Comes before the sections are made: it ensures that the account screen belongs to the
    // current account and is in the layout when the code below places and shows things around it.
    listenToAccount();
    if (m_sections) {
        // Deletion waits for the event loop, so without hiding them the old sections would still
        // be on screen beside the new ones.
        m_sections->hide();
        m_sections->deleteLater();
    }
    if (m_model.lockPageOpen()) {
        m_sections = new SettingsLockPage(m_model, this);
    } else {
        m_sections = new QWidget(this);
        QBoxLayout* layout = PageText::column(sectionSpacing, m_sections);
        layout->addWidget(PreferencesView::section(GeneralTabText::tr("Display"), std::nullopt,
                                                   {GeneralChoices::displaySection(m_model)}));
        layout->addWidget(PreferencesView::section(GeneralTabText::tr("Behavior"), std::nullopt,
                                                   {GeneralChoices::behaviorSection(m_model)}));
        if (m_model.account().iCloudIsBuiltIn())
            layout->addWidget(
                PreferencesView::section(GeneralTabText::tr("Your devices"), std::nullopt, {syncSection()}));
        layout->addWidget(PreferencesView::section(
            GeneralTabText::tr("Backup"),
            GeneralTabText::tr(
                "One file with your vanels, your apps and your settings in it. Plain readable JSON, yours to keep "
                "with or without this app."),
            {backupSection()}));
        layout->addWidget(PreferencesView::section(GeneralTabText::tr("Help"), std::nullopt, {new HelpList(m_model)}));
    }
    // The account screen was appended earlier, so inserting at 0 keeps the sections above it.
    m_layout->insertWidget(0, m_sections);
    // A layout shows a new child of a shown parent only on a later turn.
    m_sections->show();
    if (m_account)
        m_account->setVisible(!m_model.lockPageOpen());
}

// The account screen stays as long as its model does.
void GeneralTab::listenToAccount()
{
    AccountModel& account = m_model.account();
    // Compares addresses, not contents: the same account with new values keeps its screen, and
    // another object gets a new one.
    if (m_shownAccount == &account)
        return;
    m_shownAccount = &account;
    // Otherwise a change in the previous account would go on triggering rebuilds. On the first
    // call the handle is empty and this does nothing.
    disconnect(m_accountChanges);
    m_accountChanges = connect(&account, &ObservableModel::changed, &m_rebuild, qOverload<>(&QTimer::start));
    if (m_account)
        m_account->deleteLater();
    m_account = accountSection();
    m_layout->addWidget(m_account);
}

// The switch never stores by itself: the account coordinator stores the
// value, refreshes the account model and starts a run when it is on.
QWidget* GeneralTab::syncSection()
{
    AccountModel& account = m_model.account();
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(6, block);
    auto* toggle = new QCheckBox(GeneralTabText::tr("Carry my prompts through your sync folder"), block);
    toggle->setObjectName(QStringLiteral("syncFolderSwitch"));
    // A stored "on" is shown as off while syncing is unavailable, and the switch is disabled with
    // it. This happens before the connection, so the stored value is not touched.
    toggle->setChecked(account.iCloudSync() && !account.iCloudUnavailable());
    toggle->setEnabled(!account.iCloudUnavailable());
    connect(toggle, &QCheckBox::toggled, toggle, [&account](bool on) {
        // A state the account already holds needs no store and no callback.
        if (on == account.iCloudSync())
            return;
        // The account holds the new value by the time the callback runs.
        account.setICloudSync(on);
        account.onToggleICloud(on);
    });
    layout->addWidget(toggle);
    // When syncing is unavailable, the text that says so takes the place of the usual note.
    const QString note = account.iCloudUnavailable().value_or(
        GeneralTabText::tr("This computer and your others, through your own sync folder.", "Shown in the interface"));
    layout->addWidget(PageText::label(note, {13}, "syncNote", block));
    layout->addWidget(folderRow());
    return block;
}

QWidget* GeneralTab::folderRow()
{
    auto* row = new QWidget;
    QBoxLayout* layout = PageText::row(buttonSpacing, row);
    QLabel* folder = PageText::label(folderText(m_model.syncFolder()), {13}, "syncFolderPath", row);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The stretch gives the path all spare width, which keeps the button at the row's far end; the
    // button stays at the top if the path makes the row taller.
    layout->addWidget(folder, 1);
    layout->addWidget(actionButton(GeneralTabText::tr("Choose Folder…"), "chooseSyncFolder",
                             [&model = m_model] { model.onChooseSyncFolder(); }),
                      0, Qt::AlignTop);
    return row;
}

QWidget* GeneralTab::backupSection()
{
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(9, block);
    // The handlers capture the model and not its callbacks, so onExport and the others are looked
    // up at the click.
    layout->addWidget(
        buttonRow({actionButton(GeneralTabText::tr("Back Up..."), "backUp", [&model = m_model] { model.onExport(); }),
                   actionButton(GeneralTabText::tr("Open a Backup..."), "openBackup",
                                [&model = m_model] { model.onImport(); })}));
    QLabel* note
        = PageText::label(GeneralTabText::tr("Or just your prompts, as Markdown: a heading for each one and its words "
                                             "underneath, the way most AI tools write them.",
                                             "Shown in the interface"),
                          {13.5}, "markdownNote", block);
    note->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(note);
    layout->addWidget(buttonRow({actionButton(GeneralTabText::tr("Export as Markdown..."), "exportMarkdown",
                                              [&model = m_model] { model.onExportMarkdown(); }),
                                 actionButton(GeneralTabText::tr("Import Prompts..."), "importPrompts",
                                              [&model = m_model] { model.onImportPrompts(); })}));
    return block;
}

// Adding the buttons makes them children of the row. The stretch after them takes the spare width,
// so they stay together at the start.
QWidget* GeneralTab::buttonRow(const QList<QWidget*>& buttons)
{
    auto* row = new QWidget;
    QBoxLayout* layout = PageText::row(buttonSpacing, row);
    for (QWidget* made : buttons)
        layout->addWidget(made);
    layout->addStretch(1);
    return row;
}

// An empty maker and a maker that returns null end the same way, with a line of text in place of
// the screen, so the section is built in either case.
QWidget* GeneralTab::accountSection()
{
    QWidget* screen = m_makeAccountView ? m_makeAccountView(m_model.account()) : nullptr;
    if (!screen) {
        screen = PageText::label(GeneralTabText::tr("This part of Orvalin is not available in this build."), {14},
                                 "accountUnavailable");
    }
    QWidget* section = PreferencesView::section(GeneralTabText::tr("Your account"), std::nullopt, {screen});
    // Set on the section and not on the inner screen, so it is there for the fallback text too.
    section->setProperty(PreferencesView::scrollIDProperty, QStringLiteral("account"));
    return section;
}
