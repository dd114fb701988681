#include "OrvalinServices/Documents/DocumentReader.h"

#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/ZipBuilder.h"

#include <benchmark/benchmark.h>

// Reading a linked document takes time in step with its file: an
// OpenDocument text of many space runs (each a small element that asks for
// up to 1,024 spaces) once took seconds and hundreds of megabytes.
namespace {

QByteArray spaceRunDocument(int runs, int spaces)
{
    QString body = QStringLiteral("<text:p>a");
    for (int i = 0; i < runs; ++i)
        body += QStringLiteral("<text:s text:c=\"%1\"/>b").arg(spaces);
    body += QStringLiteral("</text:p>");
    const QString content = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content><office:body><office:text>%1"
        "</office:text></office:body></office:document-content>").arg(body);
    return ZipBuilder::build({{QStringLiteral("content.xml"), content.toUtf8()}});
}

// Arguments: the number of space runs and the spaces each asks for.
void readSpaceRuns(benchmark::State& state)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("runs.odt"), spaceRunDocument(int(state.range(0)), int(state.range(1))));
    const QString path = folder.filePath(QStringLiteral("runs.odt"));
    for (auto _ : state) {
        DocumentText text = DocumentReader::readFile(path);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(readSpaceRuns)->Args({1000, 1})->Args({25000, 1})->Args({25000, 1024})->Unit(benchmark::kMillisecond);

} // namespace
