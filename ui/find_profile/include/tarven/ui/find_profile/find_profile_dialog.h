// «Найти профиль»: a size found by its designation in every list of the catalogue, to be
// picked in the main window.
#pragma once

#include "tarven/catalogue/size_index.h"
#include "tarven/family.h"

#include <QDialog>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tarven {

// A size to pick as the user would: the family, the head entry at `head`
// where the family has a head list, and the size at `position`, which reads
// `designation` unless the tree has changed since it was indexed. A size by
// its dimensions is typed in «По размерам» from `dimensions` instead.
struct FoundSize {
    Family family = Family::Section;
    std::optional<std::size_t> head;
    std::size_t position = 0;
    QString designation;
    std::optional<DesignatedSize> dimensions; // Family::ByDimensions only
};

class FindProfileDialog : public QDialog {
    Q_OBJECT

public:
    // The index over the tree is built here, once: the dialog is made on first use.
    FindProfileDialog(const std::filesystem::path& programDir, QWidget* parent);

    // Shown for a new search, the last text selected so that typing replaces it.
    void showForSearch();

signals:
    void sizeChosen(const tarven::FoundSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void choose(const QListWidgetItem* item);

    SizeIndex index_;
    std::optional<DesignatedSize> byDimensions_; // of the matches shown
    QLineEdit* edit_ = nullptr;
    QListWidget* matches_ = nullptr;
    QLabel* status_ = nullptr;
};

// How a match of the search reads: «63x63x5 — Уголок равнополочный ГОСТ 8509-93 — 4,81 кг/м»;
// by dimensions «труба 159x7 — По размерам — Труба круглая».
QString MatchText(const SizeIndex& index, const SizeSearch& found, const SizeMatch& match);

} // namespace tarven
