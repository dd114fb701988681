#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <variant>

// The desktop's own sheet that signs the user in with an identity provider and
// hands back an identity token for a nonce the account server issued. Without
// it the app signs in through the browser.
class ProviderSignInSheet {
public:
    struct Cancelled {};
    struct Token {
        QString value;
    };
    struct Error {
        // The platform's own words.
        QString message;
    };
    using Outcome = std::variant<Token, Cancelled, Error>;
    // Runs once, later, on the caller's thread.
    using Done = std::function<void(Outcome)>;

    virtual ~ProviderSignInSheet() = default;

    virtual bool isAvailable() const = 0;
    // The nonce goes into the request unchanged. A call made while another
    // waits first ends the earlier one as cancelled.
    virtual void signIn(const QString& nonce, Done done) = 0;
};
