/*
 * Keeps the records beside the boards and vanels: usage counts, the account with its token, and
 * the settings. An account stored without a token stays out of m_account until its token arrives,
 * either from the vault during adopt() or later through takeToken().
 */
#include "OrvalinCore/Repository/VanelRepository.h"

VanelRepository::WriteFailure VanelRepository::recordExecution()
{
    assertMainThread();
    m_usage.executions += 1;
    return writeUsage();
}

// Having given feedback is never forgotten.
VanelRepository::WriteFailure VanelRepository::recordFeedbackPrompt(bool gaveFeedback)
{
    assertMainThread();
    m_usage.lastPromptedForFeedback = now();
    if (gaveFeedback)
        m_usage.hasGivenFeedback = true;
    return writeUsage();
}

VanelRepository::WriteFailure VanelRepository::adopt(std::shared_ptr<SessionTokenVault> tokenVault, bool readsToken,
                                                     SessionTokenVault::Saved tokenSaved)
{
    assertMainThread();
    m_tokenVault = std::move(tokenVault);
    if (!m_tokenVault || !m_storedAccount || m_storedAccount->id.isEmpty())
        return std::nullopt;
    if (!m_storedAccount->token.isEmpty()) {
        // A copy, so that the argument does not alias the member while update() runs.
        const std::optional<Account> withToken = m_storedAccount;
        return update(withToken, std::move(tokenSaved));
    }
    // The caller can fetch the token itself: accountAwaitingToken() names the account and
    // takeToken() accepts the result.
    if (!readsToken)
        return std::nullopt;
    if (const auto token = m_tokenVault->token(m_storedAccount->id))
        takeToken(m_storedAccount->id, *token);
    return std::nullopt;
}

std::optional<QString> VanelRepository::accountAwaitingToken() const
{
    if (m_account || !m_storedAccount || m_storedAccount->id.isEmpty() || !m_storedAccount->token.isEmpty())
        return std::nullopt;
    return m_storedAccount->id;
}

void VanelRepository::takeToken(const QString& accountID, const QString& token)
{
    assertMainThread();
    // A token that arrives after the account has changed, or after one was already taken, is
    // dropped.
    if (accountAwaitingToken() != accountID)
        return;
    // Only m_account gets the token; m_storedAccount stays without it.
    Account filled = *m_storedAccount;
    filled.token = token;
    if (filled.isUsable())
        m_account = filled;
}

VanelRepository::WriteFailure VanelRepository::update(Settings settings)
{
    assertMainThread();
    // Another program's change of other choices is kept: only what this
    // change sets goes over the file.
    if (std::optional<Settings> theirs = settingsWrittenElsewhere()) {
        // m_settings is the common base of both changes, so it may be replaced only after this
        // call.
        settings = Settings::jsonRecord().laidOver(m_settings, settings, *theirs);
        m_settings = std::move(*theirs);
    }
    // Compared after the merge, so a change to choices outside synced() does not advance the
    // revision.
    if (!settings.synced().sameChoices(m_settings.synced())) {
        settings.syncRevision = nextRevision(m_settings.syncRevision);
        settings.syncUpdatedAt = now();
    }
    m_settings = std::move(settings);
    const WriteFailure failure = writeSettings();
    changed();
    return failure;
}
