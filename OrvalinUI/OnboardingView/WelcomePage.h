#pragma once

#include <QWidget>

// The walkthrough's first page: the app's icon and what the app does.
class WelcomePage final : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(QWidget* parent = nullptr);
};
