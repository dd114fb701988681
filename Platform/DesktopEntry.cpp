/*
 * Turns a desktop entry id into a program and its arguments. The id is checked against a strict
 * pattern and looked up in the applications folders. The file found is parsed into the unescaped
 * keys of its main group, and its Exec value is split into words before their field codes are
 * filled in. A malformed command line gives nothing rather than part of a command, and no state is
 * kept between calls.
 */
#include "Platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <utility>

namespace {

const QString suffix = QStringLiteral(".desktop");

// The escapes every string value may hold.
QString unescapedValue(QStringView value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and stays as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            result.append(value[i]);
            continue;
        }
        switch (value[++i].unicode()) {
        case 's': result.append(u' '); break;
        case 'n': result.append(u'\n'); break;
        case 't': result.append(u'\t'); break;
        case 'r': result.append(u'\r'); break;
        case '\\': result.append(u'\\'); break;
        // An unknown escape keeps its backslash, so "\;" stays "\;" for whoever reads the value
        // next.
        default: result.append(u'\\').append(value[i]);
        }
    }
    return result;
}

struct Word {
    QString text;
    bool quoted = false;
};

// Splits at unquoted spaces; inside double quotes a backslash keeps the next
// character as it is.
std::optional<std::vector<Word>> words(const QString& exec)
{
    // Exec values arrive here already unescaped once, so four backslashes inside quotes in the
    // file are two here and one in the word.
    std::vector<Word> result;
    std::optional<Word> current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\') {
                if (++i == exec.size())
                    return std::nullopt;
                // `current` is set whenever `inQuotes` is, because the opening quote creates the
                // word first.
                current->text.append(exec[i]);
            } else {
                current->text.append(c);
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            // The exchange empties `current`, so a run of spaces adds no empty words, while ""
            // still gives an empty quoted one.
            if (current)
                result.push_back(*std::exchange(current, std::nullopt));
            continue;
        }
        if (!current)
            current.emplace();
        if (c == u'"') {
            inQuotes = true;
            current->quoted = true;
        } else {
            current->text.append(c);
        }
    }
    if (inQuotes)
        return std::nullopt;
    if (current)
        result.push_back(*current);
    return result;
}

} // namespace

std::map<QString, QString> DesktopEntry::mainGroup(const QString& text)
{
    return group(text, u"Desktop Entry");
}

std::map<QString, QString> DesktopEntry::group(const QString& text, QStringView name)
{
    std::map<QString, QString> keys;
    bool inGroup = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // The length is compared first, so `sliced` stays within the line even for a lone "[".
            inGroup = line.size() == name.size() + 2 && line.endsWith(u']') && line.sliced(1, name.size()) == name;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Covers both a line without "=" (-1) and one with an empty key (0).
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.first(equals).trimmed().toString();
        // The first of duplicate keys wins, also when the group appears twice.
        if (!keys.contains(key))
            keys[key] = unescapedValue(line.sliced(equals + 1).trimmed());
    }
    return keys;
}

bool DesktopEntry::isPlainID(const QString& id)
{
    // \A and \z match the whole id, where $ would let a trailing newline pass. Each dot needs a
    // name on both sides, so ".." and "a..b" are refused.
    static const QRegularExpression plain(
        QStringLiteral(R"(\A[A-Za-z0-9_+-]+(\.[A-Za-z0-9_+-]+)*\z)"));
    return id.size() <= 255 && plain.match(id).hasMatch();
}

std::optional<QString> DesktopEntry::find(const QString& id)
{
    if (!isPlainID(id))
        return std::nullopt;
    const QString fileName = id.endsWith(suffix) ? id : id + suffix;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& path)
{
    QFile file(path);
    // The file type is checked before opening, since opening a pipe could block.
    if (!QFileInfo(path).isFile() || file.size() > maximumFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is capped as well, in case the file grew after its size was checked.
    const auto keys = mainGroup(QString::fromUtf8(file.read(maximumFileSize)));
    const auto value = [&keys](const char* key) {
        const auto found = keys.find(QString::fromLatin1(key));
        return found == keys.end() ? QString() : found->second;
    };
    if (value("Type") != u"Application" || value("Hidden") == u"true")
        return std::nullopt;
    const auto command = commandLine(value("Exec"), value("Name"), value("Icon"), path);
    // A missing Exec key reads as empty and splits into no words, so it ends here and `first()`
    // has a program to return.
    if (!command || command->isEmpty())
        return std::nullopt;
    DesktopEntry entry;
    entry.program = command->first();
    entry.arguments = command->mid(1);
    entry.workingDirectory = value("Path");
    return entry;
}

std::optional<QStringList> DesktopEntry::commandLine(const QString& exec, const QString& name,
                                                    const QString& icon, const QString& path)
{
    const auto split = words(exec);
    if (!split)
        return std::nullopt;
    QStringList result;
    for (const Word& word : *split) {
        // Field codes in a quoted word are left as they are.
        if (word.quoted) {
            result.append(word.text);
            continue;
        }
        // Only a word that is exactly %i becomes two arguments; inside a longer word the code is
        // refused below.
        if (word.text == u"%i") {
            if (!icon.isEmpty())
                result << QStringLiteral("--icon") << icon;
            continue;
        }
        QString expanded;
        bool dropped = false;
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            if (word.text[i] != u'%') {
                expanded.append(word.text[i]);
                continue;
            }
            if (++i == word.text.size())
                return std::nullopt;
            switch (word.text[i].unicode()) {
            case '%': expanded.append(u'%'); break;
            // The splitting is already done, so a name with spaces stays within one argument.
            case 'c': expanded.append(name); break;
            case 'k': expanded.append(path); break;
            // No file or link is handed over; the older codes are gone.
            case 'f': case 'F': case 'u': case 'U':
            case 'd': case 'D': case 'n': case 'N': case 'v': case 'm':
                dropped = true;
                break;
            default:
                return std::nullopt;
            }
        }
        // A lone %U disappears, while "--file=%f" leaves "--file=". A %c with an empty name still
        // gives an empty argument, as `dropped` is not set.
        if (!(dropped && expanded.isEmpty()))
            result.append(expanded);
    }
    return result;
}
