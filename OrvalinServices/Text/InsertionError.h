#pragma once

#include <QString>

// Why a text could not be put into the target app. Every message assumes the
// text is already on the clipboard.
enum class InsertionError { noTarget, permissionDenied, secureInputActive, targetChanged, stopped, failed };

QString message(InsertionError error);
