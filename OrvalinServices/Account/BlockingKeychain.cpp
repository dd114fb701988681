/*
 * Turns the keyring's callback read into a waiting one: a nested event loop runs until the answer
 * or the bound arrives. Callback and waiter share one heap-held answer.
 */
#include "OrvalinServices/Account/BlockingKeychain.h"

#include "Platform/Keychain.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

// Shared with the keyring's callback, which may outlive the wait.
template <class T>
struct Answer {
    std::optional<T> value;
    QEventLoop* loop = nullptr;

    void give(T given)
    {
        value = std::move(given);
        if (loop)
            loop->quit();
    }
};

template <class T>
std::optional<T> waitFor(const std::shared_ptr<Answer<T>>& answer, std::chrono::milliseconds bound)
{
    // The callback may already have run inside the read call, when there was no loop to quit.
    if (answer->value)
        return answer->value;
    QEventLoop loop;
    answer->loop = &loop;
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop dies with this scope; a late answer must not reach it.
    answer->loop = nullptr;
    return answer->value;
}

} // namespace

std::optional<QByteArray> BlockingKeychain::read(const QString& service, const QString& account) const
{
    auto answer = std::make_shared<Answer<std::optional<QByteArray>>>();
    m_keychain.read(service, account, [answer](std::optional<QByteArray> value) { answer->give(std::move(value)); });
    return waitFor(answer, m_bound).value_or(std::nullopt);
}
