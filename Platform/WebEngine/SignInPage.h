#pragma once

#include <QWebEnginePage>

class QWebEngineProfile;
class QWidget;

// A page of the sign-in view. A sign-in through another site's account opens
// that site in a window of its own, which reports back to this page and
// closes itself; such windows open here over the sheet, on the same profile,
// so whatever they sign in to lands in the view's cookies.
class SignInPage final : public QWebEnginePage {
    Q_OBJECT
public:
    // Pop-up windows are children of `owner`, and go with it.
    SignInPage(QWebEngineProfile* profile, QWidget* owner);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QWidget* m_owner;
};
