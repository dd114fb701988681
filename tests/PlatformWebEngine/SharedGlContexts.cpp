#include <QCoreApplication>

namespace {

// The engine draws with the application's GL contexts, which are shared only
// when asked for before the suite's application object is made.
const bool shareGlContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

} // namespace
