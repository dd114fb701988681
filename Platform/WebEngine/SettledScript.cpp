#include "Platform/WebEngine/SettledScript.h"

#include <QJsonArray>
#include <QJsonDocument>

QString SettledScript::wrapped(const QString& script)
{
    // The script travels as a JSON string, so no text of it can end the wrapper.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{script}).toJson(QJsonDocument::Compact));
    return QStringLiteral("(function () { try { return [eval(%1[0])]; } catch (e) { return null; } })()").arg(quoted);
}

std::optional<QVariant> SettledScript::resultOf(const QVariant& wrappedResult)
{
    if (wrappedResult.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList list = wrappedResult.toList();
    if (list.size() != 1)
        return std::nullopt;
    return list.front();
}
