#include "OrvalinCore/Support/InterfaceTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

bool loadFirstFound(QTranslator& table, const QString& file, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        // An exact file: QTranslator would otherwise fall back from
        // orvalin_es_MX to orvalin_es and on to a bare orvalin.qm.
        if (QFileInfo::exists(path) && table.load(path))
            return true;
    }
    return false;
}

} // namespace

InterfaceTranslations::~InterfaceTranslations()
{
    removeInstalled();
}

QString InterfaceTranslations::fileName(const QString& code)
{
    return QStringLiteral("orvalin_") + QString(code).replace(u'-', u'_') + QStringLiteral(".qm");
}

QString InterfaceTranslations::qtLanguage(const QString& code)
{
    if (code.isEmpty() || code == u"en")
        return {};
    // Qt names its Chinese tables by region, and has one Spanish table.
    if (code == u"zh-Hans")
        return QStringLiteral("zh_CN");
    if (code == u"zh-Hant")
        return QStringLiteral("zh_TW");
    if (code == u"es-MX")
        return QStringLiteral("es");
    return QString(code).replace(u'-', u'_');
}

QStringList InterfaceTranslations::foldersBeside(const QString& programFolder)
{
    const QDir folder(programFolder);
    return {QDir::cleanPath(folder.filePath(QStringLiteral(ORVALIN_TRANSLATIONS_FROM_PROGRAM))),
            QDir::cleanPath(folder.filePath(QStringLiteral(ORVALIN_TRANSLATIONS_FROM_PRIVATE_PROGRAM)))};
}

QString InterfaceTranslations::qtFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

InterfaceTranslations::Loaded InterfaceTranslations::use(const QString& code, const QStringList& ownFolders,
                                                          const QString& qtTablesFolder)
{
    removeInstalled();
    // English has a table too: the plural forms of its counted texts.
    m_installed.own = loadFirstFound(m_own, fileName(code), ownFolders);
    const QString qt = qtLanguage(code);
    m_installed.qt =
        !qt.isEmpty() && loadFirstFound(m_qt, QStringLiteral("qtbase_") + qt + QStringLiteral(".qm"), {qtTablesFolder});
    // Ours first: installed last, it is asked first.
    if (m_installed.qt)
        QCoreApplication::installTranslator(&m_qt);
    if (m_installed.own)
        QCoreApplication::installTranslator(&m_own);
    return m_installed;
}

void InterfaceTranslations::removeInstalled()
{
    if (m_installed.own)
        QCoreApplication::removeTranslator(&m_own);
    if (m_installed.qt)
        QCoreApplication::removeTranslator(&m_qt);
    m_installed = {};
}
