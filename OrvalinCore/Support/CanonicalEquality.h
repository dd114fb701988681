#pragma once

#include "OrvalinCore/Support/UnicodeText.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

// Equality of values as the user sees them: texts, and texts inside optionals,
// lists and maps, are equal when they are canonically equivalent ("é" written
// as one character or as "e" and a combining accent). Everything else compares
// with its own ==.
class CanonicalEquality {
public:
    template <class T>
    static bool equal(const T& a, const T& b)
    {
        return a == b;
    }

    // Copies of one string share its text: equal without reading it, which
    // matters for records compared with the ones they were copied from.
    static bool equal(const QString& a, const QString& b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || UnicodeText::equivalent(a, b);
    }

    static bool equal(const QStringList& a, const QStringList& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const QString& x, const QString& y) { return equal(x, y); });
    }

    template <class T>
    static bool equal(const std::optional<T>& a, const std::optional<T>& b)
    {
        if (!a || !b)
            return a.has_value() == b.has_value();
        return equal(*a, *b);
    }

    template <class T>
    static bool equal(const std::vector<T>& a, const std::vector<T>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const T& x, const T& y) { return equal(x, y); });
    }

    template <class K, class V>
    static bool equal(const std::map<K, V>& a, const std::map<K, V>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return equal(x.first, y.first) && equal(x.second, y.second);
        });
    }
};
