/*
 * Builds the removal alert, shows it and reads the answer from a mark on the clicked button. The
 * ask method joins the other two: make creates the box, and removes is consulted when it finishes.
 */
#include "OrvalinAppKit/Settings/PackRemovalQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr const char* removesProperty = "removesPack";

QString text(const char* english, const char* comment)
{
    return QCoreApplication::translate("PackRemovalQuestion", english, comment);
}

} // namespace

QMessageBox* PackRemovalQuestion::make(const PackSummary& pack)
{
    auto* box = new QMessageBox;
    box->setIcon(QMessageBox::NoIcon);
    box->setText(text("Remove %1?", "Alert title, one line, no full stop").arg(pack.name));
    // The first arg fills %1 with the count, the second fills both places of %2: 12 and Travel
    // give "The 12 prompts from Travel go too."
    box->setInformativeText(text("The %1 prompts from %2 go too. Prompts you wrote stay where they are. "
                                 "You can add %2 back later.",
                                 "Alert body")
                                .arg(pack.count)
                                .arg(pack.name));
    QPushButton* remove = box->addButton(text("Remove", "Alert button"), QMessageBox::DestructiveRole);
    // The mark identifies the button whatever the language of its label.
    remove->setProperty(removesProperty, true);
    box->addButton(text("Keep", "Alert button"), QMessageBox::RejectRole);
    box->setDefaultButton(remove);
    return box;
}

bool PackRemovalQuestion::removes(const QMessageBox& box)
{
    // Null when no button was clicked; Keep carries no mark and reads as false.
    const QAbstractButton* clicked = box.clickedButton();
    return clicked && clicked->property(removesProperty).toBool();
}

void PackRemovalQuestion::ask(const PackSummary& pack, std::function<void(bool remove)> answer)
{
    QMessageBox* box = make(pack);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, answer = std::move(answer)](int) { answer(removes(*box)); });
    box->open();
}
