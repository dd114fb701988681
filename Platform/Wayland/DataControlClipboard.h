#pragma once

#include "Platform/Clipboard.h"
#include "Platform/Wayland/DataControlSelections.h"

#include <functional>
#include <memory>

class ClipboardKeeperProcess;

// The clipboard, or the primary selection, of a wlroots desktop.
class DataControlClipboard final : public Clipboard {
public:
    DataControlClipboard(DataControlSelections& selections, DataControlSelections::Which which);
    ~DataControlClipboard() override;

    // Contents offered exactly go to this keeper, so that they outlive us.
    void setKeeper(std::unique_ptr<ClipboardKeeperProcess> keeper);

    // When the app in front last came to the front, on the selections' clock;
    // a selection made since then is taken as that app's. Unset, no
    // selection counts as the front app's.
    std::function<std::optional<qint64>()> frontAppSince;

    QList<ClipboardItem> items() const override;
    void replace(const QList<ClipboardItem>& items) override;
    quint64 changeCount() const override;
    QStringList formats() const override;
    std::optional<QString> plainText() const override;
    int writtenTextFetches() const override;
    bool writtenTextIsBeingFetched() const override;
    bool isOwnedByTheFrontApp() const override;
    bool lastReplaceTook() const override;
    quint64 writeCount() const override { return m_writes; }
    std::optional<ExactContents> exactContents() override;
    bool offerExactly(const ClipboardTargets& targets) override;

    static QList<ClipboardItem> withWaylandTextTypes(QList<ClipboardItem> items);

private:
    void offer(const QList<ClipboardItem>& items);
    bool keep(const ClipboardTargets& targets);
    // Whether the selection is still the one our keeper took.
    bool keptIsCurrent() const;

    DataControlSelections& m_selections;
    DataControlSelections::Which m_which;
    // Whether the last write offered any type, and the selection's count of
    // changes once it was in place.
    bool m_offeredTypes = false;
    quint64 m_changesAfterWrite = 0;
    quint64 m_writes = 0;
    std::unique_ptr<ClipboardKeeperProcess> m_keeper;
    // What the latest keeper offers, and the selection's count of changes
    // once its offer was in place; absent unless the last write was its.
    std::optional<ClipboardTargets> m_kept;
    quint64 m_changesAfterKeep = 0;
};
