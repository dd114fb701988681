#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class CapsuleButton;
class QLabel;
class QScrollArea;

// The card the open flower shows for a peeked vanel: its display name, its
// instruction in plain words with every fill-in replaced by an everyday word
// in orange italics, and Insert and Copy. It keeps no state of its own: the
// radial menu view builds a new one for each peek. The widget leaves room
// around the card for its shadow; presses there fall through to whatever
// lies below.
class PeekCard : public QWidget {
    Q_OBJECT
public:
    // A stretch of the instruction: plain text, or the word shown for a fill-in.
    struct Run {
        QString text;
        bool isFill = false;

        bool operator==(const Run&) const = default;
    };

    static constexpr double cardWidth = 300;
    static constexpr double horizontalPadding = 26;
    static constexpr double verticalPadding = 20;
    static constexpr double rowSpacing = 8;
    static constexpr double cornerRadius = 34;
    static constexpr double wordsLimit = 150;
    static constexpr double namePointSize = 15;
    static constexpr double wordsPointSize = 13;
    static constexpr double shadowRadius = 14;

    PeekCard(const Vanel& vanel, const Bloom& bloom, std::function<void()> onInsert, std::function<void()> onCopy,
             QWidget* parent = nullptr);

    const Vanel& vanel() const { return m_vanel; }
    const Bloom& bloom() const { return m_bloom; }

    // The instruction's text: a system-written template translated, the
    // user's own as stored.
    static QString instruction(const Vanel& vanel);
    // The instruction split into runs, every "{{name}}" replaced by its word.
    static std::vector<Run> readable(const QString& text);
    // The word shown for a fill-in's name.
    static QString fillName(const QString& name);
    // The runs as rich text for a label.
    static QString richText(const std::vector<Run>& runs);

    // The card inside the widget, and its outline there.
    QRectF cardRect() const;
    QPainterPath hitShape() const;
    void centreOn(const QPointF& point);
    // The instruction scrolls once it is taller than `wordsLimit`.
    bool scrollsWords() const;
    QLabel* nameLabel() const { return m_name; }
    QLabel* wordsLabel() const { return m_words; }
    CapsuleButton* insertButton() const { return m_insert; }
    CapsuleButton* copyButton() const { return m_copy; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static double shadowMargin();
    void layOutCard();

    Vanel m_vanel;
    Bloom m_bloom;
    QLabel* m_name;
    QLabel* m_words;
    QScrollArea* m_scroll = nullptr;
    CapsuleButton* m_insert;
    CapsuleButton* m_copy;
    double m_cardHeight = 0;
};
