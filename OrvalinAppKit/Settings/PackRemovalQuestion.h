#pragma once

#include "OrvalinCore/Models/PackSummary.h"

#include <functional>

class QMessageBox;

// The alert that asks before a pack and its prompts are removed: "Remove"
// (the default) first, then "Keep".
class PackRemovalQuestion {
public:
    PackRemovalQuestion() = delete;

    // The alert, not yet shown; the caller owns it.
    static QMessageBox* make(const PackSummary& pack);
    // Whether the alert was answered with "Remove"; closing it keeps the pack.
    static bool removes(const QMessageBox& box);
    // Shows the alert without waiting and answers when the user has chosen.
    static void ask(const PackSummary& pack, std::function<void(bool remove)> answer);
};
