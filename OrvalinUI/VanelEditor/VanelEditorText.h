#pragma once

#include <QCoreApplication>
#include <QString>

// The editor's texts: the English text is the translation key and the fallback.
class VanelEditorText {
public:
    static QString tr(const char* english, const char* comment = "Shown in the interface")
    {
        return QCoreApplication::translate("VanelEditor", english, comment);
    }
};
