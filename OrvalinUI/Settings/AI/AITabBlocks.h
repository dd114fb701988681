#pragma once

#include "OrvalinUI/Text/ScaledFont.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QWidget;

// The building blocks of the AI tab's pages: section headings, setting rows,
// desktop-app rows and the rounded cards that hold them.
class AITabBlocks {
public:
    AITabBlocks() = delete;

    // The title upper-cased, semibold and tracked.
    static QLabel* heading(const QString& title);
    // The title at the left, the control at the right.
    static QWidget* row(const QString& title, QWidget* content);
    // One AI app that can list the user's prompts: a green mark once added,
    // else a button that adds them. An entry whose program no longer runs
    // (`gone` names it) counts as not added and says so under the name.
    static QWidget* appRow(const QString& name, bool added, const std::optional<QString>& gone,
                           const QString& addedLabel, const QString& button, std::function<void()> action);
    // The rows on a faintly filled rounded shape, a divider between each two.
    static QWidget* card(const QList<QWidget*>& rows, const char* name = nullptr);
    // A symbol in the text's colour, or in the colour given.
    static QLabel* symbol(const QString& name, int size, int width, std::optional<QColor> color = std::nullopt);
    // An empty rounded shape filled with the text colour at that opacity.
    static QWidget* filledShape(double radius, double opacity);
    // A text in the scaled font.
    static QLabel* text(const QString& shown, ScaledFont::Style style, const char* name = nullptr);
    // A green checkmark before the label.
    static QWidget* doneLabel(const QString& label, const char* name = nullptr);
    // An unlabelled on-off switch.
    static QCheckBox* toggle(bool on, std::function<void(bool)> changed, const char* name = nullptr);
    // A row of segments, one of them chosen; `choose` gets another's index.
    static QWidget* segments(const QStringList& labels, int chosen, std::function<void(int)> choose,
                             const char* name = nullptr);
    static QColor green();
};
