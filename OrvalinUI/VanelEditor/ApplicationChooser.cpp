/*
 * Shows the given applications in a modal list and hands back the id of the one picked. Rows are
 * added in the order of the stored vector, so a row number doubles as an index into it; sorting or
 * filtering the list alone would return the wrong id. The Choose button and activating a row both
 * accept the dialog, and Cancel rejects it.
 */
#include "OrvalinUI/VanelEditor/ApplicationChooser.h"

#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A desktop entry's icon is a theme name or, less often, an image's path.
QIcon iconOf(const DesktopApplication& application)
{
    if (QFileInfo(application.icon).isAbsolute())
        return QIcon(application.icon);
    // A name that the icon theme lacks gets the generic icon for executables.
    return QIcon::fromTheme(application.icon, QIcon::fromTheme(QStringLiteral("application-x-executable")));
}

} // namespace

ApplicationChooser::ApplicationChooser(std::vector<DesktopApplication> applications, QWidget* parent)
    : QDialog(parent)
    , m_applications(std::move(applications))
    , m_list(new QListWidget(this))
{
    setWindowTitle(VanelEditorText::tr("Choose App", "Title"));
    auto* layout = new QVBoxLayout(this);
    m_list->setIconSize({24, 24});
    m_list->setMinimumSize(340, 360);
    // Reads the member, because the parameter was moved from in the initialiser list.
    for (const DesktopApplication& application : m_applications) {
        auto* item = new QListWidgetItem(iconOf(application), application.name, m_list);
        item->setToolTip(PlainToolTip::of(application.id));
    }
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_choose = buttons->addButton(VanelEditorText::tr("Choose", "Button"), QDialogButtonBox::AcceptRole);
    // Stays disabled until the list reports a current row.
    m_choose->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_choose->setEnabled(row >= 0); });
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
}

std::optional<QString> ApplicationChooser::chosenID() const
{
    const int row = m_list->currentRow();
    // The row is -1 while nothing is current, for instance in an empty list.
    if (row < 0 || row >= static_cast<int>(m_applications.size()))
        return std::nullopt;
    return m_applications[row].id;
}

std::optional<QString> ApplicationChooser::choose(std::vector<DesktopApplication> applications,
                                                  QWidget* parent)
{
    ApplicationChooser chooser(std::move(applications), parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosenID();
}
