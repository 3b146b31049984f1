// TARVEN: mass calculator of rolled steel products.
// Reading a bill's file through the calculation, and the messages of bad files.
#include "csv_records.h"
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"

#include <algorithm>
#include <array>
#include <optional>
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

using Kind = BillFileError::Kind;

Kind FileErrorKind(ItemError::Kind kind) {
    switch (kind) {
    case ItemError::Kind::MissingInput:
        return Kind::MissingInput;
    case ItemError::Kind::NotANumber:
        return Kind::NotANumber;
    case ItemError::Kind::Negative:
        return Kind::Negative;
    case ItemError::Kind::InvalidCatalogueValue:
        return Kind::InvalidCatalogueValue;
    case ItemError::Kind::OutOfRange:
    case ItemError::Kind::NotEditable:
        break;
    }
    return Kind::OutOfRange;
}

// An item's line of the file, or what is wrong with it.
struct ReadItem {
    std::optional<BillItem> item;
    bool recalculated = false;
};

std::variant<ReadItem, BillFileError> ReadLine(const std::vector<CsvField>& fields) {
    const std::size_t lastLine = fields.back().line;
    if (fields.size() < BillColumnCount) {
        return BillFileError{Kind::MissingField, lastLine, fields.size() + 1};
    }
    if (fields.size() > BillColumnCount) {
        return BillFileError{Kind::ExtraField, fields[BillColumnCount].line, BillColumnCount + 1};
    }
    const auto field = [&](BillColumn column) -> const CsvField& {
        return fields[ColumnIndex(column)];
    };
    const auto errorAt = [&](Kind kind, BillColumn column) {
        return BillFileError{kind, field(column).line, ColumnIndex(column) + 1};
    };
    const auto family = FamilyFromName(field(BillColumn::Family).text);
    if (!family) {
        return errorAt(Kind::UnknownFamily, BillColumn::Family);
    }
    // Checked column by column, so that the fault reported is the first of the line.
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        const auto column = static_cast<BillColumn>(c);
        const auto input = ColumnInput(*family, column);
        const bool calculated =
            std::ranges::find(CalculatedColumns, column) != CalculatedColumns.end();
        const bool optional = calculated || column == BillColumn::Price;
        if (!input && !optional) {
            continue;
        }
        const std::u16string& text = fields[c].text;
        if (text.empty()) {
            if (!optional) {
                return errorAt(Kind::MissingInput, column);
            }
            continue;
        }
        if (input == Input::SizePicked) {
            continue; // a name, not a number
        }
        const auto value = TextToNumber(text, DecimalComma);
        if (!value) {
            return errorAt(Kind::NotANumber, column);
        }
        if ((input == Input::UnitMass || input == Input::SheetThickness) && !(*value > 0)) {
            return errorAt(Kind::InvalidCatalogueValue, column);
        }
        // Written masses are compared, not used: a negative one is merely wrong.
        if (*value < 0 && !calculated) {
            return errorAt(Kind::Negative, column);
        }
    }
    InputTexts inputs;
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        if (const auto input = ColumnInput(*family, static_cast<BillColumn>(c))) {
            inputs[*input] = fields[c].text;
        }
    }
    auto made =
        BillItem::Make(*family, field(BillColumn::Product).text, field(BillColumn::SteelGrade).text,
                       std::move(inputs), field(BillColumn::Price).text);
    if (const auto* error = std::get_if<ItemError>(&made)) {
        return errorAt(FileErrorKind(error->kind), error->column);
    }
    ReadItem read{std::move(std::get<BillItem>(made)), false};
    for (const BillColumn column : CalculatedColumns) {
        const auto written = Decimal::FromText(field(column).text, DecimalComma);
        const auto calculated = Decimal::FromText(read.item->Text(column), DecimalComma);
        read.recalculated = read.recalculated || written != calculated;
    }
    return read;
}

bool IsBlank(const std::vector<CsvField>& fields) {
    return std::ranges::all_of(fields, [](const CsvField& f) { return f.text.empty(); });
}

std::u16string Utf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string_view KindText(Kind kind) {
    switch (kind) {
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
        return u"неизвестный вид проката";
    case Kind::MissingInput:
        return u"поле не заполнено";
    case Kind::NotANumber:
        return u"не число";
    case Kind::Negative:
        return u"отрицательное число";
    case Kind::InvalidCatalogueValue:
        return u"масса или толщина из справочника должна быть больше нуля";
    case Kind::OutOfRange:
        break;
    }
    return u"масса вне допустимого диапазона";
}

} // namespace

std::u16string BillFileErrorText(const BillFileError& error) {
    std::u16string text = u"Файл не является ведомостью: строка " +
                          Utf16(std::to_string(error.line)) + u", столбец " +
                          Utf16(std::to_string(error.column));
    if (error.column <= BillColumnCount) {
        text += u" («";
        text += BillColumnTitles[error.column - 1];
        text += u"»)";
    }
    text += u": ";
    text += KindText(error.kind);
    text += u'.';
    return text;
}

std::variant<LoadedBill, BillFileError> ReadBillFile(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    CsvRecordReader reader(bytes);
    std::vector<CsvField> fields;
    if (!reader.Next(fields)) {
        return reader.error().value_or(BillFileError{Kind::Header, 1, 1});
    }
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        if (c == fields.size() || fields[c].text != BillColumnTitles[c]) {
            return BillFileError{Kind::Header, 1, c + 1};
        }
    }
    if (fields.size() > BillColumnCount) {
        return BillFileError{Kind::ExtraField, fields[BillColumnCount].line, BillColumnCount + 1};
    }
    LoadedBill loaded;
    while (reader.Next(fields)) {
        if (IsBlank(fields)) {
            continue;
        }
        auto read = ReadLine(fields);
        if (auto* error = std::get_if<BillFileError>(&read)) {
            return *error;
        }
        auto& item = std::get<ReadItem>(read);
        if (item.recalculated) {
            loaded.recalculatedRows.push_back(loaded.bill.size());
        }
        loaded.bill.Append(std::move(*item.item));
    }
    if (reader.error()) {
        return *reader.error();
    }
    return loaded;
}

} // namespace tarven
