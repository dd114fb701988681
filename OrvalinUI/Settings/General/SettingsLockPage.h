#pragma once

#include "OrvalinCore/Models/Settings/LockCoverage.h"

#include <QWidget>

class HelpRow;
class PreferencesModel;

// The General tab's Lock page: a back button, the app lock's switch, the
// actions it asks before, and when it asks again. A view over the model's
// lock fields, built from them; every change is written to the model and
// stored through its onChange at once. The last covered action cannot be
// unticked, and the choices beyond the switch wait until the lock is on.
class SettingsLockPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int pageSpacing = 22;
    static constexpr int pickerWidth = 220;

    explicit SettingsLockPage(PreferencesModel& model, QWidget* parent = nullptr);

    // The help list's row that says whether the lock is on and opens this page.
    static HelpRow* lockRow(PreferencesModel& model);

private:
    QWidget* backButton();
    QWidget* lockSection();
    QWidget* askBeforeSection();
    QWidget* askAgainSection();
    QWidget* coverageToggle(const QString& title, bool LockCoverage::*flag, const char* name);

    PreferencesModel& m_model;
};
