#pragma once

#include <QString>

// Why a text could not be put into the target app. Every message assumes the
// text is already on the clipboard. `keyboardNotBack`: the keyboard stayed
// with one of our own windows instead of going back to the target.
enum class InsertionError {
    noTarget,
    permissionDenied,
    secureInputActive,
    targetChanged,
    stopped,
    failed,
    keyboardNotBack
};

QString message(InsertionError error);
