#pragma once

#include <QString>

#include <optional>

// The row for a window class in a table of programs known by theirs, compared
// without letter case; null when the table has none.
template <class Row, class Table>
const Row* rowForWindowClass(const Table& table, const std::optional<QString>& windowClass)
{
    if (!windowClass)
        return nullptr;
    for (const Row& row : table) {
        if (windowClass->compare(QStringView(row.windowClass), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}
