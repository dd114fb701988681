/*
 * Runs the clipboard guard against a fake clipboard through the cycle a paste makes: save what is
 * there, put passing text over it, give the saved contents back. Each table case pairs what a
 * program offered with what must be on the clipboard at the end, so both the filtering of types
 * and the exactness of the bytes show in one comparison.
 */
#include "OrvalinServices/Text/PasteboardGuard.h"
#include "Platform/Fakes/FakeClipboard.h"

#include <gtest/gtest.h>

namespace {

// What is saved and given back is what the user copied, type for type, byte
// for byte: the selection protocol's targets and the image type Qt makes up
// for any image it reads are left out.
TEST(PasteboardGuardTest, GivesBackExactlyTheTypesTheUserCopied)
{
    // The length is given because the data holds zero bytes: 8 bytes of signature, 4 of length and
    // 4 of chunk name make 16, while a plain C string would end at the first zero, after 8.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    struct Case {
        const char* name;
        QList<ClipboardItem> offered;
        QList<ClipboardItem> givenBack;
    };
    const Case cases[] = {
        {"text, HTML and an image as Qt reads them",
         {{{QStringLiteral("TARGETS"), "\x01\x02"},
           {QStringLiteral("TIMESTAMP"), "\x03"},
           {QStringLiteral("SAVE_TARGETS"), {}},
           {QStringLiteral("MULTIPLE"), {}},
           {QStringLiteral("text/plain"), "Grüße"},
           {QStringLiteral("text/html"), "<b>Grüße</b>"},
           {QStringLiteral("image/png"), png},
           {QStringLiteral("application/x-qt-image"), {}}}},
         {{{QStringLiteral("text/plain"), "Grüße"},
           {QStringLiteral("text/html"), "<b>Grüße</b>"},
           {QStringLiteral("image/png"), png}}}},
        {"types of a program's own, empty data included",
         {{{QStringLiteral("application/x-editor-state"), QByteArray("\0\1", 2)},
           {QStringLiteral("text/x-moz-url-priv"), {}}}},
         {{{QStringLiteral("application/x-editor-state"), QByteArray("\0\1", 2)},
           {QStringLiteral("text/x-moz-url-priv"), {}}}}},
        {"only protocol targets: an empty clipboard", {{{QStringLiteral("TARGETS"), {}}}}, {}},
        {"an empty clipboard", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClipboard clipboard;
        clipboard.contents = c.offered;
        PasteboardGuard guard(clipboard);
        const std::optional<PasteboardGuard::Snapshot> saved = guard.snapshot();
        EXPECT_TRUE(saved);
        // Without this write the clipboard would still hold what was offered, and a restore that
        // did nothing could pass wherever no type is left out.
        guard.writeTransient(QStringLiteral("passing through"));
        guard.restore(saved.value_or(PasteboardGuard::Snapshot()));

        EXPECT_EQ(clipboard.contents, c.givenBack);
    }
}

} // namespace
