#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One type a clipboard is offered in, as the desktop names and encodes it:
// the bytes exactly as the owning program gives them, with the type and unit
// size it gives them in, so they can be offered again unchanged.
struct ClipboardTarget {
    QString name;
    QString type;
    int format = 8;
    QByteArray data;

    friend bool operator==(const ClipboardTarget&, const ClipboardTarget&) = default;
};

// Everything a clipboard offers, in the owner's order, without the types of
// the selection protocol itself (the list of types, the time of the claim).
using ClipboardTargets = std::vector<ClipboardTarget>;

// Contents read type for type, and whether they are all the clipboard holds:
// an owner that refuses a type it lists, is too slow to give it or to say
// what it offers leaves them partial.
struct ExactContents {
    ClipboardTargets targets;
    bool whole = true;

    friend bool operator==(const ExactContents&, const ExactContents&) = default;
};
