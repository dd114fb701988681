#pragma once

#include <QString>

// The maker's web site, which serves the sync, account, pack and report
// endpoints. Addresses are this origin followed by a path starting with "/".
class Server {
public:
    // "https://" and the host: no path, no trailing "/". The same build
    // setting as the site's own pages.
    static QString root();
};
