/*
 * Shows a reorderable list of vanels with a Cancel and a Done button. A drop in the list view
 * reaches `moveRows` of the list model, which checks the request, tells the views and lets
 * `ArrangeSheet::move` reorder the vector. The delegate paints each row from the two roles the
 * model serves, the name and the icon's symbol. Done reads the model's order at that moment and
 * hands on the ids; Cancel and Escape run the cancel closure.
 */
#include "OrvalinUI/Settings/Vanels/ArrangeSheet.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives the helpers and the sheet one translation context, named ArrangeSheet.
struct ArrangeSheetText {
    Q_DECLARE_TR_FUNCTIONS(ArrangeSheet)
};

constexpr int handleSide = 16;
constexpr int iconFrame = 20;
constexpr int rowGap = 10;
constexpr int rowPadding = 3;
// The symbol name of the vanel's icon.
constexpr int iconRole = Qt::UserRole;

// The sheet's own list; a drop inside the view moves its rows.
class ArrangeRows final : public QAbstractListModel {
public:
    explicit ArrangeRows(std::vector<Vanel> vanels, QObject* parent)
        : QAbstractListModel(parent)
        , m_vanels(std::move(vanels))
    {
    }

    const std::vector<Vanel>& vanels() const { return m_vanels; }

    // The list is flat: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_vanels.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_vanels.size()))
            return {};
        const Vanel& vanel = m_vanels[std::size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole: return StarterText::name(vanel);
        case iconRole: return vanel.iconSystemName;
        default: return {};
        }
    }

    // Rows are dragged and dropped between other rows, never onto one.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The view asks with an invalid index about the space between rows, so the drop flag
        // belongs here and is absent from the rows' own flags.
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    }

    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override
    {
        const int size = int(m_vanels.size());
        // `destinationChild` counts positions before the move and may equal the size, which means
        // after the last row.
        if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0
            || sourceRow + count > size || destinationChild < 0 || destinationChild > size)
            return false;
        // Putting rows back where they are is no move.
        if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
            return false;
        // The last row is given inclusively, hence the -1: two rows from row 3 are 3 to 4. The
        // vector may change only between this call and `endMoveRows`, so that the views and their
        // persistent indexes stay in step with it.
        if (!beginMoveRows(sourceParent, sourceRow, sourceRow + count - 1, destinationParent, destinationChild))
            return false;
        std::vector<int> offsets;
        for (int row = sourceRow; row < sourceRow + count; ++row)
            offsets.push_back(row);
        // The rows moved are one unbroken run, and the destination has the same meaning in both
        // functions, so it passes through unchanged.
        ArrangeSheet::move(m_vanels, offsets, destinationChild);
        endMoveRows();
        return true;
    }

private:
    std::vector<Vanel> m_vanels;
};

// A row: the drag handle, the vanel's icon in a 20-point frame and its name.
class ArrangeRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The taller of the icon frame and the text sets the height: with a font 17 high the row
        // is 20 + 2 * 3 = 26, with one 24 high it is 30.
        const int line = std::max(iconFrame, option.fontMetrics.height());
        const int nameWidth = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        return QSize(handleSide + rowGap + iconFrame + rowGap + nameWidth, line + 2 * rowPadding);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // An option need not carry a widget; the application's style then draws the background and
        // the selection.
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);

        const bool selected = option.state & QStyle::State_Selected;
        const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // The symbols are rendered at the target's pixel ratio so that they stay sharp on dense
        // screens.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QRect row = option.rect;
        const int middle = row.center().y();
        int x = row.left() + rowPadding;

        painter->drawPixmap(QRect(x, middle - handleSide / 2, handleSide, handleSide),
                            SymbolIcon::tinted(QStringLiteral("line.3.horizontal"), handleSide, ink, dpr));
        x += handleSide + rowGap;
        // A 16-point icon in the 20-point frame leaves 2 points on each side. The next step
        // advances by the whole frame, so the names line up.
        const int iconSide = 16;
        painter->drawPixmap(QRect(x + (iconFrame - iconSide) / 2, middle - iconSide / 2, iconSide, iconSide),
                            SymbolIcon::tinted(index.data(iconRole).toString(), iconSide, ink, dpr));
        x += iconFrame + rowGap;

        // The view uses the same painter for other rows, so the font and pen set here must be
        // undone.
        painter->save();
        painter->setFont(option.font);
        painter->setPen(ink);
        // The name gets what is left of the row, and a longer one ends in an ellipsis.
        const QRect nameRect(x, row.top(), row.right() - x, row.height());
        painter->drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeading,
                          option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        nameRect.width()));
        painter->restore();
    }
};

// Wrapping lets long or translated text grow downwards, as the sheet's width is fixed.
QLabel* sheetLabel(const QString& content, const ScaledFont::Style& style, QWidget* parent)
{
    auto* sheetLabel = new QLabel(content, parent);
    sheetLabel->setWordWrap(true);
    ScaledFont::apply(*sheetLabel, style);
    return sheetLabel;
}

} // namespace

// The model is a child of the sheet and is deleted with it. Both closures must be set, because
// calling an empty `std::function` throws.
ArrangeSheet::ArrangeSheet(std::vector<Vanel> vanels, std::function<void(const std::vector<QUuid>&)> onDone,
                           std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent)
    , m_rows(new ArrangeRows(std::move(vanels), this))
    , m_onDone(std::move(onDone))
    , m_onCancel(std::move(onCancel))
{
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(spacing);

    column->addWidget(
        sheetLabel(ArrangeSheetText::tr("Arrange your vanels", "Sheet title"), {17, QFont::DemiBold}, this));
    column->addWidget(sheetLabel(
        ArrangeSheetText::tr("Drag a vanel up or down. The first is at the top of your flower and the rest go "
                             "around clockwise.",
                             "Sheet note"),
        {13.5}, this));

    auto* list = new QListView(this);
    list->setModel(m_rows);
    // The view does not take ownership of a delegate, so the list is made its parent.
    list->setItemDelegate(new ArrangeRowDelegate(list));
    list->setMinimumHeight(listMinimumHeight);
    // Several rows can be selected and dragged together.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
    ScaledFont::apply(*list, {15});
    column->addWidget(list, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(ArrangeSheetText::tr("Cancel", "Button"), this);
    // A dialog's push buttons are auto-default, so without this a focused Cancel would take Return
    // away from Done.
    cancel->setAutoDefault(false);
    auto* done = new QPushButton(ArrangeSheetText::tr("Done", "Button"), this);
    done->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(done);
    column->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, [this] { m_onCancel(); });
    connect(done, &QPushButton::clicked, this, [this] {
        std::vector<QUuid> ids;
        for (const Vanel& vanel : this->vanels())
            ids.push_back(vanel.id);
        m_onDone(ids);
    });
}

const std::vector<Vanel>& ArrangeSheet::vanels() const
{
    // The member has the base type because `ArrangeRows` is local to this source; the constructor
    // sets it to nothing else, which makes the cast valid.
    return static_cast<const ArrangeRows*>(m_rows)->vanels();
}

// Splits the list into moving and staying items, then inserts the first group into the second.
// With A B C D E, offsets {3, 0} and destination 2, A and D move and B C E stay. Only B stays
// ahead of position 2, so the insertion point is 1 and the result is B A D C E.
void ArrangeSheet::move(std::vector<Vanel>& list, std::vector<int> offsets, int destination)
{
    const int size = int(list.size());
    // The binary search below needs sorted offsets; sorting also means that the order in which the
    // caller lists them has no effect.
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    offsets.erase(std::remove_if(offsets.begin(), offsets.end(), [size](int offset) { return offset < 0 || offset >= size; }),
                  offsets.end());
    // A destination beyond either end means that end: in a list of five, 9 becomes 5 and -1
    // becomes 0.
    destination = std::clamp(destination, 0, size);

    std::vector<Vanel> moving;
    std::vector<Vanel> staying;
    int insertAt = 0;
    for (int i = 0; i < size; ++i) {
        const bool moves = std::binary_search(offsets.begin(), offsets.end(), i);
        (moves ? moving : staying).push_back(list[std::size_t(i)]);
        // Items taken out ahead of the destination shift it down, so only those that stay are
        // counted.
        if (!moves && i < destination)
            ++insertAt;
    }
    staying.insert(staying.begin() + insertAt, moving.begin(), moving.end());
    list = std::move(staying);
}

// Escape is Cancel; the presenter closes the sheet.
void ArrangeSheet::reject()
{
    // The base class is not called, so the dialog stays open until its presenter closes it.
    // `QDialog` also sends a request to close the window through here.
    m_onCancel();
}
