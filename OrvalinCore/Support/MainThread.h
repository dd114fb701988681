#pragma once

#include <QCoreApplication>
#include <QThread>

// Models, coordinators and services live on the thread of the event loop.
namespace MainThread {

inline bool isCurrent()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace MainThread
