#include "Platform/WebEngineModule.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace {

const QString moduleFile = QStringLiteral("orvalin-webengine.so");

} // namespace

WebEngineModule::WebEngineModule(QString path) : m_path(std::move(path)) {}

QString WebEngineModule::besideProgram()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString built = folder + QLatin1Char('/') + moduleFile;
    if (QFileInfo::exists(built))
        return built;
    return folder + QStringLiteral("/../lib/orvalin/") + moduleFile;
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
