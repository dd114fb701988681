#pragma once

#include "OrvalinAppKit/Windows/FeedbackAnswer.h"

class QMessageBox;

// The alert that asks whether the user enjoys the app.
namespace FeedbackQuestion {

// The alert with its texts and its three buttons, in order; closing it by any
// other way than a button counts as "Not now".
QMessageBox* make();
FeedbackAnswer answer(const QMessageBox& box);
// Brings the app forward and waits for the answer.
FeedbackAnswer ask();

} // namespace FeedbackQuestion
