#pragma once

#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>

// Whether the browser engine could start in this process, asked without
// loading or starting it: its helper program is installed and the app has a
// graphical application object for its pages.
namespace WebEngineReadiness {

inline QString helperProgram()
{
    const QString chosen = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!chosen.isEmpty())
        return chosen;
    return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
}

inline bool canStart()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
        && QFileInfo(helperProgram()).isExecutable();
}

// A view is a widget: it needs the widgets' application object as well.
inline bool canShowViews()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->inherits("QApplication") && canStart();
}

} // namespace WebEngineReadiness
