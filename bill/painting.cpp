// The paint the list's surface takes.
#include "tarven/bill/painting.h"

#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace tarven {

namespace {

// For the shown results only; the quotients keep their 15 digits until they are printed.
constexpr int ResultDecimals = 2;

// A typed number as the fields keep it (a point after a digit is a comma).
std::optional<Decimal> Typed(std::u16string_view text) {
    return Decimal::FromText(NormalisedNumberText(text), DecimalComma);
}

bool IsBlank(std::u16string_view text) {
    return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

Decimal Of(std::u16string_view text) {
    // Dereferenced without a check, so it is for literals that are surely numbers, never for typed
    // text.
    return *Decimal::FromText(text, DecimalComma);
}

// a / b to 15 significant digits; nothing where it is no finite number.
std::optional<Decimal> Quotient(const Decimal& a, const Decimal& b) {
    // The division is done in floating point, hence the way there and back through text. A divisor
    // that is not above zero gives nothing, while a dividend of zero is allowed.
    const auto x = TextToNumber(a.Text(DecimalComma), DecimalComma);
    const auto y = TextToNumber(b.Text(DecimalComma), DecimalComma);
    if (!x || !y || !(*y > 0))
        return std::nullopt;
    const auto q = RoundToFifteenDigits(*x / *y);
    if (!q)
        return std::nullopt;
    return Decimal::FromText(NumberToText(*q, DecimalComma), DecimalComma);
}

std::u16string Fixed(const Decimal& value) {
    return value.FixedText(ResultDecimals, DecimalComma);
}

std::u16string Plain(const Decimal& value) {
    return value.Text(DecimalComma);
}

// The parts one after another; appended, as GCC 12's -Wrestrict misfires on a
// literal added to a text.
std::u16string Joined(std::initializer_list<std::u16string_view> parts) {
    std::u16string line;
    for (const std::u16string_view part : parts)
        line += part;
    return line;
}

std::optional<double> ValueOf(const Decimal& value) {
    return TextToNumber(Plain(value), DecimalComma);
}

} // namespace

std::variant<Painting, PaintField> PaintFor(const Decimal& area, const PaintSystem& system) {
    constexpr double MostCoats = 99;
    constexpr double AllSolids = 100;
    // The fields are checked in the order of PaintField and the first bad one is returned, so a
    // later error shows only once the earlier ones are mended.
    const auto coats = IsBlank(system.coats) ? std::nullopt : Typed(system.coats);
    // Comparing with the value rounded to no decimals refuses 1,5 coats but takes 2,0. A number
    // that cannot be read as a double counts as 100 and fails the limit of 99.
    if (!coats || coats->IsZero() || !(coats->Rounded(0) == *coats) ||
        ValueOf(*coats).value_or(MostCoats + 1) > MostCoats)
        return PaintField::Coats;
    const auto film = IsBlank(system.film) ? std::nullopt : Typed(system.film);
    if (!film || film->IsZero())
        return PaintField::Film;
    const auto solids = IsBlank(system.solids) ? std::nullopt : Typed(system.solids);
    if (!solids || solids->IsZero() || ValueOf(*solids).value_or(AllSolids + 1) > AllSolids)
        return PaintField::Solids;
    const auto losses = Typed(system.losses);
    if (!losses)
        return PaintField::Losses;
    // Stays empty for a blank field, which leaves out the kilograms, the density among the given
    // values and the last line.
    std::optional<Decimal> density;
    if (!IsBlank(system.density)) {
        density = Typed(system.density);
        if (!density || density->IsZero())
            return PaintField::Density;
    }
    // Solids of 50 % and a film of 60 µm give 500 / 60 = 8,33333333333333 m² a litre.
    const auto spread = Quotient(Of(u"10") * *solids, *film);
    if (!spread)
        return PaintField::Film;
    // area × coats × film × (100 + losses) / (1000 × solids): one quotient of exact products.
    const auto litres =
        Quotient(area * *coats * *film * (Of(u"100") + *losses), Of(u"1000") * *solids);
    // The film and the solids have passed their checks and the spread could be worked out, so a
    // failure here is put down to the losses.
    if (!litres)
        return PaintField::Losses;

    Painting painting;
    painting.area = Fixed(area);
    painting.spread = Fixed(*spread);
    // For 120 m², 2 coats, 60 µm, 50 % solids and 10 % losses this is 1584000 / 50000 = 31,68.
    // Working on from the printed spread of 8,33 would give 31,69, so the printed formula can
    // differ from its result in the last digit.
    painting.litres = Fixed(*litres);
    painting.lines.push_back(Joined({u"Площадь поверхности: ", painting.area, u" м²"}));
    std::u16string given =
        Joined({u"Слоёв: ", Plain(*coats), u", сухая плёнка слоя ", Plain(*film),
                u" мкм, сухой остаток ", Plain(*solids), u" %, потери ", Plain(*losses), u" %"});
    if (density) {
        // Multiplies the litres before they are cut to two decimals: 31,68 at 1,3 kg/l is 41,184,
        // printed as 41,18.
        painting.kilograms = Fixed(*litres * *density);
        given += Joined({u", плотность ", Plain(*density), u" кг/л"});
    }
    // Pushed only after the density has been added, since the text is moved away.
    painting.lines.push_back(std::move(given));
    painting.lines.push_back(
        Joined({u"Теоретический расход = 10 × сухой остаток / плёнка = 10 × ", Plain(*solids),
                u" / ", Plain(*film), u" = ", painting.spread, u" м²/л"}));
    painting.lines.push_back(
        Joined({u"Краска = площадь × слои / расход × (1 + потери / 100) = ", painting.area, u" × ",
                Plain(*coats), u" / ", painting.spread, u" × (1 + ", Plain(*losses), u" / 100) = ",
                painting.litres, u" л"}));
    // The fifth line, present only with a density; without one there are four.
    if (density)
        painting.lines.push_back(Joined({u"Масса краски = ", painting.litres, u" × ",
                                         Plain(*density), u" = ", painting.kilograms, u" кг"}));
    return painting;
}

} // namespace tarven
