/*
 * Builds the clipboard settings page once, in its constructor; after that only the captions of the
 * Copy buttons change in place. The checkboxes and the picker write a value to the model and then
 * call its change action, while the buttons that act on copied texts call a model action directly.
 * The "Copied" mark lives in the view, not here, so it survives when this page is replaced while
 * the mark is up. Each row registers its Copy button as it is built, and showCopied() compares
 * those buttons with the view's mark.
 */
#include "OrvalinUI/Settings/Clipboard/ClipboardTab.h"

#include "OrvalinCore/Models/Settings/ClipboardHistory.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Settings/Shell/FilledPanel.h"
#include "OrvalinUI/Settings/Shell/InsetDivider.h"
#include "OrvalinUI/Settings/Shell/PageLayout.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the free functions and static methods here a tr() in the "ClipboardTab" context.
// Translations are looked up by that context, so another name here would no longer find them.
struct ClipboardTabText {
    Q_DECLARE_TR_FUNCTIONS(ClipboardTab)
};

QLabel* clipboardLabel(const QString& shown, double size, const char* name, QWidget* parent)
{
    return PageLayout::label(shown, {size}, name, parent);
}

// The state is set before the caller connects toggled(), so building the page neither writes the
// setting back to the model nor runs its change action.
QCheckBox* checkbox(const QString& title, bool on, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    ScaledFont::apply(*box, {14});
    return box;
}

using PageLayout::column;

} // namespace

ClipboardTab::ClipboardTab(PreferencesView& view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
    , m_model(view.model())
{
    setObjectName(QStringLiteral("clipboardTab"));
    QVBoxLayout* layout = column(this, 22);
    layout->addWidget(makeHistorySection());
    layout->addWidget(makeInsertSection());
}

// A limit equal to ringLimit also gives nothing: the note is only worth showing when at least one
// kept copy is missing from the vanels.
std::optional<QString> ClipboardTab::newestNote(qint64 limit)
{
    if (limit <= ClipboardHistory::ringLimit)
        return std::nullopt;
    //: Clipboard history; %1 and %2 are numbers of copies (%1 the few shown on the flower, %2 all that are kept)
    return ClipboardTabText::tr("Your vanels show the newest %1. All %2 are listed here.")
        .arg(ClipboardHistory::ringLimit)
        .arg(limit);
}

// Collects the section's items from top to bottom, so the order of the appends is the order handed
// to the section. The limit row and its note appear even with the history off; everything below
// them needs it on.
QWidget* ClipboardTab::makeHistorySection()
{
    QList<QWidget*> content;
    QWidget* const holder = nullptr; // the section takes the items in
    content << makeLimitRow(holder);
    if (const std::optional<QString> note = newestNote(m_model.clipboardLimit()))
        content << clipboardLabel(*note, 13, "clipboardNewestNote", holder);
    // Both conditions are needed: with the history off, nothing is being kept, so a warning about
    // missed copies would be beside the point.
    if (m_model.clipboardHistory() && m_model.clipboardSeenOnlyInFront()) {
        //: Clipboard history, where the desktop (GNOME without its X11 server, for one) shows the clipboard only to the app in front
        content << clipboardLabel(ClipboardTabText::tr("Your desktop shows Orvalin the clipboard only while one of its "
                                                       "windows is active: what you copy in other apps does not reach "
                                                       "the history."),
                                  13, "clipboardSeenOnlyInFront", holder);
    }
    // With the history off there is neither a list nor the "Nothing copied yet" line, which would
    // suggest that copying something fills it.
    if (m_model.clipboardHistory()) {
        if (m_model.clipboardItems().isEmpty()) {
            content << clipboardLabel(ClipboardTabText::tr("Nothing copied yet. Copy something and it shows up here."),
                                      13, "clipboardEmpty", holder);
        } else {
            // Besides returning the panel, this fills m_copyButtons, one pair for each row.
            content << makeList(holder);
            auto* clearing = new QWidget(holder);
            auto* clearingLayout = new QHBoxLayout(clearing);
            clearingLayout->setContentsMargins(0, 4, 0, 0);
            auto* clear = new QPushButton(ClipboardTabText::tr("Clear All"), clearing);
            clear->setObjectName(QStringLiteral("clipboardClear"));
            connect(clear, &QPushButton::clicked, this, [model = &m_model] { model->onClearClipboard(); });
            clearingLayout->addWidget(clear);
            clearingLayout->addStretch(1);
            content << clearing;
        }
    }
    return PreferencesView::section(
        ClipboardTabText::tr("Clipboard history"),
        ClipboardTabText::tr("What you copy, ready to pick from your vanels or copy again from here. "
                             "Kept in memory only and forgotten when you quit."),
        content);
}

QWidget* ClipboardTab::makeLimitRow(QWidget* parent)
{
    auto* limitRow = new QWidget(parent);
    auto* layout = new QHBoxLayout(limitRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    PreferencesModel* model = &m_model;
    QCheckBox* keep
        = checkbox(ClipboardTabText::tr("Keep what I copy"), model->clipboardHistory(), "clipboardKeep", limitRow);
    // The setter comes first so that the change action finds the new value in the model. The
    // handler holds the model's pointer by value, because the local variable is gone by the time
    // the user clicks.
    connect(keep, &QCheckBox::toggled, this, [model](bool on) {
        model->setClipboardHistory(on);
        model->onChange();
    });
    layout->addWidget(keep, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    QLabel* before = clipboardLabel(ClipboardTabText::tr("Keep the last"), 14, "clipboardKeepLast", limitRow);
    before->setWordWrap(false);
    layout->addWidget(before, 0, Qt::AlignVCenter);
    auto* picker = new QComboBox(limitRow);
    picker->setObjectName(QStringLiteral("clipboardLimit"));
    picker->setAccessibleName(ClipboardTabText::tr("Keep the last"));
    picker->setFixedWidth(70);
    // The text follows the user's locale and the plain number travels as item data, so the handler
    // never has to parse a grouped figure such as "1,000".
    for (const qint64 limit : ClipboardHistory::limits)
        picker->addItem(QLocale().toString(limit), limit);
    // findData() gives -1 for a limit that is not among the choices, which leaves the picker blank
    // instead of showing a wrong number.
    picker->setCurrentIndex(picker->findData(model->clipboardLimit()));
    picker->setEnabled(model->clipboardHistory());
    // activated() reports only the user's choices, so setting the index from code does not write
    // to the model. It also fires when the current entry is picked again, which then stores the
    // same limit and runs the change action once more.
    connect(picker, &QComboBox::activated, this, [model, picker](int index) {
        model->setClipboardLimit(picker->itemData(index).toLongLong());
        model->onChange();
    });
    layout->addWidget(picker, 0, Qt::AlignVCenter);
    QLabel* after = clipboardLabel(ClipboardTabText::tr("copies"), 14, "clipboardCopies", limitRow);
    after->setWordWrap(false);
    layout->addWidget(after, 0, Qt::AlignVCenter);
    return limitRow;
}

QWidget* ClipboardTab::makeList(QWidget* parent)
{
    auto* list = new FilledPanel(FilledPanel::Fill::faint, 8, parent);
    list->setObjectName(QStringLiteral("clipboardList"));
    QVBoxLayout* rows = column(list, 0);
    const QStringList& entries = m_model.clipboardItems();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Dividers go between rows only: three entries get two, and a single entry gets none.
        if (i > 0)
            rows->addWidget(new InsetDivider(dividerInset, list));
        rows->addWidget(makeEntry(entries[i], list));
    }
    return list;
}

// The shortened label is for display alone; the tooltip and both button actions use the full text,
// so two long entries that look alike are still told apart.
QWidget* ClipboardTab::makeEntry(const QString& entry, QWidget* list)
{
    auto* entryRow = new QWidget(list);
    entryRow->setObjectName(QStringLiteral("clipboardRow"));
    auto* layout = new QHBoxLayout(entryRow);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->setSpacing(11);
    const QColor ink = palette().color(QPalette::WindowText);
    auto* symbol = new QLabel(entryRow);
    symbol->setFixedWidth(20);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setPixmap(SymbolIcon::tinted(QStringLiteral("doc.on.doc"), 13, ink, devicePixelRatioF()));
    layout->addWidget(symbol);
    // A narrow window still keeps the row's buttons in view.
    auto* shown = new MiddleElidedLabel(ClipboardHistory::label(entry, labelWidth), entryRow);
    shown->setObjectName(QStringLiteral("clipboardLabel"));
    ScaledFont::apply(*shown, {15});
    shown->setToolTip(PlainToolTip::of(entry));
    layout->addWidget(shown, 1);
    layout->addSpacing(8);

    auto* copyButton = new QPushButton(entryRow);
    copyButton->setObjectName(QStringLiteral("clipboardCopy"));
    // The text is captured by value: the click comes long after the reference passed to this
    // method has ended.
    connect(copyButton, &QPushButton::clicked, this, [this, entry] { copy(entry); });
    // The button has no caption yet; showCopied() finds it through this pair and sets one.
    m_copyButtons.emplace_back(entry, copyButton);
    layout->addWidget(copyButton);

    auto* remove = new QToolButton(entryRow);
    remove->setObjectName(QStringLiteral("clipboardRemove"));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(QIcon(SymbolIcon::tinted(QStringLiteral("xmark"), 12, ink, devicePixelRatioF())));
    remove->setToolTip(ClipboardTabText::tr("Remove from the history"));
    // The tooltip is the same in every row, so the spoken name carries the start of the text to
    // tell the buttons apart.
    remove->setAccessibleName(
        //: Button's spoken name; %1 is the start of a copied text
        ClipboardTabText::tr("Remove %1").arg(UnicodeText::isolated(ClipboardHistory::label(entry, accessibleLabelWidth))));
    // The entry is removed by its text and not by its position, so the row needs no index that
    // could go stale.
    connect(remove, &QToolButton::clicked, this, [model = &m_model, entry] { model->onRemoveClipboardItem(entry); });
    layout->addWidget(remove);
    // Captions the new button at once. On a page built while a mark is still up, the copied
    // entry's row therefore starts with "Copied".
    showCopied();
    return entryRow;
}

QWidget* ClipboardTab::makeInsertSection()
{
    QWidget* const holder = nullptr; // the section takes the items in
    PreferencesModel* model = &m_model;
    QCheckBox* also = checkbox(ClipboardTabText::tr("Also copy what a vanel inserts"), model->alsoCopyWhenInserting(),
                               "clipboardAlsoCopy", holder);
    // As with the history switch, the value is stored before the change action runs.
    connect(also, &QCheckBox::toggled, this, [model](bool on) {
        model->setAlsoCopyWhenInserting(on);
        model->onChange();
    });
    //: Shown in the interface
    QLabel* note = clipboardLabel(
        ClipboardTabText::tr("Leaves it one paste away if it lands in the wrong window. It replaces whatever you "
                             "had copied."),
        13, "clipboardAlsoCopyNote", holder);
    return PreferencesView::section(ClipboardTabText::tr("When a vanel inserts"), std::nullopt, {also, note});
}

// An unset copiedItem equals no entry, not even an empty text, so every button then reads "Copy".
// Going over all the buttons also resets the row that was marked before.
void ClipboardTab::showCopied()
{
    for (const auto& [entry, button] : m_copyButtons)
        button->setText(m_view.copiedItem == entry ? ClipboardTabText::tr("Copied") : ClipboardTabText::tr("Copy"));
}

// The mark goes after its time unless a later copy took it over; the page
// may have been built afresh meanwhile, so the step asks the view for it.
void ClipboardTab::copy(const QString& entry)
{
    m_model.onCopyClipboardItem(entry);
    // The mark must be set before showCopied(), which reads it to choose the captions.
    m_view.copiedItem = entry;
    showCopied();
    // The delayed step holds a guarded pointer to the view and nothing of this page, since either
    // may be gone when the time is up.
    QPointer<PreferencesView> view(&m_view);
    m_view.scheduler().after(copiedMarkTime, [view, entry] {
        // Copy A at 0 ms and B at 1000 ms: A's step at 1600 ms finds B marked and leaves it, and
        // B's own step clears it at 2600 ms.
        if (!view || view->copiedItem != entry)
            return;
        view->copiedItem.reset();
        // The user may have moved to another page by now; the cast then gives null and clearing
        // the mark is enough.
        if (auto* shown = qobject_cast<ClipboardTab*>(view->page()))
            shown->showCopied();
    });
}
