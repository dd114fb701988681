#include "OrvalinUI/Text/ScaledFont.h"

#include "OrvalinUI/Text/TextScale.h"

#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

void ScaledFont::apply(QWidget& view, const Style& style)
{
    // A second call replaces the first rather than fighting it.
    delete view.findChild<ScaledFont*>(QString(), Qt::FindDirectChildrenOnly);
    new ScaledFont(view, style);
}

void ScaledFont::refreshWithin(QWidget& root)
{
    for (ScaledFont* scaled : root.findChildren<ScaledFont*>())
        scaled->render();
}

QFont ScaledFont::font(const Style& style, double factor)
{
    QFont result = TextScale::systemFont(style.size * factor, style.weight);
    switch (style.design) {
    case Design::standard:
        break;
    case Design::serif:
        result.setFamily(QStringLiteral("serif"));
        result.setStyleHint(QFont::Serif);
        break;
    case Design::rounded:
        // The desktop has no rounded system face; the standard one stands in.
        break;
    case Design::monospaced: {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(result.pointSizeF());
        fixed.setWeight(style.weight);
        result = fixed;
        break;
    }
    }
    return result;
}

ScaledFont::ScaledFont(QWidget& view, const Style& style)
    : QObject(&view)
    , m_view(view)
    , m_style(style)
{
    connect(&TextScale::shared(), &TextScale::sizeChanged, this, &ScaledFont::render);
    view.installEventFilter(this);
    render();
}

bool ScaledFont::eventFilter(QObject* watched, QEvent* event)
{
    // A view is often built apart and put into its window afterwards, with the
    // part that holds it: by the time it shows, it knows the window it is in.
    const QEvent::Type type = event->type();
    if (watched == &m_view && (type == QEvent::ParentChange || type == QEvent::Polish || type == QEvent::Show))
        render();
    return QObject::eventFilter(watched, event);
}

void ScaledFont::render()
{
    m_view.setFont(font(m_style, TextScale::factor(&m_view)));
}
