/*
 * Decodes keyring bytes strictly, keeping an empty item apart from a missing one.
 */
#include "OrvalinServices/Account/KeychainText.h"

#include <QStringDecoder>

std::optional<QString> KeychainText::decode(const std::optional<QByteArray>& value)
{
    if (!value)
        return std::nullopt;
    // Stateless makes a sequence cut off at the end an error.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(*value);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
