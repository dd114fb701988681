#pragma once

#include <QString>

class PreferencesModel;
class QWidget;

// The General tab's "Display" and "Behavior" sections, built from the model's
// fields. Each control writes its field and calls onChange once, only when
// the user changes it; a value the controller puts back afterwards (a refused
// presence, a login item the system would not change) shows when the page is
// built again from the model.
class GeneralChoices {
public:
    static constexpr int sectionSpacing = 14;
    static constexpr int pickerWidth = 220;

    static QWidget* displaySection(PreferencesModel& model);
    static QWidget* behaviorSection(PreferencesModel& model);
    // "Send prompts right away" with its note; the Vanels tab shows it too.
    static QWidget* sendRightAwayToggle(PreferencesModel& model);

private:
    static QWidget* fallbackPicker(PreferencesModel& model);
    static QWidget* shortcutPicker(PreferencesModel& model);
    static QWidget* presenceBlock(PreferencesModel& model);
};
