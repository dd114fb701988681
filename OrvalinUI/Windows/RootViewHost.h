#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// Carries a root view as the whole content of a window, such as the flower
// panel. The window never takes the keyboard from the app the user is typing
// in, and the first press on it acts at once: it is not spent on bringing the
// window forward.
template <typename Root>
class RootViewHost final : public QWidget {
public:
    explicit RootViewHost(std::unique_ptr<Root> rootView, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_root(rootView.release())
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_root);
        // As a window of its own, it never takes the keyboard.
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        m_root->setFocusPolicy(Qt::NoFocus);
    }

    Root& rootView() const { return *m_root; }

private:
    Root* m_root;
};
