/*
 * Shows the prompt packs as a fixed title and note above a content widget that is replaced as a
 * whole. A change signal from the model leads to a snapshot of the pack fields; only if it differs
 * from the last one is it kept and the content built from it. A palette change builds again from
 * the same snapshot, because symbol colours are fixed when drawn. Buttons call the model and
 * change nothing here themselves, so their effect appears only through the next change signal.
 */
#include "OrvalinUI/Settings/Packs/PacksTab.h"

#include "OrvalinCore/Support/Localized.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Text/HeadingText.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/RetireLater.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PacksTabText {
    Q_DECLARE_TR_FUNCTIONS(PacksTab)
};

// Plain text format makes any markup in a pack's name, summary or message appear as written. The
// label has no parent until a layout adopts it.
QLabel* packsLabel(const QString& shown, double size, QFont::Weight weight = QFont::Normal, const char* name = nullptr)
{
    auto* made = new QLabel(shown);
    made->setTextFormat(Qt::PlainText);
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*made, {size, weight});
    return made;
}

// Qt has no spinning indicator; a bar with no range moves back and forth.
QProgressBar* busyIndicator(bool small, const char* name)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(small ? QSize(40, 8) : QSize(64, 12));
    return bar;
}

// The layout is made without a parent, so each caller must attach it with setLayout or addLayout;
// that also gives the widgets in it their parent.
QHBoxLayout* packsRow(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The colour comes from the widget's palette at the time of the call, so symbols tinted with it
// must be drawn again when the palette changes.
QColor secondary(const QWidget& view)
{
    return view.palette().color(QPalette::PlaceholderText);
}

} // namespace

PacksTab::PacksTab(PreferencesModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_items(new QVBoxLayout(this))
{
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setSpacing(itemSpacing);
    //: Section title of the Packs page, shown upper-case
    m_items->addWidget(packsLabel(HeadingText::shown(PacksTabText::tr("Prompt packs")), 11, QFont::DemiBold, "packsTitle"));
    QLabel* note
        = packsLabel(PacksTabText::tr("Sets of prompts we keep sharpening. Subscribe once and yours stay current."), 12,
                     QFont::Normal, "packsNote");
    note->setWordWrap(true);
    m_items->addWidget(note);
    // The title is item 0, the note 1 and this stretch 2. Inserting the content at 2 pushes the
    // stretch down, so the page stays packed at the top.
    m_items->addStretch(1);
    connect(&m_model, &ObservableModel::changed, this, &PacksTab::modelChanged);
    // No snapshot exists yet, so this call always builds the first content.
    modelChanged();
}

// One has its own string because, without a plural translation loaded, Qt would put the number
// into the source text and show "1 prompts". Zero takes the general form, "0 prompts".
QString PacksTab::promptCount(qint64 count)
{
    if (count == 1)
        return PacksTabText::tr("1 prompt");
    //: %n is how many prompts the pack holds
    return PacksTabText::tr("%n prompts", nullptr, static_cast<int>(count));
}

PacksTab::Shown PacksTab::current() const
{
    // The values must follow the order of the fields in Shown. Error and notice are both optional
    // strings there, so a swap could go unnoticed by the compiler.
    return {m_model.packs(), m_model.packsAreLoading(), m_model.packsError(), m_model.packsNotice()};
}

// The model announces every field it writes; only the pack fields matter here.
void PacksTab::modelChanged()
{
    // An empty optional never equals a snapshot, so the first call passes this test. The new
    // snapshot must be stored before rebuild, which reads it from m_shown.
    Shown now = current();
    if (m_shown == now)
        return;
    m_shown = std::move(now);
    rebuild();
}

void PacksTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A palette change can arrive before the first snapshot is taken, and rebuild dereferences
    // m_shown without a check.
    if (event->type() == QEvent::PaletteChange && m_shown)
        rebuild();
}

void PacksTab::rebuild()
{
    // The old content may hold the very button whose click led here, so deleting it directly could
    // destroy a widget still handling its signal. On the first build m_content is null.
    retireLater(*m_items, m_content);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("packsContent"));
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(itemSpacing);
    const Shown& shown = *m_shown;
    if (shown.notice)
        column->addWidget(makeNotice(*shown.notice));
    if (shown.error) {
        QLabel* error = packsLabel(*shown.error, 14, QFont::Normal, "packsError");
        error->setWordWrap(true);
        column->addWidget(error);
    }
    // The loading row appears only while there is nothing to list. When three packs are known and
    // a check runs, their rows stay and only the check row shows activity.
    if (shown.loading && shown.packs.empty())
        column->addWidget(makeLoadingRow());
    for (const PackStatus& status : shown.packs)
        column->addWidget(makePackRow(status));
    column->addWidget(makeCheckRow(shown.loading));
    // After the title and the note, before the closing stretch.
    m_items->insertWidget(2, m_content);
}

QWidget* PacksTab::makeNotice(const QString& shownText)
{
    auto* notice = new QWidget;
    notice->setObjectName(QStringLiteral("packsNotice"));
    // Together with the style sheet this paints the rounded background. The sheet's selector must
    // match the object name above; it keeps the rule off the labels inside.
    notice->setAttribute(Qt::WA_StyledBackground);
    const QColor orange = FlowerColors::vanelOrange();
    notice->setStyleSheet(QStringLiteral("#packsNotice { background-color: rgba(%1, %2, %3, 12%); "
                                         "border-radius: 8px; }")
                              .arg(orange.red())
                              .arg(orange.green())
                              .arg(orange.blue()));
    QHBoxLayout* layout = packsRow(6);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* symbol = new QLabel;
    symbol->setPixmap(SymbolIcon::tinted(QStringLiteral("sparkles"), 14, orange, devicePixelRatioF()));
    layout->addWidget(symbol);
    QLabel* words = packsLabel(shownText, 14, QFont::Medium, "packsNoticeText");
    words->setWordWrap(true);
    QPalette palette = words->palette();
    palette.setColor(QPalette::WindowText, orange);
    words->setPalette(palette);
    layout->addWidget(words, 1);
    notice->setLayout(layout);
    return notice;
}

QWidget* PacksTab::makeLoadingRow()
{
    auto* loading = new QWidget;
    loading->setObjectName(QStringLiteral("packsLoading"));
    QHBoxLayout* layout = packsRow(8);
    layout->addWidget(busyIndicator(false, "packsLoadingIndicator"), 0, Qt::AlignVCenter);
    layout->addWidget(packsLabel(PacksTabText::tr("Loading"), 14), 0, Qt::AlignVCenter);
    layout->addStretch(1);
    loading->setLayout(layout);
    return loading;
}

QWidget* PacksTab::makePackRow(const PackStatus& status)
{
    const PackSummary& pack = status.pack;
    auto* packRow = new QWidget;
    packRow->setObjectName(QStringLiteral("packRow"));
    packRow->setProperty("packID", pack.id);
    QHBoxLayout* layout = packsRow(rowSpacing);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setAlignment(Qt::AlignTop);

    auto* symbol = new QLabel;
    symbol->setObjectName(QStringLiteral("packSymbol"));
    symbol->setFixedWidth(symbolWidth);
    symbol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    symbol->setContentsMargins(0, 2, 0, 0);
    // Installed packs get the orange tint, others the palette's quieter colour. The tint is also
    // kept as a property, since the pixmap only holds the finished drawing.
    const QColor tint = status.isInstalled() ? FlowerColors::vanelOrange() : secondary(*this);
    symbol->setProperty("tint", tint);
    symbol->setPixmap(SymbolIcon::tinted(pack.iconSystemName, symbolSize, tint, devicePixelRatioF()));
    layout->addWidget(symbol, 0, Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    QHBoxLayout* heading = packsRow(6);
    heading->addWidget(packsLabel(Localized::tr(pack.name), 15, QFont::Medium, "packName"), 0, Qt::AlignVCenter);
    heading->addWidget(packsLabel(promptCount(pack.count), 13, QFont::Normal, "packCount"), 0, Qt::AlignVCenter);
    heading->addStretch(1);
    lines->addLayout(heading);
    QLabel* summary = packsLabel(Localized::tr(pack.summary), 13.5, QFont::Normal, "packSummary");
    summary->setWordWrap(true);
    lines->addWidget(summary);
    // The line is added only when the pack has a status to tell, so other rows stay shorter.
    if (const std::optional<QString> line = status.status()) {
        QLabel* statusLine = packsLabel(*line, 13, QFont::Normal, "packStatus");
        statusLine->setWordWrap(true);
        lines->addWidget(statusLine);
    }
    layout->addLayout(lines, 1);
    layout->addSpacing(8);

    const bool installed = status.isInstalled();
    auto* button = new QPushButton(installed ? PacksTabText::tr("Remove") : PacksTabText::tr("Add"));
    button->setObjectName(QStringLiteral("packButton"));
    // The pack is captured by value although it is a reference here: it points into the snapshot,
    // which the next change replaces. The installed flag is copied too, so the click does what the
    // button's label says.
    connect(button, &QPushButton::clicked, this, [this, pack, installed] {
        if (installed)
            m_model.onUnsubscribePack(pack);
        else
            m_model.onSubscribePack(pack);
    });
    layout->addWidget(button, 0, Qt::AlignTop);
    packRow->setLayout(layout);
    return packRow;
}

// While loading, the button is disabled so that no second check can be started from it, its text
// changes and a small busy bar joins it. The row returns to normal when the loading flag clears
// and the content is built again.
QWidget* PacksTab::makeCheckRow(bool loading)
{
    auto* checkRow = new QWidget;
    checkRow->setObjectName(QStringLiteral("packsCheckRow"));
    QHBoxLayout* layout = packsRow(8);
    auto* button = new QPushButton(loading ? PacksTabText::tr("Checking…") : PacksTabText::tr("Check for New Prompts"));
    button->setObjectName(QStringLiteral("packsCheckButton"));
    button->setEnabled(!loading);
    connect(button, &QPushButton::clicked, this, [this] { m_model.onRefreshPacks(); });
    layout->addWidget(button, 0, Qt::AlignVCenter);
    if (loading)
        layout->addWidget(busyIndicator(true, "packsCheckIndicator"), 0, Qt::AlignVCenter);
    layout->addStretch(1);
    checkRow->setLayout(layout);
    return checkRow;
}
