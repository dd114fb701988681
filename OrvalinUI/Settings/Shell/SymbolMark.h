#pragma once

#include <QString>
#include <QWidget>

// A symbol drawn in the text colour of its palette, centred in a box of a
// fixed width, so that it follows light and dark like the text beside it.
class SymbolMark final : public QWidget {
    Q_OBJECT
public:
    SymbolMark(const QString& symbol, int size, int width, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_size;
};
