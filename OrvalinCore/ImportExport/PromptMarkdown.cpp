/*
 * Writes boards of prompts as Markdown and reads Markdown back into boards. write puts a board
 * under "# " and its prompts under "## ", with an optional marker line for settings and a fence
 * around text that would be misread. read collects the headings outside fences, decides which
 * level stands for prompts, and hands the lines between headings to promptFrom, which removes the
 * marker and then the fence. headingText and headingName, body and templateFrom, and metadata and
 * applyMarker work as pairs, so a change to one side needs its match on the other.
 */
#include "OrvalinCore/ImportExport/PromptMarkdown.h"

#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/Support/TextRules.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Settings travel in an HTML comment, which Markdown viewers do not display. The writer and
// isMarker share these two strings.
const QString markerStart = QStringLiteral("<!-- orvalin:");
const QString markerEnd = QStringLiteral("-->");
// Written for a board without a name, which therefore reads back as a board with this name.
const QString unnamedBoard = QStringLiteral("Prompts");

// The length is kept because a closing line must be at least as long as the opening one.
struct Fence {
    QChar character;
    qsizetype length = 0;
};

// The line is an index into the split document; read cuts the prompts' text out by it.
struct Heading {
    qsizetype line = 0;
    int level = 0;
    QString name;
};

QString trimmedInline(QStringView text)
{
    return TextRules::trimmed(text, TextRules::isInlineSpace);
}

QString cleanName(QString name)
{
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    return trimmedInline(name);
}

qsizetype leadingSpaces(QStringView line)
{
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

qsizetype longestRun(QStringView text, QChar character)
{
    qsizetype longest = 0;
    qsizetype current = 0;
    for (const QChar c : text) {
        current = c == character ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    return longest;
}

// Any indentation by spaces is allowed, and what follows the run is ignored, so "```text" opens a
// fence of three.
std::optional<Fence> opens(QStringView line)
{
    const QStringView rest = line.mid(leadingSpaces(line));
    if (rest.isEmpty() || (rest[0] != u'`' && rest[0] != u'~'))
        return std::nullopt;
    const QChar character = rest[0];
    qsizetype length = 0;
    while (length < rest.size() && rest[length] == character)
        ++length;
    if (length < 3)
        return std::nullopt;
    return Fence{character, length};
}

// The line may hold nothing but the fence character: "~~~~" closes a fence of three, "~~~ x" does
// not. The length test also turns away blank lines.
bool closes(QStringView line, const Fence& fence)
{
    const QString trimmed = trimmedInline(line);
    if (trimmed.size() < fence.length)
        return false;
    for (const QChar c : trimmed) {
        if (c != fence.character)
            return false;
    }
    return true;
}

// The name a heading's text after its "#"s gives: a closing run of "#"s is not
// part of it.
QString headingName(QStringView text)
{
    QString name = trimmedInline(text);
    // The closing run counts only after a space or tab: "Notes ##" gives "Notes", while "C#" stays
    // whole. A name of "#"s alone has no space before it, so the else branch clears it.
    static const QRegularExpression closingSequence(QStringLiteral("[ \\t]+#+$"));
    const QRegularExpressionMatch match = closingSequence.match(name);
    if (match.hasMatch())
        name.truncate(match.capturedStart());
    else if (name.count(u'#') == name.size())
        name.clear();
    return name;
}

// A name as a heading writes it. A name that reading would cut ("Ticket #",
// "#") gets a closing " #" for the reader to take off instead.
QString headingText(const QString& name)
{
    const QString cleaned = cleanName(name);
    // "Ticket #" is written as "Ticket # #"; the reader takes off the last " #" and has the name
    // again.
    if (!cleaned.isEmpty() && headingName(cleaned) != cleaned)
        return cleaned + QStringLiteral(" #");
    return cleaned;
}

std::optional<Heading> heading(QStringView line, qsizetype lineNumber)
{
    int level = 0;
    while (level < line.size() && line[level] == u'#')
        ++level;
    if (level == 0 || level >= 7)
        return std::nullopt;
    // A bare run of "#"s is still a heading, with an empty name, but "#tag" is text.
    if (level < line.size() && line[level] != u' ' && line[level] != u'\t')
        return std::nullopt;
    return Heading{lineNumber, level, headingName(line.mid(level))};
}

// A "#" line inside a fence is part of a template, not a heading. A fence that is never closed
// runs to the end of the document and hides the headings after it.
std::vector<Heading> findHeadings(const QStringList& lines)
{
    std::vector<Heading> headings;
    std::optional<Fence> openFence;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (openFence) {
            if (closes(lines[i], *openFence))
                openFence.reset();
            continue;
        }
        // Assigns and tests in one step: an opening line is remembered in openFence and not tried
        // as a heading.
        if ((openFence = opens(lines[i])))
            continue;
        if (auto found = heading(lines[i], i))
            headings.push_back(std::move(*found));
    }
    return headings;
}

// Drops blank lines at both ends, then one fence if it encloses all that is left; otherwise the
// lines are returned with their fences.
QString templateFrom(QStringList lines)
{
    while (!lines.isEmpty() && TextRules::isBlank(lines.first()))
        lines.removeFirst();
    while (!lines.isEmpty() && TextRules::isBlank(lines.last()))
        lines.removeLast();
    if (lines.size() < 2)
        return lines.join(u'\n');
    const std::optional<Fence> fence = opens(lines.first());
    if (!fence || !closes(lines.last(), *fence))
        return lines.join(u'\n');
    const QStringList inner = lines.mid(1, lines.size() - 2);
    // An inner line that closes the fence means the first and last lines belong to different
    // blocks, so removing them would break both.
    for (const QString& line : inner) {
        if (closes(line, *fence))
            return lines.join(u'\n');
    }
    return inner.join(u'\n');
}

// The text must not be empty, which write ensures by skipping such prompts. White space at the
// ends could be lost on reading, and the line starts tested below could be taken for headings,
// fences or markers.
bool needsFence(const QString& text)
{
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView rest = line.mid(leadingSpaces(line));
        if (rest.startsWith(u'#') || rest.startsWith(u"```") || rest.startsWith(u"~~~")
            || rest.startsWith(u"<!--"))
            return true;
    }
    return false;
}

QString body(const QString& text)
{
    if (!needsFence(text))
        return text;
    // One tilde more than the longest run in the text, and at least three, so no line inside can
    // close the fence: text holding "~~~~" gets five.
    const QString fence(std::max<qsizetype>(longestRun(text, u'~') + 1, 3), u'~');
    return fence + u'\n' + text + u'\n' + fence;
}

// Only settings that differ from the defaults are written, as in "<!-- orvalin: icon=globe off
// -->"; with none there is no marker line.
std::optional<QString> metadata(const PromptMarkdown::Prompt& prompt)
{
    QStringList tokens;
    if (prompt.icon && !prompt.icon->isEmpty())
        tokens << QStringLiteral("icon=") + *prompt.icon;
    if (prompt.action && !prompt.action->isEmpty())
        tokens << QStringLiteral("action=") + *prompt.action;
    if (!prompt.isEnabled)
        tokens << QStringLiteral("off");
    if (tokens.isEmpty())
        return std::nullopt;
    return markerStart + u' ' + tokens.join(u' ') + u' ' + markerEnd;
}

bool isMarker(const QString& trimmedLine)
{
    return trimmedLine.startsWith(markerStart) && trimmedLine.endsWith(markerEnd);
}

// Expects a line that passed isMarker, since the lengths of both ends are cut off unchecked.
// Unknown pieces are ignored, and 5 and 7 below are the lengths of "icon=" and "action=".
void applyMarker(const QString& trimmedLine, PromptMarkdown::Prompt& prompt)
{
    const QString inside = trimmedLine.mid(markerStart.size(),
                                           trimmedLine.size() - markerStart.size() - markerEnd.size());
    for (const QString& piece : inside.split(u' ', Qt::SkipEmptyParts)) {
        if (piece == u"off")
            prompt.isEnabled = false;
        else if (piece.startsWith(u"icon="))
            prompt.icon = piece.mid(5);
        else if (piece.startsWith(u"action="))
            prompt.action = piece.mid(7);
    }
}

std::optional<PromptMarkdown::Prompt> promptFrom(const QString& name, QStringList lines)
{
    PromptMarkdown::Prompt prompt{name, {}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (TextRules::isBlank(lines[i]))
            continue;
        const QString trimmed = trimmedInline(lines[i]);
        if (isMarker(trimmed)) {
            applyMarker(trimmed, prompt);
            lines.removeAt(i);
        }
        // Only the first line that is not blank can be a marker; a similar line further down stays
        // in the template.
        break;
    }
    // Runs after the marker is gone, because a fence is recognised only on the first remaining
    // line.
    prompt.templateText = templateFrom(std::move(lines));
    if (prompt.name.isEmpty() || prompt.templateText.isEmpty())
        return std::nullopt;
    return prompt;
}

// Used when no heading of level 1 or 2 exists: the text becomes one prompt named after the file,
// on a board without a name.
std::vector<PromptMarkdown::Board> wholeDocument(const QStringList& lines, const QString& fileName)
{
    const QString text = templateFrom(lines);
    if (text.isEmpty())
        return {};
    return {PromptMarkdown::Board{std::nullopt,
                                  {PromptMarkdown::Prompt{PromptMarkdown::promptName(fileName), text}}}};
}

} // namespace

QString PromptMarkdown::write(const std::vector<Board>& boards)
{
    QString out;
    for (const Board& board : boards) {
        // Points into boards, which outlives the loop. Gathering the prompts first lets a board
        // with nothing to write leave out its heading too.
        std::vector<const Prompt*> kept;
        for (const Prompt& prompt : board.prompts) {
            if (!prompt.templateText.isEmpty())
                kept.push_back(&prompt);
        }
        if (kept.empty())
            continue;
        if (!out.isEmpty())
            out += u'\n';
        out += QStringLiteral("# ") + headingText(board.name.value_or(unnamedBoard)) + u'\n';
        for (const Prompt* prompt : kept) {
            out += QStringLiteral("\n## ") + headingText(prompt->name) + u'\n';
            if (const auto marker = metadata(*prompt))
                out += *marker + u'\n';
            out += u'\n' + body(prompt->templateText) + u'\n';
        }
    }
    return out;
}

std::vector<PromptMarkdown::Board> PromptMarkdown::read(const QString& text, const QString& fileName)
{
    const QStringList lines = TextRules::unifiedLineEnds(text).split(u'\n');
    const std::vector<Heading> headings = findHeadings(lines);

    // Becomes 2 if there is a level 2 heading, 1 if there are only level 1 headings, and 0 if
    // there are neither. Deeper headings do not count.
    int promptLevel = 0;
    for (const Heading& found : headings)
        promptLevel = std::max(promptLevel, found.level <= 2 ? found.level : 0);
    if (promptLevel == 0)
        return wholeDocument(lines, fileName);

    // Headings below the prompt level are left out here, so they do not end a prompt and remain in
    // its text.
    std::vector<Heading> kept;
    for (const Heading& found : headings) {
        if (found.level <= promptLevel)
            kept.push_back(found);
    }

    std::vector<Board> result;
    Board current;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Heading& found = kept[k];
        // With prompts at level 2, a level 1 heading starts a new board. Text between it and the
        // next prompt is not kept, and prompts before the first such heading go to a board without
        // a name.
        if (promptLevel == 2 && found.level == 1) {
            if (!current.prompts.empty())
                result.push_back(std::move(current));
            current = Board{found.name.isEmpty() ? std::nullopt : std::optional(found.name), {}};
            continue;
        }
        const qsizetype end = k + 1 < kept.size() ? kept[k + 1].line : lines.size();
        if (auto prompt = promptFrom(found.name, lines.mid(found.line + 1, end - found.line - 1)))
            current.prompts.push_back(std::move(*prompt));
    }
    if (!current.prompts.empty())
        result.push_back(std::move(current));
    return result;
}

QString PromptMarkdown::promptName(const QString& fileName)
{
    const QString name = baseName(fileName);
    return name.isEmpty() ? PromptImport::unnamedPrompt : name;
}

QString PromptMarkdown::baseName(const QString& fileName)
{
    // Splits at both kinds of slash, so paths from Windows and from Unix-like systems work on
    // either.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList pieces = fileName.split(separators, Qt::SkipEmptyParts);
    QString last = pieces.isEmpty() ? QString() : pieces.last();
    const qsizetype dot = last.lastIndexOf(u'.');
    // A dot in first place is part of the name: ".notes" stays whole, while "a.b.txt" loses only
    // its last extension.
    if (dot > 0)
        last.truncate(dot);
    // Trims line feeds too: a pasted or typed name may end in one.
    return TextRules::trimmed(last, [](QChar c) { return c == u'\n' || TextRules::isInlineSpace(c); });
}
