#include "Platform/SecretServiceKeychain.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

template <class Job>
Job* startedJob(QObject* parent, const QString& service, const QString& account)
{
    auto* job = new Job(service, parent);
    job->setAutoDelete(true);
    // Without a keyring the library could keep secrets in a plain settings
    // file; a key must never be stored in the clear.
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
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
    auto* job = startedJob<QKeychain::WritePasswordJob>(&m_jobs, service, account);
    job->setBinaryData(value);
    QObject::connect(job, &QKeychain::Job::finished, &m_jobs, [done = std::move(done)](QKeychain::Job* finished) {
        if (finished->error() == QKeychain::NoError)
            done(std::nullopt);
        else if (isMissingKeyring(*finished))
            done(noKeyringMessage());
        else
            done(refusedMessage(finished->errorString()));
    });
    job->start();
}

void SecretServiceKeychain::read(const QString& service, const QString& account, Found done)
{
    auto* job = startedJob<QKeychain::ReadPasswordJob>(&m_jobs, service, account);
    QObject::connect(job, &QKeychain::Job::finished, &m_jobs, [done = std::move(done)](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError) {
            done(std::nullopt);
            return;
        }
        done(static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData());
    });
    job->start();
}

void SecretServiceKeychain::remove(const QString& service, const QString& account, Removed done)
{
    auto* job = startedJob<QKeychain::DeletePasswordJob>(&m_jobs, service, account);
    QObject::connect(job, &QKeychain::Job::finished, &m_jobs,
                     [done = std::move(done)](QKeychain::Job*) {
                         if (done)
                             done();
                     });
    job->start();
}

QString SecretServiceKeychain::noKeyringMessage()
{
    return QCoreApplication::translate(
        "Keychain", "No keyring is running on this computer, so nothing was saved. Start your desktop's "
                    "keyring and try again.");
}

QString SecretServiceKeychain::refusedMessage(const QString& detail)
{
    return QCoreApplication::translate("Keychain", "The keyring did not save it: %1").arg(detail);
}
