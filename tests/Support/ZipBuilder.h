#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Builds small zip archives in memory for the tests, with ways to make them lie.
struct ZipMember {
    QString name;
    QByteArray contents;
    bool deflated = true;
    // What the directory claims instead of the truth.
    std::optional<quint32> recordedSize;
    std::optional<quint32> recordedCompressedSize;
    std::optional<quint16> method;
};

class ZipBuilder {
public:
    static QByteArray deflateRaw(const QByteArray& contents);
    static QByteArray build(const std::vector<ZipMember>& members, const QByteArray& comment = {});
    // A minimal Word document around the given body XML.
    static QByteArray docx(const QString& bodyXml);
    // A minimal workbook with one sheet; no shared-strings part when absent.
    static QByteArray xlsx(const QString& sheetRowsXml, const std::optional<QString>& sharedStringsXml,
                           const QString& sheetName = QStringLiteral("xl/worksheets/sheet1.xml"));
};
