/*
 * Builds a column of three buttons and keeps no pointer to any of them. The object name made from
 * the provider's raw value is the only link: it is set when a button is made and searched for
 * whenever that button is needed again. The marks are drawn once at the end of construction and
 * again on every palette change, going through that same lookup.
 */
#include "OrvalinUI/Account/ProviderButtons.h"

#include "OrvalinUI/Account/AppleMark.h"
#include "OrvalinUI/Account/GoogleMark.h"
#include "OrvalinUI/Account/MicrosoftMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

struct ProviderButtonsText {
    Q_DECLARE_TR_FUNCTIONS(ProviderButtons)
};

QString nameOf(SignInProvider provider)
{
    return QStringLiteral("signInWith_") + rawValue(provider);
}

} // namespace

ProviderButtons::ProviderButtons(std::function<void(SignInProvider)> action, QWidget* parent)
    : QWidget(parent), m_action(std::move(action))
{
    // Widgets may only be used on the thread the application object lives in, and that object must
    // exist by now.
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(makeButton(SignInProvider::apple, ProviderButtonsText::tr("Sign in with Apple")));
    column->addWidget(makeButton(SignInProvider::google, ProviderButtonsText::tr("Sign in with Google")));
    column->addWidget(makeButton(SignInProvider::microsoft, ProviderButtonsText::tr("Sign in with Microsoft")));
    // Has to come last: adding the buttons to the column makes them children of this widget, and
    // the lookup by name searches children only.
    drawMarks();
}

QPushButton* ProviderButtons::button(SignInProvider provider) const
{
    return findChild<QPushButton*>(nameOf(provider));
}

QPushButton* ProviderButtons::makeButton(SignInProvider provider, const QString& title)
{
    // Made without a parent; the column hands it to the block, which then owns it.
    auto* made = new QPushButton(title);
    made->setObjectName(nameOf(provider));
    made->setMinimumHeight(largeHeight);
    made->setIconSize(QSize(markSize, markSize));
    made->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The block is the connection's context, so no click reaches the captured pointer once the
    // block is gone. The action must hold something callable.
    connect(made, &QPushButton::clicked, this, [this, provider] { m_action(provider); });
    return made;
}

QPixmap ProviderButtons::mark(SignInProvider provider, const QColor& ink, qreal dpr)
{
    // At a ratio of 2 the pixmap has 32 by 32 pixels. Setting the ratio on it lets the marks be
    // painted in 16-point coordinates all the same.
    QPixmap pixmap(QSize(markSize, markSize) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QSizeF size(markSize, markSize);
    switch (provider) {
    case SignInProvider::apple: AppleMark::paint(painter, size, ink); break;
    case SignInProvider::google: GoogleMark::paint(painter, size); break;
    case SignInProvider::microsoft: MicrosoftMark::paint(painter, size); break;
    }
    return pixmap;
}

void ProviderButtons::drawMarks()
{
    // Drawn at twice the size so the marks stay sharp on dense screens.
    const qreal dpr = std::max<qreal>(2, devicePixelRatioF());
    for (const SignInProvider provider : {SignInProvider::apple, SignInProvider::google, SignInProvider::microsoft}) {
        QPushButton* shown = button(provider);
        QIcon icon;
        // A disabled block keeps its marks in full colour.
        // The block's own palette: its buttons take theirs from it only after
        // the block hears of a change.
        const QPixmap drawn = mark(provider, palette().color(QPalette::ButtonText), dpr);
        icon.addPixmap(drawn, QIcon::Normal);
        // Without a pixmap of its own, the disabled state would show a greyed one made from the
        // normal one.
        icon.addPixmap(drawn, QIcon::Disabled);
        shown->setIcon(icon);
    }
}

void ProviderButtons::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Setting icons leaves the palette alone, so redrawing here does not bring the same event
    // back.
    if (event->type() == QEvent::PaletteChange)
        drawMarks();
}
