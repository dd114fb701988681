# The Debian package. `cmake --build <build folder> --target package` (or
# `cpack` in the build folder) makes orvalin_<version>_<arch>.deb from what
# the install rules put under /usr, without compiling anything again. Its
# dependencies are read from the libraries the programs and the web engine's
# module actually link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvalin)
set(CPACK_PACKAGE_VENDOR Orvalin)
set(CPACK_PACKAGE_CONTACT "Orvalin <hello@orvalin.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Your favourite AI prompts one click away, in whatever app you type")
# CPack puts the summary above these lines and indents them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A small round floating button, the flower, opens a ring of saved prompts;
choosing one fills in the selection, clipboard, date, time or front app and
types the result into the app you were in. With a tray icon, a settings
window, clipboard history, prompt packs, sealed sync, a desktop widget
(orvalin-widget) and an MCP server that AI apps start (orvalin-mcp).")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvalin.app")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws the desktop theme's SVG icons through this plugin, and translates
# its standard dialogs and buttons with these tables.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-translations-l10n")
# A debug build's programs carry hundreds of megabytes of symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)
