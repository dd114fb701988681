#include "OrvalinUI/VanelEditor/VanelEditorView.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/VanelEditor/ScrollFreeContent.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The footer's band: a faint fill with a divider along its top edge.
class FooterBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), GlanceStyle::primary(*this, 0.05));
        painter.fillRect(QRect(0, 0, width(), 1), GlanceStyle::primary(*this, 0.12));
    }
};

} // namespace

VanelEditorView::VanelEditorView(VanelEditorModel& model, VanelEditorChoosers choosers, QColor tint,
                                 QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    QPalette tinted = palette();
    tinted.setColor(QPalette::Highlight, tint);
    tinted.setColor(QPalette::Link, tint);
    setPalette(tinted);
    setFixedWidth(editorWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_form = new ScrollFreeContent(m_model, ScrollFreeContent::standardIcons(), TemplateVariableChips::all(),
                                   std::move(choosers), this);
    // A screen shorter than the form still shows the footer's buttons.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("formScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_form);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_form->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    column->addWidget(m_footer = footer());

    connect(&m_model, &VanelEditorModel::changed, this, &VanelEditorView::refresh);
    // Sections appear and go, so the height is worked out once the layout settled.
    connect(m_form, &ScrollFreeContent::contentResized, this, [this] {
        QTimer::singleShot(0, this, [this] {
            fitScrolling();
            emit contentResized();
        });
    });
    // Another text size makes every line taller or shorter.
    connect(&TextScale::shared(), &TextScale::sizeChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            fitScrolling();
            emit contentResized();
        });
    });
    refresh();
}

QWidget* VanelEditorView::footer()
{
    auto* bar = new FooterBar(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(22, 16, 22, 16);
    row->setSpacing(10);
    if (m_model.onDelete) {
        m_delete = new QPushButton(VanelEditorText::tr("Delete", "Button"), bar);
        m_delete->setObjectName(QStringLiteral("delete"));
        m_delete->setAutoDefault(false);
        connect(m_delete, &QPushButton::clicked, this, [this] {
            if (m_model.onDelete)
                m_model.onDelete();
        });
        row->addWidget(m_delete);
    }
    row->addStretch(1);
    m_cancel = new QPushButton(VanelEditorText::tr("Cancel", "Button"), bar);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_model.onCancel(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_cancel, &QPushButton::click);
    row->addWidget(m_cancel);
    m_save = new QPushButton(m_model.isNew() ? VanelEditorText::tr("Add Vanel", "Button")
                                             : VanelEditorText::tr("Save", "Button"),
                             bar);
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, [this] { m_model.save(); });
    row->addWidget(m_save);
    return bar;
}

void VanelEditorView::refresh()
{
    m_save->setEnabled(m_model.canSave());
}

QSize VanelEditorView::sizeHint() const
{
    const QLayout* form = m_form->layout();
    const int height = form->hasHeightForWidth() ? form->heightForWidth(m_width) : form->sizeHint().height();
    return {m_width, height + m_footer->sizeHint().height()};
}

// Decided here rather than by the scroll area: a scroll bar it once showed
// narrows the form, which then wraps taller and keeps the bar for good.
void VanelEditorView::fitScrolling()
{
    const bool fits = height() >= sizeHint().height();
    m_scroll->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void VanelEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitScrolling();
}

// Nested layouts learn of a shown or hidden section one event at a time;
// forgetting every cached size gives the height at once.
QSize VanelEditorView::fittingSize(int widest)
{
    for (QLayout* nested : findChildren<QLayout*>())
        nested->invalidate();
    layout()->invalidate();
    // A form wider than the scroll area's view is cut at its right edge, as
    // the scroll area never scrolls sideways: the view widens to hold it.
    const int needed = m_form->minimumSizeHint().width() + m_scroll->verticalScrollBar()->sizeHint().width();
    m_width = std::clamp(needed, editorWidth, std::max(editorWidth, widest));
    setFixedWidth(m_width);
    return sizeHint();
}

void VanelEditorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}
