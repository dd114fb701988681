#pragma once

#include "OrvalinCore/Models/Settings/TextSize.h"

#include <QObject>

class QWidget;

// Makes a window's root view follow the app's text size: its default font is
// the system font at 13 points times the scale, and every `ScaledFont` inside
// it scales by the same factor. Applied once per window, to the root view.
class FollowsTextSize final : public QObject {
    Q_OBJECT
public:
    // Takes effect at once and again on every change of the text size, for as
    // long as the root view lives.
    static void apply(QWidget& root);
    static bool isFollowing(const QWidget& view);

private:
    explicit FollowsTextSize(QWidget& root);
    void render(TextSize size);

    QWidget& m_root;
};
