#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Over a page that scrolls, the mouse wheel scrolls the page: a picker (a
// segmented one too), a slider or a spin box under the pointer takes the
// wheel only once the user has given it the focus (by clicking it or moving
// to it with the keyboard), and a wheel turn never gives it the focus. Watches every such control
// inside `root`, also those made later, for as long as `root` lives.
class FocusedWheel final : public QObject {
    Q_OBJECT
public:
    explicit FocusedWheel(QWidget& root);

    // Whether the wheel over this widget would change a value, were it focused.
    static bool changesAValue(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isGuarded(QObject* watched) const;

    QPointer<QWidget> m_root;
};
