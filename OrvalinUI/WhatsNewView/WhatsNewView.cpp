/*
 * Builds and paints the what's-new sheet from its model. The constructor and the model's changed
 * signal both lead to follow(), which compares the mode last built with the model's own. If they
 * differ, it replaces content and footer through makeContent() and makeFooter(); otherwise it only
 * brings the checkbox into line. These two builders also renew m_list, m_dontShow and m_close, so
 * the pointers handed out by the accessors last only until the next rebuild. The sheet paints its
 * own paper and wash, and the pieces above leave their backgrounds open to it.
 */
#include "OrvalinUI/WhatsNewView/WhatsNewView.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/AppIcon/AppIconMark.h"
#include "OrvalinUI/OnboardingView/BigCapsuleButton.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/Settings/Shell/PageLayout.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/WhatsNewView/WhatsNewModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using PageLayout::column;

// Gives the free functions here a tr() in the same translation context as the view class.
struct WhatsNewViewText {
    Q_DECLARE_TR_FUNCTIONS(WhatsNewView)
};

QColor orange(double opacity)
{
    QColor colour = FlowerColors::vanelOrange();
    colour.setAlphaF(float(opacity));
    return colour;
}

// The label has no parent at first; it gets one from the layout it joins. The colour goes into the
// label's own palette, so it holds whatever palette the sheet passes down.
QLabel* noteLabel(const QString& shown, const ScaledFont::Style& style, const QColor& colour, const char* name)
{
    auto* made = new QLabel(shown);
    // Without this a label guesses the format, and a note holding tags would be drawn as rich
    // text.
    made->setTextFormat(Qt::PlainText);
    made->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*made, style);
    QPalette palette = made->palette();
    palette.setColor(QPalette::WindowText, colour);
    made->setPalette(palette);
    return made;
}

// The sparkle on its pale orange disc; it keeps its size at every text size.
class SparkleDisc final : public QWidget {
public:
    SparkleDisc()
    {
        setFixedSize(26, 26);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(orange(0.12));
        painter.drawEllipse(QRectF(rect()));
        // The symbol is drawn for the screen's pixel ratio but centred by its size in points. At
        // ratio 2, a pixmap 24 pixels wide counts as 12 and starts at (26 - 12) / 2 = 7.
        const QPixmap symbol =
            SymbolIcon::tinted(QStringLiteral("sparkles"), 12, FlowerColors::vanelOrange(), devicePixelRatioF());
        const QSizeF size = symbol.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), symbol);
    }
};

// One note on a rounded, faintly bordered white card.
class NoteRow final : public QWidget {
public:
    explicit NoteRow(const QString& note)
    {
        setObjectName(QStringLiteral("whatsNewItem"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(12);
        // Each item keeps to the top; a top-aligned row would take its size
        // hint's height and cut a note that wraps onto more lines.
        layout->addWidget(new SparkleDisc, 0, Qt::AlignTop);
        QLabel* words = noteLabel(note, {13.5}, OnboardingStyle::primary(0.85), "whatsNewItemText");
        words->setWordWrap(true);
        // Disc and words both start at the row's top, so the extra 4 points bring the first line
        // down towards the disc's middle.
        words->setContentsMargins(0, 4, 0, 0);
        // The stretch of 1 gives the words all the width the disc leaves, which sets where the
        // note wraps.
        layout->addWidget(words, 1, Qt::AlignTop);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The border lies inside the card's shape.
        const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // At three quarters opaque, the card lets a little of the sheet's wash through.
        QColor white(Qt::white);
        white.setAlphaF(0.75f);
        painter.setBrush(white);
        painter.setPen(QPen(orange(0.10), 1));
        painter.drawRoundedRect(card, 12, 12);
    }
};

// Builds one release: the heading with icon, title and version, then a NoteRow for each item. An
// entry without items keeps its heading above an empty column. The caller's layout takes the block
// over.
QWidget* entryBlock(const WhatsNew::Entry& entry)
{
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("whatsNewEntry"));
    QVBoxLayout* layout = column(block, 16);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(new AppIconMark(44), 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        noteLabel(WhatsNewViewText::tr("What's New"), {20, QFont::Bold}, OnboardingStyle::primary(), "whatsNewTitle"));
    //: %1 is a version, such as 2.4
    titles->addWidget(noteLabel(WhatsNewViewText::tr("Orvalin %1").arg(UnicodeText::isolated(entry.version)), {13, QFont::Medium},
                                FlowerColors::vanelOrange(), "whatsNewVersion"));
    heading->addLayout(titles);
    // Takes up the spare width, so that the icon and titles stay together at the leading edge.
    heading->addStretch(1);
    layout->addLayout(heading);

    auto* items = new QWidget;
    QVBoxLayout* rows = column(items, 8);
    for (const QString& note : entry.items)
        rows->addWidget(new NoteRow(note));
    layout->addWidget(items);
    return block;
}

} // namespace

// The view keeps a reference to the model and reads it on every change and click, so the model
// must outlive it. The palette is set before any child exists, and the layout must be in place
// before follow(), which adds to it.
WhatsNewView::WhatsNewView(WhatsNewModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setPalette(OnboardingStyle::lightPalette());
    setFixedWidth(sheetWidth);
    column(this, 0);
    connect(&m_model, &ObservableModel::changed, this, &WhatsNewView::follow);
    // The signal reports later changes only; this call builds the first sheet.
    follow();
}

QWidget* WhatsNewView::makeContent()
{
    const WhatsNewModel::Mode& mode = m_model.mode();
    if (mode.isPopup) {
        auto* content = new QWidget;
        QVBoxLayout* layout = column(content, 16);
        // The bottom margin is small because the footer adds 12 points of its own above the
        // checkbox and button.
        layout->setContentsMargins(28, 26, 28, 8);
        for (const WhatsNew::Entry& entry : mode.entries)
            layout->addWidget(entryBlock(entry));
        // An earlier list goes away with the old content, so its pointer is cleared here.
        m_list = nullptr;
        return content;
    }
    auto* entries = new QWidget;
    QVBoxLayout* layout = column(entries, 28);
    layout->setContentsMargins(28, 26, 28, 26);
    for (const WhatsNew::Entry& entry : mode.entries)
        layout->addWidget(entryBlock(entry));
    layout->addStretch(1);
    m_list = new QScrollArea;
    m_list->setObjectName(QStringLiteral("whatsNewList"));
    m_list->setFrameShape(QFrame::NoFrame);
    // Keeps the entries as wide as the viewport, so notes wrap there instead of running out
    // sideways.
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->viewport()->setAutoFillBackground(false);
    // setWidget switches on the background fill of the widget it is given, so the fill has to be
    // turned off after this call, not before.
    m_list->setWidget(entries);
    // The scroll area fills what it holds; the wash must show through.
    entries->setAutoFillBackground(false);
    // As tall as the entries at the sheet's width, up to the cap.
    layout->activate();
    // Wrapped notes make the height depend on the width, so it is asked for at sheetWidth. Entries
    // needing 300 points get a list of 300; entries needing 700 get 520 and scroll.
    const int natural = layout->hasHeightForWidth() ? layout->totalHeightForWidth(sheetWidth)
                                                    : layout->totalSizeHint().height();
    m_list->setFixedHeight(std::min(natural, maximumListHeight));
    return m_list;
}

QWidget* WhatsNewView::makeFooter()
{
    auto* footer = new QWidget;
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(28, 12, 28, 20);
    m_dontShow = nullptr;
    if (m_model.mode().isPopup) {
        m_dontShow = new QCheckBox(WhatsNewViewText::tr("Don't show this again"));
        m_dontShow->setObjectName(QStringLiteral("whatsNewDontShow"));
        ScaledFont::apply(*m_dontShow, {13});
        m_dontShow->setChecked(m_model.dontShowAgain());
        // toggled also fires when follow() sets the box from the model. The values are equal by
        // then, so nothing is written back and the two don't call each other in a circle.
        connect(m_dontShow, &QCheckBox::toggled, this, [this](bool checked) {
            if (m_model.dontShowAgain() != checked)
                m_model.setDontShowAgain(checked);
        });
        layout->addWidget(m_dontShow, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    auto* close = new BigCapsuleButton;
    close->setText(WhatsNewViewText::tr("Close"));
    close->setObjectName(QStringLiteral("whatsNewClose"));
    close->setDefault(true);
    close->setAutoDefault(true);
    // Room for 20 points either side of the word, but never under 96: a word 30 wide gives 96, one
    // 80 wide gives 120.
    close->setFixedWidth(std::max(96, close->fontMetrics().horizontalAdvance(close->text()) + 40));
    // onClose is looked up at the click, so the owner may set or replace it after the view is
    // built.
    connect(close, &QPushButton::clicked, this, [this] { m_model.onClose(); });
    m_close = close;
    layout->addWidget(close, 0, Qt::AlignVCenter);
    return footer;
}

// A new mode builds the sheet afresh; the checkbox only follows its field.
void WhatsNewView::follow()
{
    // On the first call m_content is null, so the sheet is built whatever the mode.
    if (m_content && m_shownMode == m_model.mode()) {
        if (m_dontShow && m_dontShow->isChecked() != m_model.dontShowAgain())
            m_dontShow->setChecked(m_model.dontShowAgain());
        return;
    }
    m_shownMode = m_model.mode();
    for (QWidget* old : {m_content, m_footer}) {
        if (old) {
            // The change may come from a handler of a widget inside the old sheet, which must not
            // be destroyed while its signal is still running. Hiding takes it out of the layout's
            // sight at once; deletion waits for the event loop.
            old->hide();
            old->deleteLater();
        }
    }
    m_content = makeContent();
    m_footer = makeFooter();
    layout()->addWidget(m_content);
    layout()->addWidget(m_footer);
}

// Fills the sheet with opaque paper, then lays the orange wash over its upper half.
void WhatsNewView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor paper = OnboardingStyle::airyPaper();
    painter.fillRect(rect(), paper);
    QLinearGradient wash(QPointF(0, 0), QPointF(0, height() / 2.0));
    wash.setColorAt(0, orange(0.16));
    // Ends on the paper's own colour at no opacity, so the wash fades out halfway down without an
    // edge.
    wash.setColorAt(1, QColor(paper.red(), paper.green(), paper.blue(), 0));
    painter.fillRect(QRectF(0, 0, width(), height() / 2.0), wash);
}
