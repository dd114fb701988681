#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QDialog>
#include <QUuid>

#include <functional>
#include <vector>

class QAbstractListModel;

// The sheet in which the user drags the vanels of the ring into a new order.
// It works on its own copy of the list; the order leaves it only through
// `onDone`, and it never closes itself: its presenter does, in either closure.
// Return presses Done; Escape cancels.
class ArrangeSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 400;
    static constexpr int inset = 20;
    static constexpr int spacing = 12;
    static constexpr int listMinimumHeight = 280;

    ArrangeSheet(std::vector<Vanel> vanels, std::function<void(const std::vector<QUuid>&)> onDone,
                 std::function<void()> onCancel, QWidget* parent = nullptr);

    // The list in the order shown now.
    const std::vector<Vanel>& vanels() const;

    // The standard list move: the items at `offsets` are taken out in their
    // order and put back before `destination`, counted in the list as it was
    // before the move. Offsets out of range are ignored.
    static void move(std::vector<Vanel>& list, std::vector<int> offsets, int destination);

    void reject() override;

private:
    QAbstractListModel* m_rows;
    std::function<void(const std::vector<QUuid>&)> m_onDone;
    std::function<void()> m_onCancel;
};
