#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// Presses keys and buttons the way a person would, through the X server's
// test extension.
inline void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}
