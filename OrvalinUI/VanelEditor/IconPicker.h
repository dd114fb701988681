#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;

// A grid of ten columns of icon cells; the chosen icon's cell is tinted.
class IconPicker final : public QWidget {
    Q_OBJECT

public:
    static constexpr int columns = 10;

    IconPicker(QStringList icons, std::function<void(const QString&)> choose, QWidget* parent = nullptr);

    void setChosen(const QString& icon);
    const QString& chosen() const { return m_chosen; }
    // The cell of a symbol name; null when the grid has none.
    QAbstractButton* cell(const QString& icon) const;

private:
    QStringList m_icons;
    QString m_chosen;
};
