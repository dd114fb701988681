/*
 * Checks the user's login password through PAM without blocking the calling thread. A check first
 * makes sure that a prompt and the PAM service exist, then asks for the password, hands its bytes
 * to a worker thread and reports the outcome back on this object's thread. The prompt must be set
 * beforehand, and once the object is destroyed no outcome is delivered.
 */
#include "Platform/Linux/PamOwnerCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <security/pam_appl.h>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

// PAM calls this back during pam_authenticate. It frees the array and each string with free(),
// hence calloc and strdup; the zeroed array leaves a null answer for every message that is
// skipped.
int answerWithPassword(int count, const pam_message** messages, pam_response** responses, void* data)
{
    auto* answers = static_cast<pam_response*>(std::calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    const char* password = static_cast<const char*>(data);
    for (int i = 0; i < count; ++i) {
        // Only a hidden prompt gets the password; messages and any prompt
        // that would show what is typed get nothing.
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF)
            answers[i].resp = strdup(password);
    }
    *responses = answers;
    return PAM_SUCCESS;
}

OwnerCheck::Outcome authenticate(const QByteArray& service, const QByteArray& configFolder, const QByteArray& user,
                                 const QByteArray& password)
{
    const pam_conv conversation{answerWithPassword, const_cast<char*>(password.constData())};
    pam_handle_t* handle = nullptr;
    const int started = configFolder.isEmpty()
        ? pam_start(service.constData(), user.constData(), &conversation, &handle)
        : pam_start_confdir(service.constData(), user.constData(), &conversation, configFolder.constData(), &handle);
    // No password has been judged yet, so this is not reported as a wrong one.
    if (started != PAM_SUCCESS)
        return OwnerCheck::Outcome::unavailable;
    const int result = pam_authenticate(handle, 0);
    // The handle must be ended whatever the result, and PAM's modules are told that result as they
    // clean up.
    pam_end(handle, result);
    return result == PAM_SUCCESS ? OwnerCheck::Outcome::passed : OwnerCheck::Outcome::failed;
}

} // namespace

PamOwnerCheck::PamOwnerCheck(QString service, QString configFolder)
    : m_service(std::move(service))
    , m_configFolder(std::move(configFolder))
{
}

std::optional<QByteArray> PamOwnerCheck::currentUserName()
{
    // The entry lives in storage that the next lookup may overwrite, so the name is copied out.
    const passwd* entry = getpwuid(getuid());
    if (!entry || !entry->pw_name)
        return std::nullopt;
    return QByteArray(entry->pw_name);
}

bool PamOwnerCheck::isAvailable()
{
    if (!askPassword || !currentUserName())
        return false;
    // PAM falls back to its "other" rules for a service without a file, so the file is looked for
    // here first.
    const QStringList folders = m_configFolder.isEmpty()
        ? QStringList{QStringLiteral("/etc/pam.d"), QStringLiteral("/usr/lib/pam.d")}
        : QStringList{m_configFolder};
    for (const QString& folder : folders) {
        if (QFileInfo(folder + '/' + m_service).isFile())
            return true;
    }
    return false;
}

QString PamOwnerCheck::checkName()
{
    return QCoreApplication::translate("OwnerCheck", "your password", "Shown to the customer");
}

void PamOwnerCheck::check(const QString& reason, std::function<void(Outcome)> done)
{
    if (!isAvailable()) {
        // Answered from the event loop, so `done` does not run before this call returns.
        QTimer::singleShot(0, this, [done = std::move(done)] { done(Outcome::unavailable); });
        return;
    }
    // The prompt may answer after this object is gone; the answer is then dropped and `done` is
    // not called.
    QPointer<PamOwnerCheck> self(this);
    askPassword(reason, [self, done = std::move(done)](std::optional<QString> password) mutable {
        if (!self)
            return;
        if (!password) {
            done(Outcome::cancelled);
            return;
        }
        QByteArray bytes = password->toUtf8();
        password->fill(QChar(0));
        self->verify(std::move(bytes), std::move(done));
    });
}

void PamOwnerCheck::verify(QByteArray password, std::function<void(Outcome)> done)
{
    // Looked up here and not on the worker, because getpwuid's storage is shared by all threads.
    const QByteArray user = currentUserName().value_or(QByteArray());
    auto* watcher = new QFutureWatcher<Outcome>(this);
    // Connected before the future is set, so that even a check that ends at once is heard.
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    // The worker owns copies of all it needs and does not touch this object, which may be
    // destroyed while PAM is still waiting.
    watcher->setFuture(QtConcurrent::run(
        [service = m_service.toUtf8(), folder = m_configFolder.toUtf8(), user, password = std::move(password)]() mutable {
            const Outcome outcome = authenticate(service, folder, user, password);
            // The password leaves memory as soon as it has been checked.
            password.fill('\0');
            return outcome;
        }));
}
