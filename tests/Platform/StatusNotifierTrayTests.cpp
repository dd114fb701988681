/*
 * Plays the panel's side of a StatusNotifierItem tray and checks what the app publishes there. The
 * fixture puts a watcher object on a private bus and hands the bus address to the app through its
 * environment; the app's registration lands in the watcher's list. From then on the test is the
 * caller: it addresses the first registered item for properties, the menu layout and a click, and
 * decodes the raw D-Bus replies into plain structs. Nothing may be asked before an item has
 * registered.
 */
#include "tests/Platform/AppRoadTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The watcher a panel of the StatusNotifierItem kind runs (KDE Plasma, GNOME's
// AppIndicator extension, waybar): it keeps the items that register, for the
// panel's host, which here is the test.
class StandInWatcher final : public QDBusVirtualObject {
public:
    struct Item {
        QString service;
        QString path;
    };
    // In order of registration, and nothing is taken out again; the fixture talks to the first
    // one.
    std::vector<Item> items;

    // Read by the app before it goes to the watcher: which properties it has.
    QString introspect(const QString&) const override
    {
        return QStringLiteral(R"(<interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface>
<interface name="org.freedesktop.DBus.Properties">
  <method name="Get">
    <arg name="interface_name" type="s" direction="in"/>
    <arg name="property_name" type="s" direction="in"/>
    <arg name="value" type="v" direction="out"/>
  </method>
</interface>
)");
    }

    // Takes the calls made to the registered path. True means the message was answered here; false
    // leaves it to Qt, which replies with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() == watcherService && message.member() == u"RegisterStatusNotifierItem") {
            // The argument is a bus name, or an object path on the sender's own name.
            const QString named = message.arguments().value(0).toString();
            // From sender ":1.7", the argument "/Foo" is kept as service ":1.7" with path "/Foo",
            // while "org.example.Item" is kept as that service with the standard path.
            items.push_back(named.startsWith(u'/') ? Item{message.service(), named}
                                                   : Item{named, QStringLiteral("/StatusNotifierItem")});
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() == propertiesInterface && message.member() == u"Get") {
            const QString property = message.arguments().value(1).toString();
            QVariant value;
            if (property == u"IsStatusNotifierHostRegistered")
                value = true;
            else if (property == u"ProtocolVersion")
                value = 0;
            else if (property == u"RegisteredStatusNotifierItems")
                value = QStringList();
            // A property not listed above leaves the value invalid and gets an error reply. Zero
            // and an empty list still count as valid values, so they are sent as such.
            connection.send(value.isValid() ? message.createReply(QVariant::fromValue(QDBusVariant(value)))
                                            : message.createErrorReply(QDBusError::InvalidArgs, property));
            return true;
        }
        return false;
    }
};

// One entry of a dbusmenu layout, with its entries below it.
struct MenuEntry {
    int id = 0;
    QVariantMap properties;
    std::vector<MenuEntry> children;

    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    // An entry without a type yields an empty string here and so counts as an ordinary one.
    bool isSeparator() const { return properties.value(QStringLiteral("type")).toString() == u"separator"; }
};

// An item's pictures: width, height and ARGB bytes of each size.
struct Picture {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};

// Reads an array of (width, height, bytes) structures. Reading moves the argument's own position
// on, so a caller in the middle of a larger structure can go on with the field after the array.
std::vector<Picture> readPictures(const QDBusArgument& argument)
{
    std::vector<Picture> pictures;
    argument.beginArray();
    while (!argument.atEnd()) {
        Picture picture;
        argument.beginStructure();
        argument >> picture.width >> picture.height >> picture.bytes;
        argument.endStructure();
        pictures.push_back(picture);
    }
    argument.endArray();
    return pictures;
}

// Reads one (id, properties, children) structure. The children come as an array of variants, each
// wrapping another structure of the same shape, so every level is unwrapped and read by recursion
// until an entry has an empty array.
MenuEntry readEntry(const QDBusArgument& argument)
{
    MenuEntry entry;
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        entry.children.push_back(readEntry(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    return entry;
}

// The tray of a StatusNotifierItem panel: no XEmbed tray is needed, the
// item and its menu travel over the session bus, which is a private one.
class StatusNotifierTrayTest : public AppRoadTest {
protected:
    PrivateSessionBus bus;
    StandInWatcher watcher;

    void SetUp() override
    {
        AppRoadTest::SetUp();
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        QDBusConnection serving = panel();
        // The object is in place before the name is claimed, so whoever sees the name appear can
        // already call it.
        ASSERT_TRUE(serving.registerVirtualObject(watcherPath, &watcher));
        ASSERT_TRUE(serving.registerService(watcherService));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    }
    // The watcher stays on the bus while the base class tears down. The connection does not own
    // the watcher, so it is unregistered before that member is destroyed. Closing the connection
    // frees its name: otherwise the next test would be handed this one, on a bus that is gone.
    void TearDown() override
    {
        AppRoadTest::TearDown();
        panel().unregisterObject(watcherPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("tray-panel"));
    }

    // The first call opens the connection; later ones get the same one back by its name.
    QDBusConnection panel() const { return QDBusConnection::connectToBus(bus.address(), QStringLiteral("tray-panel")); }

    // A call from the panel to the app, answered by its main loop.
    QDBusMessage ask(const QString& path, const QString& interface, const QString& member,
                     const QVariantList& arguments = {})
    {
        // Needs a registered item: front() of an empty list is undefined.
        const StandInWatcher::Item& item = watcher.items.front();
        QDBusMessage call = QDBusMessage::createMethodCall(item.service, path, interface, member);
        call.setArguments(arguments);
        return panel().call(call, QDBus::Block, 10'000);
    }

    // The Get reply wraps its value in a variant, which is taken off here. A failed call gives an
    // invalid QVariant, which reads as an empty string or no pictures in the checks.
    QVariant itemProperty(const QString& name)
    {
        const QDBusMessage reply = ask(watcher.items.front().path, propertiesInterface, QStringLiteral("Get"),
                                       {itemInterface, name});
        return reply.arguments().isEmpty() ? QVariant()
                                           : reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // The menu as a panel shows it: told that it is about to open, then read whole.
    std::optional<MenuEntry> openMenu(const QString& path)
    {
        ask(path, menuInterface, QStringLiteral("AboutToShow"), {0});
        // Parent 0 is the menu's root, depth -1 asks for all levels, and an empty list of names
        // asks for all properties.
        const QDBusMessage layout =
            ask(path, menuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
        // A good reply carries two values, the layout's revision and the root entry.
        if (layout.type() != QDBusMessage::ReplyMessage || layout.arguments().size() != 2)
            return std::nullopt;
        return readEntry(layout.arguments()[1].value<QDBusArgument>());
    }
};

// Names the top level only. Separators get a mark of their own, so an empty string in the list can
// only be an entry without a label.
QStringList labels(const MenuEntry& menu)
{
    QStringList shown;
    for (const MenuEntry& entry : menu.children)
        shown << (entry.isSeparator() ? QStringLiteral("---") : entry.label());
    return shown;
}

// Searches the top level for the first match and gives null if there is none. The pointer leads
// into the given menu, which must outlive it.
const MenuEntry* entryLabelled(const MenuEntry& menu, const QString& label)
{
    for (const MenuEntry& entry : menu.children) {
        if (entry.label() == label)
            return &entry;
    }
    return nullptr;
}

TEST_F(StatusNotifierTrayTest, TheIconAndItsMenuReachThePanelOverTheBusAndTheMenuActs)
{
    // openbox holds Alt+Space: the menu must say so on its first line.
    storeSettings([](Settings& s) { s.summonShortcut = SummonShortcut::optionSpace; });
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    // The registration is a bus message, delivered to the watcher while this wait serves the event
    // loop.
    ASSERT_TRUE(waitUntil([&] { return !watcher.items.empty(); }, 10s)) << qPrintable(appLog());
    EXPECT_FALSE(trayHoldsTheIcon()) << "with a watcher the icon goes to it, not to the XEmbed tray";

    EXPECT_EQ(itemProperty(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    EXPECT_EQ(itemProperty(QStringLiteral("Category")).toString(), QStringLiteral("ApplicationStatus"));
    // The flower's picture itself, in one size or more.
    const std::vector<Picture> pictures = readPictures(itemProperty(QStringLiteral("IconPixmap")).value<QDBusArgument>());
    EXPECT_FALSE(pictures.empty());
    for (const Picture& picture : pictures) {
        EXPECT_GT(picture.width, 0);
        // Four bytes a pixel: a 22 by 22 picture must hold 1936.
        EXPECT_EQ(picture.bytes.size(), qsizetype(picture.width) * picture.height * 4);
    }
    const QDBusArgument tooltip = itemProperty(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName;
    QString title;
    tooltip.beginStructure();
    tooltip >> iconName;
    // The fields can only be read in order: icon name, pictures, title. The pictures are read just
    // to get past them to the title.
    readPictures(tooltip);
    tooltip >> title;
    tooltip.endStructure();
    EXPECT_EQ(title, QStringLiteral("Orvalin"));

    const QString menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    ASSERT_FALSE(menuPath.isEmpty());
    const std::optional<MenuEntry> menu = openMenu(menuPath);
    ASSERT_TRUE(menu);
    const QStringList shown = labels(*menu);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(),
              QStringLiteral("Alt+Space is taken by another program. Choose another shortcut in the settings."))
        << shown.join(u'|').toStdString();
    for (const QString& label : {QStringLiteral("Open Vanels"), QStringLiteral("Settings…"),
                                 QStringLiteral("Vanel Labels"), QStringLiteral("Quit Orvalin")})
        EXPECT_TRUE(shown.contains(label)) << label.toStdString() << " in " << shown.join(u'|').toStdString();
    for (const QString& label : shown)
        EXPECT_FALSE(label.isEmpty()) << "an entry the panel shows blank, in " << shown.join(u'|').toStdString();
    const MenuEntry* labelsChooser = entryLabelled(*menu, QStringLiteral("Vanel Labels"));
    ASSERT_TRUE(labelsChooser);
    EXPECT_EQ(labelsChooser->properties.value(QStringLiteral("children-display")).toString(), QStringLiteral("submenu"));

    // Chosen in the panel, Quit ends the app.
    const MenuEntry* quit = entryLabelled(*menu, QStringLiteral("Quit Orvalin"));
    ASSERT_TRUE(quit);
    // The arguments are the entry's id, the event, its data and a timestamp. The reply is not
    // looked at, as the app may be gone before it answers; the end of the process is what counts.
    ask(menuPath, menuInterface, QStringLiteral("Event"),
        {quit->id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)),
         uint(QDateTime::currentSecsSinceEpoch())});
    EXPECT_TRUE(waitUntil([&] { return app.state() == QProcess::NotRunning; }, 10s)) << qPrintable(appLog());
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace
