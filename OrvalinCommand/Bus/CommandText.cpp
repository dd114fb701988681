#include "OrvalinCommand/Bus/CommandText.h"

namespace {

struct TranslatableText {
    const char* context;
    const char* source;
    const char* comment;
};

// Qt's marker, spelled as lupdate looks for it; here it only makes a row.
#define QT_TRANSLATE_NOOP3(context, source, comment) TranslatableText{context, source, comment}

TranslatableText sourceOf(CommandText::Message message)
{
    using Message = CommandText::Message;
    switch (message) {
    case Message::notReached:
        return QT_TRANSLATE_NOOP3("AppBusCall", "Orvalin is not running, or did not answer (%1).",
                                  "Command line; %1 is the system's own error message");
    case Message::noSuchPrompt:
        //: Command line; %1 is the name the user typed; keep "orvalin --list-prompts" as it is
        return QT_TRANSLATE_NOOP3("VoiceCommandLine",
                                  "No prompt is called \"%1\"; orvalin --list-prompts shows their names.",
                                  "Command line; keep \"orvalin --list-prompts\" as it is");
    case Message::emptySelection:
        // The text service's context, where its other messages are translated.
        return QT_TRANSLATE_NOOP3("OrvalinService", "Select some text first, then choose Open in Orvalin.",
                                  "Shown to the customer");
    case Message::cannotStartApp:
        return QT_TRANSLATE_NOOP3("AppCommand", "orvalin: cannot start the app's program %1: %2",
                                  "Printed by the orvalin command when the program it starts is missing or "
                                  "refused; %1 is its path, %2 the system's reason");
    }
    return {"", "", ""};
}

#undef QT_TRANSLATE_NOOP3

// Fills %1 and %2 in one pass, as QString::arg does, so that a value holding
// "%2" is left as it is.
std::string filled(std::string_view pattern, std::string_view first, std::string_view second)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

std::string CommandText::text(Message message, std::string_view first, std::string_view second)
{
    return filled(sourceOf(message).source, first, second);
}
