#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/SyncConflict.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

// The users' edits of vanel texts across their computers and what each edit
// was made from, and the check of an end state against them.
class EditHistory {
public:
    // What one computer holds at the end: its records and the conflicts that wait there.
    struct Holding {
        const VanelRepository& repository;
        const std::vector<SyncConflict>& pending;
    };

    // The text of a new edit of `id` on the computer, made from what it holds.
    QString edit(int computer, const QUuid& id, const std::optional<QString>& from)
    {
        const QString text = QStringLiteral("computer %1, edit %2").arg(computer).arg(++m_count);
        QSet<QString> ancestors;
        if (from) {
            ancestors = m_ancestors.value(*from);
            ancestors.insert(*from);
        }
        m_ancestors.insert(text, ancestors);
        m_edits[id].push_back(text);
        return text;
    }

    const std::map<QUuid, std::vector<QString>>& edits() const { return m_edits; }

    // `held` is the text itself or one made with it in hand.
    bool carries(const std::optional<QString>& held, const QString& edit) const
    {
        return held && (*held == edit || m_ancestors.value(*held).contains(edit));
    }

    static std::optional<QString> textOn(const VanelRepository& repository, const QUuid& id)
    {
        const auto vanel = repository.vanel(id);
        return vanel ? std::optional(vanel->templateText) : std::nullopt;
    }

    // Every edit is on every computer (there, or changed further with it in
    // hand), or a conflict that waits on some computer names it; and nothing
    // is left set aside.
    void expectNothingLost(const std::vector<Holding>& computers) const
    {
        for (const auto& [id, edits] : m_edits) {
            for (const QString& edit : edits) {
                if (standsAsAConflict(computers, id, edit))
                    continue;
                for (std::size_t c = 0; c < computers.size(); ++c) {
                    const auto held = textOn(computers[c].repository, id);
                    EXPECT_TRUE(carries(held, edit))
                        << "\"" << edit.toStdString() << "\" is not on computer " << c << ", which holds \""
                        << held.value_or(QStringLiteral("nothing")).toStdString() << "\", and no conflict names it";
                }
            }
        }
        for (const Holding& computer : computers) {
            EXPECT_TRUE(computer.repository.syncLedger().setAside.empty()
                        && computer.repository.iCloudSyncLedger().setAside.empty());
        }
    }

    // Each computer's last status tells the truth: it waits on the user
    // exactly where conflicts wait, and it tells of no failure; and every
    // record that no conflict names reads alike on every computer.
    void expectTruthfulStatuses(const std::vector<Holding>& computers,
                                const std::vector<std::optional<QString>>& statuses) const
    {
        const QString waiting = QStringLiteral("Waiting on you.");
        QSet<QUuid> asked;
        for (std::size_t c = 0; c < computers.size(); ++c) {
            for (const SyncConflict& conflict : computers[c].pending)
                asked.insert(conflict.id);
            if (!computers[c].pending.empty()) {
                EXPECT_EQ(statuses[c], waiting) << "computer " << c;
                continue;
            }
            EXPECT_TRUE(statuses[c] == QStringLiteral("Up to date.") || statuses[c] == QStringLiteral("Synced."))
                << "computer " << c << " says \"" << statuses[c].value_or(QStringLiteral("nothing")).toStdString()
                << "\"";
        }
        for (const auto& [id, edits] : m_edits) {
            if (asked.contains(id))
                continue;
            const auto first = stateOn(computers.front().repository, id);
            for (std::size_t c = 1; c < computers.size(); ++c) {
                const auto here = stateOn(computers[c].repository, id);
                EXPECT_EQ(here, first) << "computer " << c << " holds \"" << here.first.value_or(u"nothing"_qs).toStdString()
                                       << "\", computer 0 \"" << first.first.value_or(u"nothing"_qs).toStdString()
                                       << "\", and no conflict names the record";
            }
        }
    }

private:
    // The vanel's text and whether it is deleted.
    static std::pair<std::optional<QString>, bool> stateOn(const VanelRepository& repository, const QUuid& id)
    {
        const auto vanel = repository.vanel(id);
        return {vanel ? std::optional(vanel->templateText) : std::nullopt, vanel && vanel->deletedAt};
    }

    static std::optional<QString> textIn(const QByteArray& bytes)
    {
        const auto vanel = SyncCoder::decode<Vanel>(bytes);
        return vanel ? std::optional(vanel->templateText) : std::nullopt;
    }

    bool standsAsAConflict(const std::vector<Holding>& computers, const QUuid& id, const QString& edit) const
    {
        for (const Holding& computer : computers) {
            for (const SyncConflict& conflict : computer.pending) {
                if (conflict.id == id && (carries(textIn(conflict.local), edit) || carries(textIn(conflict.remote), edit)))
                    return true;
            }
        }
        return false;
    }

    int m_count = 0;
    QHash<QString, QSet<QString>> m_ancestors;
    std::map<QUuid, std::vector<QString>> m_edits;
};
