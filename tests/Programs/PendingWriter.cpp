#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/PendingStoreFile.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstring>

// Writes as the store writes, so that a test can kill it part way:
// "hold TARGET" makes the pending file of TARGET, names it, prints its path
// and waits for its standard input to end without renaming it; "loop FOLDER"
// rewrites FOLDER's vanels.json with the store's own write until killed.
int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    if (std::strcmp(argv[1], "hold") == 0) {
        auto pending = PendingStoreFile::create(QByteArray(argv[2]));
        if (!pending || !pending->write("[]") || !pending->takePendingName())
            return 1;
        std::printf("%s\n", pending->pendingPath().constData());
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    if (std::strcmp(argv[1], "loop") == 0) {
        const JSONFileStore store(QFile::decodeName(argv[2]));
        // Large enough that a kill often lands inside a write.
        const QByteArray records = "[" + QByteArray(4 * 1024 * 1024, ' ') + "]";
        std::printf("writing\n");
        std::fflush(stdout);
        for (;;) {
            if (store.saveBytes(records, QStringLiteral("vanels")))
                return 1;
        }
    }
    return 2;
}
