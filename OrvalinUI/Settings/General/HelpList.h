#pragma once

#include <QPointer>
#include <QWidget>

class HelpRow;
class PreferencesModel;
class QComboBox;

// The General tab's help list: ten rows with a divider between neighbours,
// leading to the sync set-up, sharing, the Lock page, rating, what's new,
// the web site, the interface language, the welcome guide and the idea and
// bug reports. The rows only call the model's closures; choosing a language
// hands the code to onSetLanguage, which stores it and starts the app anew.
class HelpList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowCount = 10;
    static constexpr int languagePadding = 6;

    explicit HelpList(PreferencesModel& model, QWidget* parent = nullptr);

    // The share row's anchor: absent until the turn of the event loop after
    // the list was made, then the share row itself.
    QWidget* shareAnchor() const { return m_shareAnchor.data(); }

private:
    HelpRow* actionRow(const char* symbol, const QString& title, const char* name, void (*call)(PreferencesModel&));
    HelpRow* shareRow();
    QWidget* languageRow();
    QWidget* divider();

    PreferencesModel& m_model;
    QPointer<QWidget> m_shareAnchor;
};
