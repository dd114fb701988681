#pragma once

#include "OrvalinCore/Models/Settings/TextSize.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QLabel;

// The tray menu's row with the four text sizes: a label and one segment per
// size, the chosen one in the accent orange. Its own fonts follow the menu
// font, grown or shrunk by the size's menu step.
class TextSizeRow final : public QWidget {
    Q_OBJECT
public:
    TextSizeRow(TextSize current, std::function<void(TextSize)> picked, QWidget* parent = nullptr);

    // Sets the label's and the segments' fonts for a size.
    void restyle(TextSize size);

    // The control's answer to a segment being chosen; an index that names no
    // size (nothing selected) does nothing.
    void pickSegment(int index);

    QLabel& label() const { return *m_label; }
    QWidget& control() const { return *m_control; }
    int selectedSegment() const;

private:
    QWidget* makeControl(TextSize current);

    QLabel* m_label;
    QButtonGroup* m_segments;
    QWidget* m_control;
    std::function<void(TextSize)> m_picked;
};
