#include "OrvalinAppKit/Windows/CrashReportWindowController.h"

#include "OrvalinAppKit/Startup/AppBuild.h"
#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Reports/CrashReporter.h"
#include "OrvalinServices/Reports/CrashScreenshot.h"
#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/CrashReportView/CrashReportView.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

std::optional<QString> askForImageFile(QWidget& window)
{
    const QString path = QFileDialog::getOpenFileName(
        &window, QString(), QString(),
        QCoreApplication::translate("CrashReportWindowController", "Images (*.png *.jpg *.jpeg)",
                                    "File dialog filter"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void alertOver(QWidget& window, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Ok, &window);
    box->setInformativeText(text);
    // A server's answer is shown as it came, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

CrashReportWindowController::CrashReportWindowController(CrashReport report, Services services, QObject* parent)
    : CrashReportWindowController(CrashReportMode::crash, std::move(report), services, parent)
{
}

CrashReportWindowController::CrashReportWindowController(CrashReportMode mode, std::optional<QString> email,
                                                         Services services, QObject* parent)
    : CrashReportWindowController(mode, baseReport(services.sandboxed, std::move(email)), services, parent)
{
}

CrashReportWindowController::CrashReportWindowController(CrashReportMode mode, CrashReport base, Services services,
                                                         QObject* parent)
    : QObject(parent)
    , chooseImageFile(askForImageFile)
    , showAlert(alertOver)
    , encodeScreenshot(&CrashScreenshot::encode)
    , m_service(services.endpoint, services.network)
    , m_model(std::make_unique<CrashReportModel>(mode, std::move(base)))
{
    wire();
}

CrashReportWindowController::~CrashReportWindowController()
{
    delete m_window.data();
}

QString CrashReportWindowController::platformTag(bool sandboxed)
{
    return sandboxed ? QStringLiteral("linux-store") : QStringLiteral("linux");
}

QString CrashReportWindowController::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("?") : version;
}

CrashReport CrashReportWindowController::baseReport(bool sandboxed, std::optional<QString> email)
{
    CrashReport report;
    report.platform = platformTag(sandboxed);
    report.appVersion = appVersion();
    report.build = AppBuild::number();
    report.system = CrashReporter::systemDescription();
    report.occurredAt = QDateTime::currentDateTimeUtc();
    report.email = std::move(email);
    return report;
}

std::optional<QString> CrashReportWindowController::accountEmail(const VanelRepository& repository)
{
    const std::optional<Account> account = repository.account();
    if (!account || !account->isUsable())
        return std::nullopt;
    return account->email;
}

QString CrashReportWindowController::unusableImageTitle()
{
    return QCoreApplication::translate("CrashReportWindowController", "That image could not be used",
                                       "Alert title, one line, no full stop");
}

QString CrashReportWindowController::unusableImageText()
{
    return QCoreApplication::translate("CrashReportWindowController",
                                       "Try a smaller picture, or a PNG or JPEG screenshot.", "Alert body");
}

CrashReportView* CrashReportWindowController::view() const
{
    return m_window ? m_window->findChild<CrashReportView*>() : nullptr;
}

void CrashReportWindowController::wire()
{
    const QPointer<CrashReportWindowController> self(this);
    m_model->onChooseScreenshot = [self] {
        if (self)
            self->chooseScreenshot();
    };
    m_model->onSend = [self] {
        if (self)
            self->send();
    };
    const auto close = [self] {
        if (self)
            self->closeWindow();
    };
    m_model->onDontSend = close;
    m_model->onDone = close;
}

void CrashReportWindowController::show()
{
    if (!m_window)
        makeWindow();
    WindowCentring::bringForward(*m_window);
}

void CrashReportWindowController::makeWindow()
{
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowCloseButtonHint);
    window->setWindowTitle(m_model->mode().windowTitle());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the view's size and follows it as parts come and go.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new CrashReportView(*m_model));
    FollowsTextSize::apply(*window);
    window->installEventFilter(this);
    window->adjustSize();
    m_window = window;
}

bool CrashReportWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Closed by its title bar or by a button: the window is forgotten, and
    // the next showing makes a new one over the same model.
    if (watched == m_window && event->type() == QEvent::Close) {
        m_window->removeEventFilter(this);
        m_window->deleteLater();
        m_window.clear();
    }
    return QObject::eventFilter(watched, event);
}

void CrashReportWindowController::closeWindow()
{
    if (m_window)
        m_window->close();
}

void CrashReportWindowController::chooseScreenshot()
{
    if (!m_window)
        return;
    const std::optional<QString> path = chooseImageFile ? chooseImageFile(*m_window) : std::nullopt;
    if (!path || !m_window)
        return;
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    if (const std::optional<CrashReport::Screenshot> screenshot = encodeScreenshot(image)) {
        m_model->setScreenshot(screenshot);
        m_model->setScreenshotPreview(image);
        return;
    }
    if (showAlert)
        showAlert(*m_window, unusableImageTitle(), unusableImageText());
}

void CrashReportWindowController::send()
{
    m_model->setPhase({CrashReportModel::Phase::sending, {}});
    // What is sent is the report as it stood at the press.
    const CrashReport report = m_model->draft();
    m_service.send(report, this, [self = QPointer(this)](std::optional<CrashReportService::Failure> failure) {
        if (!self)
            return;
        if (!failure) {
            self->m_model->setPhase({CrashReportModel::Phase::sent, {}});
            return;
        }
        self->m_model->setPhase(CrashReportModel::Phase::failure(CrashReportService::message(*failure)));
    });
}
