/*
 * Reads and writes an account through one table of keys that both directions share, so a field
 * added there is read and written alike. The JsonCodec read takes the same path with the default
 * clock, and touches its output only on success.
 */
#include "OrvalinCore/Models/Account/Account.h"

#include "OrvalinCore/Support/Crypto.h"

const JsonRecord<Account>& Account::fields()
{
    using Presence = JsonRecord<Account>::Presence;
    static const JsonRecord<Account> record = JsonRecord<Account>()
        .field("id", &Account::id, Presence::defaulted)
        .field("email", &Account::email, Presence::defaulted)
        .field("token", &Account::token, Presence::defaulted)
        .field("signedInAt", &Account::signedInAt, Presence::defaulted);
    return record;
}

std::optional<Account> Account::read(const JsonElement& element, const Clock& clock)
{
    Account account;
    // Set before the record is read, so that a missing key leaves this time standing.
    account.signedInAt = clock.now();
    if (!fields().read(element, account))
        return std::nullopt;
    return account;
}

void Account::write(JsonWriter& writer) const
{
    fields().write(writer, *this);
}

bool JsonCodec<Account>::read(const JsonElement& e, Account& out)
{
    auto account = Account::read(e);
    if (!account)
        return false;
    out = std::move(*account);
    return true;
}

bool operator==(const Account& a, const Account& b)
{
    // Worked out before the other fields, so that a differing id does not skip it.
    const bool sameToken = Crypto::constantTimeEquals(a.token.toUtf8(), b.token.toUtf8());
    return a.id == b.id && a.email == b.email && sameToken && a.signedInAt == b.signedInAt;
}
