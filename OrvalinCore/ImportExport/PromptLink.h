#pragma once

#include "OrvalinCore/Models/Vanels/ActionType.h"

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

struct Vanel;

// Share links: one vanel (a prompt or a simple workflow) carried in the
// fragment of a link to the site's "/p" page, as compact JSON in base64url.
class PromptLink {
public:
    struct Shared {
        QString name;
        QString iconSystemName;
        QString templateText;
        ActionType action;

        bool isWorkflow() const;
        bool operator==(const Shared&) const = default;
    };

    static constexpr int version = 1;
    static constexpr int workflowVersion = 2;
    // In user-perceived characters.
    static constexpr int longestTemplate = 4000;
    static constexpr int longestName = 60;
    // A received payload is refused above this many bytes, and its text is
    // measured against it before it is decoded.
    static constexpr int largestPayload = 8000;

    static const std::array<ActionType::Case, 3>& shareableWorkflows();
    static bool isAllowedIcon(const QString& name);

    static std::optional<QUrl> link(const Vanel& vanel);
    static std::optional<QString> encode(const Shared& shared);
    static std::optional<QString> shareText(const Vanel& vanel);
    // A whole link or only its payload.
    static std::optional<Shared> read(const QString& text);
};
