#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/WalkMemo.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

// The user's vanels as AI apps see them over MCP: which are offered, in what
// order, under which unique name (slug), how a name sent back is matched, and
// the one-line summary of each. Rebuilt on every request, so slugs always
// follow the store as it is.
class JsonWriter;
class VanelRepository;

class PromptCatalogue {
public:
    struct Item {
        Vanel vanel;
        QString slug;
    };
    using GroupMembers = std::function<std::vector<Vanel>(const QUuid& groupID)>;
    // A list that shows stored names only has no use for slugs.
    enum class Slugs { given, left };

    // From the live boards' top-level vanels in display order; each group is
    // opened one level deep in its place.
    static std::vector<Item> items(std::vector<Vanel> walked, const GroupMembers& groupMembers,
                                   Slugs slugs = Slugs::given);

    // The catalogue of the repository's live boards. Main thread.
    static std::vector<Item> prompts(const VanelRepository& repository, Slugs slugs = Slugs::given);
    // Each vanel of that catalogue in its order with its slug (none when
    // left), without copying any, until `visit` answers false.
    using Visit = std::function<bool(const Vanel& vanel, const QString& slug)>;
    static void forEachOffered(const VanelRepository& repository, Slugs slugs, const Visit& visit);

    // Kept per distinct name (bounded): a fresh list makes the same ones again.
    static QString slug(const QString& name);
    // The first character of slug(name), found without making the slug.
    static char32_t slugStart(const QString& name);
    // The first item named `name` by slug, by stored name in any case, or by id.
    static std::optional<Item> find(const QString& name, const std::vector<Item>& items);
    // The same vanel, walking the repository's catalogue; only slugs that
    // could be `name` are made.
    static std::optional<Vanel> find(const QString& name, const VanelRepository& repository);
    // The wording the list shows (translated for untouched starters and pack
    // prompts) filled with `text`; nothing when it does not parse. A wording
    // without "{{selection}}" gets the text after it.
    static std::optional<QString> fill(const Vanel& vanel, const QString& text, const QDateTime& now);
    // The first non-empty line, at most 120 characters.
    static QString firstLine(const QString& text);

    // The same lines, one per offered vanel in catalogue order, added to the
    // string a writer is writing without a copy. A wording that the last
    // walk met (the same string) is not searched again: the first list after
    // a change meets all but the changed one.
    class FirstLines {
    public:
        FirstLines();
        void append(JsonWriter& writer, const QString& text);

        // Where the line stands in its text, and whether it is cut short.
        struct Span {
            qsizetype start = 0;
            qsizetype length = 0;
            bool cut = false;
        };

    private:
        WalkMemo<Span>::Walk m_walk;
    };
};
