#pragma once

#include <QString>

#include <ostream>

// Failure output shows a QString as quoted text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
