#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

// Lays a view out at a size as a shown window would, and writes its picture
// to renders/<name>.png in the build folder, for people to look at.
inline void layOut(QWidget& view, const QSize& size)
{
    view.resize(size);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

inline QString writeRender(QWidget& view, const QString& name)
{
    QDir().mkpath(QStringLiteral("renders"));
    const QString path = QDir(QStringLiteral("renders")).absoluteFilePath(name + QStringLiteral(".png"));
    view.grab().save(path);
    return path;
}
