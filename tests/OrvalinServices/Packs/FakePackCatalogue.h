#pragma once

#include "OrvalinServices/Packs/PackCatalogue.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

// A catalogue that answers from what the test set, and keeps what it was
// asked for ("catalog" or the pack id), in order. While `holding`, answers
// wait until the test releases them, as a slow network would.
class FakePackCatalogue final : public PackCatalogue {
public:
    static inline const QString catalogAsked = QStringLiteral("catalog");

    void catalog(CatalogDone done) override
    {
        asked.push_back(catalogAsked);
        answer([done = std::move(done), result = catalogAnswer] { done(result); });
    }

    void pack(const QString& id, PackDone done) override
    {
        asked.push_back(id);
        const auto found = packAnswers.find(id);
        Result<Pack> result = found != packAnswers.end() ? found->second : Result<Pack>(Failure::notFound);
        answer([done = std::move(done), result = std::move(result)] { done(result); });
    }

    QString message(Failure failure) const override { return PackCatalogue::message(failure, QStringLiteral("packs.test")); }

    // Answers every held request, oldest first, including any they lead to.
    void release()
    {
        holding = false;
        while (!held.empty()) {
            auto next = std::move(held.front());
            held.erase(held.begin());
            next();
        }
    }

    Result<std::vector<PackSummary>> catalogAnswer = Failure::offline;
    std::map<QString, Result<Pack>> packAnswers;
    bool holding = false;
    std::vector<QString> asked;
    std::vector<std::function<void()>> held;

private:
    void answer(std::function<void()> reply)
    {
        if (holding)
            held.push_back(std::move(reply));
        else
            reply();
    }
};
