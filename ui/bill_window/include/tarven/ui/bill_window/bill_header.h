// The list's column captions, on two lines as a rule and on more where the window is narrow.
#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QString>
#include <array>

class QFontMetrics;

namespace tarven {

// How tightly the captions are folded: as the model gives them (on two
// lines), on up to three lines, or on up to four with the longest words
// broken as a typesetter would.
enum class CaptionFold { TwoLines, ThreeLines, Tight };

// The caption on at most `mostLines` lines, broken where its widest line is
// the narrowest (of equally narrow ones, the fewest lines): at its spaces,
// never after a number («1 м» stays together), and where `breakWords`,
// inside the long words that have a known break.
QString FoldCaption(const QString& caption, int mostLines, bool breakWords,
                    const QFontMetrics& metrics);

// The table's header with its captions folded as the columns' width needs;
// measured in the regular font, as it draws them.
class BillHeader final : public QHeaderView {
public:
    explicit BillHeader(QWidget* parent = nullptr);

    void setFold(CaptionFold fold);
    // The section's width hint were its caption folded so.
    int sectionWidthAt(int logicalIndex, CaptionFold fold) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    QString caption(int logicalIndex, CaptionFold fold) const;
    QSize sizeAt(int logicalIndex, CaptionFold fold) const;

    CaptionFold fold_ = CaptionFold::TwoLines;
    // The folded captions by their titles, for the three- and four-line
    // folds in the font they were folded in: the columns are shared out
    // anew at every resize, each time trying the folds.
    mutable QFont foldedIn_;
    mutable std::array<QHash<QString, QString>, 2> folded_;
};

} // namespace tarven
