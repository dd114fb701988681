#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// Rows and columns with no margins of their own, as the editor's sections
// stack them.
class TightLayout {
public:
    static QVBoxLayout* column(QWidget* on, int spacing);
    static QHBoxLayout* row(QWidget* on, int spacing);
};
