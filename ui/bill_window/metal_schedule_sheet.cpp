// WriteMetalScheduleSheet with libxlsxwriter: captions, merged spans, SUMs over the printed cells.
#include "tarven/ui/bill_window/metal_schedule_sheet.h"

#include "tarven/text/utf8.h"
#include "tarven/ui/bill_window/workbook_cells.h"
#include "tarven/ui/common/control_text.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tarven {

namespace {

// Fills a worksheet with the metal schedule: a title, three header rows, then one sheet row for
// each schedule row, with its sums as formulas. WriteMetalScheduleSheet builds a ScheduleSheet,
// whose constructor makes the formats and measures the columns, and write then puts down the
// header and the rows from top to bottom. Rows that need more height are gathered on the way and
// set at the end. Sizes are estimated from counts of letters, not from font metrics. Formulas find
// their cells by adding FirstRow to a schedule row's index, so the two must stay in step.
enum LeadColumn : lxw_col_t { Profile, Grade, Size, Number, FirstElement };

// The rows above the schedule's: the title, two of captions, the numbers.
constexpr lxw_row_t GroupCaptionRow = 1;
// Holds the elements' captions; the captions of the other columns are merged from the row above
// down through this one.
constexpr lxw_row_t CaptionRow = 2;
constexpr lxw_row_t NumberRow = 3;
// Rows count from 0, so schedule row 0 is the sheet's fifth row.
constexpr lxw_row_t FirstRow = 4;

// Points a line of text takes, and how much wider than a digit (the unit of
// a column's width) a letter is on average.
constexpr double LinePoints = 15;
constexpr double LetterWidth = 1.15;
// The height of an upright caption per letter, in points.
constexpr double UprightLetterPoints = 8.5;
// The limit is met at 18 letters: 18 * 8.5 + 8 = 161 is cut to 160, while 17 letters take 152.5.
constexpr double TallestCaptionPoints = 160;

// The workbook owns the formats and frees them when it is closed, so nothing here deletes them.
// The pairs are indexed by a bool, 0 for plain and 1 for bold.
struct Formats {
    lxw_format* title;
    lxw_format* caption;
    lxw_format* upright; // a caption turned to read from the bottom up
    lxw_format* number;  // the row of the columns' numbers and «№ п.п.»
    lxw_format* text[2]; // wrapped words at the top, as they are and bold
    lxw_format* mass[2];
};

// Builds every format once for the whole sheet. The decimals shape the number format of the
// masses: 3 gives "0.000".
Formats MakeFormats(lxw_workbook* book, int decimals) {
    const auto make = [book](bool bold) {
        lxw_format* format = workbook_add_format(book);
        format_set_border(format, LXW_BORDER_THIN);
        if (bold)
            format_set_bold(format);
        return format;
    };
    Formats formats{};
    // Made without the helper, because the title has no border.
    formats.title = workbook_add_format(book);
    format_set_bold(formats.title);
    format_set_font_size(formats.title, 12);
    format_set_align(formats.title, LXW_ALIGN_VERTICAL_CENTER);
    formats.caption = make(true);
    formats.upright = make(true);
    for (lxw_format* format : {formats.caption, formats.upright}) {
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    }
    format_set_rotation(formats.upright, 90);
    formats.number = make(false);
    format_set_align(formats.number, LXW_ALIGN_CENTER);
    std::string tonnes = "0.";
    tonnes.append(static_cast<std::size_t>(decimals), '0');
    for (const bool bold : {false, true}) {
        lxw_format* text = make(bold);
        format_set_text_wrap(text);
        format_set_align(text, LXW_ALIGN_VERTICAL_TOP);
        formats.text[bold] = text;
        formats.mass[bold] = make(bold);
        format_set_num_format(formats.mass[bold], tonnes.c_str());
    }
    return formats;
}

// Lines a text of that many letters takes in a column of that width.
double Lines(std::size_t letters, double width) {
    // One unit of the width is held back. For example, 30 letters in a width of 16 give 34.5 / 15
    // = 2.3, so 3 lines. An empty text still counts as one line, and so does a width of 0, whose
    // quotient is not positive.
    return std::max(1.0, std::ceil(static_cast<double>(letters) * LetterWidth / (width - 1)));
}

std::size_t LongestWord(const QString& text) {
    std::size_t longest = 0;
    for (const QString& word : text.split(u' '))
        longest = std::max(longest, static_cast<std::size_t>(word.size()));
    return longest;
}

// The lead columns come first, the total is the last column, and the elements lie between them in
// the schedule's order.
QString CaptionOf(const MetalSchedule& schedule, lxw_col_t column) {
    if (column < FirstElement)
        return ToQString(MetalScheduleLeadTitles[column]);
    if (column + 1u == schedule.columnCount())
        return ToQString(MetalScheduleTotalTitle);
    return ToQString(schedule.elements[column - FirstElement]);
}

// The sheet's cells of the column in the rows given, runs of rows as ranges.
std::vector<std::string> CellsOf(const std::vector<std::size_t>& rows, lxw_col_t column) {
    std::vector<std::string> cells;
    // The rows 0, 1, 2 and 5 give two entries, a range for 0 to 2 and a single cell for 5, which
    // keeps the sums short. Only neighbours in ascending order are joined; others are listed one
    // by one.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        std::string cell = CellName(FirstRow + static_cast<lxw_row_t>(rows[i]), column);
        if (j > i) {
            cell += ':';
            cell += CellName(FirstRow + static_cast<lxw_row_t>(rows[j]), column);
        }
        cells.push_back(std::move(cell));
        i = j + 1;
    }
    return cells;
}

class ScheduleSheet {
public:
    // The column count is declared ahead of the widths, so it is already set when it sizes them.
    // Measuring comes last, as it fills the widths that both the header and the rows need.
    ScheduleSheet(lxw_workbook* book, lxw_worksheet* sheet, const MetalSchedule& schedule)
        : sheet_(sheet), schedule_(schedule), formats_(MakeFormats(book, schedule.tonneDecimals)),
          columns_(static_cast<lxw_col_t>(schedule.columnCount())), widths_(columns_, 0) {
        measure();
    }

    void write(const QString& title) {
        WriteTitleRow(sheet_, formats_.title, title, columns_ - 1);
        writeHeader();
        for (std::size_t r = 0; r < schedule_.rows.size(); ++r)
            writeRow(r);
        // Applied only after all rows are written, because the profile and the grade of one row
        // may each raise its height.
        for (const auto& [row, points] : heights_)
            worksheet_set_row(sheet_, row, points, nullptr);
        for (lxw_col_t c = 0; c < columns_; ++c)
            worksheet_set_column(sheet_, c, c, widths_[c], nullptr);
        // Freezes the title and header rows while the schedule scrolls, and no columns.
        worksheet_freeze_panes(sheet_, FirstRow, 0);
        // Ten rows end at index 4 + 10 - 1 = 13; with no rows this comes to the row of the
        // columns' numbers.
        const auto last = static_cast<lxw_row_t>(FirstRow + schedule_.rows.size() - 1);
        SetUpPages(sheet_, GroupCaptionRow, NumberRow, last, columns_ - 1);
    }

private:
    // Each column as wide as its widest number or size; the profile's words
    // wrap over the rows it spans, at least three; every caption word whole.
    void measure() {
        std::vector<std::size_t> longest(columns_, 0), longestWord(columns_, 0);
        for (const MetalScheduleRow& row : schedule_.rows) {
            const QString texts[] = {ToQString(row.profile), ToQString(row.grade),
                                     ToQString(row.size), QString::number(row.number)};
            for (lxw_col_t c = 0; c < FirstElement; ++c) {
                longest[c] = std::max(longest[c], static_cast<std::size_t>(texts[c].size()));
                longestWord[c] = std::max(longestWord[c], LongestWord(texts[c]));
            }
            for (std::size_t m = 0; m < row.masses.size(); ++m) {
                const lxw_col_t c = FirstElement + static_cast<lxw_col_t>(m);
                longest[c] = std::max(longest[c], Characters(schedule_.MassText(row, m)));
            }
        }
        // Turns letters into column width: 10 letters take 13.5. Figures skip the letter factor
        // further down, because the unit is already the width of a digit.
        const auto letters = [](std::size_t count) {
            return static_cast<double>(count) * LetterWidth + 2;
        };
        for (lxw_col_t c = 0; c < columns_; ++c) {
            const double caption = letters(LongestWord(CaptionOf(schedule_, c)));
            // Half the longest profile is aimed at, so that it wraps. With a text of 40 letters
            // and a longest word of 14 that is 48 / 2 = 24, above the 18.1 the word needs.
            if (c == Profile)
                widths_[c] = std::clamp(letters(longest[c]) / 2, letters(longestWord[c]), 45.0);
            else if (c == Grade)
                widths_[c] = std::clamp(letters(longest[c]), letters(longestWord[c]), 40.0);
            else
                widths_[c] = static_cast<double>(longest[c]) + 2;
            // One flag is added per column in order, so the index in upright_ is the column. Only
            // an element's caption may be turned; any other column is widened to its caption's
            // longest word.
            upright_.push_back(isElement(c) && caption > widths_[c]);
            if (!upright_.back())
                widths_[c] = std::max(widths_[c], caption);
        }
    }

    bool isElement(lxw_col_t c) const { return c >= FirstElement && c + 1u < columns_; }

    void writeHeader() {
        // Upright captions ask for a height in points and flat ones for a number of lines; the
        // taller of the two decides the row.
        double uprightHeight = 0;
        double captionLines = 1;
        double elementsWidth = 0;
        for (lxw_col_t c = 0; c < columns_; ++c) {
            const QString caption = CaptionOf(schedule_, c);
            const std::string text = caption.toStdString();
            if (isElement(c)) {
                elementsWidth += widths_[c];
                worksheet_write_string(sheet_, CaptionRow, c, text.c_str(),
                                       upright_[c] ? formats_.upright : formats_.caption);
                if (upright_[c])
                    uprightHeight = std::max(
                        uprightHeight,
                        std::min(TallestCaptionPoints,
                                 static_cast<double>(caption.size()) * UprightLetterPoints + 8));
                else
                    captionLines = std::max(
                        captionLines, Lines(static_cast<std::size_t>(caption.size()), widths_[c]));
            } else {
                worksheet_merge_range(sheet_, GroupCaptionRow, c, CaptionRow, c, text.c_str(),
                                      formats_.caption);
            }
            worksheet_write_number(sheet_, NumberRow, c, c + 1, formats_.number);
        }
        const QString group = ToQString(MetalScheduleElementsTitle);
        // With no elements this is the Number column, so neither branch writes a common caption. A
        // lone element is written as a plain cell, since libxlsxwriter refuses to merge a single
        // one.
        const lxw_col_t lastElement = columns_ - 2;
        if (lastElement > FirstElement)
            worksheet_merge_range(sheet_, GroupCaptionRow, FirstElement, GroupCaptionRow,
                                  lastElement, group.toStdString().c_str(), formats_.caption);
        else if (lastElement == FirstElement)
            worksheet_write_string(sheet_, GroupCaptionRow, FirstElement,
                                   group.toStdString().c_str(), formats_.caption);
        const double groupHeight =
            Lines(static_cast<std::size_t>(group.size()), elementsWidth) * LinePoints + 4;
        double captionHeight = std::max(uprightHeight, captionLines * LinePoints + 4);
        // The lead captions stand over both rows.
        for (lxw_col_t c = 0; c < columns_; ++c) {
            if (isElement(c))
                continue;
            const double needed =
                Lines(static_cast<std::size_t>(CaptionOf(schedule_, c).size()), widths_[c]) *
                    LinePoints +
                4;
            // The caption row takes only what the group row leaves uncovered. A caption of 4 lines
            // needs 64 points, so above a group row of 19 it asks 45 here.
            captionHeight = std::max(captionHeight, needed - groupHeight);
        }
        worksheet_set_row(sheet_, GroupCaptionRow, groupHeight, nullptr);
        worksheet_set_row(sheet_, CaptionRow, captionHeight, nullptr);
    }

    // The profile's or grade's text over the rows it spans; a row in no span empty.
    void writeSpanned(lxw_row_t row, lxw_col_t column, const std::u16string& text, std::size_t span,
                      bool bold, lxw_row_t& coveredTo) {
        lxw_format* format = formats_.text[bold];
        if (span == 0) {
            // A span of 3 opened at sheet row 4 sets coveredTo to 6. Rows 5 and 6 are then left
            // alone, having got their format from the merge, and row 7 gets a bordered blank if it
            // opens no span. This works only while the rows are written from top to bottom.
            if (row > coveredTo)
                worksheet_write_blank(sheet_, row, column, format);
            return;
        }
        const auto last = static_cast<lxw_row_t>(row + span - 1);
        // The profile and the grade each pass a variable of their own, as their spans end at
        // different rows.
        coveredTo = last;
        const std::string words = EncodeUtf8(text);
        if (span > 1)
            worksheet_merge_range(sheet_, row, column, last, column, words.c_str(), format);
        else
            worksheet_write_string(sheet_, row, column, words.c_str(), format);
        // Words that take more lines than their rows give make the first row taller.
        const double lines = Lines(Characters(text), widths_[column]);
        // Five lines over 3 rows make the first one (5 - 3 + 1) * 15 = 45 points, and the two
        // others add 15 each, 75 in all. The larger need wins when both columns ask for the same
        // row.
        if (lines > static_cast<double>(span)) {
            double& height = heights_[row];
            height = std::max(height, (lines - static_cast<double>(span) + 1) * LinePoints);
        }
    }

    void writeRow(std::size_t r) {
        const MetalScheduleRow& row = schedule_.rows[r];
        const auto at = static_cast<lxw_row_t>(FirstRow + r);
        const bool bold = row.kind != MetalScheduleRow::Kind::Item;
        writeSpanned(at, Profile, row.profile, row.profileSpan, bold, profileTo_);
        writeSpanned(at, Grade, row.grade, row.gradeSpan, bold, gradeTo_);
        // The blank carries the format, so an empty size still has its border.
        if (row.size.empty())
            worksheet_write_blank(sheet_, at, Size, formats_.text[bold]);
        else
            worksheet_write_string(sheet_, at, Size, EncodeUtf8(row.size).c_str(),
                                   formats_.text[bold]);
        worksheet_write_number(sheet_, at, Number, static_cast<double>(row.number),
                               formats_.number);
        const lxw_col_t total = columns_ - 1;
        for (std::size_t m = 0; m < row.masses.size(); ++m) {
            const lxw_col_t c = FirstElement + static_cast<lxw_col_t>(m);
            lxw_format* format = formats_.mass[bold];
            // A mass that is absent stays an empty bordered cell and not a zero.
            if (!row.masses[m]) {
                worksheet_write_blank(sheet_, at, c, format);
                continue;
            }
            // An item's masses are the tonnes printed; every sum is of the cells it adds.
            std::string formula;
            // A total that adds no other rows sums the elements of its own row. This test comes
            // first, so a weld metal row without adds also gets its total from its own cells and
            // not as a share of the total above.
            if (c == total && row.adds.empty()) {
                std::string cells = CellName(at, FirstElement);
                cells += ':';
                cells += CellName(at, total - 1);
                formula = SumOf({cells});
            } else if (row.kind == MetalScheduleRow::Kind::WeldMetal) {
                // Takes one hundredth of the cell right above, so that row must directly precede
                // this one. With 3 decimals 12.345 becomes 0.123, rounded as printed so that later
                // sums agree with the figures shown.
                formula = "=ROUND(";
                formula += CellName(at - 1, c); // «Всего масса металла»
                formula += "*0.01,";
                formula += std::to_string(schedule_.tonneDecimals);
                formula += ')';
            } else if (!row.adds.empty()) {
                // The adds are indices into the schedule's rows, and each column sums the same
                // rows in its own cells.
                formula = SumOf(CellsOf(row.adds, c));
            }
            // The formula stays empty for an item's mass in an element's column. Elsewhere it goes
            // along with the schedule's own text for the same cell.
            WriteNumber(sheet_, at, c, schedule_.MassText(row, m), format, formula);
        }
    }

    lxw_worksheet* sheet_;
    // Held by reference, so the schedule must last until write returns.
    const MetalSchedule& schedule_;
    Formats formats_;
    lxw_col_t columns_;
    // In units of a digit's width, one per column, and never below 2, which keeps the divisor in
    // Lines positive.
    std::vector<double> widths_;
    std::vector<bool> upright_;
    lxw_row_t profileTo_ = 0; // the last row of the span written last
    lxw_row_t gradeTo_ = 0;
    std::map<lxw_row_t, double> heights_; // rows taller than one line, in points
};

} // namespace

// Only fills the sheet; closing the book, which is what saves it, stays with the caller.
void WriteMetalScheduleSheet(lxw_workbook* book, lxw_worksheet* sheet,
                             const MetalSchedule& schedule, const QString& title) {
    ScheduleSheet(book, sheet, schedule).write(title);
}

// Counts the title and header rows too: 10 schedule rows give 14, which is also the index of the
// first free row.
std::size_t MetalScheduleSheetRows(const MetalSchedule& schedule) {
    return FirstRow + schedule.rows.size();
}

} // namespace tarven
