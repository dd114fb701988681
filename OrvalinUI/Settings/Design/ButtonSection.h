#pragma once

#include <QString>
#include <QWidget>

class PreferencesModel;
class QCheckBox;
class QLabel;
class QSlider;

// The Design page's "The button" block: the floating button's size in steps
// of 2 points, its opacity, and whether it is locked in place, with a note
// that says what the lock means. Every value the user sets, also each one a
// slider passes while dragged, goes to the model and then to its change
// action. It follows the model and keeps no state of its own.
class ButtonSection final : public QWidget {
    Q_OBJECT
public:
    static constexpr int smallestDiameter = 34;
    static constexpr int largestDiameter = 64;
    static constexpr int diameterStep = 2;
    static constexpr double faintestOpacity = 0.35;
    // The opacity slider's resolution: a thousandth.
    static constexpr int opacitySteps = 1000;

    explicit ButtonSection(PreferencesModel& model, QWidget* parent = nullptr);

    // "46 pt": the whole points, cut toward zero.
    static QString sizeText(double diameter);
    // "56%": the percentage, cut toward zero.
    static QString opacityText(double opacity);
    static QString lockNote(bool locked);

    QSlider& sizeSlider() const { return *m_size; }
    QSlider& opacitySlider() const { return *m_opacity; }
    QCheckBox& lockBox() const { return *m_lock; }

private:
    QWidget* makeSizeGroup();
    QWidget* makeOpacityGroup();
    QWidget* makeLockGroup();
    void follow();

    PreferencesModel& m_model;
    QSlider* m_size = nullptr;
    QLabel* m_sizeValue = nullptr;
    QSlider* m_opacity = nullptr;
    QLabel* m_opacityValue = nullptr;
    QCheckBox* m_lock = nullptr;
    QLabel* m_lockNote = nullptr;
};
