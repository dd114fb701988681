#pragma once

#include <QString>
#include <QWidget>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

class PreferencesModel;
class PreferencesView;
class QPushButton;

// The settings window's Clipboard page: the history switch, how many copies
// it keeps, the copied texts with Copy and remove, Clear All, and whether a
// vanel's inserted text is also left on the clipboard. A view over the
// model's clipboard fields and the view's `copiedItem`; built afresh with
// the rest of the page whenever the model changes.
class ClipboardTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr auto copiedMarkTime = std::chrono::milliseconds(1600);
    static constexpr int dividerInset = 43;
    static constexpr qsizetype labelWidth = 60;
    static constexpr qsizetype accessibleLabelWidth = 64;

    explicit ClipboardTab(PreferencesView& view, QWidget* parent = nullptr);

    // The note under the kept-copies picker, or nothing when the flower shows
    // every kept copy.
    static std::optional<QString> newestNote(qint64 limit);

    // Brings each Copy button in step with the view's `copiedItem`.
    void showCopied();

private:
    QWidget* makeHistorySection();
    QWidget* makeLimitRow(QWidget* parent);
    QWidget* makeList(QWidget* parent);
    QWidget* makeEntry(const QString& entry, QWidget* list);
    QWidget* makeInsertSection();
    void copy(const QString& entry);

    PreferencesView& m_view;
    PreferencesModel& m_model;
    std::vector<std::pair<QString, QPushButton*>> m_copyButtons;
};
