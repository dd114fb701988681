#pragma once

#include "Platform/ClipboardTargets.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// One clipboard item: every format it is offered in (a MIME type) and its data.
using ClipboardItem = std::map<QString, QByteArray>;

// The desktop's clipboard, with all its formats.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QList<ClipboardItem> items() const = 0;
    // Replaces the whole contents; no items leaves the clipboard empty.
    virtual void replace(const QList<ClipboardItem>& items) = 0;

    // Goes up by at least one with every change of the contents, this
    // process's own writes included.
    virtual quint64 changeCount() const = 0;
    // The formats on offer, without reading their data.
    virtual QStringList formats() const = 0;
    // The plain text on offer, absent when there is none.
    virtual std::optional<QString> plainText() const = 0;
    // How often other programs have fetched the plain text of the last
    // replace.
    virtual int writtenTextFetches() const = 0;
    // Whether another program is fetching that text now: a fetch it began
    // that is not among writtenTextFetches() yet.
    virtual bool writtenTextIsBeingFetched() const = 0;
    // Whether the contents were put there by the program whose window is in
    // front.
    virtual bool isOwnedByTheFrontApp() const = 0;
    // Whether the last replace has taken: the desktop may give it effect a
    // moment later.
    virtual bool lastReplaceTook() const = 0;
    // Whether every program pastes the last replace by now. GNOME hands an
    // X11 program's clipboard to its Wayland programs a moment after the
    // claim took; a paste before then gives what they held: the user's
    // earlier copy, or nothing.
    virtual bool lastReplaceReachedEveryProgram() const { return lastReplaceTook(); }
    // How many contents this object has written (replaced or offered exactly).
    virtual quint64 writeCount() const = 0;
    // Whether other programs' copies can be read while none of our windows
    // has the keyboard: a Wayland desktop shows the clipboard only to the
    // program in front, unless it gives another way to it.
    virtual bool readsCopiesFromBehind() const { return true; }
    // Whether a read now gives what the desktop shows us. Where copies are
    // not read from behind, GNOME answers a read made while none of our
    // windows has the keyboard with whatever it holds by then, a copy it
    // never showed us.
    virtual bool isShownNow() const { return true; }

    // The contents type for type as their owner offers them, with its bytes;
    // absent where the desktop cannot give them so, and items() is the copy
    // to keep instead.
    virtual std::optional<ExactContents> exactContents() { return std::nullopt; }
    // Offers contents taken by exactContents() again, exactly as they were.
    // False where that cannot be done.
    virtual bool offerExactly(const ClipboardTargets& targets)
    {
        (void)targets;
        return false;
    }
};
