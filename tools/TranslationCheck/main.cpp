// orvalin-translation-check SOURCES.ts FILE.ts...
// SOURCES.ts is a fresh extraction of the sources (scripts/translations-update
// --extract); each FILE.ts is one language. Prints every problem, naming the
// text, and ends with status 1 when there is any.
#include "tools/TranslationCheck/TranslationCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        err << "usage: orvalin-translation-check SOURCES.ts FILE.ts...\n";
        return 2;
    }
    QString error;
    const auto sources = TsCatalog::read(arguments.first(), &error);
    if (!sources) {
        err << arguments.first() << ": " << error << '\n';
        return 2;
    }
    int problemCount = 0;
    for (const QString& path : arguments.mid(1)) {
        const QString name = QFileInfo(path).fileName();
        const auto translation = TsCatalog::read(path, &error);
        if (!translation) {
            err << name << ": " << error << '\n';
            ++problemCount;
            continue;
        }
        const QStringList problems = TranslationCheck::problems(*sources, *translation);
        for (const QString& problem : problems)
            err << name << ": " << problem << '\n';
        problemCount += int(problems.size());
    }
    err << sources->messages.size() << " source texts, " << problemCount << " problems\n";
    return problemCount == 0 ? 0 : 1;
}
