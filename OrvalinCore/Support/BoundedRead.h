#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

// Reads an open file up to one byte past `bound`, so that the caller sees a
// file that is too large, even one that grew after its size was asked. Answers
// none when the read fails.
std::optional<QByteArray> readUpTo(QFile& file, qint64 bound);
