/*
 * Writes each sample Flatpak info text into a temporary folder and checks the answer
 * Capabilities::sandboxedBy gives for its path; a case with no text writes nothing, so the path
 * names a missing file.
 */
#include "OrvalinServices/Text/Capabilities.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(CapabilitiesTest, IsSandboxedOnlyInAFlatpakWithoutAnX11Socket)
{
    struct Case {
        const char* name;
        const char* info; // nullptr: no Flatpak info file
        bool expected;
    };
    // The last row has x11 under the sockets key of another group, so a plain search of the file
    // for x11 would give false where true is expected.
    const Case cases[] = {
        {"not in a Flatpak", nullptr, false},
        {"Flatpak with X11", "[Application]\nname=org.example\n\n[Context]\nshared=ipc;\nsockets=wayland;x11;pulseaudio;\n", false},
        {"Flatpak on Wayland only", "[Context]\nsockets=wayland;pulseaudio;\n", true},
        {"Flatpak without sockets", "[Application]\nname=org.example\n", true},
        {"x11 named in another group", "[Session Bus Policy]\nsockets=x11;\n[Context]\nsockets=wayland;\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        if (c.info)
            folder.write(QStringLiteral(".flatpak-info"), c.info);
        EXPECT_EQ(Capabilities::sandboxedBy(folder.filePath(QStringLiteral(".flatpak-info"))), c.expected);
    }
}

} // namespace
