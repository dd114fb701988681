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

    AppNameField(const QString& name, std::function<void(const QString&)> onRename, QWidget* parent = nullptr);

    // The name to store for what the field holds: trimmed, and nothing when
    // that is empty or the stored name already.
    static std::optional<QString> renamed(const QString& text, const QString& name);

    void save();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QString m_name;
    std::function<void(const QString&)> m_onRename;
};
