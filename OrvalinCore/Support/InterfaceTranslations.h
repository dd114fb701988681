#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The string tables of one interface language, installed into the running
// application: the programs' own (orvalin_<code>.qm) and Qt's own
// (qtbase_<language>.qm), which translates standard dialogs and buttons.
// Tables stay installed while the object lives.
class InterfaceTranslations {
public:
    struct Loaded {
        bool own = false;
        bool qt = false;
    };

    InterfaceTranslations() = default;
    ~InterfaceTranslations();
    InterfaceTranslations(const InterfaceTranslations&) = delete;
    InterfaceTranslations& operator=(const InterfaceTranslations&) = delete;

    // The file of the programs' own table for an app language code: "pt-BR"
    // gives "orvalin_pt_BR.qm".
    static QString fileName(const QString& code);
    // The language of Qt's own table for a code ("zh-Hans" gives "zh_CN",
    // "es-MX" "es"); empty for English.
    static QString qtLanguage(const QString& code);
    // Where a program finds its tables, relative to its own folder: bin/ of
    // the build or the prefix, or the prefix's lib/orvalin/.
    static QStringList foldersBeside(const QString& programFolder);
    // Qt's own tables, as this system installs them.
    static QString qtFolder();

    // Replaces what this object installed by the tables of the code, looked
    // up in the folders in order. A table that is not there leaves its texts
    // in English; that is no error.
    Loaded use(const QString& code, const QStringList& ownFolders, const QString& qtTablesFolder = qtFolder());

private:
    void removeInstalled();

    QTranslator m_own;
    QTranslator m_qt;
    Loaded m_installed;
};
