/*
 * Lays out the whole dialog in its constructor: the title, the numbered rows, the host's own
 * widget and the guide link go into m_body, which scrolls, while the Done button sits in a footer
 * outside the scroll area. The button's click and reject() both lead to m_onDone. With a handler
 * set, neither closes the dialog on its own, so the handler has to do that. fittingHeight()
 * measures the same two parts, body and footer.
 */
#include "OrvalinGlance/Sync/SyncStepsView.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinGlance/Usage/NumberBubble.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

SyncStepsView::SyncStepsView(QUrl guide, QWidget* extra, std::function<void()> onDone,
                             QWidget* parent)
    : QDialog(parent)
    , m_guide(std::move(guide))
    , m_onDone(std::move(onDone))
{
    setMaximumWidth(maximumWidth);
    // The steps scroll under a Done that stays in sight: at a large text size
    // or in a long language they can be taller than a small screen.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("syncStepsBody"));
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(24, 24, 24, 8);
    layout->setSpacing(16);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("syncStepsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The body takes the viewport's width, so the wrapped labels break to fit it. With the
    // horizontal bar off, text past the edge would be hard to reach.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(m_body);
    // This has to follow setWidget(), which turns the body's background fill on.
    m_body->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);

    auto* title = new QLabel(GlanceText::tr("Sync across all your devices", "Sync steps title"), m_body);
    title->setFont(GlanceStyle::font(20, QFont::DemiBold));
    title->setWordWrap(true);
    layout->addWidget(title);

    auto* stepList = new QVBoxLayout;
    stepList->setSpacing(12);
    const QStringList texts = steps();
    for (int i = 0; i < texts.size(); ++i)
        stepList->addWidget(stepRow(i + 1, texts[i]));
    layout->addLayout(stepList);

    // Adding it to the layout makes it a child of m_body, so the dialog deletes it along with the
    // rest.
    if (extra)
        layout->addWidget(extra);

    auto* link = new QLabel(m_body);
    link->setObjectName(QStringLiteral("guideLink"));
    link->setFont(GlanceStyle::font(13.5));
    link->setTextFormat(Qt::RichText);
    // Both values go in with one arg() call, so percent escapes in the encoded address are not
    // read as place markers. The HTML escaping keeps an & or a quote from breaking the tag.
    link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                      .arg(QString::fromUtf8(m_guide.toEncoded()).toHtmlEscaped(),
                           linkLabel().toHtmlEscaped()));
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(link);
    layout->addStretch(1);

    auto* footer = new QHBoxLayout;
    m_footer = footer;
    footer->setContentsMargins(24, 8, 24, 24);
    footer->addStretch(1);
    m_done = new QPushButton(GlanceText::tr("Done", "Button"), this);
    m_done->setDefault(true);
    m_done->setAutoDefault(true);
    connect(m_done, &QPushButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    footer->addWidget(m_done);
    outer->addLayout(footer);
}

// The sum is the full height only because the outer layout has no margins or spacing. The footer's
// own margins, 8 above and 24 below, are part of its size hint.
int SyncStepsView::fittingHeight(int width) const
{
    return m_body->heightForWidth(width) + m_footer->sizeHint().height();
}

// QDialog sends both Escape and a close request here. A handler replaces the base call, so the
// dialog stays open until the handler hides it.
void SyncStepsView::reject()
{
    if (m_onDone)
        m_onDone();
    else
        QDialog::reject();
}

QColor SyncStepsView::orange()
{
    return FlowerColors::vanelOrange();
}

QStringList SyncStepsView::steps()
{
    return {
        GlanceText::tr("Install Orvalin on your other device and sign in with the same account.", "Sync steps"),
        GlanceText::tr("On the new device, scan the QR code from Add a Device with a QR Code on a device you "
                       "already use, or type your recovery code.",
                       "Sync steps"),
        GlanceText::tr("Your prompts then sync on their own, encrypted on each device before they leave it.",
                       "Sync steps"),
    };
}

QString SyncStepsView::linkLabel()
{
    const QString host = QUrl(SiteLink::base()).host();
    //: %@ is a web site's host name
    return GlanceText::filled(GlanceText::tr("Read the full guide on %@", "Sync steps link"), {host});
}

// The row starts as a child of the dialog and moves to m_body when the constructor adds the step
// list to the body's layout. The text takes the spare width and wraps, with the bubble level with
// its top.
QWidget* SyncStepsView::stepRow(int number, const QString& text)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(11);
    //: A step's number in a list of steps
    auto* bubble = new NumberBubble(GlanceText::filled(GlanceText::tr("%lld"), {QString::number(number)}),
                                    orange(), row);
    layout->addWidget(bubble, 0, Qt::AlignTop);
    auto* label = new QLabel(text, row);
    label->setTextFormat(Qt::PlainText);
    label->setFont(GlanceStyle::font(14));
    label->setWordWrap(true);
    layout->addWidget(label, 1, Qt::AlignTop);
    return row;
}
