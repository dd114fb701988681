#include "OrvalinServices/Documents/DocumentReader.h"

#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/ZipBuilder.h"

#include <benchmark/benchmark.h>

// Reading a linked document takes time in step with the text it gives: an
// OpenDocument text of many space runs (each a small element that asks for
// up to 1,024 spaces) once took seconds and hundreds of megabytes, and so did
// a small Word file of millions of empty elements.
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

void readRepeatedly(benchmark::State& state, const QString& name, const QByteArray& contents)
{
    TemporaryFolder folder;
    folder.write(name, contents);
    const QString path = folder.filePath(name);
    for (auto _ : state) {
        DocumentText text = DocumentReader::readFile(path);
        benchmark::DoNotOptimize(text);
    }
}

// Arguments: the number of space runs and the spaces each asks for.
void readSpaceRuns(benchmark::State& state)
{
    readRepeatedly(state, QStringLiteral("runs.odt"), spaceRunDocument(int(state.range(0)), int(state.range(1))));
}
BENCHMARK(readSpaceRuns)->Args({1000, 1})->Args({25000, 1})->Args({25000, 1024})->Unit(benchmark::kMillisecond);

// A small Word file whose main part is the given mebibytes of empty elements
// around one letter: refused as soon as its markup outgrows the letter, where
// it once took seconds and a hundred megabytes, read in full.
void readEmptyElements(benchmark::State& state)
{
    const QString element = QStringLiteral("<w:b/>");
    const QString body = QStringLiteral("<w:p><w:r><w:t>a</w:t></w:r></w:p>")
        + element.repeated(state.range(0) * 1024 * 1024 / element.size());
    readRepeatedly(state, QStringLiteral("empty.docx"), ZipBuilder::docx(body));
}
BENCHMARK(readEmptyElements)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond);

// An ordinary document of the given thousands of paragraphs, each a sentence
// in a few formatted runs: the time a read costs for the text it gives.
void readFormattedParagraphs(benchmark::State& state)
{
    QString body;
    for (qint64 i = 0; i < state.range(0) * 1000; ++i)
        body += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Body\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>"
                               "<w:t xml:space=\"preserve\">Paragraph %1 says </w:t></w:r><w:r><w:t>something "
                               "ordinary.</w:t></w:r></w:p>").arg(i);
    readRepeatedly(state, QStringLiteral("ordinary.docx"), ZipBuilder::docx(body));
}
BENCHMARK(readFormattedParagraphs)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
