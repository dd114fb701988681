/*
 * Starts the widget in an order that matters: the command line and the desktop check come before
 * the application object, the language before translated text, and the claim on the single
 * instance before any window. After that the event loop drives everything, and a later start
 * reaches this process through `instance`.
 */
#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinGlance/Desktop/DesktopPresence.h"
#include "OrvalinGlance/Language/LaunchLanguage.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinWidget/DesktopWidget.h"
#include "OrvalinWidget/DesktopWindowHints.h"
#include "OrvalinWidget/WidgetCommandLine.h"
#include "OrvalinWidget/WidgetConfiguration.h"
#include "OrvalinWidget/WidgetInstance.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QScreen>
#include <QSettings>

#include <cstdio>

namespace {

constexpr int screenMargin = 24;

// The top right corner of the primary screen, clear of the panels.
void placeOnDesktop(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the position is left to the desktop.
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // `right()` is the last pixel inside, hence the + 1: in an area 1920 wide from x 0 and y 30, a
    // window 170 wide goes to x 1920 - 170 - 24 = 1726, y 54.
    window.move(free.right() + 1 - window.width() - screenMargin, free.top() + screenMargin);
}

void copyToClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
}

} // namespace

// The desktop widget: the default board's vanels in a small window that stays
// on the desktop; a click copies one and asks the running app to insert it.
int main(int argc, char** argv)
{
    const QStringList arguments = CommandLineOptions::argumentsOf(argc, argv);
    if (const auto answer = WidgetCommandLine::options().answer(arguments, QStringLiteral(ORVALIN_VERSION))) {
        std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
        return answer->status;
    }
    // Checked first because QApplication ends the process itself when it cannot open a display.
    if (!DesktopPresence::found(QProcessEnvironment::systemEnvironment(), arguments)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(DesktopPresence::notFoundText(QStringLiteral("orvalin-widget"))));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QApplication::setApplicationName(QStringLiteral("orvalin-widget"));
    // The app's language, before the first translated text.
    InterfaceTranslations tables;
    const WidgetStore store = WidgetStore::standard();
    LaunchLanguage::applyForProgram(tables, store.openStore());
    QApplication::setApplicationDisplayName(GlanceText::tr("Orvalin", "Desktop widget's name"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orvalin-widget"));

    WidgetInstance instance(QDBusConnection::sessionBus());
    // When the name is refused but nobody answers, this process carries on and shows its own
    // widget, so a start is not lost to a first one that hangs.
    if (!instance.claim() && instance.askTheFirstForward())
        return 0;

    // A default QSettings finds its file by the organization and application names, so both have
    // to be set above.
    const WidgetConfiguration configuration{QSettings()};
    DesktopWidget widget(configuration.family(),
                         DesktopWidget::Desktop{store, QDBusConnection::sessionBus(), copyToClipboard,
                                                InsertSecret::folder(), RunningAppInsert::defaultSocketPath()});
    WidgetWindow& window = widget.window();
    window.setWindowTitle(QApplication::applicationDisplayName());

    // Hints and position are set before `show`, so the window does not first appear elsewhere or
    // as an ordinary one.
    DesktopWindowHints::apply(window);
    placeOnDesktop(window);
    window.show();
    // The captured window belongs to `widget`, which lives until `main` returns, after the event
    // loop has ended.
    instance.onComeForward = [&window] { DesktopWindowHints::bringForward(window); };
    return QApplication::exec();
}
