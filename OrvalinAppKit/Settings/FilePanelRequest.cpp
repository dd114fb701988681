#include "OrvalinAppKit/Settings/FilePanelRequest.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QFileDialog::AcceptMode acceptMode(FilePanelRequest::Kind kind)
{
    return kind == FilePanelRequest::Kind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
}

QFileDialog::FileMode fileMode(FilePanelRequest::Kind kind)
{
    switch (kind) {
    case FilePanelRequest::Kind::save:
        return QFileDialog::AnyFile;
    case FilePanelRequest::Kind::open:
        return QFileDialog::ExistingFile;
    case FilePanelRequest::Kind::folder:
        return QFileDialog::Directory;
    }
    return QFileDialog::ExistingFile;
}

} // namespace

QString FilePanelRequest::completed(const QString& chosen) const
{
    if (kind != Kind::save || defaultSuffix.isEmpty() || QFileInfo(chosen).fileName().contains(u'.'))
        return chosen;
    return chosen + u'.' + defaultSuffix;
}

std::optional<QString> FilePanelRequest::showDialog(const FilePanelRequest& request)
{
    QFileDialog dialog(nullptr, request.title.isEmpty() ? request.message : request.title,
                       request.startFolder.isEmpty() ? QDir::homePath() : request.startFolder);
    dialog.setAcceptMode(acceptMode(request.kind));
    dialog.setFileMode(fileMode(request.kind));
    if (request.kind == Kind::folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.nameFilters.isEmpty())
        dialog.setNameFilters(request.nameFilters);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    if (request.kind == Kind::save)
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}
