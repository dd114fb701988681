/*
 * Reads the release notes and shows them in a dialog, either as a popup for the running version or
 * as the full list. At launch the stored version and the "don't show" choice decide whether the
 * popup is due; dismissing it through the model's onClose writes them back. Each dialog owns its
 * model and view and deletes itself on closing. The controller keeps only a pointer to the newest
 * dialog, which it drops when that one closes.
 */
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"

#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinUI/WhatsNewView/WhatsNewModel.h"
#include "OrvalinUI/WhatsNewView/WhatsNewView.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Far more than any release notes; a larger file is not ours.
constexpr qint64 notesLimit = 1024 * 1024;

} // namespace

WhatsNewWindowController::Bundle WhatsNewWindowController::Bundle::running()
{
    Bundle bundle;
    bundle.version = QCoreApplication::applicationVersion();
    const QStringList preferred = QLocale().uiLanguages();
    // The user's first interface language is mapped to one the app has; a system that lists none
    // is treated as English. The notes path and platform keep their defaults.
    bundle.language = AppLanguage::resolve(preferred.isEmpty() ? QStringLiteral("en") : preferred.first());
    return bundle;
}

WhatsNewWindowController::WhatsNewWindowController(QSettings& defaults, Bundle bundle, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_bundle(std::move(bundle))
    , m_self(std::make_shared<WhatsNewWindowController*>(this))
{
}

WhatsNewWindowController::~WhatsNewWindowController()
{
    *m_self = nullptr;
    // The cell is already null, so the model's onClose can no longer call back in here.
    closeWindow(m_window);
}

QString WhatsNewWindowController::currentVersion() const
{
    return m_bundle.version.isEmpty() ? QStringLiteral("?") : m_bundle.version;
}

// A missing, unreadable or oversized file has no notes; nothing is reported.
std::vector<WhatsNew::Entry> WhatsNewWindowController::entries() const
{
    QFile file(m_bundle.notesPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > notesLimit)
        return {};
    // Asks for one byte over the limit, so a file that grew after the size check is still caught:
    // 1048576 bytes pass, 1048577 do not.
    const QByteArray data = file.read(notesLimit + 1);
    if (data.size() > notesLimit)
        return {};
    return WhatsNew::entries(data, m_bundle.platform, m_bundle.language);
}

void WhatsNewWindowController::showAtLaunchIfNeeded(bool isFirstRun)
{
    const std::optional<WhatsNew::Entry> entry = WhatsNew::entry(currentVersion(), entries());
    if (isFirstRun) {
        // A new user has seen no earlier version, so the installed one is recorded as seen and no
        // popup opens.
        m_defaults.setValue(QLatin1String(lastSeenKey), currentVersion());
        return;
    }
    const QVariant stored = m_defaults.value(QLatin1String(lastSeenKey));
    // A key that was never written gives no value, which stays distinct from a stored empty text.
    const std::optional<QString> lastSeen = stored.isValid() ? std::optional(stored.toString()) : std::nullopt;
    const bool dontShow = m_defaults.value(QLatin1String(dontShowKey), false).toBool();
    // `*entry` below relies on shouldShow() answering false when there is no entry.
    if (!WhatsNew::shouldShow(currentVersion(), lastSeen, false, dontShow, entry.has_value()))
        return;
    auto* model = new WhatsNewModel(WhatsNewModel::Mode::popup(*entry));
    QDialog* window = makeWindow(model);
    // The raw pointers hold because the model is the window's child and itself carries this
    // callback. The checkbox is read before finishPopup() closes the window.
    model->onClose = whileAlive(m_self, [model, window](WhatsNewWindowController& controller) {
        controller.finishPopup(model->dontShowAgain(), window);
    });
    // In front of other apps' windows, without taking the focus from them.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
}

void WhatsNewWindowController::finishPopup(bool dontShow, QDialog* popup)
{
    // Recorded when the popup is dismissed, not when it is shown.
    m_defaults.setValue(QLatin1String(lastSeenKey), currentVersion());
    // Only ever set to true here; a popup dismissed without the choice leaves the stored value
    // alone.
    if (dontShow)
        m_defaults.setValue(QLatin1String(dontShowKey), true);
    closeWindow(popup);
}

void WhatsNewWindowController::showFull()
{
    // Neither reads nor changes the stored keys, so opening the full list does not affect the
    // launch popup.
    auto* model = new WhatsNewModel(WhatsNewModel::Mode::full(entries()));
    QDialog* window = makeWindow(model);
    model->onClose =
        whileAlive(m_self, [window](WhatsNewWindowController& controller) { controller.closeWindow(window); });
    window->show();
    window->raise();
    window->activateWindow();
}

// A new window each time; the one held before is no longer tracked, but its
// Close button still closes it.
QDialog* WhatsNewWindowController::makeWindow(WhatsNewModel* model)
{
    auto* window = new QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    //: Title
    window->setWindowTitle(QCoreApplication::translate("WhatsNewWindowController", "What's New", "Title"));
    // Hands the model to the window, so both go together when WA_DeleteOnClose takes effect.
    model->setParent(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new WhatsNewView(*model, window));
    FollowsTextSize::apply(*window);
    connect(window, &QDialog::finished, this, [this, window] { windowWillClose(window); });
    window->adjustSize();
    WindowCentring::centreOnScreen(*window);
    m_window = window;
    return window;
}

void WhatsNewWindowController::windowWillClose(QDialog* closing)
{
    // An older window may close after a newer one was made; the newer one must then stay tracked.
    if (m_window == closing)
        m_window = nullptr;
}

void WhatsNewWindowController::closeWindow(QDialog* window)
{
    if (!window)
        return;
    // Dropped before close(), so windowWillClose() finds nothing left to clear.
    if (m_window == window)
        m_window = nullptr;
    window->close();
}
