#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Templating/TemplatePreview.h"

#include <QString>
#include <QWidget>

#include <vector>

class FilledText;
class MiddleElidedLabel;
class QLabel;

// The card that says in plain words what a vanel does: a title naming the
// vanel and whether it types, copies, opens or runs something, the file a
// linked document comes from, and the text with each fill-in as an everyday
// word in orange italics; for a group, the names of the vanels inside it.
class VanelPreviewView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double cardWidth = 340;
    static constexpr double padding = 14;
    static constexpr double rowSpacing = 6;
    static constexpr double titleSize = 13;
    static constexpr double sourceSize = 13;
    static constexpr double previewSize = 14.5;
    static constexpr int previewLineLimit = 14;

    // `inside`: the vanels of a group, in any order; empty otherwise.
    VanelPreviewView(const Vanel& vanel, std::vector<Vanel> inside, QWidget* parent = nullptr);

    static QString title(const Vanel& vanel);
    static std::vector<TemplatePreview::Part> preview(const Vanel& vanel, const std::vector<Vanel>& inside);
    // The title, a blank line and the text, as for a card with nothing inside.
    static QString text(const Vanel& vanel);

    QLabel* titleLabel() const { return m_title; }
    // Absent without a linked document.
    MiddleElidedLabel* sourceLabel() const { return m_source; }
    FilledText* previewText() const { return m_preview; }

    // As high as its rows at the card's width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QLabel* m_title;
    MiddleElidedLabel* m_source = nullptr;
    FilledText* m_preview;
};
