#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder that lives as long as the test, with one-line file helpers.
class TemporaryFolder {
public:
    TemporaryFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& contents) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
