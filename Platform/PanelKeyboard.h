#pragma once

// Where no program may take a key from the others, the ring's keys reach the
// flower's windows only while they have the keyboard: this hands it to them
// while their keys are wanted, and gives it back to the window that had it
// once they are not.
class PanelKeyboard {
public:
    virtual ~PanelKeyboard() = default;
    virtual void setKeyboardWanted(bool wanted) = 0;
    virtual bool keyboardWanted() const = 0;
};
