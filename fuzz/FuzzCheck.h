#pragma once

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

// A property that failed stops the run, so that libFuzzer keeps the input as a
// crash: a failed check is as much a finding as an address error.
inline void fuzzCheck(bool holds, const char* property, const QByteArray& detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.constData());
    std::abort();
}
