#pragma once

#include "OrvalinCore/Models/Reports/CrashReport.h"
#include "OrvalinServices/Reports/CrashReportService.h"
#include "OrvalinUI/CrashReportView/CrashReportMode.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class CrashReportModel;
class CrashReportView;
class QNetworkAccessManager;
class QWidget;
class VanelRepository;

// Owns one report window: a crash offered at launch, a bug report or a
// feature idea. It keeps the model for its life, makes the window when shown
// (again after the user closed it, on the same model), lets the user attach a
// screenshot and sends the report. Callers keep it in a field and replace it
// for the next report. Main thread only.
class CrashReportWindowController final : public QObject {
    Q_OBJECT
public:
    struct Services {
        QNetworkAccessManager& network;
        // Where reports go: the maker's endpoint unless the app's settings name another.
        QUrl endpoint;
        // The store build tells itself apart in every report.
        bool sandboxed = false;
    };

    // For a crash taken from the last-crash file; the caller has put the
    // account's address into the report.
    CrashReportWindowController(CrashReport report, Services services, QObject* parent = nullptr);
    // For a bug report or an idea; `email` is the signed-in account's address.
    CrashReportWindowController(CrashReportMode mode, std::optional<QString> email, Services services,
                                QObject* parent = nullptr);
    ~CrashReportWindowController() override;

    // The image file the user picks, asked over the report window; nothing
    // when they cancel. The desktop's file dialog unless replaced.
    std::function<std::optional<QString>(QWidget& window)> chooseImageFile;
    // An alert over the report window; a window-modal message box unless replaced.
    std::function<void(QWidget& window, const QString& title, const QString& text)> showAlert;
    // Turns the picked image into what is sent; nothing when no encoding fits.
    std::function<std::optional<CrashReport::Screenshot>(const QImage&)> encodeScreenshot;

    // Makes the window on first use (or after it closed) and brings it forward.
    void show();

    CrashReportModel& model() const { return *m_model; }
    // Absent before the first showing and after the window closed.
    QWidget* window() const { return m_window; }
    CrashReportView* view() const;
    const CrashReportService& service() const { return m_service; }

    // The word every report of this build starts with.
    static QString platformTag(bool sandboxed);
    // The running version, or "?" when it has none.
    static QString appVersion();
    // What a bug report or an idea is built on: this build and system, now.
    static CrashReport baseReport(bool sandboxed, std::optional<QString> email);
    // The signed-in account's address, where replies go; none when signed out.
    static std::optional<QString> accountEmail(const VanelRepository& repository);
    static QString unusableImageTitle();
    static QString unusableImageText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CrashReportWindowController(CrashReportMode mode, CrashReport base, Services services, QObject* parent);
    void wire();
    void makeWindow();
    void closeWindow();
    void chooseScreenshot();
    void send();

    CrashReportService m_service;
    std::unique_ptr<CrashReportModel> m_model;
    QPointer<QWidget> m_window;
};
