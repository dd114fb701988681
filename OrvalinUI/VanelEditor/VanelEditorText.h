#pragma once

#include <QCoreApplication>
#include <QString>

// The editor's texts: the English text is the translation key and the fallback.
// One context for the whole editor, so lupdate files every text where the
// editor looks it up.
class VanelEditorText {
    Q_DECLARE_TR_FUNCTIONS(VanelEditor)
};
