#pragma once

#include <QtGlobal>

// Asks the program behind a window to answer, as window managers do to tell a
// hung program. A program answers once it has handled what reached it
// before, so the time its answer takes tells how far behind it runs: on a
// loaded desktop, a slow program's copy comes about as late as its answer.
class WindowPing {
public:
    virtual ~WindowPing() = default;
    // Sends the question; false when the window's program takes none, so no
    // answer will come.
    virtual bool ask(quint64 window) = 0;
    // Whether the window's program has answered the latest question to it.
    virtual bool hasAnswered(quint64 window) = 0;
    // Whether the answer is the program's own. Where the desktop answers in
    // its stead, the answer only tells that the key went out: a program
    // behind on a loaded desktop handles it well after.
    virtual bool programAnswers() const { return true; }
};
