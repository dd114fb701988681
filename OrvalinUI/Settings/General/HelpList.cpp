/*
 * Builds a column of rows once, in the constructor, and hands each click to the preferences model.
 * Plain rows come from one helper that pairs a symbol and title with a function to call; the
 * share, lock and language rows are made apart because they carry an anchor, a value or a combo
 * box. The click handlers hold the model by reference, so it must outlive the list. Nothing here
 * listens to the model, so the lock value and language shown are those from the time of building.
 */
#include "OrvalinUI/Settings/General/HelpList.h"

#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinUI/Settings/General/SettingsLockPage.h"
#include "OrvalinUI/Settings/Shell/HelpRow.h"
#include "OrvalinUI/Settings/Shell/PageText.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/RowDivider.h"
#include "OrvalinUI/Settings/Shell/SymbolMark.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

struct HelpListText {
    Q_DECLARE_TR_FUNCTIONS(HelpList)
};

} // namespace

HelpList::HelpList(PreferencesModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    // The order here is the order on screen. The lock row arrives without a parent and is adopted
    // when the layout adds it.
    const QList<QWidget*> rows{
        actionRow("arrow.triangle.2.circlepath", HelpListText::tr("Sync Across All Devices and Platforms…"), "helpSync",
                  [](PreferencesModel& m) { m.onSyncDevices(); }),
        shareRow(),
        SettingsLockPage::lockRow(m_model),
        actionRow("star", HelpListText::tr("Rate Orvalin"), "helpRate", [](PreferencesModel& m) { m.onRate(); }),
        actionRow("sparkles", HelpListText::tr("What's New"), "helpWhatsNew",
                  [](PreferencesModel& m) { m.onWhatsNew(); }),
        actionRow("globe", HelpListText::tr("Visit Website"), "helpWebsite",
                  [](PreferencesModel& m) { m.onVisitWebsite(); }),
        languageRow(),
        actionRow("hand.wave", HelpListText::tr("Welcome Guide"), "helpWelcome",
                  [](PreferencesModel& m) { m.onWelcomeGuide(); }),
        actionRow("lightbulb", HelpListText::tr("Feature Request…"), "helpIdea",
                  [](PreferencesModel& m) { m.onFeatureRequest(); }),
        actionRow("ladybug", HelpListText::tr("Report a Bug…"), "helpBug",
                  [](PreferencesModel& m) { m.onReportBug(); }),
    };
    QBoxLayout* layout = PageText::column(0, this);
    // A divider goes before every row but the first, so ten rows get nine.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            layout->addWidget(divider());
        layout->addWidget(rows[i]);
    }
}

// The function is a plain pointer, so only lambdas without captures fit; the model reaches them as
// the argument at click time.
HelpRow* HelpList::actionRow(const char* symbol, const QString& title, const char* name,
                             void (*call)(PreferencesModel&))
{
    auto* row = new HelpRow(QString::fromLatin1(symbol), title, false, std::nullopt, this);
    row->setObjectName(QString::fromLatin1(name));
    connect(row, &HelpRow::clicked, this, [&model = m_model, call] { call(model); });
    return row;
}

// Like the platform's sharing anchor, the row is known as the place to show
// the share menu only from the next turn of the event loop; a click before
// that shares without a place, which puts the text on the clipboard.
HelpRow* HelpList::shareRow()
{
    auto* row = new HelpRow(QStringLiteral("square.and.arrow.up"), HelpListText::tr("Share Orvalin…"), false,
                            std::nullopt, this);
    row->setObjectName(QStringLiteral("helpShare"));
    // With the row as context, the timer's call is dropped if the row is destroyed first.
    QTimer::singleShot(0, row, [this, row] { m_shareAnchor = row; });
    connect(row, &HelpRow::clicked, this, [this] { m_model.onShare(m_shareAnchor.data()); });
    return row;
}

QWidget* HelpList::languageRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("helpLanguage"));
    QBoxLayout* layout = PageText::row(HelpRow::spacing, row);
    layout->setContentsMargins(0, languagePadding, 0, languagePadding);
    layout->addWidget(new SymbolMark(QStringLiteral("character.bubble"), HelpRow::symbolSize, HelpRow::symbolWidth, row));
    QLabel* title = PageText::label(HelpListText::tr("Language"), {14}, nullptr, row);
    title->setWordWrap(false);
    layout->addWidget(title);
    layout->addStretch(1);

    auto* picker = new QComboBox(row);
    picker->setObjectName(QStringLiteral("languagePicker"));
    picker->setAccessibleName(HelpListText::tr("Language"));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Empty data stands for no chosen language. This entry must stay first, because index 0 is the
    // fallback below.
    picker->addItem(HelpListText::tr("Match device"), QString());
    for (const QString& code : AppLanguage::supported())
        picker->addItem(AppLanguage::nativeName(code), code);
    // findData gives -1 for a stored code that is not on offer; the max below turns that into 0,
    // so the picker shows the first entry.
    const int shown = m_model.language() ? picker->findData(*m_model.language()) : 0;
    picker->setCurrentIndex(std::max(shown, 0));
    // The signal comes from the user's choice, not from setCurrentIndex, but also when the same
    // entry is picked again. The comparison keeps such a repeat from reaching onSetLanguage and
    // restarting the app.
    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        const QString code = picker->itemData(index).toString();
        const std::optional<QString> chosen = code.isEmpty() ? std::nullopt : std::optional(code);
        if (chosen != m_model.language())
            m_model.onSetLanguage(chosen);
    });
    layout->addWidget(picker);
    return row;
}

QWidget* HelpList::divider()
{
    auto* line = new RowDivider(this);
    line->setObjectName(QStringLiteral("helpDivider"));
    return line;
}
