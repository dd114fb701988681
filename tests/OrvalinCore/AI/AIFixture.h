#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A hand-written reply of an AI service, from tests/OrvalinCore/data/ai.
inline QByteArray aiFixture(const char* name)
{
    QFile file(QStringLiteral(ORVALIN_TEST_DATA_DIR "/ai/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
