#pragma once

#include <QLibrary>
#include <QString>

class HiddenBrowser;
class SignInBrowser;

// The browser engine is large: linked into the app it would be loaded, and
// much of it paged in, at every start. It lives in a module of its own that
// is loaded when the first page is opened.
class WebEngineModule {
public:
    // What the module exports: its browsers, which live as long as it does.
    static constexpr const char* hiddenBrowserEntry = "orvalinWebEngineHiddenBrowser";
    static constexpr const char* signInBrowserEntry = "orvalinWebEngineSignInBrowser";
    using HiddenBrowserEntry = HiddenBrowser* (*)();
    using SignInBrowserEntry = SignInBrowser* (*)();

    explicit WebEngineModule(QString path);

    // Beside the program in a build, in the library folder once installed.
    static QString besideProgram();

    // True when the module's file is there; loads nothing.
    bool isInstalled() const;
    // None when the module cannot be loaded.
    HiddenBrowser* hiddenBrowser();
    SignInBrowser* signInBrowser();

private:
    bool load();

    QString m_path;
    QLibrary m_library;
    bool m_tried = false;
    HiddenBrowser* m_hiddenBrowser = nullptr;
    SignInBrowser* m_signInBrowser = nullptr;
};
