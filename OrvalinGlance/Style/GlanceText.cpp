#include "OrvalinGlance/Style/GlanceText.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>

QString GlanceText::tr(const char* english, const char* comment, int n)
{
    return QCoreApplication::translate("GlanceText", english, comment, n);
}

QString GlanceText::filled(const QString& format, const QStringList& arguments)
{
    // "%lld" and "%@" take the arguments in turn; a ring fills one per vanel
    // at every opening, so the format is scanned by hand.
    QString result;
    result.reserve(format.size() + 32);
    const QStringView text(format);
    qsizetype from = 0;
    qsizetype next = 0;
    for (qsizetype at = text.indexOf(u'%'); at != -1 && next < arguments.size(); at = text.indexOf(u'%', at)) {
        const qsizetype length = text.mid(at).startsWith(u"%lld") ? 4 : text.mid(at).startsWith(u"%@") ? 2 : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        result += text.mid(from, at - from);
        // A name keeps its own direction inside a sentence of the other.
        result += length == 2 ? UnicodeText::isolated(arguments[next++]) : arguments[next++];
        at += length;
        from = at;
    }
    result += text.mid(from);
    return result;
}
