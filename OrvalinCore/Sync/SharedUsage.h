#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// A computer's latest reading of the user's Claude and ChatGPT plan usage,
// shared with their other devices. Never deleted or edited: each reading
// replaces the one before.
struct SharedUsage {
    // The kind of computer that made the reading. `linux_`: "linux" is a
    // predefined macro in the GNU dialects of C++.
    enum class Computer { mac, windows, linux_ };

    // The record kind of its sync envelopes.
    static inline const QString kind = QStringLiteral("usage");
    // The computer this build runs on.
    static constexpr Computer thisComputer = Computer::linux_;
    // A reading older than this is shown with its age.
    static constexpr qint64 oldAfterSeconds = 1800;

    // The same for every reading of one computer.
    QUuid id;
    // The reading time in whole seconds since 1970.
    qint64 revision = 0;
    // The reading time, in whole seconds.
    QDateTime updatedAt;
    Computer computer = thisComputer;
    std::vector<UsageWindow> claude;
    std::vector<UsageWindow> chatgpt;

    // Never deleted: a reading is replaced, not removed.
    static inline const std::optional<QDateTime> deletedAt{};

    SharedUsage() = default;
    // Stamps the record with the reading time cut down to a whole second.
    SharedUsage(QUuid id, Computer computer, std::vector<UsageWindow> claude,
                std::vector<UsageWindow> chatgpt, const QDateTime& readAt);

    bool isEmpty() const { return claude.empty() && chatgpt.empty(); }
    // The ChatGPT windows for `chatgpt`, the Claude windows for every other service.
    const std::vector<UsageWindow>& windows(AIService service) const;
    // The same computer and windows, whenever and under whatever id they were read.
    bool sameNumbers(const std::optional<SharedUsage>& other) const;
    bool isOld(const QDateTime& now) const;

    // The non-empty record read last; on equal times the earlier one in the list.
    static std::optional<SharedUsage> newest(const std::vector<SharedUsage>& records);

    bool operator==(const SharedUsage&) const = default;

    static const JsonRecord<SharedUsage>& jsonRecord();
};

template <>
struct EnumTraits<SharedUsage::Computer> {
    static constexpr std::array cases{
        std::pair{SharedUsage::Computer::mac, "mac"},
        std::pair{SharedUsage::Computer::windows, "windows"},
        std::pair{SharedUsage::Computer::linux_, "linux"},
    };
};
