// The designation grammar: keys of listed designations, typed texts taken apart, and the
// comparison of the two.
#include "tarven/catalogue/designation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarven {

namespace {

// Brings listed and typed designations to one folded spelling and grades how well they agree.
// KeyOf and TermsOf prepare the catalogue's side, and VocabularyOf gathers the words of its
// categories; ParseQuery uses that vocabulary to sort the typed tokens into category terms and the
// designation proper. Admits then tests a category against the terms, and Compare tests an entry's
// key against the designation. Both sides go through Fold and KeyText, so a change to either has
// to reach the stored keys and the queries alike.
constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\r' || c == u'\n';
}

// Lower-case letters of either alphabet, after Fold.
constexpr bool IsLetter(char16_t c) {
    // The Latin range is still needed after Fold, which keeps letters without a Cyrillic twin,
    // such as l, i and d, and turns the Cyrillic х into the Latin x.
    return (c >= u'a' && c <= u'z') || (c >= u'\u0430' && c <= u'\u045F');
}

// One character as designations are compared: lower case; ё is е; the
// Cyrillic х, the multiplication sign and the star are the Latin x of the
// lists; Latin letters that look Cyrillic are the Cyrillic ones, so «C8» and
// «A500C» typed on a Latin keyboard read as the lists write them; the
// diameter and angle signs are one mark each.
constexpr char16_t Fold(char16_t c) {
    // А..Я lie 0x20 below their small letters, but Ѐ..Џ lie 0x50 below theirs: Ё, U+0401, becomes
    // U+0451.
    if (c >= u'A' && c <= u'Z')
        c = static_cast<char16_t>(c - u'A' + u'a');
    else if (c >= u'\u0410' && c <= u'\u042F')
        c = static_cast<char16_t>(c + 0x20);
    else if (c >= u'\u0400' && c <= u'\u040F')
        c = static_cast<char16_t>(c + 0x50);
    // Looked up after lower-casing, so one pair serves both cases: Ё becomes ё above and е here.
    // The letter pairs follow the look of the capitals, hence b to в and h to н. Any literal
    // compared with folded text has to be spelled in the right-hand forms, without ё or the
    // Cyrillic х.
    constexpr std::array<std::pair<char16_t, char16_t>, 20> Same{{
        {u'a', u'а'}, {u'b', u'в'}, {u'c', u'с'}, {u'e', u'е'}, {u'h', u'н'},
        {u'k', u'к'}, {u'm', u'м'}, {u'o', u'о'}, {u'p', u'р'}, {u't', u'т'},
        {u'y', u'у'}, {u'ё', u'е'}, {u'х', u'x'}, {u'×', u'x'}, {u'*', u'x'},
        {u'Ø', u'ø'}, {u'⌀', u'ø'}, {u'∟', u'l'}, {u'∠', u'l'}, {u'\u00A0', u' '},
    }};
    for (const auto& [from, to] : Same) {
        if (c == from)
            return to;
    }
    return c;
}

Text FoldAll(std::u16string_view text) {
    Text folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), Fold);
    return folded;
}

// «16» and «6,5» are numbers; «6,», «,5» and «1,2,3» are not. Only the comma counts as a decimal
// mark, as KeyText has already replaced the points.
bool IsNumber(std::u16string_view text) {
    const auto comma = text.find(u',');
    const auto digits = [](std::u16string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), IsDigit);
    };
    if (comma == std::u16string_view::npos)
        return digits(text);
    return digits(text.substr(0, comma)) && digits(text.substr(comma + 1));
}

// A fraction's trailing zeros do not count: «10,0» is «10», «0,40» is «0,4».
Text WithoutTrailingZeros(const Text& text) {
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Only a comma right after a digit opens a fraction; other text is copied unchanged.
        if (text[i] != u',' || i == 0 || !IsDigit(text[i - 1]))
            continue;
        std::size_t end = i + 1;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        // kept moves back over the zeros but not past the comma. In «0,40» it stops after the 4;
        // in «10,0» it reaches the comma, which is then dropped too.
        std::size_t kept = end;
        while (kept > i + 1 && text[kept - 1] == u'0')
            --kept;
        if (kept == i + 1)
            out.pop_back(); // no fraction left, nor its comma
        else
            out.append(text, i + 1, kept - i - 1);
        // The loop's own increment moves on to end, the first character after the fraction.
        i = end - 1;
    }
    return out;
}

// Folded text to a key: no spaces; a point or comma between digits is the
// decimal comma, anywhere else punctuation that does not count.
Text KeyText(const Text& folded) {
    Text key;
    key.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char16_t c = folded[i];
        if (IsSpace(c))
            continue;
        if (c == u',' || c == u'.') {
            // The left neighbour is the last character kept, the right one the very next in the
            // text. A comma followed by a space is thus punctuation, even between two numbers.
            if (!key.empty() && IsDigit(key.back()) && i + 1 < folded.size() &&
                IsDigit(folded[i + 1]))
                key += u',';
            continue;
        }
        key += c;
    }
    return WithoutTrailingZeros(key);
}

// The number a series of sizes is known by: «16» of «16П», «6,5» of «6,5У»,
// «20» of «20Ш1» and of «20»; none for «63x63x5» or «С8-1150-0,6».
Text SeriesNumber(const Text& key) {
    std::size_t i = 0;
    while (i < key.size() && IsDigit(key[i]))
        ++i;
    if (i == 0)
        return {};
    // The comma is taken only with a digit behind it, so that the number never ends in a comma.
    if (i + 1 < key.size() && key[i] == u',' && IsDigit(key[i + 1])) {
        ++i;
        while (i < key.size() && IsDigit(key[i]))
            ++i;
    }
    const std::size_t numberEnd = i;
    // The x is left out of the suffix letters, or «20x30» would pass as number, letters, digits
    // and count as series 20.
    while (i < key.size() && IsLetter(key[i]) && key[i] != u'x')
        ++i;
    while (i < key.size() && IsDigit(key[i]))
        ++i;
    // The whole key has to be used up; anything left over, such as the dashes of «С8-1150-0,6»,
    // means there is no series number.
    return i == key.size() ? key.substr(0, numberEnd) : Text{};
}

std::vector<Text> Split(const Text& folded) {
    std::vector<Text> tokens;
    Text token;
    for (const char16_t c : folded) {
        if (IsSpace(c)) {
            if (!token.empty())
                tokens.push_back(std::move(token));
            // A moved-from string has no specified content, so it is cleared before the next token
            // is collected.
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(std::move(token));
    return tokens;
}

// A token without the punctuation around it: «(А240)», «уголок,».
Text Trimmed(Text token) {
    // Dashes, «[» and «№» are not in this set, because TakeMark still has to see them at the front
    // of a designation.
    constexpr std::u16string_view Around = u"(),;:";
    const auto first = token.find_first_not_of(Around);
    if (first == Text::npos)
        return {};
    const auto last = token.find_last_not_of(Around);
    return token.substr(first, last - first + 1);
}

// Applied to the class words of the lists and to the typed tokens alike, so «А-III» and «АIII»
// meet as one word.
Text WithoutDashes(Text token) {
    std::erase(token, u'-');
    return token;
}

bool AllLetters(std::u16string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), IsLetter);
}

bool Contains(const std::vector<Text>& words, std::u16string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Two-digit years turn over at 30: «93» is 1993, «30» is 1930 and «03» is 2003. The caller passes
// digits only, two or four of them.
int FullYear(std::u16string_view digits) {
    int year = 0;
    for (const char16_t c : digits)
        year = year * 10 + (c - u'0');
    if (digits.size() == 2)
        return year >= 30 ? 1900 + year : 2000 + year;
    return year;
}

// «8509-93» -> 8509 and 1993; «36.26.11-5-89» -> 36.26.11 and 1989.
std::pair<Text, int> StandardNumberAndYear(const Text& token) {
    const auto dash = token.find(u'-');
    if (dash == Text::npos)
        return {token, 0};
    // The number ends at the first dash and the year starts after the last one, so a part between
    // them is dropped. A tail that is not two or four digits gives year 0, which stands for no
    // year.
    const auto lastDash = token.rfind(u'-');
    const std::u16string_view year = std::u16string_view(token).substr(lastDash + 1);
    const bool isYear =
        (year.size() == 2 || year.size() == 4) && std::all_of(year.begin(), year.end(), IsDigit);
    return {token.substr(0, dash), isYear ? FullYear(year) : 0};
}

// The token has to be folded already; «CTO» typed in Latin letters then matches as well.
bool IsStandardWord(std::u16string_view token) {
    return token == u"гост" || token == u"сто" || token == u"асчм" || token == u"ту";
}

// A number of four digits or more, maybe with a year: «8509», «30245-2003».
bool LooksLikeStandardNumber(std::u16string_view token) {
    std::size_t digits = 0;
    while (digits < token.size() && IsDigit(token[digits]))
        ++digits;
    if (digits < 4)
        return false;
    if (digits == token.size())
        return true;
    // Some character follows the digits here, so digits + 1 is at most the length and substr
    // cannot throw. Dotted numbers such as «36.26.11» fail this test and are recognised only after
    // a standard word.
    const std::u16string_view year = token.substr(digits + 1);
    return token[digits] == u'-' && (year.size() == 2 || year.size() == 4) &&
           std::all_of(year.begin(), year.end(), IsDigit);
}

// One bit for each shape lets a query allow several at once. The enumerators have to stay below
// 32.
constexpr std::uint32_t Bit(SizeShape shape) {
    return std::uint32_t{1} << static_cast<unsigned>(shape);
}

// A mark before the designation narrows it to a kind of product: «L63x5»,
// «[16П», «I20», «Ø12», «d12», «-10».
std::uint32_t TakeMark(Text& designation) {
    if (designation.empty())
        return 0;
    const char16_t mark = designation.front();
    // Letters and the dash count as marks only before a digit, so a designation that merely begins
    // with such a letter keeps it. «[» needs no such check.
    const bool digitFollows = designation.size() > 1 && IsDigit(designation[1]);
    std::uint32_t shapes = 0;
    if (mark == u'[')
        shapes = Bit(SizeShape::Channel);
    else if (mark == u'l' && digitFollows)
        shapes = Bit(SizeShape::Angle);
    else if (mark == u'i' && digitFollows)
        shapes = Bit(SizeShape::IBeam);
    else if ((mark == u'ø' || mark == u'd') && digitFollows)
        shapes = Bit(SizeShape::Round) | Bit(SizeShape::Rebar);
    else if (mark == u'-' && digitFollows)
        shapes = Bit(SizeShape::FlatSheet);
    else if (mark == u'№')
        shapes = 0;
    else
        return 0;
    // Reached by «№» too, which is removed but narrows nothing. Just one mark is taken off.
    designation.erase(0, 1);
    return shapes;
}

// «10мм», «10 мм»: millimetres are what the lists mean anyway.
bool IsMillimetres(std::u16string_view token) {
    return token == u"мм";
}

} // namespace

// The family alone settles the shape except for sections, where the first word of the category
// name decides. That word has to equal a listed one in full; another ending gives Other.
SizeShape ShapeOf(Family family, std::u16string_view categoryName) {
    switch (family) {
    case Family::FlatSheet:
        return SizeShape::FlatSheet;
    case Family::CheckeredSheet:
        return SizeShape::CheckeredSheet;
    case Family::Bar:
        return SizeShape::Rebar;
    case Family::ProfiledSheet:
        return SizeShape::ProfiledSheet;
    case Family::ByDimensions:
        return SizeShape::Other; // no list of the catalogue
    case Family::Section:
        break;
    }
    const std::vector<Text> words = Split(FoldAll(categoryName));
    if (words.empty())
        return SizeShape::Other;
    constexpr std::array<std::pair<std::u16string_view, SizeShape>, 8> FirstWords{{
        {u"уголок", SizeShape::Angle},
        {u"швеллер", SizeShape::Channel},
        {u"двутавр", SizeShape::IBeam},
        {u"круг", SizeShape::Round},
        {u"квадрат", SizeShape::Square},
        {u"шестигранник", SizeShape::Hexagon},
        {u"полоса", SizeShape::Strip},
        {u"труба", SizeShape::Tube},
    }};
    for (const auto& [word, shape] : FirstWords) {
        if (words.front() == word)
            return shape;
    }
    return SizeShape::Other;
}

// The one spelling in which designations are compared: «10.0 X 20» becomes «10,0x20» and then,
// without the empty fraction, «10x20».
Text NormalisedDesignation(std::u16string_view text) {
    return KeyText(FoldAll(text));
}

DesignationKey KeyOf(std::u16string_view designation, SizeShape shape) {
    DesignationKey key;
    key.full = NormalisedDesignation(designation);
    key.number = SeriesNumber(key.full);
    // An equal angle also gets a form with the leg named once: «63x63x5» adds «63x5». With unequal
    // legs, as in «100x63x6», or with fewer than two x, shortForm stays empty.
    if (shape == SizeShape::Angle) {
        const auto first = key.full.find(u'x');
        const auto second = first == Text::npos ? Text::npos : key.full.find(u'x', first + 1);
        if (second != Text::npos &&
            std::u16string_view(key.full).substr(0, first) ==
                std::u16string_view(key.full).substr(first + 1, second - first - 1))
            key.shortForm = key.full.substr(0, first) + key.full.substr(second);
    }
    return key;
}

CategoryTerms TermsOf(Family family, std::u16string_view familyName,
                      std::u16string_view categoryName) {
    CategoryTerms terms;
    // The space keeps the family's last word apart from the category's first.
    const Text folded = FoldAll(Text(familyName) + u' ' + Text(categoryName));
    // Words: the runs of letters, «Просечно-вытяжной» giving two.
    Text word;
    // The space added at the end closes the last word, which would otherwise never be stored. Runs
    // of the standard and of the class, such as «гост», land in words as well.
    for (const char16_t c : folded + u' ') {
        if (IsLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            if (!Contains(terms.words, word))
                terms.words.push_back(word);
            word.clear();
        }
    }
    // The standard is the tail from its first word on: «ГОСТ Р 57837-2017».
    bool inStandard = false;
    for (Text token : Split(FoldAll(categoryName))) {
        token = Trimmed(std::move(token));
        if (token.empty())
            continue;
        // Once set, the flag holds for the rest of the name, so nothing after the standard word
        // can become a class word.
        if (!inStandard && IsStandardWord(token))
            inStandard = true;
        if (inStandard) {
            if (AllLetters(token)) {
                terms.standardWords.push_back(token);
            } else if (terms.standardNumber.empty() && IsDigit(token.front())) {
                std::tie(terms.standardNumber, terms.standardYear) = StandardNumberAndYear(token);
            }
        } else if (family == Family::Bar && std::any_of(token.begin(), token.end(), [](char16_t c) {
                       return IsDigit(c) || c == u'-';
                   })) {
            terms.classWords.push_back(WithoutDashes(token)); // «А-III», «(А400)», «А500С»
        }
    }
    return terms;
}

// The union of what the categories hold, without duplicates, as ParseQuery needs it to tell a term
// from a designation.
QueryVocabulary VocabularyOf(std::span<const CategoryTerms> categories) {
    QueryVocabulary vocabulary;
    const auto add = [](std::vector<Text>& to, const Text& word) {
        if (!word.empty() && !Contains(to, word))
            to.push_back(word);
    };
    for (const CategoryTerms& terms : categories) {
        for (const Text& word : terms.words) {
            // Shorter runs, such as the lone letters of a class, would claim parts of typed
            // designations. ParseQuery applies the same minimum to the typed token, so the two
            // tests have to change together.
            if (word.size() >= MinCategoryWord)
                add(vocabulary.categoryWords, word);
        }
        for (const Text& word : terms.classWords)
            add(vocabulary.classWords, word);
        add(vocabulary.standardNumbers, terms.standardNumber);
    }
    return vocabulary;
}

// The year needs no test of its own, because ParseQuery sets it only together with a standard
// number that is not empty.
bool DesignationQuery::narrowed() const {
    return shapes != 0 || !categoryWords.empty() || !categoryPrefixes.empty() ||
           !standardWords.empty() || !standardNumber.empty() || !classWords.empty();
}

// Each token goes to the first test that takes it, so the order matters: the standard comes before
// units, classes and category words, and whatever is left builds the designation. With «уголок
// 63x5 ГОСТ 8509-93» and a vocabulary holding «уголок», the result is a category word, the
// designation «63x5», number 8509 and year 1993.
DesignationQuery ParseQuery(std::u16string_view text, const QueryVocabulary& vocabulary) {
    DesignationQuery query;
    Text designation;
    bool standardNumberFollows = false;
    for (Text token : Split(FoldAll(text))) {
        token = Trimmed(std::move(token));
        if (token.empty())
            continue;
        // «р» belongs to the standard only right after a standard word, as in «ГОСТ Р»; elsewhere
        // it may be part of a designation.
        if (IsStandardWord(token) || (token == u"р" && standardNumberFollows)) {
            query.standardWords.push_back(token);
            standardNumberFollows = true;
            continue;
        }
        // After a standard word any token starting with a digit is its number. Without one, a
        // number of four digits or more has to be in the vocabulary; otherwise it stays in the
        // designation, where large dimensions belong.
        if ((standardNumberFollows && IsDigit(token.front())) ||
            (LooksLikeStandardNumber(token) &&
             Contains(vocabulary.standardNumbers, StandardNumberAndYear(token).first))) {
            std::tie(query.standardNumber, query.standardYear) = StandardNumberAndYear(token);
            standardNumberFollows = false;
            continue;
        }
        // Any other token ends the wait, so in «ГОСТ уголок 63» the 63 is a size and not a
        // standard.
        standardNumberFollows = false;
        if (IsMillimetres(token))
            continue;
        // The unit is cut only when a digit stands before it: «10мм» becomes «10». The length test
        // keeps the index from going below zero.
        if (token.size() > 2 && token.ends_with(u"мм") && IsDigit(token[token.size() - 3]))
            token.resize(token.size() - 2);
        // Tested before the designation is built, or «А500С» would be taken for part of the size.
        if (Contains(vocabulary.classWords, WithoutDashes(token))) {
            query.classWords.push_back(WithoutDashes(token));
            continue;
        }
        if (AllLetters(token) && token.size() >= MinCategoryWord) {
            if (Contains(vocabulary.categoryWords, token)) {
                query.categoryWords.push_back(token);
                continue;
            }
            // A word still being typed narrows too: «угол» is kept as a prefix when «уголок» is
            // known.
            const bool starts =
                std::any_of(vocabulary.categoryWords.begin(), vocabulary.categoryWords.end(),
                            [&token](const Text& word) { return word.starts_with(token); });
            if (starts) {
                query.categoryPrefixes.push_back(token);
                continue;
            }
        }
        // Joined without spaces, so «63 x 63 x 5» reads as one designation and «Ø 12» shows
        // TakeMark its digit. A word that no test took ends up here as well and has to match like
        // the rest.
        designation += token;
    }
    // The mark comes off before the key is built, so «№16» still counts as a bare number below.
    query.shapes = TakeMark(designation);
    query.designation = KeyText(designation);
    query.bareNumber = IsNumber(query.designation);
    return query;
}

bool ShapeAllowed(const DesignationQuery& query, SizeShape shape) {
    return query.shapes == 0 || (query.shapes & Bit(shape)) != 0;
}

// Every condition has to hold, and one the query does not set passes by itself: an empty list, an
// empty standard number, year 0. A typed year, however, refuses a category whose name gives none.
bool Admits(const DesignationQuery& query, const CategoryTerms& terms, SizeShape shape) {
    if (!ShapeAllowed(query, shape))
        return false;
    const auto all = [](const std::vector<Text>& wanted, const std::vector<Text>& held) {
        return std::all_of(wanted.begin(), wanted.end(),
                           [&held](const Text& word) { return Contains(held, word); });
    };
    const bool prefixes = std::all_of(
        query.categoryPrefixes.begin(), query.categoryPrefixes.end(), [&terms](const Text& start) {
            return std::any_of(terms.words.begin(), terms.words.end(),
                               [&start](const Text& w) { return w.starts_with(start); });
        });
    return prefixes && all(query.categoryWords, terms.words) &&
           all(query.standardWords, terms.standardWords) &&
           all(query.classWords, terms.classWords) &&
           (query.standardNumber.empty() || query.standardNumber == terms.standardNumber) &&
           (query.standardYear == 0 || query.standardYear == terms.standardYear);
}

std::optional<MatchTier> Compare(const DesignationQuery& query, const DesignationKey& entry,
                                 bool narrowed) {
    const Text& typed = query.designation;
    // With nothing typed but terms, every entry is a match, so a category can be listed whole.
    if (typed.empty())
        return MatchTier::Prefix;
    // A bare number is ambiguous: «16» may mean the entry «16» or the series of «16П». Only a
    // narrowed query may call the first Exact; otherwise both are Series, since SeriesNumber gives
    // 16 for each.
    if (query.bareNumber) {
        if (narrowed && entry.full == typed)
            return MatchTier::Exact;
        if (entry.number == typed)
            return MatchTier::Series;
    } else if (entry.full == typed || entry.shortForm == typed) {
        return MatchTier::Exact;
    }
    // Reached by bare numbers too: «16» is a prefix of «160x100x10», whose series number is empty.
    if (entry.full.starts_with(typed) ||
        (!entry.shortForm.empty() && entry.shortForm.starts_with(typed)))
        return MatchTier::Prefix;
    return std::nullopt;
}

// Picks the one entry a typed text stands for, or nothing when that is not clear. An exact match
// wins at once, even after series matches; a prefix match is never enough.
std::optional<std::size_t> DesignatedEntry(std::u16string_view typed, SizeShape shape,
                                           std::span<const DesignationKey> keys) {
    // With an empty vocabulary no category or class word is recognised, so such a word stays in
    // the designation and has to match the entry.
    const DesignationQuery query = ParseQuery(typed, QueryVocabulary{});
    if (query.designation.empty() || !ShapeAllowed(query, shape))
        return std::nullopt;
    std::optional<std::size_t> series;
    std::size_t seriesCount = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The keys are those of one list, so the comparison counts as narrowed and a bare number
        // can be exact.
        const std::optional<MatchTier> tier = Compare(query, keys[i], true);
        if (tier == MatchTier::Exact)
            return i;
        // The first series match is remembered, but all are counted.
        if (tier == MatchTier::Series && seriesCount++ == 0)
            series = i;
    }
    // A series settles the choice only when one entry has it: «20» finds «20Ш1» if it stands
    // alone, but nothing if «20Б1» is listed too.
    return seriesCount == 1 ? series : std::nullopt;
}

} // namespace tarven
