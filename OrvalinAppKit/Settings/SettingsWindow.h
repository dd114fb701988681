#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

class PreferencesModel;
class PreferencesView;

// The settings window: the settings view over the window's model, in the
// app's orange tint. Closing it only asks its controller to hide it; a
// resize the controller did not make itself is reported, the user's or the
// window manager's.
class SettingsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(PreferencesModel& model, QWidget* parent = nullptr);

    std::function<void()> onCloseRequested;
    // The window's new content height after a resize the controller did not ask for.
    std::function<void(double height)> onResized;

    PreferencesView& view() const { return *m_view; }
    void resizeOurselves(const QSize& size);
    void setGeometryOurselves(const QRect& geometry);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PreferencesView* m_view;
    QSize m_sizeWeSet;
};
