#pragma once

#include "OrvalinUI/VanelEditor/VanelEditorChoosers.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class VanelEditorModel;

// Where a workflow's target is typed or chosen: a link, an app, or a
// shortcut. Actions with no field of their own show nothing.
class WorkflowTargetField final : public QWidget {
    Q_OBJECT

public:
    WorkflowTargetField(VanelEditorModel& model, const VanelEditorChoosers& choosers,
                        QWidget* parent = nullptr);

    // The field's title for the model's action; empty when it has no field.
    QString title() const;
    void refresh();
    // Shows the app chooser and takes the picked app as the target.
    void chooseApp();
    // The app's name as the field shows it.
    QString appName() const;

private:
    QWidget* linkPage();
    QWidget* appPage();
    QWidget* shortcutPage();

    VanelEditorModel& m_model;
    const VanelEditorChoosers& m_choosers;
    void showPage(QWidget* page);

    QWidget* m_linkPage = nullptr;
    QWidget* m_appPage = nullptr;
    QWidget* m_shortcutPage = nullptr;
    QLineEdit* m_link = nullptr;
    QLabel* m_appName = nullptr;
    QLineEdit* m_shortcut = nullptr;
};
