#pragma once

#include "OrvalinCore/Support/CanonicalEquality.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The texts the user copied most recently, newest first, kept in memory only.
// No two are canonically equivalent, none is blank and none is longer than
// `longest` user-perceived characters.
class ClipboardHistory {
public:
    static constexpr qint64 defaultLimit = 5;
    static constexpr std::array<qint64, 5> limits{5, 10, 25, 50, 100};
    // Most entries the flower shows when the clipboard opener is opened.
    static constexpr qint64 ringLimit = 10;
    // Most characters of one copied text that are kept.
    static constexpr qsizetype longest = 4000;

    ClipboardHistory() = default;
    // Records the given texts in turn, so the last one given ends first.
    ClipboardHistory(const QStringList& items, qint64 limit);

    // The limit itself when it is one of `limits`, else `defaultLimit`.
    static qint64 allowed(qint64 limit);
    // A one-line label of at most `width` characters, cut with "…".
    static QString label(const QString& text, qsizetype width);

    // True when the history took the text; false for a blank text or the
    // newest item again.
    bool record(const QString& text);
    void remove(const QString& text);
    void clear() { m_items.clear(); }
    // Drops the oldest items beyond the new limit.
    void setLimit(qint64 limit);

    const QStringList& items() const { return m_items; }
    qint64 limit() const { return m_limit; }
    bool isEmpty() const { return m_items.isEmpty(); }

    // Items equal one by one as canonically equivalent texts, and the same limit.
    bool operator==(const ClipboardHistory& other) const
    {
        return m_limit == other.m_limit && CanonicalEquality::equal(m_items, other.m_items);
    }

private:
    void dropBeyondLimit();

    QStringList m_items;
    qint64 m_limit = defaultLimit;
};
