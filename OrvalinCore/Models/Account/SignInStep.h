#pragma once

#include "OrvalinCore/Models/Account/RecoveryCode.h"

#include <QString>

#include <optional>
#include <variant>

// Where the account screen's sign-in flow stands. It starts at `email`.
class SignInStep {
public:
    enum class Kind {
        // A field for the six-digit code mailed to `sentTo()`.
        code,
        // The new recovery code, to be written down before going on.
        recovery,
        // How the other devices unlock the synced prompts, with the code at hand.
        protect,
        // The e-mail field and the other ways to sign in.
        email,
        signedIn,
    };

    static SignInStep code(const QString& sentTo) { return SignInStep(Code{sentTo}); }
    static SignInStep recovery(const RecoveryCode& code) { return SignInStep(Recovery{code}); }
    static SignInStep protect(const RecoveryCode& code) { return SignInStep(Protect{code}); }
    static SignInStep email() { return SignInStep(Email{}); }
    static SignInStep signedIn() { return SignInStep(SignedIn{}); }

    Kind kind() const { return static_cast<Kind>(m_step.index()); }
    // The address of a `code` step.
    std::optional<QString> sentTo() const;
    // The code of a `recovery` or `protect` step.
    std::optional<RecoveryCode> recoveryCode() const;

    bool operator==(const SignInStep&) const = default;

private:
    struct Code {
        QString sentTo;
        bool operator==(const Code&) const = default;
    };
    struct Recovery {
        RecoveryCode code;
        bool operator==(const Recovery&) const = default;
    };
    struct Protect {
        RecoveryCode code;
        bool operator==(const Protect&) const = default;
    };
    struct Email {
        bool operator==(const Email&) const = default;
    };
    struct SignedIn {
        bool operator==(const SignedIn&) const = default;
    };
    // In the order of Kind.
    using Step = std::variant<Code, Recovery, Protect, Email, SignedIn>;

    explicit SignInStep(Step step) : m_step(std::move(step)) {}
    Step m_step;
};
