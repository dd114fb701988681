#pragma once

#include <QString>
#include <QStringView>

// The text without the spaces and tabs at either end; every other character,
// line breaks and other blanks included, stays.
QString trimmedSpacesAndTabs(QStringView text);
