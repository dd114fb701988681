#pragma once

#include <QColor>
#include <QWidget>

class QPlainTextEdit;

// A multi-line text editor on a soft rounded rectangle with a thin edge, as
// the editor's instruction and Improve boxes look. Setting the text it
// already holds leaves the cursor where it is.
class RoundedTextBox final : public QWidget {
    Q_OBJECT

public:
    RoundedTextBox(double fontSize, int height, QWidget* parent = nullptr);

    QPlainTextEdit& editor() const { return *m_editor; }
    QString text() const;
    void setText(const QString& text);
    // Puts the cursor before the first character, and the view at the top.
    void showFromStart();
    void setReadOnly(bool readOnly);
    // The edge's colour; an invalid colour uses the text colour at 10 %.
    void setEdgeColour(const QColor& colour);
    QColor edgeColour() const;

signals:
    void edited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPlainTextEdit* m_editor;
    QColor m_edge;
};
