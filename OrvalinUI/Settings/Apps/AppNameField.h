#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>

// The editable name of an app's board. It shows the stored name and hands a
// new one on when the user presses Return and when the field goes out of
// sight, so that a name typed before switching tabs is not lost. Losing focus
// alone saves nothing.
class AppNameField final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int maximumWidth = 260;

    // What the field holds beyond the stored name: the typing, where the
    // cursor stands, and whether the user is in the field.
    struct Edit {
        QString name;
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool focused = false;
    };

    AppNameField(const QString& name, std::function<void(const QString&)> onRename, QWidget* parent = nullptr);

    // The name to store for what the field holds: trimmed, and nothing when
    // that is empty or the stored name already.
    static std::optional<QString> renamed(const QString& text, const QString& name);

    void save();
    Edit edit() const;
    // The field goes without saving: the one that replaces it takes its edit.
    void retire();
    // Takes on the edit of the field it replaces, unless the stored name
    // changed meanwhile: then the edit is dropped and the new name shows.
    void takeOver(const Edit& edit);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QString m_name;
    std::function<void(const QString&)> m_onRename;
    bool m_retired = false;
};
