#include "OrvalinCore/Models/Server.h"

const QString Server::root = QStringLiteral("https://orvalin.app");
