#pragma once

#include "OrvalinCore/Models/Packs/PackStatus.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class PreferencesModel;
class QVBoxLayout;

// The settings window's Packs page: the outcome of the last check or
// subscription, one row per catalogue pack with Add or Remove, and the button
// that checks for new prompts. A view over the model's four pack fields; its
// buttons only call the model's pack closures. It keeps no state of its own
// and builds its rows again whenever one of those fields changes.
class PacksTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemSpacing = 9;
    static constexpr int rowSpacing = 11;
    static constexpr int symbolWidth = 20;
    static constexpr int symbolSize = 16;

    explicit PacksTab(PreferencesModel& model, QWidget* parent = nullptr);

    // "12 prompts", with its own wording for one.
    static QString promptCount(qint64 count);

protected:
    // The rows' symbols are tinted from the palette when built.
    void changeEvent(QEvent* event) override;

private:
    struct Shown {
        std::vector<PackStatus> packs;
        bool loading = false;
        std::optional<QString> error;
        std::optional<QString> notice;

        bool operator==(const Shown&) const = default;
    };

    Shown current() const;
    void modelChanged();
    void rebuild();
    QWidget* makeNotice(const QString& text);
    QWidget* makeLoadingRow();
    QWidget* makePackRow(const PackStatus& status);
    QWidget* makeCheckRow(bool loading);

    PreferencesModel& m_model;
    QVBoxLayout* m_items;
    QWidget* m_content = nullptr;
    std::optional<Shown> m_shown;
};
