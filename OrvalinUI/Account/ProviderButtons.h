#pragma once

#include "OrvalinCore/Models/Account/SignInProvider.h"

#include <QWidget>

#include <functional>

class QPushButton;

// The three sign-in buttons at the top of the account screen's e-mail step:
// Apple, Google and Microsoft, each with its mark, one under the other. A
// click hands the provider to the action; disabling the block disables all
// three.
class ProviderButtons final : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    static constexpr int markSize = 16;
    static constexpr int markGap = 10;
    static constexpr int largeHeight = 32;

    explicit ProviderButtons(std::function<void(SignInProvider)> action, QWidget* parent = nullptr);

    QPushButton* button(SignInProvider provider) const;
    // The mark drawn at its 16-point size.
    static QPixmap mark(SignInProvider provider, const QColor& ink, qreal dpr);

protected:
    // The Apple mark is drawn in the buttons' text colour.
    void changeEvent(QEvent* event) override;

private:
    QPushButton* makeButton(SignInProvider provider, const QString& title);
    void drawMarks();

    std::function<void(SignInProvider)> m_action;
};
