#pragma once

#include <QWidget>

#include <vector>

class FlowerView;
class PreferencesModel;
class QAbstractButton;
class QLabel;
class RingMark;

// The Design page's "Your flower" block: the chosen flower on glass with its
// kind and colour named, a tile per flower kind and a swatch per colour. A
// pick writes the model's bloom and then calls its change action; every
// tile shows its kind in the chosen colour. It follows the model and keeps
// no state of its own.
class FlowerLookSection final : public QWidget {
    Q_OBJECT
public:
    static constexpr double markDiameter = 58;
    static constexpr double tileFlower = 26;
    static constexpr double tileMargin = 5;
    static constexpr double tileRadius = 8;
    static constexpr double swatchDiameter = 20;
    static constexpr double swatchMargin = 3;
    static constexpr double swatchRing = 2;
    static constexpr double selectedTileOpacity = 0.18;
    static constexpr double plainTileOpacity = 0.05;

    explicit FlowerLookSection(PreferencesModel& model, QWidget* parent = nullptr);

    RingMark& mark() const { return *m_mark; }
    const std::vector<QAbstractButton*>& kindTiles() const { return m_tiles; }
    const std::vector<QAbstractButton*>& swatches() const { return m_swatches; }

private:
    QWidget* makeHeader();
    QWidget* makeKindRow();
    QWidget* makeTintRow();
    void follow();

    PreferencesModel& m_model;
    RingMark* m_mark = nullptr;
    QLabel* m_kindName = nullptr;
    QLabel* m_tintName = nullptr;
    std::vector<QAbstractButton*> m_tiles;
    std::vector<QAbstractButton*> m_swatches;
};
