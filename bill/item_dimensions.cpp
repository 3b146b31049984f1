// One column for the four an item may be measured by: length, sheet width and length, area.
#include "tarven/bill/item_dimensions.h"

#include <array>
#include <optional>

namespace tarven {

namespace {

// The spaces round the sign are for reading only: EditedDimensions looks for the bare sign and
// trims what stands beside it, so this text comes back as the same two numbers.
constexpr std::u16string_view Times = u" × ";

// Only what the item may be edited in: a sheet by its dimensions has its
// length in its size, and no piece length.
bool Reads(const BillItem& item, BillColumn column) {
    return item.IsEditable(column);
}

bool IsSheet(const BillItem& item) {
    return Reads(item, BillColumn::SheetWidth) && Reads(item, BillColumn::SheetLength);
}

// The single column of an item that is not a sheet: its length or its area.
std::optional<BillColumn> SingleColumn(const BillItem& item) {
    // Area is asked first, so an item that lets both be edited is shown and edited by its area.
    for (const BillColumn column : {BillColumn::Area, BillColumn::Length}) {
        if (Reads(item, column))
            return column;
    }
    return std::nullopt;
}

std::u16string WithUnit(std::u16string text, std::u16string_view unit) {
    // An empty input stays empty rather than becoming a unit on its own.
    if (!text.empty()) {
        text += u' ';
        text += unit;
    }
    return text;
}

// Takes off ordinary and no-break spaces at both ends; a tab or any other character stays and goes
// on to BillItem::Edited.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\u00A0'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\u00A0'))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool HasDimensions(const BillItem& item) {
    return IsSheet(item) || SingleColumn(item).has_value();
}

std::u16string DimensionsEditText(const BillItem& item) {
    if (!IsSheet(item)) {
        const std::optional<BillColumn> single = SingleColumn(item);
        return single ? std::u16string(item.Text(*single)) : std::u16string();
    }
    const std::u16string_view width = item.Text(BillColumn::SheetWidth);
    const std::u16string_view length = item.Text(BillColumn::SheetLength);
    // With one side given the sign is kept, «1500 × », so the text still tells which side is
    // absent; EditedDimensions refuses it until the other is typed.
    if (width.empty() && length.empty())
        return {};
    std::u16string text(width);
    text += Times;
    text += length;
    return text;
}

std::u16string DimensionsText(const BillItem& item) {
    if (IsSheet(item))
        return WithUnit(DimensionsEditText(item), u"мм");
    // An item with no column also gets «м» here, but its text is empty and WithUnit then adds
    // nothing.
    return WithUnit(DimensionsEditText(item),
                    SingleColumn(item) == BillColumn::Area ? u"м²" : u"м");
}

std::variant<BillItem, ItemError> EditedDimensions(const BillItem& item, std::u16string_view text) {
    if (!IsSheet(item)) {
        const std::optional<BillColumn> single = SingleColumn(item);
        if (!single)
            return ItemError{ItemError::Kind::NotEditable, BillColumn::Length};
        return item.Edited(*single, text);
    }
    constexpr std::array<char16_t, 6> Signs{u'×', u'x', u'X', u'х', u'Х', u'*'};
    const std::size_t sign = text.find_first_of(std::u16string_view(Signs.data(), Signs.size()));
    const ItemError twoNumbers{ItemError::Kind::TwoNumbers, BillColumn::SheetWidth};
    // Exactly one sign is allowed: «1500х3000» splits at index 4 into «1500» and «3000», while
    // «1500» and «1500×3000×2» both fail.
    if (sign == std::u16string_view::npos ||
        text.find_first_of(std::u16string_view(Signs.data(), Signs.size()), sign + 1) !=
            std::u16string_view::npos)
        return twoNumbers;
    const std::u16string_view width = Trimmed(text.substr(0, sign));
    const std::u16string_view length = Trimmed(text.substr(sign + 1));
    if (width.empty() || length.empty())
        return twoNumbers;
    // The width goes into a copy and the length into a copy of that, so an error in either leaves
    // the caller's item as it was.
    auto widened = item.Edited(BillColumn::SheetWidth, width);
    if (const auto* error = std::get_if<ItemError>(&widened))
        return *error;
    return std::get<BillItem>(widened).Edited(BillColumn::SheetLength, length);
}

} // namespace tarven
