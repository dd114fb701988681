#pragma once

#include "OrvalinUI/Settings/Vanels/VanelRows.h"

#include <QWidget>

#include <vector>

class PreferencesView;

// The framed list of vanel rows on the Vanels and Workflows tabs: icon, name,
// Share, Edit and the switch, each row calling the model's actions; resting
// on a row shows its preview. The clipboard-history row has its own switch
// for the history and no Edit button.
class VanelList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int dividerInset = 43;
    static constexpr int nestedInset = 40;
    static constexpr int rowInset = 12;

    VanelList(const std::vector<VanelRows::Listed>& rows, PreferencesView& view, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeRow(const VanelRows::Listed& row, PreferencesView& view);
};
