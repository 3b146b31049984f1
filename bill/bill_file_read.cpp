// Reading a bill's file through the calculation, and the messages of bad files.
#include "csv_records.h"
#include "item_file_fields.h"
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarven {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The columns the calculation writes, compared with what the file says.
constexpr std::array<BillColumn, 3> CalculatedColumns{BillColumn::ElementMass,
                                                      BillColumn::TotalMass, BillColumn::Cost};

// Asked of every column of every line: one table by column.
constexpr std::array<bool, BillColumnCount> CalculatedByColumn = [] {
    std::array<bool, BillColumnCount> table{};
    for (const BillColumn column : CalculatedColumns) {
        table[ColumnIndex(column)] = true;
    }
    return table;
}();

constexpr bool IsCalculated(BillColumn column) {
    return CalculatedByColumn[ColumnIndex(column)];
}

using Kind = BillFileError::Kind;

// Whether the texts are the same. The library's comparison orders them, and
// memcmp reads the item's texts, just written, in wider pieces than they
// were written in, which the processor cannot pass on from its stores.
bool SameText(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

using Fault = BillFileError::Fault;

// The columns of a file, in its order, and their titles.
struct FileLayout {
    constexpr FileLayout(std::span<const BillColumn> fileColumns,
                         std::span<const std::u16string_view> fileTitles)
        : columns(fileColumns), titles(fileTitles) {
        places.fill(static_cast<std::uint8_t>(columns.size()));
        for (std::size_t place = 0; place < columns.size(); ++place) {
            places[ColumnIndex(columns[place])] = static_cast<std::uint8_t>(place);
        }
    }

    std::span<const BillColumn> columns;
    std::span<const std::u16string_view> titles;
    // Asked for every column of every line: one table by column.
    std::array<std::uint8_t, BillColumnCount> places{};

    std::size_t size() const { return columns.size(); }
    // The place of the column in the file, from 0; the size for a column it lacks.
    std::size_t Place(BillColumn column) const { return places[ColumnIndex(column)]; }
};

constexpr auto AllColumns = [] {
    std::array<BillColumn, BillColumnCount> columns{};
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        columns[c] = static_cast<BillColumn>(c);
    }
    return columns;
}();

// Before the element and the price's unit: every price was per tonne.
constexpr std::array<BillColumn, 15> EarlierColumns{
    BillColumn::Number,     BillColumn::Family,   BillColumn::Product,    BillColumn::Size,
    BillColumn::SteelGrade, BillColumn::Length,   BillColumn::SheetWidth, BillColumn::SheetLength,
    BillColumn::Area,       BillColumn::UnitMass, BillColumn::Count,      BillColumn::ElementMass,
    BillColumn::TotalMass,  BillColumn::Price,    BillColumn::Cost,
};
constexpr auto EarlierTitles = [] {
    std::array<std::u16string_view, EarlierColumns.size()> titles{};
    for (std::size_t c = 0; c < EarlierColumns.size(); ++c) {
        titles[c] = BillColumnTitles[ColumnIndex(EarlierColumns[c])];
    }
    titles[13] = u"Цена, руб./т";
    return titles;
}();

// Before the surface.
constexpr auto UnsurfacedColumns = [] {
    std::array<BillColumn, BillColumnCount - 1> columns{};
    std::ranges::copy_if(AllColumns, columns.begin(),
                         [](BillColumn c) { return c != BillColumn::Surface; });
    return columns;
}();
constexpr auto UnsurfacedTitles = [] {
    std::array<std::u16string_view, UnsurfacedColumns.size()> titles{};
    for (std::size_t c = 0; c < UnsurfacedColumns.size(); ++c) {
        titles[c] = BillColumnTitles[ColumnIndex(UnsurfacedColumns[c])];
    }
    return titles;
}();

constexpr std::array<FileLayout, 3> Layouts{
    FileLayout{AllColumns, BillColumnTitles},
    FileLayout{UnsurfacedColumns, UnsurfacedTitles},
    FileLayout{EarlierColumns, EarlierTitles},
};

// An item's line of the file, or what is wrong with it.
struct ReadItem {
    std::optional<BillItem> item;
    bool recalculated = false;
    bool priceless = false;
    bool ignoredField = false;
};

// The columns of a calculation's inputs; the family reads some of them.
constexpr std::array<BillColumn, 7> InputColumns{
    BillColumn::Size, BillColumn::Length,   BillColumn::SheetWidth, BillColumn::SheetLength,
    BillColumn::Area, BillColumn::UnitMass, BillColumn::Count};

std::optional<double> ValueOf(const Decimal& value) {
    return TextToNumber(value.Text(DecimalComma), DecimalComma);
}

// The surface a metre or a square metre that makes the written surface: a
// section's is the surface over its length times its count, to 15
// significant digits, which is exactly the one it was written with; a
// checkered sheet's, its faces. Zero where nothing is written, or where
// nothing can be made of it (a count of 0).
Decimal WrittenUnitSurface(Family family, const InputTexts& inputs, std::u16string_view written) {
    if (written.empty()) {
        return {};
    }
    if (family == Family::CheckeredSheet) {
        return *Decimal::FromText(u"2", DecimalComma);
    }
    if (family != Family::Section && family != Family::Bar) {
        return {};
    }
    const auto surface = Decimal::FromText(written, DecimalComma);
    const auto length = Decimal::FromText(inputs[Input::Length], DecimalComma);
    const auto count = Decimal::FromText(inputs[Input::Count], DecimalComma);
    if (!surface || !length || !count) {
        return {};
    }
    const auto pieces = ValueOf(*length * *count);
    const auto total = ValueOf(*surface);
    if (!pieces || !total || !(*pieces > 0)) {
        return {};
    }
    return Decimal::FromText(NumberToText(*total / *pieces, DecimalComma), DecimalComma)
        .value_or(Decimal{});
}

// `fileFields` are the line's bytes after its number where its layout is the
// one the program writes, else empty.
std::variant<ReadItem, BillFileError> ReadLine(const std::vector<CsvField>& fields,
                                               const FileLayout& layout,
                                               std::string_view fileFields) {
    const std::size_t lastLine = fields.back().line;
    if (fields.size() < layout.size()) {
        return BillFileError{Kind::MissingField, lastLine, fields.size() + 1,
                             layout.titles[fields.size()]};
    }
    if (fields.size() > layout.size()) {
        return BillFileError{Kind::ExtraField, fields[layout.size()].line, layout.size() + 1};
    }
    // A column the layout lacks reads as empty.
    const CsvField absent{{}, lastLine, false};
    const auto field = [&](BillColumn column) -> const CsvField& {
        const std::size_t place = layout.Place(column);
        return place < fields.size() ? fields[place] : absent;
    };
    const auto errorAt = [&](Fault fault, BillColumn column) {
        const std::size_t place = layout.Place(column);
        return BillFileError{fault, field(column).line, place + 1,
                             place < layout.size() ? layout.titles[place] : u""};
    };
    const auto family = FamilyFromName(field(BillColumn::Family).text);
    if (!family) {
        return errorAt(Kind::UnknownFamily, BillColumn::Family);
    }
    // The first fault of the line's numbers, in the file's order.
    const auto firstFault = [&]() -> std::optional<BillFileError> {
        for (const BillColumn column : layout.columns) {
            const auto input = ColumnInput(*family, column);
            const bool calculated = IsCalculated(column);
            // The surface is written as the masses are, from the data's surface.
            const bool written = calculated || column == BillColumn::Surface;
            const bool optional = written || column == BillColumn::Price;
            if (!input && !optional) {
                continue;
            }
            const std::u16string_view text = field(column).text;
            if (text.empty()) {
                if (!optional) {
                    return errorAt(CalculationFailure::MissingInput, column);
                }
                continue;
            }
            if (input == Input::SizePicked || column == BillColumn::Price) {
                continue; // a name, or money the item reads itself
            }
            const auto value = TextToNumber(text, DecimalComma);
            if (!value) {
                return errorAt(CalculationFailure::NotANumber, column);
            }
            if ((input == Input::UnitMass || input == Input::SheetThickness) && !(*value > 0)) {
                return errorAt(CalculationFailure::InvalidCatalogueValue, column);
            }
            // Written masses are compared, not used: a negative one is merely wrong.
            if (*value < 0 && !written) {
                return errorAt(CalculationFailure::Negative, column);
            }
        }
        return std::nullopt;
    };
    const std::span<const Input> familyInputs = FamilyInputs(*family);
    const auto inputField = [&](Input input) -> const CsvField& {
        return field(InputColumn(input));
    };
    // Each text made once where it is held, not made empty and then assigned.
    const auto inputsOf = [&] {
        std::array<std::u16string_view, InputCount> texts{};
        for (const Input input : familyInputs) {
            texts[static_cast<std::size_t>(input)] = inputField(input).text;
        }
        return [&texts]<std::size_t... I>(std::index_sequence<I...>) {
            return InputTexts{{std::u16string(texts[I])...}};
        }
        (std::make_index_sequence<InputCount>{});
    };
    InputTexts inputs = inputsOf();
    const std::u16string_view unitName = field(BillColumn::PriceUnit).text;
    const auto unit = unitName.empty() ? PriceUnit::Tonne : PriceUnitFromName(unitName);
    if (!unit) {
        return firstFault().value_or(
            errorAt(ItemError::Kind::NotAPriceUnit, BillColumn::PriceUnit));
    }
    const Decimal unitSurface =
        WrittenUnitSurface(*family, inputs, field(BillColumn::Surface).text);
    const auto make = [&](std::u16string_view price, InputTexts&& texts) {
        return MakeWithFileFields(*family, field(BillColumn::Product).text,
                                  field(BillColumn::SteelGrade).text, std::move(texts), price,
                                  *unit, field(BillColumn::Element).text, unitSurface, fileFields);
    };
    auto made = make(field(BillColumn::Price).text, std::move(inputs));
    const auto* refused = std::get_if<ItemError>(&made);
    const bool priceless = refused && refused->fault == ItemError::Fault{ItemError::Kind::TooLarge};
    if (priceless) {
        made = make({}, inputsOf());
        refused = std::get_if<ItemError>(&made);
    }
    if (refused) {
        return firstFault().value_or(errorAt(
            std::visit([](auto fault) { return Fault{fault}; }, refused->fault), refused->column));
    }
    ReadItem read{std::move(std::get<BillItem>(made)), false, priceless, false};
    // The calculation read every input the way the line's check does, so an
    // item made from the texts as written leaves only the written masses to
    // check; the texts it changed (an area with a point), and the family by
    // dimensions with its own reading, are checked whole.
    bool asWritten = *family != Family::ByDimensions;
    for (std::size_t i = 0; i < familyInputs.size() && asWritten; ++i) {
        const std::u16string_view text = inputField(familyInputs[i]).text;
        asWritten = !text.empty() && SameText(read.item->input(familyInputs[i]), text);
    }
    if (!asWritten) {
        if (auto fault = firstFault()) {
            return *fault;
        }
    }
    // The surface written as the item has it is the usual case, told without parsing.
    const std::u16string_view surface = field(BillColumn::Surface).text;
    const bool surfaceAsMade = SameText(surface, read.item->Text(BillColumn::Surface));
    if (!surface.empty() && !surfaceAsMade && !TextToNumber(surface, DecimalComma)) {
        return errorAt(CalculationFailure::NotANumber, BillColumn::Surface);
    }
    for (const BillColumn column : InputColumns) {
        read.ignoredField =
            read.ignoredField || (!ColumnInput(*family, column) && !field(column).text.empty());
    }
    // Every layout has the three, in this order, as a walk along its columns meets them.
    bool calculatedAsMade = true;
    for (const BillColumn column : CalculatedColumns) {
        // A mass written as the calculation writes it is the usual case, told without parsing.
        const std::u16string_view written = field(column).text;
        const std::u16string_view calculated = read.item->Text(column);
        if (SameText(written, calculated)) {
            continue;
        }
        calculatedAsMade = false;
        if (!written.empty() && !TextToNumber(written, DecimalComma)) {
            return errorAt(CalculationFailure::NotANumber, column);
        }
        read.recalculated = read.recalculated ||
                            (!read.priceless && Decimal::FromText(written, DecimalComma) !=
                                                    Decimal::FromText(calculated, DecimalComma));
    }
    // The fields kept as read must be exactly those the item writes: each
    // written as the writer writes it, of the text the item shows. The item
    // holds the line's family, element, product and grade as they were read.
    // The inputs, the surface and the calculated columns are those just
    // compared, the columns of inputs the family does not read are empty, so
    // only the price and its unit are left; the rest is compared where any of
    // those differs.
    bool asRead = !fileFields.empty() && std::all_of(fields.begin() + 1, fields.end(),
                                                     [](const CsvField& f) { return f.asWritten; });
    if (asRead && asWritten && surfaceAsMade && calculatedAsMade && !read.ignoredField &&
        SameText(read.item->Text(BillColumn::Price), field(BillColumn::Price).text) &&
        SameText(read.item->Text(BillColumn::PriceUnit), field(BillColumn::PriceUnit).text)) {
        return read;
    }
    for (std::size_t c = 1; c < BillColumnCount && asRead; ++c) {
        const auto column = static_cast<BillColumn>(c);
        const bool asTheLine = column == BillColumn::Family || column == BillColumn::Element ||
                               column == BillColumn::Product || column == BillColumn::SteelGrade;
        asRead =
            fields[c].asWritten && (asTheLine || SameText(read.item->Text(column), fields[c].text));
    }
    if (!asRead && !fileFields.empty()) {
        RemakeFileFields(*read.item);
    }
    return read;
}

// The layout whose header the fields are, or the error at the first title
// that differs from the layout they follow longest.
std::variant<const FileLayout*, BillFileError> LayoutOf(const std::vector<CsvField>& fields) {
    const FileLayout* nearest = &Layouts.front();
    std::size_t nearestMatch = 0;
    for (const FileLayout& layout : Layouts) {
        std::size_t match = 0;
        while (match < layout.size() && match < fields.size() &&
               fields[match].text == layout.titles[match]) {
            ++match;
        }
        if (match == layout.size() && fields.size() == layout.size()) {
            return &layout;
        }
        if (match > nearestMatch) {
            nearest = &layout;
            nearestMatch = match;
        }
    }
    if (nearestMatch == nearest->size()) {
        return BillFileError{Kind::ExtraField, fields[nearestMatch].line, nearestMatch + 1};
    }
    return BillFileError{Kind::Header, 1, nearestMatch + 1, nearest->titles[nearestMatch]};
}

// Counted by the library's search for a byte, which reads many at a time:
// a count byte by byte took a fiftieth of the load.
std::size_t LineFeeds(std::string_view bytes) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos;
         at = bytes.find('\n', at + 1)) {
        ++count;
    }
    return count;
}

bool IsBlank(const std::vector<CsvField>& fields) {
    return std::ranges::all_of(fields, [](const CsvField& f) { return f.text.empty(); });
}

std::u16string Utf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string_view FaultText(Kind kind) {
    switch (kind) {
    case Kind::Empty:
        return u"файл пуст";
    case Kind::LineEnds:
        return u"строки разделены знаком CR, а не CR LF или LF";
    case Kind::Encoding:
        return u"текст не в кодировке UTF-8";
    case Kind::Header:
        return u"заголовок не такой, как у ведомости";
    case Kind::MissingField:
        return u"в строке не хватает полей";
    case Kind::ExtraField:
        return u"в строке лишнее поле";
    case Kind::Quoting:
        return u"кавычки поля не закрыты или после закрывающей кавычки есть текст";
    case Kind::UnknownFamily:
        break;
    }
    return u"неизвестный вид проката";
}

// The words of a field, where the window's message would speak to the user.
std::u16string_view FaultText(CalculationFailure failure) {
    switch (failure) {
    case CalculationFailure::MissingInput:
        return u"поле не заполнено";
    case CalculationFailure::NotANumber:
        return u"не число";
    case CalculationFailure::Negative:
        return u"отрицательное число";
    case CalculationFailure::InvalidCatalogueValue:
        return u"масса или толщина из справочника должна быть больше нуля";
    case CalculationFailure::OutOfRange:
        break;
    }
    return u"масса вне допустимого диапазона";
}

std::u16string FaultText(ItemError::Kind kind) {
    switch (kind) {
    case ItemError::Kind::NotAPriceUnit: {
        // In the sentence after the place, its capital goes small: «Ц» is basic Cyrillic.
        std::u16string text(NotAPriceUnitText);
        text[0] = static_cast<char16_t>(text[0] + (u'а' - u'А'));
        return text;
    }
    case ItemError::Kind::BadText:
        return u"текст длиннее 100 знаков или с управляющими знаками";
    case ItemError::Kind::NotEditable:
    case ItemError::Kind::TooLarge:
    case ItemError::Kind::TwoNumbers:
        break; // a file's line edits nothing, and is read without a price too large
    }
    return std::u16string(FaultText(CalculationFailure::OutOfRange));
}

// "строка 3, столбец 6 («Длина, м»): не число."
std::u16string PlacedFaultText(const BillFileError& error) {
    std::u16string text = u"строка " + Utf16(std::to_string(error.line)) + u", столбец " +
                          Utf16(std::to_string(error.column));
    if (!error.title.empty()) {
        text += u" («";
        text += error.title;
        text += u"»)";
    }
    text += u": ";
    text += std::visit([](auto fault) { return std::u16string(FaultText(fault)); }, error.fault);
    text += u'.';
    return text;
}

// Lines ended by CR alone: the whole file reads as one line.
bool HasOnlyCrLineEnds(std::string_view bytes) {
    return bytes.find('\n') == std::string_view::npos && bytes.find('\r') != std::string_view::npos;
}

// The rows from 1, the first few of them named.
std::u16string RowList(const std::vector<std::size_t>& rows) {
    constexpr std::size_t Named = 20;
    std::u16string list;
    for (std::size_t i = 0; i < rows.size() && i < Named; ++i) {
        if (i > 0) {
            list += u", ";
        }
        list += Utf16(std::to_string(rows[i] + 1));
    }
    if (rows.size() > Named) {
        list += u" и ещё " + Utf16(std::to_string(rows.size() - Named));
    }
    return list;
}

} // namespace

std::u16string BillFileErrorText(const BillFileError& error) {
    if (error.fault == Fault{Kind::Empty}) {
        return u"Файл пуст.";
    }
    if (error.fault == Fault{Kind::LineEnds}) { // the whole file, not a place in it
        return u"Файл не является ведомостью: " + std::u16string(FaultText(Kind::LineEnds)) + u".";
    }
    return u"Файл не является ведомостью: " + PlacedFaultText(error);
}

std::u16string LoadSummaryText(const LoadedBill& loaded) {
    std::u16string text;
    const auto paragraph = [&text](std::u16string part) {
        if (!text.empty()) {
            text += u"\n";
        }
        text += part;
    };
    if (!loaded.recalculatedRows.empty()) {
        paragraph(u"Массы не совпадали с рассчитанными по размерам и пересчитаны в строках: " +
                  RowList(loaded.recalculatedRows) + u".");
    }
    if (!loaded.skippedLines.empty()) {
        constexpr std::size_t Named = 10;
        std::u16string lines = u"Не загружены строки файла:";
        for (std::size_t i = 0; i < loaded.skippedLines.size() && i < Named; ++i) {
            lines += u'\n';
            lines += PlacedFaultText(loaded.skippedLines[i]);
        }
        if (loaded.skippedLines.size() > Named) {
            lines += u"\nи ещё " + Utf16(std::to_string(loaded.skippedLines.size() - Named));
        }
        paragraph(std::move(lines));
    }
    if (!loaded.pricelessRows.empty()) {
        paragraph(u"Цена не принята, стоимость была бы больше 15 значащих цифр, в строках: " +
                  RowList(loaded.pricelessRows) + u".");
    }
    if (!loaded.ignoredFieldRows.empty()) {
        paragraph(u"Не прочитаны поля, которые вид проката не использует, в строках: " +
                  RowList(loaded.ignoredFieldRows) + u".");
    }
    return text;
}

std::variant<LoadedBill, BillFileError>
ReadBillFile(std::string_view bytes, const std::function<bool(std::size_t read)>& progress) {
    const std::size_t markBytes = bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    if (markBytes > 0) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    if (bytes.empty()) {
        return BillFileError{Kind::Empty, 1, 1};
    }
    CsvRecordReader reader(bytes);
    std::vector<CsvField> fields;
    if (!reader.Next(fields)) {
        return HasOnlyCrLineEnds(bytes) ? BillFileError{Kind::LineEnds, 1, 1} : *reader.error();
    }
    const auto layout = LayoutOf(fields);
    if (const auto* error = std::get_if<BillFileError>(&layout)) {
        if (error->fault == Fault{Kind::Header} && HasOnlyCrLineEnds(bytes)) {
            return BillFileError{Kind::LineEnds, 1, 1};
        }
        return *error;
    }
    LoadedBill loaded;
    // A line for each item, as the program writes them: the list never grows item by item.
    loaded.bill.Reserve(LineFeeds(bytes));
    while (reader.Next(fields)) {
        if (progress && !progress(markBytes + reader.position())) {
            loaded.stopped = true;
            return loaded;
        }
        if (IsBlank(fields)) {
            continue;
        }
        const FileLayout& lineLayout = *std::get<const FileLayout*>(layout);
        auto read = ReadLine(fields, lineLayout,
                             &lineLayout == &Layouts.front() ? reader.afterFirstField()
                                                             : std::string_view());
        if (auto* error = std::get_if<BillFileError>(&read)) {
            loaded.skippedLines.push_back(*error);
            continue;
        }
        auto& item = std::get<ReadItem>(read);
        const std::size_t row = loaded.bill.size();
        for (const auto& [flag, rows] : {std::pair{item.recalculated, &loaded.recalculatedRows},
                                         std::pair{item.priceless, &loaded.pricelessRows},
                                         std::pair{item.ignoredField, &loaded.ignoredFieldRows}}) {
            if (flag) {
                rows->push_back(row);
            }
        }
        loaded.bill.Append(std::move(*item.item));
    }
    if (reader.error()) {
        return *reader.error();
    }
    return loaded;
}

} // namespace tarven
