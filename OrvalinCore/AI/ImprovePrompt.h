#pragma once

#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/AI/HttpRequest.h"

#include <QString>
#include <QStringList>

#include <optional>

// Rewriting a saved prompt so that an AI follows it better, keeping its
// template variables: the shared instruction, the requests of the routes and
// the cleaning of whatever comes back.
class ImprovePrompt {
public:
    ImprovePrompt() = delete;

    static const QString& instruction();

    static QString ownKeyExplainer();
    static QString builtInExplainer();
    static QString noBuiltInExplainer();
    static QString copiedMessage();
    // Below a failed improvement: the request can still be finished by hand.
    static QString copyHint();

    // The text the user copies into another AI chat.
    static QString request(const QString& templateText);
    // The request of the own-key route, with the instruction as system text.
    static HttpRequest aiRequest(AIProvider provider, const QString& model, const QString& key,
                                 const QString& templateText);
    // The improved prompt without labels, fences or quotes, with any placeholder
    // of the original that went missing added back; nothing when nothing is left.
    static std::optional<QString> clean(const QString& answer, const QString& original);
    // The distinct placeholders in order of first appearance.
    static QStringList placeholders(const QString& text);

    // The parts of `clean`, each giving nothing when it does not apply.
    static std::optional<QString> stripLabelLine(const QString& text);
    static std::optional<QString> stripCodeFence(const QString& text);
    static std::optional<QString> stripQuotes(const QString& text);
};
