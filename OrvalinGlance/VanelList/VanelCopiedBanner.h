#pragma once

#include <QString>
#include <QWidget>

// Confirms a copy in place of the widget's list: a check mark over the
// message, which is shown as given.
class VanelCopiedBanner final : public QWidget {
    Q_OBJECT

public:
    explicit VanelCopiedBanner(QString message, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_message;
};
