#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The account signed in on this computer, kept in account.json. With a token
// vault installed the file holds an empty token and the vault holds the real one.
struct Account {
    // The account's identifier on the account server.
    QString id;
    QString email;
    // The session token that authorises requests to the account server.
    QString token;
    QDateTime signedInAt;

    // An account that is not usable counts as no account at all; `id` does not matter.
    bool isUsable() const { return !token.isEmpty() && !email.isEmpty(); }

    // The token is compared in constant time.
    friend bool operator==(const Account& a, const Account& b);

    // Each key may be missing or null: texts are then empty and `signedInAt` is
    // the moment of reading; a present value of the wrong type fails the read.
    static std::optional<Account> read(const JsonElement& element, const Clock& clock = Clock::system());
    // All four keys, always.
    void write(JsonWriter& writer) const;

private:
    static const JsonRecord<Account>& fields();
};

template <>
struct JsonCodec<Account> {
    static bool read(const JsonElement& e, Account& out);
    static void write(JsonWriter& w, const Account& v) { v.write(w); }
};
