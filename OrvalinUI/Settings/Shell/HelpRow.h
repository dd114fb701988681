#pragma once

#include <QAbstractButton>
#include <QString>

#include <optional>

class QLabel;
class SymbolMark;

// One row of the General tab's help list: a symbol in a 20-point column, the
// title, flexible space, then an optional value and an optional chevron. The
// whole row takes clicks, the empty space right of the title included.
class HelpRow final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int symbolWidth = 20;
    static constexpr int symbolSize = 16;
    static constexpr int spacing = 10;
    static constexpr int padding = 8;

    HelpRow(const QString& symbol, const QString& title, bool chevron,
            const std::optional<QString>& value = std::nullopt, QWidget* parent = nullptr);

    QString title() const;
    // The value text; empty when the row has none.
    QString value() const;
    bool hasChevron() const { return m_chevron != nullptr; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_value = nullptr;
    SymbolMark* m_chevron = nullptr;
};
