#pragma once

#include <QWidget>

// A hairline between two rows of a list, starting `inset` points in so that
// it runs under the rows' texts rather than their symbols.
class InsetDivider final : public QWidget {
    Q_OBJECT
public:
    explicit InsetDivider(int inset, QWidget* parent = nullptr);

    int inset() const { return m_inset; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_inset;
};
