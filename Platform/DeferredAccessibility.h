#pragma once

#include "Platform/Accessibility.h"

#include <QFuture>

#include <functional>
#include <memory>

// The desktop's accessibility, connected on a worker thread: reaching the
// accessibility bus may first start it and its registry, which takes a good
// part of a second that start-up need not wait for. The first question waits
// for the connection; from then on every call goes to what it made, on the
// calling thread only.
class DeferredAccessibility final : public Accessibility {
public:
    using Connect = std::function<std::unique_ptr<Accessibility>()>;

    // `connect` runs once, on another thread; it must give an interface, the
    // unavailable one when there is none.
    explicit DeferredAccessibility(Connect connect);
    ~DeferredAccessibility() override;

    bool hasFocusedElement() override;
    bool focusedElementIsSecure() override;
    bool setFocusedSelectedText(const QString& text) override;
    std::optional<QString> focusedSelectedText() override;

private:
    Accessibility& connected();

    QFuture<std::unique_ptr<Accessibility>> m_connecting;
    std::unique_ptr<Accessibility> m_connected;
};
