#pragma once

#include <QWidget>

class ButtonSection;
class DesignPreview;
class FlowerLookSection;
class PreferencesModel;
class VanelStyleSection;

// The settings window's Design page: the live ring preview, then the
// flower's kind and colour, the vanels' labels and colours, and the floating
// button. Each block follows the model itself, so the page lives as long as
// its tab shows.
class DesignTab final : public QWidget {
    Q_OBJECT
public:
    explicit DesignTab(PreferencesModel& model, QWidget* parent = nullptr);

    DesignPreview& preview() const { return *m_preview; }
    FlowerLookSection& look() const { return *m_look; }
    VanelStyleSection& vanelStyle() const { return *m_vanelStyle; }
    ButtonSection& button() const { return *m_button; }

private:
    DesignPreview* m_preview;
    FlowerLookSection* m_look;
    VanelStyleSection* m_vanelStyle;
    ButtonSection* m_button;
};
