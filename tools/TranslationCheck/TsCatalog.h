#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One text of a Qt Linguist .ts file, as lupdate writes it.
struct TsMessage {
    QString context;
    QString source;
    QString comment; // lupdate's disambiguation: part of the text's identity
    bool numerus = false;
    QString type; // the translation's type attribute: "", "unfinished", "vanished" or "obsolete"
    QStringList forms; // the translation: one text, or one per plural form

    // Context, source and comment together name a text in every file.
    QString key() const;
    // How a problem report names the text.
    QString label() const;
};

struct TsCatalog {
    QString language;
    QString sourceLanguage;
    std::vector<TsMessage> messages;

    // Nothing, with the reason in error, when the file cannot be read or is
    // not a .ts file.
    static std::optional<TsCatalog> read(const QString& path, QString* error);
    static std::optional<TsCatalog> parse(const QByteArray& xml, QString* error);
};
