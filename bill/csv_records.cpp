// Splitting CSV bytes into records and fields, with the line of each field.
// A list's file is mostly short fields of Cyrillic and digits: each field is
// decoded as it is scanned, straight into the record's text, its letters four
// at a time where they run on.
#include "csv_records.h"

#include "item_file_fields.h"
#include "tarven/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tarven {

namespace {

// What a byte is to the scan of a field.
enum ByteClass : std::uint8_t {
    Plain = 0,
    FieldEnd = 1,       // ';' or LF
    CarriageReturn = 2, // a field's end before an LF, else text the writer quotes
    Quotable = 4,       // ',', '"' or a tab: text the writer quotes
    NotAscii = 8,
    GuardMatters = 16, // a text that begins with it may have come with a FormulaGuard
};

constexpr std::array<std::uint8_t, 256> ByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t b = 0x80; b < classes.size(); ++b) {
        classes[b] = NotAscii;
    }
    classes[';'] = classes['\n'] = FieldEnd;
    classes['\r'] = CarriageReturn;
    classes[','] = classes['"'] = classes['\t'] = Quotable;
    for (const char c : {'=', '+', '-', '@', static_cast<char>(FormulaGuard)}) {
        classes[static_cast<unsigned char>(c)] |= GuardMatters;
    }
    return classes;
}();

static_assert(std::endian::native == std::endian::little,
              "four letters are read as one word, its first byte lowest");

// Four letters of two bytes each at `at`, as a run of Cyrillic is, written at
// `out`; false, writing nothing, unless all eight bytes are such letters.
bool PutFourPairs(const unsigned char* at, char16_t* out) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, at, sizeof eight);
    // Each letter 110xxxxx 10xxxxxx; a lead of C0 or C1 would be an overlong form.
    constexpr std::uint64_t Leads = 0x001F001F001F001FU;
    const std::uint64_t overlongBits = eight & 0x001E001E001E001EU;
    if ((eight & 0xC0E0C0E0C0E0C0E0U) != 0x80C080C080C080C0U ||
        ((overlongBits + 0x7FFF7FFF7FFF7FFFU) & 0x8000800080008000U) != 0x8000800080008000U) {
        return false;
    }
    const std::uint64_t units = ((eight & Leads) << 6) | ((eight >> 8) & 0x003F003F003F003FU);
    std::memcpy(out, &units, sizeof units);
    return true;
}

} // namespace

bool CsvRecordReader::Next(std::vector<CsvField>& fields) {
    fields.clear();
    afterFirst_ = {};
    if (error_ || at_ == bytes_.size()) {
        return false;
    }
    char16_t* out = text_.data();
    MakeRoom(fields, out, at_);
    std::size_t firstEnd = 0;
    while (true) {
        if (!ReadField(fields, out)) {
            return false;
        }
        if (fields.size() == 1) {
            firstEnd = at_;
        }
        if (at_ == bytes_.size()) {
            afterFirst_ = bytes_.substr(firstEnd);
            return true;
        }
        const char separator = bytes_[at_];
        if (separator != ';') {
            ++line_;
            at_ += separator == '\r' ? 2 : 1; // a field stops at a CR only before an LF
            afterFirst_ = bytes_.substr(firstEnd, at_ - firstEnd - (separator == '\r' ? 2 : 1));
            return true;
        }
        ++at_;
    }
}

void CsvRecordReader::MakeRoom(std::vector<CsvField>& fields, char16_t*& out, std::size_t from) {
    const void* lineFeed = std::memchr(bytes_.data() + from, '\n', bytes_.size() - from);
    const std::size_t rest = lineFeed == nullptr
                                 ? bytes_.size() - from
                                 : static_cast<std::size_t>(static_cast<const char*>(lineFeed) -
                                                            (bytes_.data() + from)) +
                                       1;
    const auto used = static_cast<std::size_t>(out - text_.data());
    if (text_.size() - used >= rest) {
        return;
    }
    std::u16string grown(std::max(used + rest, 2 * text_.size()), u'\0');
    std::copy_n(text_.data(), used, grown.data());
    for (CsvField& field : fields) {
        field.text = {grown.data() + (field.text.data() - text_.data()), field.text.size()};
    }
    text_.swap(grown);
    out = text_.data() + used;
}

bool CsvRecordReader::DecodeLetters(const unsigned char*& at, const unsigned char* end,
                                    char16_t*& out) {
    while (end - at >= 8 && PutFourPairs(at, out)) {
        at += 8;
        out += 4;
    }
    while (at != end && *at >= 0x80) {
        const unsigned char lead = *at;
        if (lead >= 0xC2 && lead <= 0xDF && at + 1 != end && (at[1] & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (at[1] & 0x3F));
            at += 2;
            continue;
        }
        // Letters of three and four bytes, and faults: the rest of the run
        // through the full decoder. ASCII ends every letter, so the run's
        // bytes decode as they would within the field's.
        const unsigned char* const first = at;
        while (at != end && *at >= 0x80) {
            ++at;
        }
        if (!DecodeUtf8(std::string_view(reinterpret_cast<const char*>(first),
                                         static_cast<std::size_t>(at - first)),
                        letters_)) {
            return false;
        }
        out = std::copy(letters_.begin(), letters_.end(), out);
    }
    return true;
}

bool CsvRecordReader::ReadField(std::vector<CsvField>& fields, char16_t*& out) {
    const std::size_t line = line_;
    const std::size_t column = fields.size() + 1;
    const auto begin = static_cast<std::size_t>(out - text_.data());
    const auto* const bytes = reinterpret_cast<const unsigned char*>(bytes_.data());
    const unsigned char* const end = bytes + bytes_.size();
    const unsigned char* at = bytes + at_;
    const bool quoted = at != end && *at == '"';
    bool quotable = false;
    if (!quoted) {
        std::uint8_t seen = Plain;
        while (at != end) {
            const unsigned char c = *at;
            const std::uint8_t byteClass = ByteClasses[c];
            if (byteClass == Plain) {
                *out++ = c;
                ++at;
                continue;
            }
            if (byteClass == NotAscii) {
                if (!DecodeLetters(at, end, out)) {
                    error_ = BillFileError{BillFileError::Kind::Encoding, line, column};
                    return false;
                }
                continue;
            }
            if (byteClass == FieldEnd || (c == '\r' && at + 1 != end && at[1] == '\n')) {
                break;
            }
            // A CR alone is text of the field, which the writer quotes.
            seen |= byteClass == CarriageReturn ? std::uint8_t{Quotable} : byteClass;
            *out++ = c;
            ++at;
        }
        quotable = (seen & Quotable) != 0;
    } else {
        const std::size_t openedOn = line_;
        ++at;
        bool doubled = false;
        bool encodingFault = false; // told after the quoting, which a reader checks first
        std::uint8_t seen = Plain;
        while (true) {
            if (at == end) {
                error_ = BillFileError{BillFileError::Kind::Quoting, openedOn, column};
                return false;
            }
            const unsigned char c = *at;
            const std::uint8_t byteClass = ByteClasses[c];
            if (byteClass == Plain) {
                *out++ = c;
                ++at;
                continue;
            }
            if (byteClass == NotAscii) {
                if (!DecodeLetters(at, end, out)) {
                    encodingFault = true;
                    while (at != end && *at >= 0x80) {
                        ++at;
                    }
                }
                continue;
            }
            if (c == '"') {
                if (at + 1 == end || at[1] != '"') {
                    break;
                }
                doubled = true;
                *out++ = u'"';
                at += 2;
                continue;
            }
            seen |= byteClass;
            *out++ = c;
            ++at;
            if (c == '\n') {
                ++line_; // a line of the file, within the field
                MakeRoom(fields, out, static_cast<std::size_t>(at - bytes));
            }
        }
        ++at;
        if (at != end && *at != ';' && *at != '\n' &&
            !(*at == '\r' && at + 1 != end && at[1] == '\n')) {
            error_ = BillFileError{BillFileError::Kind::Quoting, line_, column};
            return false;
        }
        if (encodingFault) {
            error_ = BillFileError{BillFileError::Kind::Encoding, line, column};
            return false;
        }
        // Within quotes ';' and line breaks are text too.
        quotable = doubled || (seen & (FieldEnd | CarriageReturn | Quotable)) != 0;
    }
    at_ = static_cast<std::size_t>(at - bytes);
    std::u16string_view text(text_.data() + begin,
                             static_cast<std::size_t>(out - text_.data()) - begin);
    bool asWritten = false;
    if (text.empty() || text.front() >= 0x80 || (ByteClasses[text.front()] & GuardMatters) == 0) {
        asWritten = quoted == quotable; // no guard, none needed: quoted only for what it holds
    } else {
        const bool guarded = text.starts_with(FormulaGuard) && NeedsFormulaGuard(text);
        if (guarded) {
            text.remove_prefix(1);
        }
        asWritten = IsFieldAsWritten(text, quoted, guarded, quotable);
    }
    fields.push_back(CsvField{text, line, asWritten});
    return true;
}

} // namespace tarven
