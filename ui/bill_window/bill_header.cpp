// Column captions folded to the width the window has.
#include "tarven/ui/bill_window/bill_header.h"

#include <QFontMetrics>
#include <QStyleOptionHeader>
#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

namespace tarven {

namespace {

// The long words of the captions, where they may be broken.
constexpr std::array<std::pair<char16_t const*, int>, 4> WordBreaks{{
    {u"Наименование", 5}, // Наиме-нование
    {u"Количество,", 4},  // Коли-чество,
    {u"поверхности,", 6}, // поверх-ности,
    {u"элемента,", 3},    // эле-мента,
}};

enum class Gap { Space, Kept, Hyphen };

// «1 м», «(1 м²)»: a number and its unit stay on one line.
bool EndsInNumber(const QString& word) {
    return !word.isEmpty() && word.back().isDigit();
}

} // namespace

QString FoldCaption(const QString& caption, int mostLines, bool breakWords,
                    const QFontMetrics& metrics) {
    QStringList pieces;
    std::vector<Gap> gaps; // gaps[i] is between pieces[i] and pieces[i + 1]
    for (const QString& word : caption.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (!pieces.isEmpty())
            gaps.push_back(EndsInNumber(pieces.last()) ? Gap::Kept : Gap::Space);
        const auto known = std::find_if(WordBreaks.begin(), WordBreaks.end(), [&](const auto& w) {
            return word == QStringView(w.first);
        });
        if (breakWords && known != WordBreaks.end()) {
            pieces.append(word.left(known->second));
            gaps.push_back(Gap::Hyphen);
            pieces.append(word.mid(known->second));
        } else {
            pieces.append(word);
        }
    }
    QString best;
    int bestWidth = 0;
    int bestLines = 0;
    // A caption has a few words: every way of breaking it is tried, each gap
    // a bit of the mask.
    for (unsigned mask = 0; mask < (1U << gaps.size()); ++mask) {
        const int lines = std::popcount(mask) + 1;
        bool allowed = lines <= mostLines;
        QStringList shown{pieces.value(0)};
        for (std::size_t gap = 0; gap < gaps.size() && allowed; ++gap) {
            const QString& next = pieces[static_cast<qsizetype>(gap) + 1];
            if ((mask >> gap & 1U) == 0) {
                shown.last() += gaps[gap] == Gap::Hyphen ? next : u' ' + next;
            } else {
                allowed = gaps[gap] != Gap::Kept;
                if (gaps[gap] == Gap::Hyphen)
                    shown.last() += u'-';
                shown.append(next);
            }
        }
        if (!allowed)
            continue;
        int widest = 0;
        for (const QString& line : shown)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (best.isNull() || widest < bestWidth || (widest == bestWidth && lines < bestLines)) {
            best = shown.join(u'\n');
            bestWidth = widest;
            bestLines = lines;
        }
    }
    return best;
}

BillHeader::BillHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As a table's own header: a click on a caption selects under it.
    setSectionsClickable(true);
    // Whole rows are selected: a column's bold caption would say nothing,
    // and the captions are measured in the regular font.
    setHighlightSections(false);
}

void BillHeader::setFold(CaptionFold fold) {
    if (fold == fold_)
        return;
    fold_ = fold;
    // The captions' size hints anew, and the table's room for the header.
    if (count() > 0)
        headerDataChanged(orientation(), 0, count() - 1);
    emit geometriesChanged();
}

QString BillHeader::caption(int logicalIndex, CaptionFold fold) const {
    // Hidden with its window, after the list it shows is gone.
    if (model() == nullptr)
        return {};
    const QString title = model()->headerData(logicalIndex, orientation()).toString();
    if (fold == CaptionFold::TwoLines)
        return title;
    constexpr int Three = 3;
    constexpr int Four = 4;
    const bool tight = fold == CaptionFold::Tight;
    if (font() != foldedIn_) {
        foldedIn_ = font();
        for (auto& folds : folded_)
            folds.clear();
    }
    QHash<QString, QString>& folds = folded_[tight ? 1 : 0];
    auto kept = folds.constFind(title);
    if (kept == folds.cend())
        kept = folds.insert(title, FoldCaption(title, tight ? Four : Three, tight, fontMetrics()));
    return *kept;
}

void BillHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = caption(logicalIndex, fold_);
}

QSize BillHeader::sectionSizeFromContents(int logicalIndex) const {
    return sizeAt(logicalIndex, fold_);
}

int BillHeader::sectionWidthAt(int logicalIndex, CaptionFold fold) const {
    return std::clamp(sizeAt(logicalIndex, fold).width(), minimumSectionSize(),
                      maximumSectionSize());
}

QSize BillHeader::sizeAt(int logicalIndex, CaptionFold fold) const {
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.fontMetrics = fontMetrics();
    option.text = caption(logicalIndex, fold);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace tarven
