#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The questions sync puts to the user: records changed on two devices since
// they last agreed (conflicts), and optionally one page of vanels that stand
// on the flower more than once (the twin page, always the first page). The
// sync engine fills it and supplies the actions; ConflictView draws it and
// writes the answers. Main thread only.
class ConflictModel final : public QObject {
    Q_OBJECT

public:
    struct Side {
        QString title;
        QString body;
        QDateTime savedAt;
        QString where_;
        bool operator==(const Side&) const = default;
    };

    struct Item {
        QUuid id;
        Side mine;
        Side theirs;
        // "settings", "board", "vanel" or "subscription"; any other kind reads
        // as a prompt or a thing.
        QString kind;
        bool operator==(const Item&) const = default;
    };

    struct Twins {
        struct Row {
            QUuid id;
            QString name;
            QString icon;
            qint64 copies = 0;
            std::optional<QString> flower;
            bool operator==(const Row&) const = default;
        };
        std::vector<Row> rows;
        bool operator==(const Twins&) const = default;
    };

    explicit ConflictModel(QObject* parent = nullptr);

    const std::optional<Twins>& twins() const { return m_twins; }
    // When the twin page goes away while a later page is shown, the page
    // index follows, so the conflict on screen stays on screen.
    void setTwins(std::optional<Twins> twins);
    qint64 page() const { return m_page; }
    void setPage(qint64 page);
    const std::vector<Item>& items() const { return m_items; }
    void setItems(std::vector<Item> items);
    // Per conflict id: true keeps this device's version, false the other's.
    const std::map<QUuid, bool>& chosen() const { return m_chosen; }
    void setChosen(std::map<QUuid, bool> chosen);
    void choose(const QUuid& id, bool keepsMine);

    std::function<void()> onRemoveTwins = [] {};
    std::function<void()> onKeepTwins = [] {};
    std::function<void(std::map<QUuid, bool>)> onKeep = [](std::map<QUuid, bool>) {};
    std::function<void()> onLater = [] {};

    qint64 pageCount() const;
    bool hasQuestions() const { return pageCount() != 0; }
    std::optional<Item> currentItem() const;
    bool isLastPage() const { return m_page >= pageCount() - 1; }
    bool allAnswered() const;
    qint64 remaining() const;
    QString headline() const;
    static QString headline(const QString& kind);
    std::optional<QString> nextLine() const;

signals:
    void twinsChanged();
    void pageChanged();
    void itemsChanged();
    void chosenChanged();
    // After any of the four above.
    void changed();

private:
    std::optional<Twins> m_twins;
    qint64 m_page = 0;
    std::vector<Item> m_items;
    std::map<QUuid, bool> m_chosen;
};
