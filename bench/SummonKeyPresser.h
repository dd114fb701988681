#pragma once

#include <optional>

struct _XDisplay;

// Ctrl+Alt+Space as the keyboard sends it, through the X server's test
// extension on a connection of its own.
class SummonKeyPresser {
public:
    SummonKeyPresser();
    ~SummonKeyPresser();
    SummonKeyPresser(const SummonKeyPresser&) = delete;
    SummonKeyPresser& operator=(const SummonKeyPresser&) = delete;

    void press();
    void pressEscape();
    // Moves the pointer, where the ring opens, to a point of the screen.
    void pointAt(int x, int y);
    // The pointer at the screen's centre, or `inset` points from its left edge.
    void pointAtScreen(std::optional<int> inset);

private:
    // Key symbols, pressed in order and let go in reverse.
    void pressTogether(const unsigned long* keys, int count);

    _XDisplay* m_display;
};
