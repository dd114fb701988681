#include "Platform/SecretServiceKeychain.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <dlfcn.h>

namespace {

// The job has no parent: the library answers into it even after a bound
// ran out, so it lives until then and deletes itself.
template <class Job>
Job* newKeyringJob(const QString& service, const QString& account)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    // Without a keyring the library could keep secrets in a plain settings
    // file; a key must never be stored in the clear.
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// The keyring library keeps the session it opened for the life of the
// process; after the keyring restarts (a new login, a crash) every save would
// fail with "the session ... does not exist". Each call opens its own.
void forgetKeyringSession()
{
    using Disconnect = void (*)();
    static const Disconnect disconnect = [] {
        void* library = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<Disconnect>(::dlsym(library, "secret_service_disconnect")) : nullptr;
    }();
    if (disconnect)
        disconnect();
}

// Calls `finished` with the job when it ends, or `late` once the bound has
// passed, whichever comes first; never both.
void startBounded(QKeychain::Job* job, QObject* answers, std::chrono::milliseconds bound,
                  std::function<void(QKeychain::Job&)> finished, std::function<void()> late)
{
    auto answered = std::make_shared<bool>(false);
    auto* timer = new QTimer(answers);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, answers, [answered, timer, late = std::move(late)] {
        timer->deleteLater();
        if (std::exchange(*answered, true))
            return;
        late();
    });
    QObject::connect(job, &QKeychain::Job::finished, answers,
                     [answered, timer = QPointer<QTimer>(timer), finished = std::move(finished)](QKeychain::Job* ended) {
                         if (timer)
                             timer->deleteLater();
                         if (std::exchange(*answered, true))
                             return;
                         finished(*ended);
                     });
    timer->start(bound);
    forgetKeyringSession();
    job->start();
}

// The library reports a bus without a Secret Service as a general error
// that names the service it looked for.
bool isMissingKeyring(const QKeychain::Job& job)
{
    return job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::NotImplemented
        || (job.error() == QKeychain::OtherError
            && job.errorString().contains(QStringLiteral("org.freedesktop.secrets")));
}

} // namespace

void SecretServiceKeychain::write(const QString& service, const QString& account, const QByteArray& value,
                                  Written done)
{
    auto* job = newKeyringJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(value);
    auto shared = std::make_shared<Written>(std::move(done));
    startBounded(
        job, &m_answers, m_bound,
        [shared](QKeychain::Job& finished) {
            if (finished.error() == QKeychain::NoError)
                (*shared)(std::nullopt);
            else if (isMissingKeyring(finished))
                (*shared)(noKeyringMessage());
            else if (finished.error() == QKeychain::AccessDenied || finished.error() == QKeychain::AccessDeniedByUser)
                (*shared)(lockedMessage());
            else
                (*shared)(refusedMessage(finished.errorString()));
        },
        [shared, bound = m_bound] { (*shared)(notAnsweredMessage(bound)); });
}

void SecretServiceKeychain::read(const QString& service, const QString& account, Found done)
{
    auto* job = newKeyringJob<QKeychain::ReadPasswordJob>(service, account);
    auto shared = std::make_shared<Found>(std::move(done));
    startBounded(
        job, &m_answers, m_bound,
        [shared](QKeychain::Job& finished) {
            if (finished.error() != QKeychain::NoError)
                (*shared)(std::nullopt);
            else
                (*shared)(static_cast<QKeychain::ReadPasswordJob&>(finished).binaryData());
        },
        [shared] { (*shared)(std::nullopt); });
}

void SecretServiceKeychain::remove(const QString& service, const QString& account, Removed done)
{
    auto* job = newKeyringJob<QKeychain::DeletePasswordJob>(service, account);
    auto shared = std::make_shared<Removed>(std::move(done));
    const auto answer = [shared] {
        if (*shared)
            (*shared)();
    };
    startBounded(job, &m_answers, m_bound, [answer](QKeychain::Job&) { answer(); }, answer);
}

QString SecretServiceKeychain::noKeyringMessage()
{
    return QCoreApplication::translate(
        "Keychain", "No keyring is running on this computer, so nothing was saved. Start your desktop's "
                    "keyring and try again.");
}

QString SecretServiceKeychain::lockedMessage()
{
    return QCoreApplication::translate("Keychain",
                                       "The keyring is locked and was not unlocked, so nothing was saved. Unlock "
                                       "it and try again.");
}

QString SecretServiceKeychain::notAnsweredMessage(std::chrono::milliseconds bound)
{
    const auto seconds = std::max<std::chrono::seconds::rep>(
        std::chrono::duration_cast<std::chrono::seconds>(bound).count(), 1);
    //: %1 is a whole number of seconds
    return QCoreApplication::translate("Keychain",
                                       "The keyring did not answer within %1 seconds, so it may not have been "
                                       "saved. If it asks for its password, unlock it and try again.")
        .arg(seconds);
}

QString SecretServiceKeychain::refusedMessage(const QString& detail)
{
    //: %1 is the keyring's own reason, often in English
    return QCoreApplication::translate("Keychain", "The keyring did not save it: %1").arg(UnicodeText::isolated(detail));
}
