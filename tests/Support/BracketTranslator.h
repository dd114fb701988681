#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A string table that knows every text by putting it in brackets, so a test
// can tell a translated text from a stored one.
class BracketTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "Localized" || QByteArray(source).isEmpty())
            return {};
        return u'[' + QString::fromUtf8(source) + u']';
    }

    static QString bracketed(const QString& text) { return u'[' + text + u']'; }
};

// Installs a bracket table for the lifetime of the scope.
class InstalledBracketTranslator {
public:
    InstalledBracketTranslator() { QCoreApplication::installTranslator(&m_translator); }
    ~InstalledBracketTranslator() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledBracketTranslator(const InstalledBracketTranslator&) = delete;
    InstalledBracketTranslator& operator=(const InstalledBracketTranslator&) = delete;

private:
    BracketTranslator m_translator;
};
