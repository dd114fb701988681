#pragma once

#include "OrvalinCore/Models/Packs/Pack.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"
#include "OrvalinCore/Support/Outcome.h"

#include <QString>

#include <functional>
#include <vector>

// Where the pack coordinator gets the maker's prompt packs from: the catalogue
// of every pack and the contents of one. Answers come on the main thread.
class PackCatalogue {
public:
    enum class Failure { offline, malformed, notFound };

    template <class T>
    using Result = Outcome<T, Failure>;
    using CatalogDone = std::function<void(Result<std::vector<PackSummary>>)>;
    using PackDone = std::function<void(Result<Pack>)>;

    virtual ~PackCatalogue() = default;

    virtual void catalog(CatalogDone done) = 0;
    virtual void pack(const QString& id, PackDone done) = 0;
    // The failure in the user's words; `offline` names the catalogue's host.
    virtual QString message(Failure failure) const = 0;

    static QString message(Failure failure, const QString& host);
};
