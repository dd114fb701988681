/*
 * Drives the document reader over real files in temporary folders and compares either the text it
 * gives or the message it refuses with. The static calls read a path directly, while a reader
 * object first checks the path against a record of links kept in a second folder. Helpers build
 * small packages whose content unpacks to far more, to reach the limits on text, unpacked size and
 * markup. The later reads need a running event loop, because their answer comes back through it to
 * the caller's thread.
 */
#include "OrvalinServices/Documents/DocumentReader.h"

#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/ZipBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <sys/stat.h>

#include <variant>

#include <gtest/gtest.h>

namespace {

// Flattens both outcomes to one string for comparison. The "text: " prefix keeps a document whose
// words equal an error message from passing as that error.
QString shown(const DocumentText& result)
{
    if (const auto* text = std::get_if<QString>(&result))
        return QStringLiteral("text: ") + *text;
    return std::get<DocumentReadError>(result).message();
}

// The body goes in as raw XML, so callers must escape it themselves. The mimetype entry comes
// first, as an OpenDocument package requires.
QByteArray openDocument(const QString& bodyXml)
{
    const QString content = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
        "<office:automatic-styles><style:style style:name=\"P1\"/></office:automatic-styles>"
        "<office:body><office:text>%1</office:text></office:body></office:document-content>").arg(bodyXml);
    return ZipBuilder::build({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false},
                              {QStringLiteral("content.xml"), content.toUtf8()}});
}

// Either the length of the text read, or the end of the message that names the file.
using ReadOutcome = std::variant<qsizetype, QString>;

void expectDocumentRead(const TemporaryFolder& folder, const QString& name, const QByteArray& contents, const ReadOutcome& outcome)
{
    SCOPED_TRACE(name.toStdString());
    // The bound on the packed size makes sure that a refusal comes from what the content unpacks
    // to, since these files are far below the 8 MB file limit. A failed assertion leaves this
    // helper only, and the caller's loop goes on to its next case.
    ASSERT_LT(contents.size(), 512 * 1024) << "a small file";
    folder.write(name, contents);
    const DocumentText read = DocumentReader::readFile(folder.filePath(name));
    if (const auto* length = std::get_if<qsizetype>(&outcome)) {
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << shown(read).toStdString();
        EXPECT_EQ(std::get<QString>(read).size(), *length);
    } else {
        EXPECT_EQ(shown(read), QStringLiteral("\u201C") + name + QStringLiteral("\u201D ") + std::get<QString>(outcome));
    }
}

// The documents and the record of links live in separate folders, so a test can look at or damage
// the record without touching a document. The state folder must be declared before the reader,
// whose initializer uses its path.
class DocumentReaderTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    TemporaryFolder state;
    DocumentReader reader{LocalDocumentLinks(JSONFileStore(state.path()))};
};

TEST_F(DocumentReaderTest, NormalizingUnifiesLineEndsDropsPlaceholdersAndTrailingSpace)
{
    struct Case {
        QString text;
        QString normalized;
    };
    // Placeholders go before the trailing space is cut: "end", U+FFFC, space, U+FFFC becomes "end
    // " and then "end". In the other order the last placeholder would shield the space. Space at
    // the start of a line stays, and a text of nothing but space becomes empty.
    const Case cases[] = {
        {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\nb")},
        // CR LF goes first, so CR CR LF is two line ends, not three.
        {QStringLiteral("a\r\r\nb"), QStringLiteral("a\n\nb")},
        {QStringLiteral("a\u2028b\u2029c\fd"), QStringLiteral("a\nb\nc\nd")},
        {QStringLiteral("see \uFFFCthe chart"), QStringLiteral("see the chart")},
        {QStringLiteral("  indented\n\tkept  inside\n \t\u00A0\r\n\u2029"), QStringLiteral("  indented\n\tkept  inside")},
        {QStringLiteral("end\uFFFC \uFFFC"), QStringLiteral("end")},
        {QStringLiteral(" \n\r\n\t"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentReader::normalized(c.text), c.normalized) << c.text.toStdString();
}

TEST_F(DocumentReaderTest, ReadsEachKindByItsExtensionInAnyCase)
{
    struct Case {
        QString name;
        QByteArray contents;
        QString text;
    };
    // The bytes E9 and E8 in old.Markdown are not valid UTF-8, so they are read as single-byte
    // letters. In the OpenDocument row a space element with count 3 gives three spaces, the
    // comment and the note vanish, and the empty paragraph leaves an empty line before "Last". In
    // the rich text row the byte after the code 8364 is its fallback and is skipped, which leaves
    // one euro sign and not two.
    const Case cases[] = {
        {QStringLiteral("notes.TXT"), "Line one\r\nLine two\r\n\r\n", QStringLiteral("Line one\nLine two")},
        {QStringLiteral("old.Markdown"), "# Caf\xE9\rcr\xE8me", QStringLiteral("# Caf\u00E9\ncr\u00E8me")},
        {QStringLiteral("utf8.md"), "Gr\xC3\xBC\xC3\x9F dich \xE2\x9C\x93", QStringLiteral("Gr\u00FC\u00DF dich \u2713")},
        {QStringLiteral("plain.text"), "Form\ffeed", QStringLiteral("Form\nfeed")},
        {QStringLiteral("brief.DOCX"),
         ZipBuilder::docx(QStringLiteral(
             "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Brief</w:t></w:r></w:p>"
             "<w:p><w:r><w:t xml:space=\"preserve\">Write to </w:t></w:r><w:r><w:drawing><wp:inline>"
             "<pic:pic/></wp:inline></w:drawing></w:r><w:r><w:t>{{name}} &amp; co</w:t><w:tab/>"
             "<w:t>now</w:t></w:r></w:p><w:p/>")),
         QStringLiteral("Brief\nWrite to {{name}} & co\tnow")},
        {QStringLiteral("brief.odt"),
         openDocument(QStringLiteral(
             "<text:h text:outline-level=\"1\">Brief</text:h>"
             "<text:p text:style-name=\"P1\">Write<text:s text:c=\"3\"/>to <text:span>{{name}}</text:span>"
             "<office:annotation><text:p>a comment</text:p></office:annotation>"
             "<text:tab/>now<text:line-break/>soon</text:p>"
             "<text:list><text:list-item><text:p>one &lt;item&gt;</text:p></text:list-item></text:list>"
             "<text:p/><text:p>Last<text:note><text:note-body><text:p>foot</text:p></text:note-body></text:note></text:p>")),
         QStringLiteral("Brief\nWrite   to {{name}}\tnow\nsoon\none <item>\n\nLast")},
        {QStringLiteral("brief.RTF"),
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Helvetica;}}{\\colortbl;\\red0\\green0\\blue0;}"
         "{\\*\\generator Writer;}\\f0 Caf\\'e9 \\u8364\\'80 and\\tab more\\par "
         "{\\pict\\pngblip 89504e47}Second\\line line\\~end\\par\n}",
         QStringLiteral("Caf\u00E9 \u20AC and\tmore\nSecond\nline\u00A0end")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        folder.write(c.name, c.contents);
        EXPECT_EQ(shown(DocumentReader::readFile(folder.filePath(c.name))), QStringLiteral("text: ") + c.text);
    }
}

TEST_F(DocumentReaderTest, ARichTextBundleIsReadThroughItsText)
{
    // The bundle is a folder, yet its path is handed over as if it were a document; the text comes
    // from TXT.rtf inside it.
    folder.write(QStringLiteral("Bundle.rtfd/TXT.rtf"), "{\\rtf1\\ansi Inside the bundle\\par}");
    EXPECT_EQ(DocumentReader::textAt(folder.filePath(QStringLiteral("Bundle.rtfd"))),
              QStringLiteral("Inside the bundle"));
}

TEST_F(DocumentReaderTest, FilesThatAreNotRegularOrTooLargeOrUnknownAreRefusedWithAMessage)
{
    const QString fifo = folder.filePath(QStringLiteral("pipe.txt"));
    // Opening a pipe for plain reading waits for a writer, so a reader that did not look at the
    // kind of file first would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile big(folder.filePath(QStringLiteral("big.md")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(DocumentReader::maximumFileSize + 1));
    big.close();
    // Exactly at the limit: one byte less than the maximum in spaces, plus the "x". The letter has
    // to come last, since spaces at the end would be trimmed and the length check below would
    // fail.
    folder.write(QStringLiteral("exact.md"), QByteArray(DocumentReader::maximumFileSize - 1, ' ') + "x");
    QDir(folder.path()).mkdir(QStringLiteral("folder.txt"));
    folder.write(QStringLiteral("blank.txt"), " \r\n\t\n");
    folder.write(QStringLiteral("report.pdf"), "%PDF-1.7");
    folder.write(QStringLiteral("legacy.doc"), "\xD0\xCF\x11\xE0");
    folder.write(QStringLiteral("broken.docx"), "not a zip");
    folder.write(QStringLiteral("fake.rtf"), "plain words");

    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {fifo, QStringLiteral("\u201Cpipe.txt\u201D is not a regular file, so Orvalin does not read it.")},
        {folder.filePath(QStringLiteral("folder.txt")),
         QStringLiteral("\u201Cfolder.txt\u201D is not a regular file, so Orvalin does not read it.")},
        {folder.filePath(QStringLiteral("big.md")),
         QStringLiteral("\u201Cbig.md\u201D is larger than 8 MB, so Orvalin does not read it.")},
        {folder.filePath(QStringLiteral("blank.txt")), QStringLiteral("\u201Cblank.txt\u201D holds no text.")},
        {folder.filePath(QStringLiteral("missing.md")), QStringLiteral("\u201Cmissing.md\u201D could not be read.")},
        {folder.filePath(QStringLiteral("report.pdf")),
         QStringLiteral("\u201Creport.pdf\u201D is not a kind of document Orvalin reads. Use Markdown, plain "
                        "text, Word, OpenDocument or rich text.")},
        {folder.filePath(QStringLiteral("legacy.doc")),
         QStringLiteral("\u201Clegacy.doc\u201D is in the older Word format, which Orvalin cannot read. Save it "
                        "as .docx and link it again.")},
        {folder.filePath(QStringLiteral("broken.docx")), QStringLiteral("\u201Cbroken.docx\u201D could not be read.")},
        {folder.filePath(QStringLiteral("fake.rtf")), QStringLiteral("\u201Cfake.rtf\u201D could not be read.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(shown(DocumentReader::readFile(c.path)), c.message);
        // The optional form gives no text for the same failures and drops the reason.
        EXPECT_EQ(DocumentReader::textAt(c.path), std::nullopt);
    }
    EXPECT_EQ(DocumentReader::textAt(folder.filePath(QStringLiteral("exact.md"))).value_or(QString()).size(),
              DocumentReader::maximumFileSize);
}

TEST_F(DocumentReaderTest, ATextFarLargerThanItsFileIsRefusedAsAWhole)
{
    // One short element stands for 1,024 spaces, so count elements give count * 1024 + 2
    // characters. The "z" keeps the spaces from being trimmed as trailing space.
    const auto spaceRuns = [](int count) {
        QString runs;
        for (int i = 0; i < count; ++i)
            runs += QStringLiteral("<text:s text:c=\"1024\"/>");
        return openDocument(QStringLiteral("<text:p>a%1z</text:p>").arg(runs));
    };
    // Spreads the space over paragraphs: 10,000 of them with 1,025 characters each come to about
    // 10.25 million, though no paragraph is long by itself. A limit kept per paragraph would let
    // this through.
    const auto spaceParagraphs = [](int count) {
        QString paragraphs;
        for (int i = 0; i < count; ++i)
            paragraphs += QStringLiteral("<text:p><text:s text:c=\"1024\"/>x</text:p>");
        return openDocument(paragraphs);
    };
    const QString tooMuch = QStringLiteral("holds more than 8 MB of text, so Orvalin does not read it.");
    const QString unpacksTooLarge = QStringLiteral("unpacks to more than 32 MB, so Orvalin does not read it.");
    // Four runs, or 4,096 characters, short of the limit, which leaves room for the "a" and the
    // "z" of the case that must still be read.
    const qsizetype underTheBound = DocumentReader::longestText / 1024 - 4;
    struct Case {
        QString name;
        QByteArray contents;
        ReadOutcome outcome;
    };
    // text.docx is one character over the text limit. markup.docx holds a five-letter text and
    // passes the limit on the unpacked part instead, because the spaces alone already fill it and
    // the tags come on top.
    const Case cases[] = {
        {QStringLiteral("runs.odt"), spaceRuns(25'000), tooMuch},
        {QStringLiteral("paragraphs.odt"), spaceParagraphs(10'000), tooMuch},
        {QStringLiteral("under.odt"), spaceRuns(int(underTheBound)), underTheBound * 1024 + 2},
        {QStringLiteral("text.docx"),
         ZipBuilder::docx(QStringLiteral("<w:p><w:r><w:t>%1</w:t></w:r></w:p>")
                              .arg(QString(DocumentReader::longestText + 1, u'a'))),
         tooMuch},
        {QStringLiteral("markup.docx"),
         ZipBuilder::docx(QStringLiteral("<w:p><w:r><w:t>short</w:t></w:r></w:p>%1")
                              .arg(QString(DocumentReader::largestPart, u' '))),
         unpacksTooLarge},
    };
    for (const Case& c : cases)
        expectDocumentRead(folder, c.name, c.contents, c.outcome);
}

// A read costs time in step with the text it gives: a small file of
// millions of empty elements is refused part way, as soon as its markup
// outgrows its text, while a document whose text comes between its markup
// reads whole, however long.
TEST_F(DocumentReaderTest, MarkupFarBeyondItsTextIsRefusedAsItIsRead)
{
    // The division rounds down, so the result stays within the asked size: 31 MiB of the
    // six-character element gives 5,417,642 copies. Size in characters equals size in bytes
    // because the elements are plain ASCII.
    const auto repeated = [](const char* element, qint64 bytes) {
        const QString one = QString::fromLatin1(element);
        return one.repeated(bytes / one.size());
    };
    const auto spread = [](const QString& text, const QString& markup, int times) {
        QString body;
        for (int i = 0; i < times; ++i)
            body += QStringLiteral("<w:p><w:r><w:t>%1</w:t></w:r></w:p>%2").arg(text, markup);
        return body;
    };
    const QString mostlyMarkup =
        QStringLiteral("is mostly formatting around very little text, so Orvalin does not read it.");
    // Just under the 32 MB limit on unpacked size, so that the refusal comes from the share of
    // markup and not from that limit.
    const qint64 mebibytes31 = 31 * 1024 * 1024;
    struct Case {
        QString name;
        QByteArray contents;
        ReadOutcome outcome;
    };
    // Markup ahead of the text is borne up to a point: half a MiB passes and gives the 12
    // characters of "early enough", while 2 MiB is refused. In the last row the sentence has 62
    // characters, and with its line end 63; a thousand of them less the trimmed last line end give
    // 62,999. Its markup is 40 copies of a 27-character group per paragraph.
    const Case cases[] = {
        {QStringLiteral("empty elements.docx"),
         ZipBuilder::docx(QStringLiteral("<w:p><w:r><w:t>a</w:t></w:r></w:p>") + repeated("<w:b/>", mebibytes31)),
         mostlyMarkup},
        {QStringLiteral("empty elements.odt"),
         openDocument(QStringLiteral("<text:p>a</text:p>") + repeated("<text:span/>", mebibytes31)), mostlyMarkup},
        {QStringLiteral("text after the markup.docx"),
         ZipBuilder::docx(repeated("<w:b/>", 2 * 1024 * 1024) + QStringLiteral("<w:p><w:r><w:t>late</w:t></w:r></w:p>")),
         mostlyMarkup},
        {QStringLiteral("text after a little markup.odt"),
         openDocument(repeated("<text:span/>", 512 * 1024) + QStringLiteral("<text:p>early enough</text:p>")), 12},
        {QStringLiteral("heavy formatting.docx"),
         ZipBuilder::docx(spread(QStringLiteral("Ten words of an ordinary sentence in a heavily formatted file."),
                                 repeated("<w:rPr><w:b/><w:i/></w:rPr>", 40 * 27), 1000)),
         qsizetype(1000 * 63 - 1)},
    };
    for (const Case& c : cases)
        expectDocumentRead(folder, c.name, c.contents, c.outcome);
}

// A document is read on a thread of the pool: the caller's event loop runs on,
// and the text comes back to it.
TEST_F(DocumentReaderTest, ALaterReadAnswersOnTheCallersThreadAndNotFromWithinTheCall)
{
    folder.write(QStringLiteral("notes.md"), "Read me");
    const LinkedDocument linked = reader.link(folder.filePath(QStringLiteral("notes.md")));
    QObject context;
    std::optional<DocumentText> read;
    Qt::HANDLE answeredOn = nullptr;
    reader.readLater(linked, &context, [&](DocumentText text) {
        answeredOn = QThread::currentThreadId();
        read = std::move(text);
    });
    // No event has been processed yet, so a value here could only have been set inside the call
    // itself. Callers may rely on their own code after the call running first.
    EXPECT_FALSE(read) << "answered from within the call";
    ASSERT_TRUE(waitUntil([&] { return read.has_value(); }));
    EXPECT_EQ(shown(*read), QStringLiteral("text: Read me"));
    EXPECT_EQ(answeredOn, QThread::currentThreadId());

    // A caller gone before the answer hears nothing.
    bool heard = false;
    {
        QObject shortLived;
        DocumentReader::readFileLater(folder.filePath(QStringLiteral("notes.md")), &shortLived,
                                      [&](DocumentText) { heard = true; });
    }
    // Both waits are needed: the pool has to finish the read, and the loop has to deliver what
    // came of it. Without them "heard" could be false just because the answer was still on its
    // way.
    QThreadPool::globalInstance()->waitForDone(10000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
}

TEST_F(DocumentReaderTest, ADeviceIsRefusedWithoutBeingRead)
{
    // A character device under an allowed name: reading it would never end.
    const QString device = folder.filePath(QStringLiteral("zero.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    EXPECT_EQ(shown(DocumentReader::readFile(device)),
              QStringLiteral("\u201Czero.txt\u201D is not a regular file, so Orvalin does not read it."));
}

TEST_F(DocumentReaderTest, OnlyDocumentsLinkedOnThisComputerAreRead)
{
    folder.write(QStringLiteral("brief.md"), "Hello {{name}}\n");
    folder.write(QStringLiteral("other.md"), "Not linked here");
    const QString path = folder.filePath(QStringLiteral("brief.md"));

    // The path exists and a bookmark is present, but neither counts: without an entry in this
    // computer's record the document is refused.
    const LinkedDocument arrived{path, QByteArray("bookmark from elsewhere")};
    EXPECT_EQ(shown(reader.read(arrived)),
              QStringLiteral("\u201Cbrief.md\u201D was linked on another computer. Link it again on this "
                             "computer to use it here."));
    EXPECT_EQ(reader.text(arrived), std::nullopt);

    std::optional<StoreFileError> error;
    // The path is cleaned on linking, so "/./brief.md" is stored as the plain path. From then on
    // the arrived document is readable as well, because the record goes by path and the foreign
    // bookmark plays no part.
    const LinkedDocument linked = reader.link(folder.path() + QStringLiteral("/./brief.md"), &error);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(linked, (LinkedDocument{path, std::nullopt}));
    EXPECT_EQ(reader.text(arrived), QStringLiteral("Hello {{name}}"));
    EXPECT_EQ(reader.text(linked), QStringLiteral("Hello {{name}}"));
    // Linking one file does not open up its folder: a neighbour stays unread.
    EXPECT_EQ(reader.text(LinkedDocument{folder.filePath(QStringLiteral("other.md")), std::nullopt}), std::nullopt);

    // The record lives in the state folder and outlasts the reader.
    const DocumentReader later{LocalDocumentLinks(JSONFileStore(state.path()))};
    EXPECT_EQ(later.text(linked), QStringLiteral("Hello {{name}}"));
    EXPECT_TRUE(state.exists(QStringLiteral("linked-documents.json")));
}

TEST_F(DocumentReaderTest, AnUnreadableListOfLinksIsKeptAsideBeforeItIsReplaced)
{
    state.write(QStringLiteral("linked-documents.json"), "{ not json");
    folder.write(QStringLiteral("brief.md"), "Hi");
    std::optional<StoreFileError> error;
    // Linking must not overwrite a record it cannot parse. It sets the damaged file aside under
    // another name and writes a fresh one, so the link succeeds without an error and the old bytes
    // stay available.
    const LinkedDocument linked = reader.link(folder.filePath(QStringLiteral("brief.md")), &error);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(reader.text(linked), QStringLiteral("Hi"));
    const QStringList aside = QDir(state.path()).entryList({QStringLiteral("linked-documents.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(state.read(aside.first()), "{ not json");
}

} // namespace
