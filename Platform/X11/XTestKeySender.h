#pragma once

#include "Platform/KeySender.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

// Key presses through the XTest extension. A character the keyboard map
// lacks is typed by mapping it onto a spare keycode first; spare keycodes stay
// mapped until typing has paused for five seconds, because a client reads the
// new map only when it gets to the notice of the change, which may be well
// after the key press was sent.
class XTestKeySender final : public QObject, public KeySender {
public:
    XTestKeySender();
    ~XTestKeySender() override;

    void pressKey(quint32 keysym, Modifier modifier) override;
    void typeCharacter(const QString& character) override;

    // The keysym a code point is typed as, or none for a control character
    // that no key produces.
    static std::optional<quint32> keysymFor(char32_t codePoint);

private:
    struct Stroke {
        unsigned keycode = 0;
        bool shifted = false;
    };
    struct KeyboardMap;

    std::optional<Stroke> strokeFor(quint32 keysym);
    static std::optional<Stroke> findInMap(const KeyboardMap& map, quint32 keysym);
    std::optional<Stroke> mapOntoSpareKeycode(const KeyboardMap& map, quint32 keysym);
    void releaseHeldModifiers();
    void press(const Stroke& stroke, Modifier modifier);
    void restoreSpareKeycodes();

    QTimer m_restoreTimer;
    // Spare keycodes we mapped, least recently used first.
    std::vector<std::pair<unsigned, quint32>> m_mapped;
};
