/*
 * Decodes the main store files one by one, then opens a repository on the same store, aborting
 * through fuzzCheck under the caller's text if either step fails.
 */
#pragma once

#include "OrvalinCore/Repository/VanelRepository.h"
#include "fuzz/FuzzCheck.h"

#include <QFileInfo>

// Every file the store holds reads back, and a program starting on it keeps
// nothing aside as unreadable.
inline void checkStoreReadable(const JSONFileStore& store, const Clock& clock, const char* after)
{
    const auto readsIfThere = [&](const QString& name, auto read) {
        // A missing file passes, since a run need not have written each one.
        if (QFileInfo::exists(store.filePath(name)))
            fuzzCheck(read(name).has_value(), after, (name + QStringLiteral(".json does not read")).toUtf8());
    };
    readsIfThere(QStringLiteral("boards"), [&](const QString& n) { return store.load<std::vector<Board>>(n); });
    readsIfThere(QStringLiteral("vanels"), [&](const QString& n) { return store.load<std::vector<Vanel>>(n); });
    readsIfThere(QStringLiteral("settings"), [&](const QString& n) { return store.load<Settings>(n); });
    // Opened after the direct loads, so a file that fails them is reported by name first.
    const VanelRepository reread(store, clock);
    fuzzCheck(reread.keptAsideCopies().empty(), after, "a store file was kept aside");
}
