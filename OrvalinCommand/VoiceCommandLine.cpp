/*
 * Scans the words after the program's name; the first list or insert option decides, and later
 * ones are not read.
 */
#include "OrvalinCommand/VoiceCommandLine.h"

namespace {

const QString listOption = QStringLiteral("--list-prompts");
const QString insertOption = QStringLiteral("--insert");

} // namespace

std::optional<VoiceCommandLine::Request> VoiceCommandLine::requestIn(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == listOption)
            return Request{Request::Kind::list, {}};
        // The next word is the name even if it looks like an option; without one the name is
        // empty.
        if (argument == insertOption)
            return Request{Request::Kind::insert, i + 1 < arguments.size() ? arguments[i + 1] : QString()};
        if (argument.startsWith(insertOption + u'='))
            return Request{Request::Kind::insert, argument.mid(insertOption.size() + 1)};
    }
    return std::nullopt;
}
