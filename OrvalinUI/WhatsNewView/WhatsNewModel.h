#pragma once

#include "OrvalinCore/Models/Reports/WhatsNew.h"
#include "OrvalinUI/Windows/ObservableModel.h"

#include <functional>
#include <vector>

// The what's-new sheet's state: which notes it shows and the launch popup's
// "Don't show this again" box. The window's owner sets `onClose`. Main
// thread only.
class WhatsNewModel final : public ObservableModel {
    Q_OBJECT
public:
    // The launch popup holds one release's notes; the full list every
    // release's, in the notes file's order.
    struct Mode {
        bool isPopup = false;
        std::vector<WhatsNew::Entry> entries;

        static Mode popup(WhatsNew::Entry entry) { return {true, {std::move(entry)}}; }
        static Mode full(std::vector<WhatsNew::Entry> entries) { return {false, std::move(entries)}; }
        bool operator==(const Mode&) const = default;
    };

    explicit WhatsNewModel(Mode mode, QObject* parent = nullptr);

    const Mode& mode() const { return m_mode; }
    void setMode(Mode value);
    bool dontShowAgain() const { return m_dontShowAgain; }
    void setDontShowAgain(bool value);

    // The Close button.
    std::function<void()> onClose = [] {};

private:
    Mode m_mode; // what the sheet shows
    bool m_dontShowAgain = false; // the popup's checkbox
};
