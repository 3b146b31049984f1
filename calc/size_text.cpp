// TARVEN: mass calculator of rolled steel products.
// Designations and product texts of the sizes weighed by their dimensions.
#include "tarven/calc/size_text.h"

#include "tarven/calc/number_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarven {

namespace {

// Writes the size of a product weighed by its dimensions as text and reads such text back.
// SizeDesignation gives the lower-case form, and ParseSizeDesignation takes it apart from both
// ends: the leading word comes off the front, then the density and the sharp corners off the tail,
// and what is left must be dimensions. DesignatedProductText chains that parser to ProductText, so
// a stored designation becomes a full product line. Words is read by ShapeIndex, so its rows have
// to stay in the order of Shapes.
struct ShapeWords {
    std::u16string_view designation; // lower case, as the list of calculations keeps it
    std::u16string_view product;     // the product's first word(s)
};

// Indexed by ShapeIndex.
constexpr std::array<ShapeWords, Shapes.size()> Words{{
    {u"круг", u"Круг"},
    {u"квадрат", u"Квадрат"},
    {u"шестигранник", u"Шестигранник"},
    {u"полоса", u"Полоса"},
    {u"лист", u"Лист"},
    {u"труба", u"Труба"},
    {u"труба профильная", u"Труба профильная"},
    {u"уголок", u"Уголок"},
}};

constexpr std::u16string_view SharpCornersWords = u"острые углы";
constexpr std::u16string_view DensityWords = u"ρ";

// The words a designation may start with, longest first so that «труба
// профильная» is not read as «труба».
struct LeadingWord {
    std::u16string_view word;
    Shape shape;
};
// The search takes the first word that fits, so a new word goes ahead of any shorter word it
// starts with. «плита» is read as a sheet too, though Words writes a sheet as «лист».
constexpr std::array<LeadingWord, 9> LeadingWords{{
    {u"труба профильная", Shape::HollowSection},
    {u"шестигранник", Shape::Hexagon},
    {u"квадрат", Shape::Square},
    {u"уголок", Shape::Angle},
    {u"полоса", Shape::Strip},
    {u"труба", Shape::RoundTube},
    {u"плита", Shape::Sheet},
    {u"круг", Shape::Round},
    {u"лист", Shape::Sheet},
}};

// Cyrillic codes lie above the Latin ones, so one comparison with А picks the offset. Ё stands
// outside А..Я and needs its own case.
char16_t Lower(char16_t c) {
    if ((c >= u'А' && c <= u'Я') || (c >= u'A' && c <= u'Z')) {
        return static_cast<char16_t>(c + (c >= u'А' ? u'а' - u'А' : u'a' - u'A'));
    }
    return c == u'Ё' ? u'ё' : c;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Both the Latin x and the Cyrillic х are here. Their capitals are not, because the parser
// lower-cases the text first.
bool IsSeparator(char16_t c) {
    return c == u'x' || c == u'х' || c == u'×' || c == u'*';
}

// One dimension: digits with a point or a comma, no sign.
std::optional<double> Dimension(std::u16string_view text) {
    text = Trimmed(text);
    // The first character has to be a digit, which turns away signs and forms such as «,5» before
    // the conversion sees them.
    if (text.empty() || !(text.front() >= u'0' && text.front() <= u'9')) {
        return std::nullopt;
    }
    std::u16string number(text);
    // With points made commas, «6.5» and «6,5» give the same number.
    std::ranges::replace(number, u'.', DecimalComma);
    return TextToNumber(number, DecimalComma);
}

std::vector<double> Dimensions(std::u16string_view text) {
    std::vector<double> numbers;
    while (true) {
        const auto end = std::ranges::find_if(text, IsSeparator);
        const auto number = Dimension(text.substr(0, static_cast<std::size_t>(end - text.begin())));
        if (!number) {
            // One unreadable part drops the whole list, so «20x30x» gives no numbers at all and
            // not the two read so far.
            return {};
        }
        numbers.push_back(*number);
        if (end == text.end()) {
            return numbers;
        }
        // The + 1 steps over the separator; it cannot pass the end, since a text without a
        // separator has returned above.
        text.remove_prefix(static_cast<std::size_t>(end - text.begin()) + 1);
    }
}

// The shape's number of dimensions, an equal angle's two among them.
std::optional<ShapeSize> Sized(Shape shape, const std::vector<double>& numbers) {
    ShapeSize size{shape, {}, false};
    const std::size_t fields = Describe(shape).fields.size();
    // The bare word «труба» with three numbers, as in «труба 60x40x3», means a hollow section; the
    // longer word is not required.
    if (shape == Shape::RoundTube && numbers.size() == 3) {
        size.shape = Shape::HollowSection;
    } else if (shape == Shape::Angle && numbers.size() == 2) {
        // An equal angle may name its leg once: «уголок 63x5» is stored as 63, 63, 5, just like
        // «уголок 63x63x5».
        size.mm = {numbers[0], numbers[0], numbers[1]};
        return size;
    } else if (numbers.size() != fields) {
        return std::nullopt;
    }
    std::ranges::copy(numbers, size.mm.begin());
    return size;
}

std::u16string Number(double value) {
    return NumberToText(value, DecimalComma);
}

// The dimensions of the size as its shape has them, joined by the separator.
std::u16string JoinedDimensions(const ShapeSize& size, std::u16string_view separator) {
    std::u16string text;
    // The count comes from the shape's fields and not from mm, so slots the shape does not use are
    // never written.
    for (std::size_t i = 0; i < Describe(size.shape).fields.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += Number(size.mm[i]);
    }
    return text;
}

} // namespace

// The order is word, dimensions, sharp corners, density, each tail part after a comma.
// ParseSizeDesignation strips the tail in the reverse order, so a change here needs the matching
// change there.
std::u16string SizeDesignation(const ShapeSize& size, std::optional<double> densityKgPerM3) {
    std::u16string text(Words[ShapeIndex(size.shape)].designation);
    text += u' ';
    text += JoinedDimensions(size, u"x");
    if (size.shape == Shape::HollowSection && size.sharpCorners) {
        text += u", ";
        text += SharpCornersWords;
    }
    if (densityKgPerM3) {
        text += u", ";
        text += DensityWords;
        text += u' ';
        text += Number(*densityKgPerM3);
    }
    return text;
}

std::optional<DesignatedSize> ParseSizeDesignation(std::u16string_view text) {
    std::u16string lower(Trimmed(text));
    std::ranges::transform(lower, lower.begin(), Lower);
    // The views below point into lower, which therefore has to outlive them and stay unchanged.
    std::u16string_view rest = lower;
    const auto leading = std::ranges::find_if(
        LeadingWords, [&](const LeadingWord& w) { return rest.starts_with(w.word); });
    if (leading == LeadingWords.end()) {
        return std::nullopt;
    }
    rest.remove_prefix(leading->word.size());
    std::optional<double> density;
    // The density is last in the text, so it is cut off first. Once ρ is present, a number must
    // follow it and a comma must precede it: «круг 20 ρ 7850» is refused, «круг 20, ρ 7850» is
    // read.
    if (const auto at = rest.rfind(DensityWords); at != std::u16string_view::npos) {
        density = Dimension(rest.substr(at + DensityWords.size()));
        if (!density) {
            return std::nullopt;
        }
        rest = Trimmed(rest.substr(0, at));
        if (!rest.ends_with(u',')) {
            return std::nullopt;
        }
        rest.remove_suffix(1);
    }
    bool sharpCorners = false;
    if (rest.ends_with(SharpCornersWords)) {
        sharpCorners = true;
        rest.remove_suffix(SharpCornersWords.size());
        rest = Trimmed(rest);
        // Unlike the one before ρ, this comma may be left out.
        if (rest.ends_with(u',')) {
            rest.remove_suffix(1);
        }
    }
    rest = Trimmed(rest);
    // Lower leaves Ø as it is, so the capital and the small sign are both listed. A space after
    // the sign is trimmed later by Dimension.
    if (leading->shape == Shape::Round && !rest.empty() &&
        std::u16string_view(u"Øø⌀").find(rest.front()) != std::u16string_view::npos) {
        rest.remove_prefix(1);
    }
    auto size = Sized(leading->shape, Dimensions(rest));
    // The corners can be checked only now, because Sized may have turned a «труба» with three
    // numbers into a hollow section.
    if (!size || (sharpCorners && size->shape != Shape::HollowSection)) {
        return std::nullopt;
    }
    size->sharpCorners = sharpCorners;
    return DesignatedSize{*size, density};
}

// The density is always written, while an empty material leaves out its comma as well.
std::u16string ProductText(const ShapeSize& size, std::u16string_view material,
                           double densityKgPerM3) {
    std::u16string text(Words[ShapeIndex(size.shape)].product);
    text += size.shape == Shape::Round ? u" Ø" : u" ";
    text += JoinedDimensions(size, u" × ");
    if (size.shape == Shape::HollowSection && size.sharpCorners) {
        text += u", ";
        text += SharpCornersWords;
    }
    if (!material.empty()) {
        text += u", ";
        text += material;
    }
    text += u", ρ ";
    text += Number(densityKgPerM3);
    text += u" кг/м³";
    return text;
}

std::optional<std::u16string> DesignatedProductText(std::u16string_view designation,
                                                    std::u16string_view material) {
    const std::optional<DesignatedSize> designated = ParseSizeDesignation(designation);
    // A designation without a density of its own gives no text, since ProductText needs a value to
    // print.
    if (!designated || !designated->densityKgPerM3) {
        return std::nullopt;
    }
    return ProductText(designated->size, material, *designated->densityKgPerM3);
}

} // namespace tarven
