#pragma once

#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinCore/Support/Clock.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class InstalledApplications;
class QWidget;
class SharedPromptModel;
class SharedPromptView;
class VanelRepository;

// The sheet that shows what a received share link holds and keeps it, on
// request, as a new vanel on the default board. One for the app's life: the
// model and, once made, the window are reused for every later link. Main
// thread only.
class SharedPromptWindowController final : public QObject {
    Q_OBJECT
public:
    static constexpr QSize contentSize{480, 380};

    SharedPromptWindowController(VanelRepository& repository, const InstalledApplications& applications,
                                 const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~SharedPromptWindowController() override;

    // After a kept vanel was written: the flower and the settings read the store again.
    std::function<void()> onChanged;
    // Tells the user why a kept vanel was not written.
    std::function<void(const QString& title, const QString& text)> showAlert;

    // Shows what the link holds and answers true; false, with nothing
    // changed, when it holds no usable prompt or workflow.
    bool show(const QString& link);

    SharedPromptModel& model() const { return *m_model; }
    // Absent until the first link that held something.
    QWidget* window() const { return m_window; }
    SharedPromptView* view() const;

    static QString windowTitle(const PromptLink::Shared& shared);
    static QString notKeptTitle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    void keep(const PromptLink::Shared& shared);
    void dismiss();

    VanelRepository& m_repository;
    const InstalledApplications& m_applications;
    const Clock& m_clock;
    std::unique_ptr<SharedPromptModel> m_model;
    QPointer<QWidget> m_window;
};
