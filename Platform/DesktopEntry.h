#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// An application's desktop entry: the file in an XDG applications folder that
// names the program and the arguments that start it.
class DesktopEntry {
public:
    // Desktop entries are small; a larger file is not read.
    static constexpr qint64 maximumFileSize = 64 * 1024;

    // A desktop entry id made of dot-separated names of letters, digits, "_",
    // "-" and "+", with or without ".desktop": no path, no space, nothing a
    // shell or a file system would read differently.
    static bool isPlainID(const QString& id);
    // The entry's file in the XDG applications folders, the user's own first;
    // nothing for an id that is not plain or has no file.
    static std::optional<QString> find(const QString& id);
    // The entry of an application that can be started, or nothing when the
    // file is unreadable, too large, hidden, of another type or its command
    // line is malformed.
    static std::optional<DesktopEntry> read(const QString& path);
    // The command line of an Exec key as program and arguments, with no file
    // or link given: %f, %F, %u and %U drop out, %i, %c and %k are filled in.
    // The keys of a desktop entry's "[Desktop Entry]" group, localised ones
    // under their whole key ("Name[de]"), values unescaped.
    static std::map<QString, QString> mainGroup(const QString& text);
    // The same for any group of a file in this format ("[Default Applications]").
    static std::map<QString, QString> group(const QString& text, QStringView name);
    static std::optional<QStringList> commandLine(const QString& exec, const QString& name,
                                                  const QString& icon, const QString& path);

    QString program;
    QStringList arguments;
    // Empty: the user's home folder.
    QString workingDirectory;
};
