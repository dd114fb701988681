#pragma once

#include <QWidget>

class QVariantAnimation;

// A small ring of ticks that turns while work whose length is unknown goes on.
class BusyIndicator final : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 16;
    static constexpr int ticks = 8;

    explicit BusyIndicator(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isSpinning() const;

    // How opaque the tick at `index` is when the leading tick is `lead`.
    static double tickOpacity(int index, int lead);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* m_turn;
    int m_lead = 0;
};
