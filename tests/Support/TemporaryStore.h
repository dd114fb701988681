#pragma once

#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/Support/TemporaryFolder.h"

// A store over a fresh temporary folder that lives as long as the test.
struct TemporaryStore {
    TemporaryFolder folder;
    JSONFileStore store{folder.path()};
};
