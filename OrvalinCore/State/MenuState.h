#pragma once

#include <QString>
#include <QUuid>

// Where the flower's ring is in its life: opening, waiting for a choice,
// running a vanel, showing an error, closing, or kept shut by the system.
class MenuState {
public:
    enum class Case { closed, opening, open, closing, executing, error, blocked };
    enum class BlockReason { accessibilityDenied, secureInputActive };

    static MenuState closed() { return MenuState(Case::closed); }
    static MenuState opening() { return MenuState(Case::opening); }
    static MenuState open() { return MenuState(Case::open); }
    static MenuState closing() { return MenuState(Case::closing); }
    static MenuState executing(const QUuid& vanelID);
    static MenuState error(const QString& message);
    static MenuState blocked(BlockReason reason);

    // Why the ring may not open, as the user reads it.
    static QString message(BlockReason reason);

    Case value() const { return m_case; }
    // The running vanel in `executing`, else null.
    const QUuid& vanelID() const { return m_vanelID; }
    // The shown message in `error`, else empty.
    const QString& errorMessage() const { return m_errorMessage; }
    // The reason in `blocked`.
    BlockReason blockReason() const { return m_blockReason; }

    bool operator==(const MenuState&) const = default;

private:
    explicit MenuState(Case value) : m_case(value) {}

    Case m_case;
    QUuid m_vanelID;
    QString m_errorMessage;
    BlockReason m_blockReason = BlockReason::accessibilityDenied;
};
