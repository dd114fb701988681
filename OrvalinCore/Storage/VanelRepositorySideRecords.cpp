/*
 * Updates the usage record, the settings and the account's token, which live beside the boards and
 * vanels. Of these calls, only a settings update tells the widget itself.
 */
#include "OrvalinCore/Storage/VanelRepository.h"

void VanelRepository::recordExecution()
{
    assertMainThread();
    m_usage.executions += 1;
    writeUsage();
}

// Having given feedback is never forgotten.
void VanelRepository::recordFeedbackPrompt(bool gaveFeedback)
{
    assertMainThread();
    m_usage.lastPromptedForFeedback = now();
    if (gaveFeedback)
        m_usage.hasGivenFeedback = true;
    writeUsage();
}

void VanelRepository::adopt(std::shared_ptr<SessionTokenVault> tokenVault)
{
    assertMainThread();
    m_tokenVault = std::move(tokenVault);
    if (!m_tokenVault || !m_storedAccount || m_storedAccount->id.isEmpty())
        return;
    // A token still in the file moves to the vault through update, which blanks the file's copy
    // once the vault has kept it.
    if (!m_storedAccount->token.isEmpty()) {
        const std::optional<Account> withToken = m_storedAccount;
        update(withToken);
        return;
    }
    const auto token = m_tokenVault->token(m_storedAccount->id);
    if (!token)
        return;
    Account filled = *m_storedAccount;
    filled.token = *token;
    m_account = filled.isUsable() ? std::optional<Account>(filled) : std::nullopt;
}

void VanelRepository::update(Settings settings)
{
    assertMainThread();
    // Compared before m_settings is replaced: the new revision follows the one held here, whatever
    // revision the caller's copy carries.
    if (!settings.synced().sameChoices(m_settings.synced())) {
        settings.syncRevision = nextRevision(m_settings.syncRevision);
        settings.syncUpdatedAt = now();
    }
    m_settings = std::move(settings);
    writeSettings();
    changed();
}
