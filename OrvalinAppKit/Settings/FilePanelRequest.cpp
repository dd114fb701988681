/*
 * Turns a request for a save, open or folder panel into a Qt file dialog and, through showDialog,
 * runs it until the user answers. Building and running are separate steps, so a dialog can be
 * examined without being shown.
 */
#include "OrvalinAppKit/Settings/FilePanelRequest.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace {

QFileDialog::AcceptMode acceptMode(FilePanelRequest::Kind kind)
{
    return kind == FilePanelRequest::Kind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
}

QFileDialog::FileMode fileMode(FilePanelRequest::Kind kind)
{
    switch (kind) {
    case FilePanelRequest::Kind::save:
        // A save must accept a name that does not exist yet, which ExistingFile would refuse.
        return QFileDialog::AnyFile;
    case FilePanelRequest::Kind::open:
        return QFileDialog::ExistingFile;
    case FilePanelRequest::Kind::folder:
        return QFileDialog::Directory;
    }
    return QFileDialog::ExistingFile;
}

// Qt's dialog lays its parts out on a grid with no row for a message: every
// part moves one row down and the message takes the top row.
void showMessage(QFileDialog& dialog, const QString& message)
{
    // A dialog without a grid layout simply goes without the message.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid || message.isEmpty())
        return;
    struct Cell {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Cell> cells;
    int width = 1;
    // The grid cannot insert a row, so it is emptied first. Item 0 is taken each time because the
    // rest move up, and its position must be read before it is taken. An item in column 1 that
    // spans 2 columns makes the width 3, which the message then spans.
    while (grid->count() > 0) {
        Cell cell{};
        grid->getItemPosition(0, &cell.row, &cell.column, &cell.rows, &cell.columns);
        cell.item = grid->takeAt(0);
        width = std::max(width, cell.column + cell.columns);
        cells.push_back(cell);
    }
    auto* label = new QLabel(message, &dialog);
    label->setObjectName(QStringLiteral("panelMessage"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, width);
    // addItem gives the grid back the ownership that takeAt handed over.
    for (const Cell& cell : cells)
        grid->addItem(cell.item, cell.row + 1, cell.column, cell.rows, cell.columns);
}

} // namespace

QString FilePanelRequest::completed(const QString& chosen) const
{
    // Only the file name is searched for a dot, not its folders: with the suffix "json",
    // "/a.b/notes" becomes "/a.b/notes.json", while "/a.b/notes.txt" stays.
    if (kind != Kind::save || defaultSuffix.isEmpty() || QFileInfo(chosen).fileName().contains(u'.'))
        return chosen;
    return chosen + u'.' + defaultSuffix;
}

std::unique_ptr<QFileDialog> FilePanelRequest::dialog(const FilePanelRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>(nullptr, request.title.isEmpty() ? request.message : request.title,
                                                request.startFolder.isEmpty() ? QDir::homePath() : request.startFolder);
    dialog->setAcceptMode(acceptMode(request.kind));
    dialog->setFileMode(fileMode(request.kind));
    if (request.kind == Kind::folder)
        dialog->setOption(QFileDialog::ShowDirsOnly);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    if (!request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    if (request.kind == Kind::save)
        dialog->setDefaultSuffix(request.defaultSuffix);
    // With an empty title the message is already the window title and is not shown twice.
    if (!request.title.isEmpty())
        showMessage(*dialog, request.message);
    return dialog;
}

std::optional<QString> FilePanelRequest::showDialog(const FilePanelRequest& request)
{
    const std::unique_ptr<QFileDialog> shown = dialog(request);
    if (shown->exec() != QDialog::Accepted || shown->selectedFiles().isEmpty())
        return std::nullopt;
    return shown->selectedFiles().front();
}
