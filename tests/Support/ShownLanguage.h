#pragma once

#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinGlance/Language/TextDirection.h"

#include <QString>

// The app's own built string tables of a language, and Qt's, installed for a
// test's scope with the layout turned to the language's direction, as a
// program sets them up at its start; English and left to right after it. For
// suites built with the app's translations (ORVALIN_BUILT_TRANSLATIONS).
class ShownLanguage {
public:
    explicit ShownLanguage(const QString& code)
    {
        m_loaded = m_tables.use(code, {QStringLiteral(ORVALIN_BUILT_TRANSLATIONS)});
        TextDirection::applyForLaunchLanguage(code);
    }
    ~ShownLanguage() { TextDirection::applyForLaunchLanguage(QStringLiteral("en")); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;

    // Whether the app's own table was found: English has none.
    bool ownTable() const { return m_loaded.own; }

private:
    InterfaceTranslations m_tables;
    InterfaceTranslations::Loaded m_loaded;
};
