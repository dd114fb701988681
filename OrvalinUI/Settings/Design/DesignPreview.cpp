/*
 * Draws a scaled ring inside a graphics scene, over a backdrop that the widget paints itself. A
 * snapshot of what the ring shows is taken from the model and compared after each change; only a
 * difference leads to a new ring, built on a later turn of the event loop. Dragging in the ring
 * goes to the model's arrange action, and the result comes back by the same path as other changes.
 */
#include "OrvalinUI/Settings/Design/DesignPreview.h"

#include "OrvalinUI/OnboardingView/WalkthroughFlower.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingPreview.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

DesignPreview::DesignPreview(PreferencesModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(new QGraphicsView(this))
    , m_scene(new QGraphicsScene(this))
{
    //: Accessibility label of the ring preview on the Design page
    setAccessibleName(QCoreApplication::translate("DesignPreview", "A preview of your vanels"));
    setFixedHeight(int(frameSide));
    setMinimumWidth(int(frameSide));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setScene(m_scene);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The backdrop is this widget's own painting.
    m_view->setBackgroundBrush(Qt::NoBrush);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    m_view->viewport()->setAutoFillBackground(false);
    m_scene->setPalette(palette());
    connect(&m_model, &ObservableModel::changed, this, &DesignPreview::follow);
    // The first ring is built here directly, so m_ring is set before ring() or scale() can be
    // called.
    rebuild();
}

DesignPreview::~DesignPreview() = default;

// Rows nested under another row are left out; only those at depth 0 can appear.
std::vector<Vanel> DesignPreview::shownVanels(const std::vector<VanelRows::Listed>& rows, bool clipboardHistory)
{
    std::vector<Vanel> shown;
    for (const VanelRows::Listed& row : rows) {
        if (row.depth != 0)
            continue;
        // The clipboard vanel follows the history setting and its own isEnabled is ignored; other
        // vanels go by their own switch.
        const bool passes = row.vanel.id == Vanel::clipboardOpenerID ? clipboardHistory : row.vanel.isEnabled;
        if (passes)
            shown.push_back(row.vanel);
    }
    return shown;
}

double DesignPreview::scaleFor(const QSizeF& panel)
{
    return WalkthroughFlower::scaleFor(panel, frameSide);
}

double DesignPreview::scale() const
{
    return scaleFor(m_ring->model().panelSize());
}

// Passing the same m_freshBoard each time keeps two snapshots of an unchanged model equal; a new
// id per call could make them differ and cause needless rebuilds.
DesignPreview::Shown DesignPreview::current() const
{
    const auto rows = VanelRows::ringRows(m_model.vanels(), m_model.clipboardVanelSlot(), m_freshBoard);
    return {shownVanels(rows, m_model.clipboardHistory()), m_model.bloom(), m_model.vanelLabels(),
            m_model.ringStyle()};
}

// The model announces every write; only what the ring shows matters here.
// The new ring comes on the next turn: the change may come from a drop that
// the old ring is still handling.
void DesignPreview::follow()
{
    // Several changes in one turn share a single queued rebuild.
    if (m_rebuildQueued || m_shown == current())
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildQueued = false;
        // Compared again because the model may have returned to the shown state in the meantime.
        if (m_shown != current())
            rebuild();
    });
}

void DesignPreview::rebuild()
{
    // The snapshot is stored first, so later changes are compared with what this ring was built
    // from.
    m_shown = current();
    const Shown& shown = *m_shown;
    if (m_proxy) {
        // removeItem() hands the proxy back to the caller, which must then delete it. Deletion is
        // deferred, and the proxy takes its embedded old ring with it.
        m_scene->removeItem(m_proxy);
        m_proxy->deleteLater();
    }
    // The preview draws at the standard text size whatever the app's choice.
    auto* ring = new RingPreview(RingModel::preview(shown.vanels, shown.bloom, shown.labels, shown.style, 1.0),
                                 [&model = m_model](std::vector<QUuid> ids) { model.onArrange(ids); });
    ring->setAttribute(Qt::WA_TranslucentBackground);
    m_ring = ring;
    m_proxy = m_scene->addWidget(ring);
    // scale() reads the panel size from m_ring, so the new ring has to be assigned before this
    // call.
    const double factor = scale();
    m_proxy->setScale(factor);
    m_proxy->setPos(0, 0);
    const QSizeF panel = ring->model().panelSize();
    // Set explicitly because a scene's automatic rectangle grows but does not shrink, which would
    // leave a smaller ring off centre. At a factor of 0.5, an 800-point panel gets a 400-point
    // scene.
    m_scene->setSceneRect(QRectF(QPointF(0, 0), panel * factor));
}

void DesignPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // Both ends use the text colour at 3% and 8% opacity, so the backdrop suits light and dark
    // palettes alike.
    QColor top = palette().color(QPalette::WindowText);
    QColor bottom = top;
    top.setAlphaF(float(topOpacity));
    bottom.setAlphaF(float(bottomOpacity));
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height()));
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(shape, gradient);
}

// A large ring's picture ends at the backdrop's rounded corners.
void DesignPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // The rounded path in paintEvent() does not clip the child view, so the view needs its own
    // mask, made again for each new size.
    m_view->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// The scene was given its own palette in the constructor, so a later change has to be passed on by
// hand.
void DesignPreview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_scene->setPalette(palette());
}
