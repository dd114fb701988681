#pragma once

#include "OrvalinUI/WhatsNewView/WhatsNewModel.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QPushButton;
class QScrollArea;

// The what's-new sheet: for each release shown, the app's icon, "What's New"
// and the version, then one rounded row per note; below, the popup's "Don't
// show this again" box and the Close button, which Return presses. Exactly
// 440 points wide; the full list scrolls beyond 520 points. Always drawn in
// light colours, whatever the desktop's appearance.
class WhatsNewView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 440;
    static constexpr int maximumListHeight = 520;

    explicit WhatsNewView(WhatsNewModel& model, QWidget* parent = nullptr);

    WhatsNewModel& model() const { return m_model; }
    QPushButton& closeButton() const { return *m_close; }
    // Absent in the full list.
    QCheckBox* dontShowBox() const { return m_dontShow; }
    // Absent in the popup.
    QScrollArea* list() const { return m_list; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeContent();
    QWidget* makeFooter();
    void follow();

    WhatsNewModel& m_model;
    QWidget* m_content = nullptr;
    QWidget* m_footer = nullptr;
    QPushButton* m_close = nullptr;
    QCheckBox* m_dontShow = nullptr;
    QScrollArea* m_list = nullptr;
    std::optional<WhatsNewModel::Mode> m_shownMode;
};
