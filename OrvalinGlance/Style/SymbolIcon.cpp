/*
 * Turns symbol names into icons of the desktop's theme. A name is looked up in a fixed table,
 * generic document names are added behind its candidates, and the first one the theme has is used;
 * if none exists, a drawn icon stands in. Tinting builds on that lookup and recolours the
 * resulting pixmap, and the text-coloured icon is assembled from such pixmaps. The theme setup
 * runs before the first lookup in the theme, once per process.
 */
#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

namespace {
// Symbol name to freedesktop icon names (Adwaita's symbolic set first, then
// the plain names most themes have).
const QHash<QString, QStringList>& table()
{
    // Built at the first call and shared afterwards. The order inside each list matters, because
    // the first name the theme has wins: a symbolic name placed after a plain one would be used
    // only where the plain one is missing. Keys are matched exactly, including case and dots.
    static const QHash<QString, QStringList> names{
        {QStringLiteral("magnifyingglass"), {QStringLiteral("edit-find-symbolic"), QStringLiteral("edit-find")}},
        {QStringLiteral("pencil.line"), {QStringLiteral("document-edit-symbolic"), QStringLiteral("document-edit")}},
        {QStringLiteral("pencil"), {QStringLiteral("document-edit-symbolic"), QStringLiteral("document-edit")}},
        {QStringLiteral("trash"), {QStringLiteral("user-trash-symbolic"), QStringLiteral("user-trash")}},
        {QStringLiteral("xmark"), {QStringLiteral("window-close-symbolic"), QStringLiteral("window-close")}},
        {QStringLiteral("plus"), {QStringLiteral("list-add-symbolic"), QStringLiteral("list-add")}},
        {QStringLiteral("arrow.up.arrow.down"), {QStringLiteral("view-sort-ascending-symbolic"), QStringLiteral("view-sort-ascending")}},
        {QStringLiteral("arrow.down.right.and.arrow.up.left"), {QStringLiteral("view-restore-symbolic"), QStringLiteral("view-restore")}},
        {QStringLiteral("lightbulb"), {QStringLiteral("dialog-information-symbolic"), QStringLiteral("dialog-information")}},
        {QStringLiteral("text.alignleft"), {QStringLiteral("format-justify-left-symbolic"), QStringLiteral("format-justify-left")}},
        {QStringLiteral("checkmark"), {QStringLiteral("object-select-symbolic"), QStringLiteral("object-select")}},
        {QStringLiteral("checkmark.seal"), {QStringLiteral("emblem-ok-symbolic"), QStringLiteral("emblem-default")}},
        {QStringLiteral("checkmark.circle.fill"), {QStringLiteral("emblem-ok-symbolic"), QStringLiteral("emblem-default")}},
        {QStringLiteral("checkmark"), {QStringLiteral("object-select-symbolic"), QStringLiteral("emblem-ok-symbolic"), QStringLiteral("emblem-default")}},
        {QStringLiteral("square.dashed"), {QStringLiteral("application-x-executable-symbolic"), QStringLiteral("application-x-executable")}},
        {QStringLiteral("exclamationmark.triangle"), {QStringLiteral("dialog-warning-symbolic"), QStringLiteral("dialog-warning")}},
        {QStringLiteral("exclamationmark.triangle.fill"), {QStringLiteral("dialog-warning-symbolic"), QStringLiteral("dialog-warning")}},
        {QStringLiteral("exclamationmark.circle.fill"), {QStringLiteral("dialog-error-symbolic"), QStringLiteral("dialog-error")}},
        {QStringLiteral("wand.and.stars"), {QStringLiteral("starred-symbolic"), QStringLiteral("starred")}},
        {QStringLiteral("sparkles"), {QStringLiteral("starred-symbolic"), QStringLiteral("starred")}},
        {QStringLiteral("star"), {QStringLiteral("starred-symbolic"), QStringLiteral("starred")}},
        {QStringLiteral("envelope"), {QStringLiteral("mail-unread-symbolic"), QStringLiteral("mail-message-new"), QStringLiteral("mail-unread")}},
        {QStringLiteral("list.bullet"), {QStringLiteral("view-list-bullet-symbolic"), QStringLiteral("view-list")}},
        {QStringLiteral("chart.bar"), {QStringLiteral("org.gnome.Settings-power-symbolic"), QStringLiteral("x-office-spreadsheet")}},
        {QStringLiteral("globe"), {QStringLiteral("web-browser-symbolic"), QStringLiteral("applications-internet"), QStringLiteral("web-browser")}},
        {QStringLiteral("person.2"), {QStringLiteral("system-users-symbolic"), QStringLiteral("system-users")}},
        {QStringLiteral("briefcase"), {QStringLiteral("folder-documents-symbolic"), QStringLiteral("folder-documents")}},
        {QStringLiteral("graduationcap"), {QStringLiteral("accessories-dictionary-symbolic"), QStringLiteral("accessories-dictionary")}},
        {QStringLiteral("heart"), {QStringLiteral("emblem-favorite-symbolic"), QStringLiteral("emblem-favorite")}},
        {QStringLiteral("bolt"), {QStringLiteral("thunderbolt-symbolic"), QStringLiteral("battery-full-charging")}},
        {QStringLiteral("flag"), {QStringLiteral("emblem-important-symbolic"), QStringLiteral("emblem-important")}},
        {QStringLiteral("quote.bubble"), {QStringLiteral("chat-message-new-symbolic"), QStringLiteral("internet-chat")}},
        {QStringLiteral("character.bubble"), {QStringLiteral("chat-message-new-symbolic"), QStringLiteral("internet-chat")}},
        {QStringLiteral("text.quote"), {QStringLiteral("format-text-plaintext-symbolic"), QStringLiteral("text-x-generic")}},
        {QStringLiteral("doc.text"), {QStringLiteral("text-x-generic-symbolic"), QStringLiteral("text-x-generic")}},
        {QStringLiteral("doc.on.doc"), {QStringLiteral("edit-copy-symbolic"), QStringLiteral("edit-copy")}},
        {QStringLiteral("doc.on.clipboard"), {QStringLiteral("edit-paste-symbolic"), QStringLiteral("edit-paste")}},
        {QStringLiteral("circle"), {QStringLiteral("media-record-symbolic"), QStringLiteral("media-record")}},
        {QStringLiteral("circle.grid.cross"), {QStringLiteral("view-app-grid-symbolic"), QStringLiteral("view-grid")}},
        {QStringLiteral("square.and.arrow.up"), {QStringLiteral("document-send-symbolic"), QStringLiteral("document-send")}},
        {QStringLiteral("square.and.arrow.down"), {QStringLiteral("document-save-symbolic"), QStringLiteral("document-save")}},
        {QStringLiteral("lock.fill"), {QStringLiteral("system-lock-screen-symbolic"), QStringLiteral("system-lock-screen")}},
        {QStringLiteral("lock"), {QStringLiteral("system-lock-screen-symbolic"), QStringLiteral("system-lock-screen")}},
        {QStringLiteral("ladybug"), {QStringLiteral("dialog-warning-symbolic"), QStringLiteral("dialog-warning")}},
        {QStringLiteral("link"), {QStringLiteral("insert-link-symbolic"), QStringLiteral("insert-link")}},
        {QStringLiteral("folder"), {QStringLiteral("folder-symbolic"), QStringLiteral("folder")}},
        {QStringLiteral("terminal"), {QStringLiteral("utilities-terminal-symbolic"), QStringLiteral("utilities-terminal")}},
        {QStringLiteral("face.smiling"), {QStringLiteral("face-smile-symbolic"), QStringLiteral("face-smile")}},
        {QStringLiteral("hand.wave"), {QStringLiteral("face-smile-symbolic"), QStringLiteral("face-smile")}},
        {QStringLiteral("arrow.triangle.2.circlepath"), {QStringLiteral("view-refresh-symbolic"), QStringLiteral("view-refresh")}},
        {QStringLiteral("chevron.right"), {QStringLiteral("go-next-symbolic"), QStringLiteral("go-next")}},
        {QStringLiteral("chevron.left"), {QStringLiteral("go-previous-symbolic"), QStringLiteral("go-previous")}},
        {QStringLiteral("line.3.horizontal"), {QStringLiteral("open-menu-symbolic"), QStringLiteral("open-menu")}},
        {QStringLiteral("text.cursor"), {QStringLiteral("insert-text-symbolic"), QStringLiteral("insert-text")}},
    };
    return names;
}

const QStringList& genericNames()
{
    // The tail of every candidate list, so a symbol the table does not know still gets a document
    // icon when the theme has one.
    static const QStringList names{QStringLiteral("emblem-documents-symbolic"),
                                   QStringLiteral("text-x-generic-symbolic"),
                                   QStringLiteral("text-x-generic")};
    return names;
}

// Drawn when no theme is installed at all: a rounded square with a dot.
QIcon drawnGenericIcon()
{
    // Drawn once at 64 by 64 and scaled by the icon for smaller uses. The background must be
    // transparent, because tinting recolours whatever is opaque and would otherwise give a solid
    // square.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 6));
    // The pen is 6 wide and centred on the edge, so the frame covers 3 to 61 of the 64 pixels and
    // is not clipped at the border.
    painter.drawRoundedRect(QRectF(6, 6, 52, 52), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(32, 32), 9, 9);
    return QIcon(pixmap);
}
} // namespace

QStringList SymbolIcon::themeNames(const QString& symbolName)
{
    // An unknown symbol gives an empty list here rather than an error. The ".fill" form is tried
    // only then, so "lock.fill" uses its own row, while "star.fill" has none and takes the names
    // of "star".
    QStringList names = table().value(symbolName);
    // "x.fill" is drawn like "x" when the table has no filled form.
    if (names.isEmpty() && symbolName.endsWith(QStringLiteral(".fill")))
        names = table().value(symbolName.chopped(5));
    // For "trash" the result is the two trash names followed by the three generic ones. The
    // generic names must come last, or they would hide the specific icon.
    return names + genericNames();
}

// Desktops without an icon theme of their own (a bare window manager, the
// offscreen platform) fall back to Adwaita, which the setup installs, and
// may not name the system's icon folders either.
static void ensureFallbackTheme()
{
    // The static initialiser does the work at the first call, and later calls cost only a check. A
    // theme or search path changed afterwards is not adjusted again.
    static const bool once = [] {
        const QString adwaita = QStringLiteral("Adwaita");
        QStringList paths = QIcon::themeSearchPaths();
        // Adds each "icons" folder found in the standard data locations. The existing paths stay
        // in front and keep their priority, and a folder already listed is not added twice.
        for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                               QStringLiteral("icons"),
                                                               QStandardPaths::LocateDirectory)) {
            if (!paths.contains(folder))
                paths.append(folder);
        }
        QIcon::setThemeSearchPaths(paths);
        const QString theme = QIcon::themeName();
        // "hicolor" is the bare base theme that others inherit from, so it counts as having no
        // theme, and Adwaita becomes the main one. A real theme stays in charge, and Adwaita only
        // fills its gaps, unless a fallback other than "hicolor" is already set.
        if (theme.isEmpty() || theme == u"hicolor")
            QIcon::setThemeName(adwaita);
        else if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == u"hicolor")
            QIcon::setFallbackThemeName(adwaita);
        return true;
    }();
    Q_UNUSED(once);
}

QString SymbolIcon::themeName(const QString& symbolName)
{
    // Must come before the loop: the checks below depend on the search paths and the fallback
    // theme.
    ensureFallbackTheme();
    for (const QString& name : themeNames(symbolName)) {
        // This also succeeds for an icon found only in the fallback theme, so a specific name
        // there wins over a generic name in the main theme.
        if (QIcon::hasThemeIcon(name))
            return name;
    }
    // Empty means that not even a generic icon was found; icon() answers that with the drawn one.
    return {};
}

QIcon SymbolIcon::icon(const QString& symbolName)
{
    const QString name = themeName(symbolName);
    if (name.isEmpty()) {
        // Made only when first needed, then shared by every symbol without a theme icon. It holds
        // a pixmap, so the application object must exist by then.
        static const QIcon generic = drawnGenericIcon();
        return generic;
    }
    return QIcon::fromTheme(name);
}

QPixmap SymbolIcon::tinted(const QString& symbolName, int size, const QColor& color, qreal dpr)
{
    // Work is done in device pixels: size 16 at a ratio of 1.5 gives 24. At least 1, so a tiny or
    // zero size still asks for a real pixmap.
    const int device = qMax(1, qRound(size * dpr));
    QPixmap pixmap = icon(symbolName).pixmap(QSize(device, device));
    // Nothing to recolour; the caller gets the null pixmap back and has to cope with it.
    if (pixmap.isNull())
        return pixmap;
    // A theme may deliver another size than the one asked for. The aspect ratio is kept, so an
    // icon that is not square ends up shorter on one side than the requested size.
    pixmap = pixmap.scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&pixmap);
    // Source-in keeps the icon's alpha and replaces its colour. The fill therefore shows only
    // where the icon was opaque, with soft edges preserved; in the default mode it would paint a
    // full rectangle. An icon of several colours becomes a single-coloured silhouette.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    // Set last, after the painter has ended, so the scaling and filling above count in device
    // pixels. The 24-pixel result at 1.5 then takes up 16 units on screen.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QIcon SymbolIcon::inTextColours(const QString& symbolName, const QPalette& palette)
{
    QIcon made;
    // Each size is rendered by itself, so the icon can choose a near match instead of scaling one
    // pixmap for all uses.
    for (const int size : {16, 22, 32}) {
        // The colours are baked into the pixmaps. After a palette change the icon keeps the old
        // ones until it is made again with the new palette.
        made.addPixmap(tinted(symbolName, size, palette.color(QPalette::Active, QPalette::WindowText)), QIcon::Normal);
        made.addPixmap(tinted(symbolName, size, palette.color(QPalette::Disabled, QPalette::WindowText)),
                       QIcon::Disabled);
    }
    return made;
}
