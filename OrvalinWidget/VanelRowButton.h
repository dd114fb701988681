#pragma once

#include "OrvalinGlance/VanelList/VanelListRow.h"

#include <QAbstractButton>

// A vanel's row as a button without chrome: it looks as the row draws it and
// is named "Copy <stored name>" for screen readers.
class VanelRowButton final : public QAbstractButton {
    Q_OBJECT

public:
    VanelRowButton(const Vanel& vanel, VanelListRow::Look look, QWidget* parent = nullptr);

    // The vanel's id as the copy intent takes it: upper-case UUID text.
    const QString& vanelID() const { return m_vanelID; }
    const VanelListRow& row() const { return *m_row; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_vanelID;
    VanelListRow* m_row;
};
