/*
 * Builds the report window out of nested column widgets and keeps it in step with one model. The
 * constructor makes the widgets once, then refresh copies the model's state into them and runs
 * again at the model's changed signal. User input goes the other way: typed text is written to the
 * model, and buttons and keys call the model's callbacks, so no handler changes the phase shown by
 * itself. The widget pointers are set while building, so refresh may run only after both content
 * and footer exist.
 */
#include "OrvalinUI/CrashReportView/CrashReportView.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/VanelEditor/RoundedTextBox.h"
#include "OrvalinUI/Widgets/RoundedFill.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Texts are looked up under the context CrashReportView, with the second argument of tr telling
// equal words apart. A different name in the macro would cut these texts off from their
// translations.
struct CrashReportViewText {
    Q_DECLARE_TR_FUNCTIONS(CrashReportView)
};

// Takes a window colour of lightness below 0.5 as dark and answers with the brighter red; a white
// window, lightness 1, gets the deeper one. The result is a plain colour that does not follow
// later palette changes, so the caller has to ask again after one.
QColor systemRed(const QWidget& view)
{
    const bool dark = view.palette().color(QPalette::Window).lightnessF() < 0.5;
    return dark ? QColor(255, 69, 58) : QColor(215, 0, 21);
}

// The label starts without a parent; adding it to a layout that is installed on a widget hands
// over its ownership.
QLabel* reportLabel(const QString& shown, double size, QFont::Weight weight, const char* name)
{
    auto* made = new QLabel(shown);
    made->setObjectName(QString::fromLatin1(name));
    // Plain text keeps a message that holds angle brackets or tags from being read as markup,
    // which matters for the failure text that comes from the model.
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    ScaledFont::apply(*made, {size, weight});
    return made;
}

QPushButton* reportButton(const QString& title, const char* name)
{
    auto* made = new QPushButton(title);
    made->setObjectName(QString::fromLatin1(name));
    // With auto-default on, Return would press whichever of these buttons has the focus, before
    // keyPressEvent could decide by the phase.
    made->setAutoDefault(false);
    ScaledFont::apply(*made, {13});
    return made;
}

// The layout is installed on the owner at once, so the owner must not have a layout yet.
QVBoxLayout* paddedColumn(QWidget* owner, int spacing, int margin = 0)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

// The footer's band: a faint fill to the window's edges and a divider on top.
class FooterBand final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), RoundedFill::faintFill(*this, 0.3));
        painter.fillRect(QRect(0, 0, width(), 1), GlanceStyle::primary(*this, 0.12));
    }
};

// The picked image within the bounds, its corners rounded and a thin edge round it.
QPixmap thumbnail(const QImage& image, const QColor& edge, qreal pixelRatio)
{
    // An image of 1920×1080 becomes 64×36. One of 1000×1 would come out as 64×0, so each side is
    // raised to at least 1 to keep the pixmap from being empty.
    const QSize fitted = image.size().scaled(CrashReportView::thumbnailBounds, Qt::KeepAspectRatio).expandedTo({1, 1});
    // Sized in device pixels: 64×36 at a ratio of 2 gives 128×72. Once the ratio is set on the
    // pixmap, the painting below works in the logical 64×36 again.
    QPixmap result(fitted * pixelRatio);
    result.setDevicePixelRatio(pixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    // Inset by half the pen's width, so that the edge of 1 drawn along this path stays within the
    // pixmap.
    shape.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(fitted)).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.setClipPath(shape);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(fitted)), image);
    // The clip has to go before the edge is drawn, or it would cut off the outer half of the line.
    painter.setClipping(false);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(shape);
    return result;
}

} // namespace

// The model is held by reference and must outlive the view. The first refresh comes last because
// it reaches into widgets that makeContent and makeFooter create.
CrashReportView::CrashReportView(CrashReportModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setFixedWidth(viewWidth);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    QVBoxLayout* layout = paddedColumn(this, 0);
    layout->addWidget(makeContent());
    layout->addWidget(makeFooter());
    connect(&m_model, &ObservableModel::changed, this, &CrashReportView::refresh);
    refresh();
}

// Creates both the form and the thanks; refresh shows one of them at a time. The mode's texts are
// read here once, so a later change of mode would not reach the labels.
QWidget* CrashReportView::makeContent()
{
    auto* content = new QWidget;
    QVBoxLayout* layout = paddedColumn(content, 0, padding);
    m_asking = makeAsking();
    layout->addWidget(m_asking);
    m_sent = reportLabel(m_model.mode().sentMessage(), 16, QFont::DemiBold, "sentMessage");
    layout->addWidget(m_sent);
    // Wrapped texts ask for a little more height than they take; the spare
    // room goes below the content, not between its parts.
    layout->addStretch(1);
    return content;
}

QWidget* CrashReportView::makeAsking()
{
    auto* asking = new QWidget;
    QVBoxLayout* layout = paddedColumn(asking, 16);
    layout->addWidget(makeHeader());
    layout->addWidget(makeWhatIsSent());
    layout->addWidget(makeNotes());
    // In crash mode there is no address field and m_email stays null, which is why refresh tests
    // it first.
    if (m_model.mode() != CrashReportMode::crash) {
        m_email = new QLineEdit;
        m_email->setObjectName(QStringLiteral("email"));
        m_email->setPlaceholderText(
            CrashReportViewText::tr("Email, if you'd like a reply", "Placeholder of the reply address"));
        ScaledFont::apply(*m_email, {13.5});
        // textEdited fires for typing but not for setText, so the address that refresh puts in is
        // not sent back to the model.
        connect(m_email, &QLineEdit::textEdited, this, [this](const QString& typed) { m_model.setEmail(typed); });
        layout->addWidget(m_email);
    }
    layout->addWidget(makeScreenshotRow());
    m_failure = reportLabel(QString(), 13, QFont::Normal, "failure");
    // Needs m_failure to exist already, since the colour is set on that label.
    restyleFailure();
    layout->addWidget(m_failure);
    return asking;
}

QWidget* CrashReportView::makeHeader()
{
    auto* header = new QWidget;
    QVBoxLayout* layout = paddedColumn(header, 6);
    layout->addWidget(reportLabel(m_model.mode().heading(), 18, QFont::DemiBold, "heading"));
    layout->addWidget(reportLabel(m_model.mode().subtitle(), 13.5, QFont::Normal, "subtitle"));
    return header;
}

// The preview starts closed, and opening it touches only the box and the arrow, not the model. Its
// text is kept up to date by refresh even while it is hidden.
QWidget* CrashReportView::makeWhatIsSent()
{
    auto* group = new QWidget;
    QVBoxLayout* layout = paddedColumn(group, 6);
    m_disclosure = new QToolButton;
    m_disclosure->setObjectName(QStringLiteral("whatIsSent"));
    m_disclosure->setText(CrashReportViewText::tr("See what is sent", "Disclosure title"));
    m_disclosure->setAutoRaise(true);
    m_disclosure->setArrowType(Qt::RightArrow);
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ScaledFont::apply(*m_disclosure, {13});
    layout->addWidget(m_disclosure, 0, Qt::AlignLeft);

    auto* box = new RoundedFill(6, 0.35, 8);
    m_preview = new QPlainTextEdit;
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setReadOnly(true);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_preview->setFrameShape(QFrame::NoFrame);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets the rounded box behind the editor show through in place of the editor's own background.
    m_preview->viewport()->setAutoFillBackground(false);
    m_preview->setFixedHeight(previewHeight);
    ScaledFont::apply(*m_preview, {12, QFont::Normal, ScaledFont::Design::monospaced});
    box->content().addWidget(m_preview);
    box->setVisible(false);
    m_previewBox = box;
    layout->addWidget(box);
    // Not a checkable button: a disclosure has no pressed look while open.
    connect(m_disclosure, &QToolButton::clicked, this, [this] {
        const bool open = !isShowingWhatIsSent();
        m_disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_previewBox->setVisible(open);
    });
    return group;
}

QWidget* CrashReportView::makeNotes()
{
    auto* notes = new QWidget;
    QVBoxLayout* layout = paddedColumn(notes, 6);
    layout->addWidget(reportLabel(m_model.mode().promptLabel(), 13, QFont::DemiBold, "promptLabel"));
    m_notes = new RoundedTextBox(13.5, notesHeight + 12);
    m_notes->setObjectName(QStringLiteral("notes"));
    // Tab moves on to the next control instead of putting a tab character into the notes.
    m_notes->editor().setTabChangesFocus(true);
    m_notes->editor().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScaledFont::apply(m_notes->editor(), {13.5});
    connect(m_notes, &RoundedTextBox::edited, this, [this](const QString& typed) {
        // Text that equals the model's notes stops here, so a refresh that fills the box cannot
        // start another round of changes.
        if (typed != m_model.notes())
            m_model.setNotes(typed);
    });
    layout->addWidget(m_notes);
    return notes;
}

// The button and the row with the picture take turns: refreshScreenshot shows one and hides the
// other, depending on whether the model has a preview.
QWidget* CrashReportView::makeScreenshotRow()
{
    auto* holder = new QWidget;
    QVBoxLayout* layout = paddedColumn(holder, 0);
    m_addScreenshot = reportButton(CrashReportViewText::tr("Add a screenshot", "Button"), "addScreenshot");
    connect(m_addScreenshot, &QPushButton::clicked, this, [this] { m_model.onChooseScreenshot(); });
    layout->addWidget(m_addScreenshot, 0, Qt::AlignLeft);

    m_screenshotRow = new QWidget;
    auto* row = new QHBoxLayout(m_screenshotRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_thumbnail = new QLabel;
    m_thumbnail->setObjectName(QStringLiteral("thumbnail"));
    row->addWidget(m_thumbnail);
    row->addWidget(reportLabel(CrashReportViewText::tr("Screenshot added", "Label beside the picked screenshot"), 13,
                               QFont::Normal, "screenshotAdded"));
    row->addStretch(1);
    QPushButton* remove = reportButton(CrashReportViewText::tr("Remove", "Button"), "removeScreenshot");
    connect(remove, &QPushButton::clicked, this, [this] { m_model.removeScreenshot(); });
    row->addWidget(remove);
    layout->addWidget(m_screenshotRow);
    return holder;
}

// Puts the controls of all phases into one row behind a stretch, which keeps them at the trailing
// end. refreshFooter then picks the ones that fit the phase.
QWidget* CrashReportView::makeFooter()
{
    auto* footer = new FooterBand;
    footer->setObjectName(QStringLiteral("footer"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(padding, 16, padding, 16);
    row->setSpacing(10);
    row->addStretch(1);
    m_dismiss = reportButton(m_model.mode().dismissTitle(), "dismiss");
    connect(m_dismiss, &QPushButton::clicked, this, [this] { m_model.onDontSend(); });
    m_send = reportButton(CrashReportViewText::tr("Send", "Button"), "send");
    connect(m_send, &QPushButton::clicked, this, [this] { m_model.onSend(); });
    // Qt has no spinning indicator; a bar with no range moves back and forth.
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(40, 8);
    m_sending = reportLabel(CrashReportViewText::tr("Sending…", "Shown while the report is sent"), 13, QFont::Normal,
                            "sending");
    // reportLabel turns wrapping on; this text is to stay on one line beside the bar.
    m_sending->setWordWrap(false);
    m_done = reportButton(CrashReportViewText::tr("Done", "Button"), "done");
    connect(m_done, &QPushButton::clicked, this, [this] { m_model.onDone(); });
    for (QWidget* control : {static_cast<QWidget*>(m_dismiss), static_cast<QWidget*>(m_send),
                             static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_sending),
                             static_cast<QWidget*>(m_done)})
        row->addWidget(control);
    return footer;
}

bool CrashReportView::isShowingWhatIsSent() const
{
    // isHidden tells only whether the box itself was hidden. isVisible would also be false while
    // the window is not on screen, and the first click could then go the wrong way.
    return !m_previewBox->isHidden();
}

// Runs at each change of the model, including those caused by the user's own typing, so it must
// not disturb a field in use.
void CrashReportView::refresh()
{
    const CrashReportModel::Phase& phase = m_model.phase();
    const bool sent = phase.step == CrashReportModel::Phase::sent;
    m_asking->setVisible(!sent);
    m_sent->setVisible(sent);
    m_notes->setText(m_model.notes());
    // Setting the same text again would move the cursor to the end while the user edits in the
    // middle.
    if (m_email && m_email->text() != m_model.email())
        m_email->setText(m_model.email());
    const QString shown = m_model.asShown();
    // setPlainText drops the selection and the scroll position, so it runs only when the text
    // differs.
    if (m_preview->toPlainText() != shown)
        m_preview->setPlainText(shown);
    refreshScreenshot();
    const bool failed = phase.step == CrashReportModel::Phase::failed;
    m_failure->setVisible(failed);
    m_failure->setText(failed ? phase.message : QString());
    refreshFooter();
}

void CrashReportView::refreshScreenshot()
{
    const std::optional<QImage>& preview = m_model.screenshotPreview();
    m_addScreenshot->setVisible(!preview);
    m_screenshotRow->setVisible(preview.has_value());
    if (preview)
        m_thumbnail->setPixmap(thumbnail(*preview, GlanceStyle::primary(*this, 0.15), devicePixelRatioF()));
    else
        m_thumbnail->clear();
}

// Asking and failed share the dismiss and send buttons, so a failed report can be sent again.
// Sending shows the bar and its label, and sent leaves only the done button.
void CrashReportView::refreshFooter()
{
    using Step = CrashReportModel::Phase::Step;
    const Step step = m_model.phase().step;
    const bool asking = step == Step::asking || step == Step::failed;
    m_dismiss->setVisible(asking);
    m_send->setVisible(asking);
    m_send->setEnabled(m_model.canSend());
    m_progress->setVisible(step == Step::sending);
    m_sending->setVisible(step == Step::sending);
    m_done->setVisible(step == Step::sent);
}

void CrashReportView::keyPressEvent(QKeyEvent* event)
{
    using Step = CrashReportModel::Phase::Step;
    const Step step = m_model.phase().step;
    const bool asking = step == Step::asking || step == Step::failed;
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && step == Step::sent) {
        m_model.onDone();
        return;
    }
    // Return is used up even when the model cannot send yet, so it does not travel on to a parent
    // widget.
    if (isReturn && asking) {
        if (m_model.canSend())
            m_model.onSend();
        return;
    }
    if (event->key() == Qt::Key_Escape && asking) {
        m_model.onDontSend();
        return;
    }
    // Other keys take the default path, as do Return and Escape while the report is being sent,
    // and Escape once it is sent.
    QWidget::keyPressEvent(event);
}

void CrashReportView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A palette change can arrive before the widgets exist. m_failure is made after the screenshot
    // row, so once it is set both calls below have their widgets. The thumbnail is redrawn because
    // its edge colour is part of the pixmap.
    if (event->type() == QEvent::PaletteChange && m_failure) {
        restyleFailure();
        refreshScreenshot();
    }
}

void CrashReportView::restyleFailure()
{
    GlanceStyle::setTextColour(*m_failure, systemRed(*this));
}
