#pragma once

#include <QString>

// The user agent a site sees from a page the user signs in on: the engine's
// own, without the token that names the toolkit, so that the site sees the
// Chromium it is talking to and treats it as a plain browser.
namespace PlainUserAgent {

QString from(const QString& engineUserAgent);

} // namespace PlainUserAgent
