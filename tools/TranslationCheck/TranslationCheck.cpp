/*
 * Compares a translation catalog with the catalog of source texts and returns one line per
 * problem, or an empty list when it finds none. problems() indexes the translation by message key,
 * walks the sources to find missing texts and to check the others, then walks the translation for
 * texts the sources lack. The checks for a single message append to the same list, so problems
 * come out in the order of the catalogs.
 */
#include "tools/TranslationCheck/TranslationCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Drops region and script and ignores case: "pt_BR" gives "pt" and "zh-Hans" gives "zh".
QString baseLanguage(const QString& code)
{
    return code.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
}

// Compares base languages, so en_GB counts as the source language of "en" sources. Sources that
// name no language are taken as English.
bool isSourceLanguage(const TsCatalog& sources, const TsCatalog& translation)
{
    const QString source = sources.sourceLanguage.isEmpty() ? QStringLiteral("en") : sources.sourceLanguage;
    return baseLanguage(translation.language) == baseLanguage(source);
}

// A plural form may leave the count out ("one file" rather than "1 file").
QStringList withoutCount(QStringList placeholders)
{
    placeholders.removeAll(QStringLiteral("%n"));
    placeholders.removeAll(QStringLiteral("%Ln"));
    return placeholders;
}

// Checks each filled form by itself against the source text, so one message can give several
// problems.
void checkPlaceholders(const TsMessage& source, const TsMessage& translated, QStringList& problems)
{
    const QStringList expected = TranslationCheck::placeholders(source.source);
    for (const QString& form : translated.forms) {
        if (form.isEmpty())
            continue; // reported as empty
        const QStringList found = TranslationCheck::placeholders(form);
        // For plural texts the count is removed from both sides: "ein Vanel in %1" against "%n
        // vanels in %1" compares %1 with %1. Plain texts must match in full.
        const bool same = translated.numerus ? withoutCount(found) == withoutCount(expected) : found == expected;
        if (!same)
            problems.append(QStringLiteral("placeholders %1 instead of %2 in \"%3\": %4")
                                .arg(found.join(u' '), expected.join(u' '), form, source.label()));
    }
}

// The number of forms matters only for plural texts. Empty forms are reported once per message,
// however many there are.
void checkForms(const TsMessage& source, const TsMessage& translated, int wanted, QStringList& problems)
{
    if (translated.numerus && translated.forms.size() != wanted)
        problems.append(QStringLiteral("%1 plural forms instead of %2: %3")
                            .arg(translated.forms.size())
                            .arg(wanted)
                            .arg(source.label()));
    for (const QString& form : translated.forms) {
        if (form.isEmpty()) {
            problems.append(QStringLiteral("empty translation: ") + source.label());
            return;
        }
    }
}

// Runs from the broadest problem to the finest and stops where later checks would only repeat it
// or make no sense.
void checkMessage(const TsMessage& source, const TsMessage& translated, int wanted, QStringList& problems)
{
    if (translated.type == u"unfinished") {
        // Said once: an unfinished text is usually empty as well.
        problems.append(QStringLiteral("unfinished: ") + source.label());
        return;
    }
    // Does not return, so a text marked this way can still be reported for its forms and
    // placeholders.
    if (translated.type == u"vanished" || translated.type == u"obsolete")
        problems.append(QStringLiteral("marked %1 though the sources use it: %2").arg(translated.type, source.label()));
    // With one side plural and the other plain, the forms cannot be compared one to one, so the
    // check ends here.
    if (translated.numerus != source.numerus) {
        problems.append(QStringLiteral("plural forms do not match the sources: ") + source.label());
        return;
    }
    checkForms(source, translated, wanted, problems);
    checkPlaceholders(source, translated, problems);
}

}

QStringList TranslationCheck::problems(const TsCatalog& sources, const TsCatalog& translation)
{
    QStringList problems;
    // An unknown language gives 0 and the check goes on; its plural texts are then also reported
    // for their number of forms.
    const int wanted = pluralForms(translation.language);
    if (wanted == 0)
        problems.append(QStringLiteral("unknown language \"%1\"").arg(translation.language));
    const bool sourceLanguage = isSourceLanguage(sources, translation);

    // Holds pointers into `translation.messages`, which must stay unchanged while the table is in
    // use. If a key occurs twice, the later message wins.
    QHash<QString, const TsMessage*> translated;
    for (const TsMessage& message : translation.messages)
        translated.insert(message.key(), &message);
    QSet<QString> used;
    for (const TsMessage& source : sources.messages) {
        // Recorded before the skip below; otherwise plain texts in a source-language file would be
        // reported as not in the sources.
        used.insert(source.key());
        // A plain text already reads correctly in its own language, but plural texts still need
        // their forms there.
        if (sourceLanguage && !source.numerus)
            continue;
        const auto found = translated.constFind(source.key());
        if (found == translated.constEnd())
            problems.append(QStringLiteral("missing: ") + source.label());
        else
            checkMessage(source, **found, wanted, problems);
    }
    for (const TsMessage& message : translation.messages) {
        if (!used.contains(message.key()))
            problems.append(QStringLiteral("not in the sources (run scripts/translations-update): ") + message.label());
    }
    return problems;
}

int TranslationCheck::pluralForms(const QString& language)
{
    // As lupdate writes them for Qt's plural rules.
    static const QHash<QString, int> forms = {
        {QStringLiteral("en"), 2}, {QStringLiteral("de"), 2}, {QStringLiteral("es"), 2}, {QStringLiteral("fr"), 2},
        {QStringLiteral("it"), 2}, {QStringLiteral("pt"), 2}, {QStringLiteral("nl"), 2}, {QStringLiteral("hi"), 2},
        {QStringLiteral("he"), 2}, {QStringLiteral("sv"), 2}, {QStringLiteral("ja"), 1}, {QStringLiteral("ko"), 1},
        {QStringLiteral("zh"), 1}, {QStringLiteral("th"), 1}, {QStringLiteral("vi"), 1}, {QStringLiteral("tr"), 1},
        {QStringLiteral("id"), 1}, {QStringLiteral("pl"), 3}, {QStringLiteral("ru"), 3}, {QStringLiteral("ar"), 6},
    };
    // 0 marks a language the table does not know, which problems() reports.
    return forms.value(baseLanguage(language), 0);
}

QStringList TranslationCheck::placeholders(const QString& text)
{
    // %% is a literal percent sign, not a placeholder; a template's variables
    // ({{selection}}) must come through a translated starter prompt unchanged.
    static const QRegularExpression pattern(
        QStringLiteral(R"(%%|%L?(?:[1-9][0-9]?|n)|%@|%lld|\{\{[a-z_]+(?::[^{}]*)?\}\})"));
    QStringList found;
    // The pattern tries %% first, so "100%% of %1" yields the literal sign and then %1, and "%%1"
    // yields no placeholder.
    for (auto match = pattern.globalMatch(text); match.hasNext();) {
        const QString placeholder = match.next().captured();
        if (placeholder != u"%%")
            found.append(placeholder);
    }
    // Sorting lets a translation reorder placeholders, while duplicates stay in the list and still
    // show up as a difference.
    found.sort();
    return found;
}
