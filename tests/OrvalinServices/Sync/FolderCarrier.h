#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

// What the user's file-sync tool does between the computers' copies of the
// sync folder, one file at a time, whenever and in whatever order the test
// says. Like such tools it knows which copy changed since it last carried a
// file: an older copy never replaces a newer one, and a file changed on both
// sides keeps one side (chosen by the carrier's own dice) and leaves the other
// beside it as a conflict copy, which the app does not read. Like tools that
// write files in place, it can be caught halfway: a file carried partly stays
// half written until the carrier next acts.
class FolderCarrier {
public:
    FolderCarrier(std::vector<QString> folders, unsigned seed = 1)
        : m_folders(std::move(folders)), m_copies(m_folders.size()), m_dice(seed)
    {
    }

    // When set, a file changed on both sides keeps this folder's copy.
    std::optional<std::size_t> keepsCopyOf;
    // How often, in percent, a carried file is left half written for a while.
    int partlyPercent = 0;

    std::size_t folderCount() const { return m_folders.size(); }

    // Every file name present in any folder, conflict copies aside.
    QStringList names()
    {
        notice();
        std::set<QString> all;
        for (const auto& copies : m_copies) {
            for (const auto& [name, copy] : copies)
                all.insert(name);
        }
        return QStringList(all.begin(), all.end());
    }

    // Carries `name` from one folder to the other, when the source holds it.
    void carry(std::size_t from, std::size_t to, const QString& name)
    {
        notice();
        finishPartly();
        const auto source = m_copies[from].find(name);
        if (from == to || source == m_copies[from].end())
            return;
        const Copy incoming = source->second;
        const auto found = m_copies[to].find(name);
        if (found == m_copies[to].end() || dominates(incoming.changes, found->second.changes)) {
            if (partlyPercent > 0 && std::uniform_int_distribution<int>(0, 99)(m_dice) < partlyPercent) {
                const QByteArray half = incoming.bytes.left(incoming.bytes.size() / 2);
                write(to, name, half);
                m_partly[{to, name}] = Partly{half, incoming};
                return;
            }
            place(to, name, incoming);
            return;
        }
        if (dominates(found->second.changes, incoming.changes))
            return;
        Copy merged = found->second;
        for (const auto& [folder, count] : incoming.changes)
            merged.changes[folder] = std::max(merged.changes[folder], count);
        if (incoming.bytes == found->second.bytes) {
            place(to, name, merged);
            return;
        }
        // Changed on both sides: one stays, the other is kept beside it.
        const bool incomingWins = keepsCopyOf ? *keepsCopyOf == from
                                              : std::uniform_int_distribution<int>(0, 1)(m_dice) == 1;
        const QByteArray loser = incomingWins ? found->second.bytes : incoming.bytes;
        merged.bytes = incomingWins ? incoming.bytes : found->second.bytes;
        write(to, name + QStringLiteral(".sync-conflict-%1").arg(++m_conflictCopies), loser);
        place(to, name, merged);
    }

    // Carries every file everywhere until all folders hold the same.
    void carryEverything()
    {
        notice();
        finishPartly();
        for (int round = 0; round < 4; ++round) {
            for (const QString& name : names()) {
                for (std::size_t from = 0; from < m_folders.size(); ++from) {
                    for (std::size_t to = 0; to < m_folders.size(); ++to)
                        carry(from, to, name);
                }
            }
        }
    }

    int conflictCopies() const { return m_conflictCopies; }

private:
    struct Copy {
        QByteArray bytes;
        // Per folder, how many changes made there this copy holds.
        std::map<std::size_t, int> changes;
    };

    static bool dominates(const std::map<std::size_t, int>& a, const std::map<std::size_t, int>& b)
    {
        for (const auto& [folder, count] : b) {
            const auto found = a.find(folder);
            if (found == a.end() || found->second < count)
                return false;
        }
        return true;
    }

    // A file being written: what is there so far and what it will hold.
    struct Partly {
        QByteArray half;
        Copy whole;
    };

    // Files the app wrote since the carrier last looked count as changes made
    // there; one the app wrote over while it was half carried ends that carry.
    void notice()
    {
        for (std::size_t folder = 0; folder < m_folders.size(); ++folder) {
            const QDir dir(m_folders[folder]);
            for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
                if (name.contains(QStringLiteral(".sync-conflict-")))
                    continue;
                QFile file(dir.filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray bytes = file.readAll();
                const auto partly = m_partly.find({folder, name});
                if (partly != m_partly.end()) {
                    if (partly->second.half == bytes)
                        continue;
                    m_partly.erase(partly);
                }
                Copy& copy = m_copies[folder][name];
                if (copy.bytes == bytes && !copy.changes.empty())
                    continue;
                copy.bytes = bytes;
                copy.changes[folder] += 1;
            }
        }
    }

    void finishPartly()
    {
        for (const auto& [where, partly] : m_partly)
            place(where.first, where.second, partly.whole);
        m_partly.clear();
    }

    void place(std::size_t folder, const QString& name, const Copy& copy)
    {
        write(folder, name, copy.bytes);
        m_copies[folder][name] = copy;
    }

    void write(std::size_t folder, const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(m_folders[folder]).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

    std::vector<QString> m_folders;
    std::vector<std::map<QString, Copy>> m_copies;
    std::mt19937 m_dice;
    std::map<std::pair<std::size_t, QString>, Partly> m_partly;
    int m_conflictCopies = 0;
};
