#include "Platform/WebEngineModule.h"

#include "Platform/OwnProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QOpenGLContext>

#include <utility>

QT_BEGIN_NAMESPACE
// Qt GUI exports this for the web engine, which otherwise sets it only when
// it is linked into the program.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

const QString moduleFile = QStringLiteral("orvalin-webengine.so");

QtMessageHandler handlerBeforeSharing = nullptr;

// Qt warns that the attribute comes after the application was made, which
// matters only to a share context it would have made itself.
void dropLateAttributeWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("AA_ShareOpenGLContexts")))
        return;
    if (handlerBeforeSharing)
        handlerBeforeSharing(type, context, text);
}

// The engine's pages draw in GL contexts shared with one global context. Qt
// makes that context with the application when asked to beforehand, which
// loads the GL driver at every start (with Mesa's software driver, about
// 0.1 s and 50 MB); made here, only a run that opens a web page pays for it.
void shareGlContextsForTheEngine()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    // As the engine does when it is set up after the application.
    handlerBeforeSharing = qInstallMessageHandler(dropLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(handlerBeforeSharing);
    qAddPostRoutine([] {
        QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

} // namespace

WebEngineModule::WebEngineModule(QString path) : m_path(std::move(path)) {}

QString WebEngineModule::besideProgram()
{
    return ownProgramFile(moduleFile);
}

bool WebEngineModule::isInstalled() const
{
    return QFileInfo(m_path).isFile();
}

HiddenBrowser* WebEngineModule::hiddenBrowser()
{
    return load() ? m_hiddenBrowser : nullptr;
}

SignInBrowser* WebEngineModule::signInBrowser()
{
    return load() ? m_signInBrowser : nullptr;
}

bool WebEngineModule::load()
{
    if (std::exchange(m_tried, true))
        return m_hiddenBrowser && m_signInBrowser;
    if (isInstalled())
        shareGlContextsForTheEngine();
    m_library.setFileName(m_path);
    const auto hidden = reinterpret_cast<HiddenBrowserEntry>(m_library.resolve(hiddenBrowserEntry));
    const auto signIn = reinterpret_cast<SignInBrowserEntry>(m_library.resolve(signInBrowserEntry));
    if (!hidden || !signIn) {
        qWarning("orvalin: the web pages cannot open: %s", qUtf8Printable(m_library.errorString()));
        return false;
    }
    m_hiddenBrowser = hidden();
    m_signInBrowser = signIn();
    return m_hiddenBrowser && m_signInBrowser;
}
