#include "OrvalinGlance/Style/GlanceText.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString GlanceText::tr(const char* english, const char* comment, int n)
{
    return QCoreApplication::translate("GlanceText", english, comment, n);
}

QString GlanceText::filled(const QString& format, const QStringList& arguments)
{
    static const QRegularExpression placeholder(QStringLiteral("%lld|%@"));
    QString result;
    qsizetype from = 0;
    qsizetype next = 0;
    auto match = placeholder.globalMatch(format);
    while (match.hasNext() && next < arguments.size()) {
        const auto found = match.next();
        result += QStringView(format).mid(from, found.capturedStart() - from);
        result += arguments[next++];
        from = found.capturedEnd();
    }
    result += QStringView(format).mid(from);
    return result;
}
