/*
 * Shows the floating button's settings and keeps the controls and the model in step both ways. A
 * user's move is turned from a slider position into a model value, stored, and followed by the
 * change action; the model's changed signal then leads to follow(), which writes all the controls
 * and texts from the model. Slider positions are whole numbers, so small helpers convert between
 * them and the model's values.
 */
#include "OrvalinUI/Settings/Design/ButtonSection.h"

#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct ButtonSectionText {
    Q_DECLARE_TR_FUNCTIONS(ButtonSection)
};

// Callers connect valueChanged() only after this returns. Setting a range can move the value, as
// from 0 to 350 for opacity, and that must not reach the model as a user's change.
QSlider* slider(const QString& name, int minimum, int maximum)
{
    auto* made = new QSlider(Qt::Horizontal);
    made->setAccessibleName(name);
    made->setRange(minimum, maximum);
    made->setSingleStep(1);
    made->setPageStep(1);
    return made;
}

// Rounds to the nearest step: 46 points gives (46 - 34) / 2 = 6, and 47 gives 6.5, which rounds to
// 7. Sizes outside the range are held at its ends by the slider.
int sizePosition(double diameter)
{
    return int(std::lround((diameter - ButtonSection::smallestDiameter) / ButtonSection::diameterStep));
}

int opacityPosition(double opacity)
{
    return int(std::lround(opacity * ButtonSection::opacitySteps));
}

// Finds the value label by its object name inside the built row. follow() uses the result without
// a check, so the row must contain a label of that name.
QLabel* valueOf(QWidget* labeledRow)
{
    return labeledRow->findChild<QLabel*>(QStringLiteral("labeledValue"));
}

} // namespace

// The groups must exist before follow() runs, because it writes through the pointers they set and
// fills in the lock note.
ButtonSection::ButtonSection(PreferencesModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(makeSizeGroup());
    layout->addWidget(makeOpacityGroup());
    layout->addWidget(makeLockGroup());
    connect(&m_model, &ObservableModel::changed, this, &ButtonSection::follow);
    follow();
}

QString ButtonSection::sizeText(double diameter)
{
    return QString::number(qint64(std::trunc(diameter))) + QStringLiteral(" pt");
}

// The slider moves in thousandths but the text shows whole percents, so 0.569 reads "56%" and
// about ten positions share one text.
QString ButtonSection::opacityText(double opacity)
{
    return QString::number(qint64(std::trunc(opacity * 100))) + QStringLiteral("%");
}

QString ButtonSection::lockNote(bool locked)
{
    return locked ? ButtonSectionText::tr("The button stays put. Clicking it still opens your vanels.")
                  : ButtonSectionText::tr("Drag the button anywhere on screen. It remembers where you left it.");
}

QWidget* ButtonSection::makeSizeGroup()
{
    const QString title = ButtonSectionText::tr("Size");
    // The positions run from 0 to (64 - 34) / 2 = 15; position 6 stands for 34 + 6 * 2 = 46
    // points.
    m_size = slider(title, 0, (largestDiameter - smallestDiameter) / diameterStep);
    m_size->setObjectName(QStringLiteral("buttonSize"));
    connect(m_size, &QSlider::valueChanged, this, [this](int position) {
        m_model.setButtonDiameter(smallestDiameter + position * diameterStep);
        m_model.onChange();
    });
    QWidget* group = PreferencesView::labeled(title, sizeText(m_model.buttonDiameter()), m_size);
    m_sizeValue = valueOf(group);
    return group;
}

QWidget* ButtonSection::makeOpacityGroup()
{
    const QString title = ButtonSectionText::tr("Opacity");
    m_opacity = slider(title, opacityPosition(faintestOpacity), opacitySteps);
    m_opacity->setObjectName(QStringLiteral("buttonOpacity"));
    connect(m_opacity, &QSlider::valueChanged, this, [this](int position) {
        // The cast matters: both numbers are integers, and without it every position below 1000
        // would give 0. Position 560 gives 0.56.
        m_model.setOpacity(double(position) / opacitySteps);
        m_model.onChange();
    });
    QWidget* group = PreferencesView::labeled(title, opacityText(m_model.opacity()), m_opacity);
    m_opacityValue = valueOf(group);
    return group;
}

QWidget* ButtonSection::makeLockGroup()
{
    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_lock = new QCheckBox(ButtonSectionText::tr("Lock the button in place"));
    m_lock->setObjectName(QStringLiteral("buttonLock"));
    ScaledFont::apply(*m_lock, {14});
    // clicked() does not fire for setChecked(), so follow() can set this box without a signal
    // blocker.
    connect(m_lock, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.setButtonLocked(checked);
        m_model.onChange();
    });
    layout->addWidget(m_lock);
    m_lockNote = new QLabel;
    m_lockNote->setObjectName(QStringLiteral("buttonLockNote"));
    m_lockNote->setTextFormat(Qt::PlainText);
    m_lockNote->setWordWrap(true);
    ScaledFont::apply(*m_lockNote, {13.5});
    layout->addWidget(m_lockNote);
    return group;
}

// The sliders move to the model's values without reporting them: only the
// user's moves are changes.
void ButtonSection::follow()
{
    {
        // Without the blocker a model value between two steps would be overwritten: 47 points puts
        // the slider at position 7, which would report 48 back.
        const QSignalBlocker quiet(m_size);
        m_size->setValue(sizePosition(m_model.buttonDiameter()));
    }
    {
        const QSignalBlocker quiet(m_opacity);
        m_opacity->setValue(opacityPosition(m_model.opacity()));
    }
    // The texts come from the model and not from the slider, so they show the stored value even
    // where the slider had to round.
    m_sizeValue->setText(sizeText(m_model.buttonDiameter()));
    m_opacityValue->setText(opacityText(m_model.opacity()));
    m_lock->setChecked(m_model.buttonLocked());
    m_lockNote->setText(lockNote(m_model.buttonLocked()));
}
