/*
 * Pins the exact sentence message() returns for seven InsertionError values, so that a change of
 * wording shows up here.
 */
#include "OrvalinServices/Text/InsertionError.h"

#include <gtest/gtest.h>

namespace {

TEST(InsertionErrorTest, MessagesSayCtrlForThePasteKey)
{
    // permissionDenied and failed share one sentence, while targetChanged and stopped differ just
    // in the reason before the same advice. Five of the rows name the paste key and have to change
    // together with it.
    const std::pair<InsertionError, const char*> cases[] = {
        {InsertionError::noTarget, "No app to insert into. Click into an app, then try again."},
        {InsertionError::permissionDenied, "Copied. Press Ctrl V to paste."},
        {InsertionError::secureInputActive, "Paused while a password field is active."},
        {InsertionError::targetChanged,
         "You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it."},
        {InsertionError::stopped,
         "Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it."},
        {InsertionError::failed, "Copied. Press Ctrl V to paste."},
        {InsertionError::keyboardNotBack, "Orvalin's window kept the keyboard, so the prompt is on your clipboard. "
                                          "Click into your app and press Ctrl V to paste it."},
    };
    for (const auto& [error, expected] : cases)
        EXPECT_EQ(message(error), QString::fromUtf8(expected));
}

} // namespace
