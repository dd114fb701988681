#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <functional>

class QLayout;
class QPushButton;

// Tells the user in three numbered steps how to bring another device into
// sync, with room for the host's own view, a link to the full guide and a
// Done button that Return and Escape press, as does closing the window.
class SyncStepsView final : public QDialog {
    Q_OBJECT

public:
    static constexpr int maximumWidth = 460;

    // Takes `extra` over; it may be null.
    SyncStepsView(QUrl guide, QWidget* extra, std::function<void()> onDone,
                  QWidget* parent = nullptr);

    static QColor orange();
    static QStringList steps();
    static QString linkLabel();

    const QUrl& guide() const { return m_guide; }
    QPushButton* doneButton() const { return m_done; }
    // The height that shows everything at `width` without scrolling.
    int fittingHeight(int width) const;

public slots:
    // Escape and the window's close button are Done here, not a dismissal
    // that skips the host's Done action.
    void reject() override;

private:
    QWidget* stepRow(int number, const QString& text);

    QUrl m_guide;
    std::function<void()> m_onDone;
    QWidget* m_body = nullptr;
    QLayout* m_footer = nullptr;
    QPushButton* m_done = nullptr;
};
