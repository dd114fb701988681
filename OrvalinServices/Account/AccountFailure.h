#pragma once

#include <QString>

// Why a request to the account server did not give its result. Every case
// carries the sentence shown to the user unchanged.
class AccountFailure {
public:
    enum class Kind {
        wrongCode,
        tooManyTries,
        wrongPasscode,
        offline,
        badEmail,
        codeExpired,
        signedOut,
        server,
        badPasscode,
        passcodeErased,
        noPasscode,
    };

    static AccountFailure wrongCode(int attemptsLeft) { return {Kind::wrongCode, attemptsLeft}; }
    static AccountFailure tooManyTries(int minutes) { return {Kind::tooManyTries, minutes}; }
    static AccountFailure wrongPasscode(int attemptsLeft) { return {Kind::wrongPasscode, attemptsLeft}; }
    // `host` is the account server's host name, which the message names.
    static AccountFailure offline(QString host) { return AccountFailure(Kind::offline, 0, std::move(host)); }
    static AccountFailure badEmail() { return {Kind::badEmail}; }
    static AccountFailure codeExpired() { return {Kind::codeExpired}; }
    static AccountFailure signedOut() { return {Kind::signedOut}; }
    static AccountFailure server() { return {Kind::server}; }
    static AccountFailure badPasscode() { return {Kind::badPasscode}; }
    static AccountFailure passcodeErased() { return {Kind::passcodeErased}; }
    static AccountFailure noPasscode() { return {Kind::noPasscode}; }

    Kind kind() const { return m_kind; }
    // The attempts left, or the minutes to wait; 0 for the cases without a number.
    int number() const { return m_number; }
    QString message() const;

    // Equal when case and number are equal.
    friend bool operator==(const AccountFailure& a, const AccountFailure& b)
    {
        return a.m_kind == b.m_kind && a.m_number == b.m_number;
    }

private:
    AccountFailure(Kind kind, int number = 0, QString host = {})
        : m_kind(kind), m_number(number), m_host(std::move(host))
    {
    }

    Kind m_kind;
    int m_number;
    QString m_host;
};
