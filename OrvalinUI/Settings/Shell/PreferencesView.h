#pragma once

#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Vanels/VanelRows.h"

#include <QColor>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QScrollArea;
class QVBoxLayout;
class RingMark;
class Scheduler;
class TabSegments;

// The settings window's content: a header with the user's flower and the
// app's name, a tab bar of the model's eight tabs, and a scrolling page with
// at most one notice card above the chosen tab's page. It reads the model,
// writes only the tab and the scroll target, and reports the page's height
// against the visible height so that the window can fit the page. Pages of
// other parts of the app come in through `setPage`. Main thread only.
class PreferencesView final : public QWidget {
    Q_OBJECT
public:
    using Tab = PreferencesModel::Tab;
    using PageMaker = std::function<QWidget*(PreferencesModel& model, PreferencesView& view)>;

    static constexpr double inset = 24;
    // The narrowest the view is, at the standard text size, in a language
    // whose tab titles fit it.
    static constexpr double narrowest = 580;
    static constexpr double pageSpacing = 24;
    static constexpr double minimumScrollHeight = 160;
    static constexpr auto previewDelay = std::chrono::milliseconds(450);
    // The property that names a block a scroll target can bring into view.
    static constexpr const char* scrollIDProperty = "scrollID";

    // The scheduler times the hover preview; Qt's timers when none is given.
    explicit PreferencesView(PreferencesModel& model, QWidget* parent = nullptr, Scheduler* scheduler = nullptr);
    ~PreferencesView() override;

    // The app's orange accent, the window's tint.
    static QColor tint();

    // A titled block: the title upper-cased, the note when given, then each
    // content widget as an item of its own.
    static QWidget* section(const QString& title, const std::optional<QString>& note,
                            const QList<QWidget*>& content);
    // A label with its value on one line, the control below.
    static QWidget* labeled(const QString& label, const QString& value, QWidget* content);

    // Shows `make`'s page for the tab in place of the built-in one.
    void setPage(Tab tab, PageMaker make);
    // The same for a page that follows the model itself: it is kept while its
    // tab shows, so that a slider or a drag on it outlives a change it makes.
    void setLivePage(Tab tab, PageMaker make);
    // A plain button in the accent tint: the symbol, then the title.
    QWidget* addButton(const QString& title, const QString& symbol, std::function<void()> action) const;
    // Times the pages' short-lived marks; it outlives every page.
    Scheduler& scheduler() const { return *m_scheduler; }
    // Makes the account screen the General tab shows; unset, the tab says
    // the screen is not available.
    std::function<QWidget*(AccountModel&)> makeAccountView;

    PreferencesModel& model() const { return m_model; }
    // View state shared by the pages.
    bool arranging() const { return m_arranging; }
    void setArranging(bool value);
    const std::optional<QUuid>& hoveredVanelID() const { return m_hoveredVanelID; }
    const std::optional<QUuid>& previewedVanelID() const { return m_previewedVanelID; }
    std::optional<QString> copiedItem;
    double contentHeight() const { return m_contentHeight; }
    double viewportHeight() const { return m_viewportHeight; }

    // The pointer entered or left a row of a vanel list.
    void rowEntered(const Vanel& vanel, QWidget& row);
    void rowLeft(const Vanel& vanel);

    // The current page and card, built afresh on every change of the model.
    QWidget* page() const { return m_page; }
    QWidget* card() const { return m_card; }
    QScrollArea* scrollArea() const { return m_scroll; }
    TabSegments* tabBar() const { return m_tabs; }
    QSize minimumSizeHint() const override;
    // Builds the page now rather than on the next turn of the event loop.
    void rebuildNow();
    // Measures the page and the visible height and reports a change.
    void measure();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeCard() const;
    QWidget* makePage();
    QWidget* vanelsSection();
    QWidget* workflowsSection();
    QWidget* missingPage() const;
    void rebuildLater();
    void scrollLater();
    void openPreview(const Vanel& vanel, QWidget& row);
    void closePreview();
    void openArrangeSheet();

    PreferencesModel& m_model;
    Scheduler* m_scheduler;
    std::unique_ptr<Scheduler> m_ownScheduler;
    std::map<Tab, PageMaker> m_pages;
    std::set<Tab> m_livePages;
    std::optional<Tab> m_pageTab;
    RingMark* m_mark = nullptr;
    TabSegments* m_tabs = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_column = nullptr;
    QVBoxLayout* m_columnLayout = nullptr;
    QWidget* m_card = nullptr;
    QWidget* m_page = nullptr;
    QPointer<QWidget> m_preview;
    bool m_rebuildQueued = false;
    bool m_arranging = false;
    std::optional<QUuid> m_hoveredVanelID;
    std::optional<QUuid> m_previewedVanelID;
    double m_contentHeight = 0;
    double m_viewportHeight = 0;
    std::shared_ptr<PreferencesView*> m_self;
};
