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
};

constexpr std::array<std::uint8_t, 256> ByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t b = 0x80; b < classes.size(); ++b) {
        classes[b] = NotAscii;
    }
    classes[';'] = classes['\n'] = FieldEnd;
    classes['\r'] = CarriageReturn;
    classes[','] = classes['"'] = classes['\t'] = Quotable;
    return classes;
}();

// A text that begins with it may have come with a FormulaGuard.
bool GuardMatters(char16_t first) {
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' ||
           first == FormulaGuard;
}

static_assert(std::endian::native == std::endian::little,
              "four letters are read as one word, its first byte lowest");

// Letters of two bytes each at `at`, as Cyrillic is, written at `out`: four
// of them from eight bytes where they run on, else one. How many bytes they
// took; none, writing nothing, when the bytes at `at` are no such letter.
inline std::size_t PutTwoByteLetters(const unsigned char* at, const unsigned char* end,
                                     char16_t* out) {
    if (end - at >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, at, sizeof eight);
        // Each letter 110xxxxx 10xxxxxx; a lead of C0 or C1 would be an overlong form.
        const std::uint64_t overlongBits = eight & 0x001E001E001E001EU;
        if ((eight & 0xC0E0C0E0C0E0C0E0U) == 0x80C080C080C080C0U &&
            ((overlongBits + 0x7FFF7FFF7FFF7FFFU) & 0x8000800080008000U) == 0x8000800080008000U) {
            const std::uint64_t units =
                ((eight & 0x001F001F001F001FU) << 6) | ((eight >> 8) & 0x003F003F003F003FU);
            std::memcpy(out, &units, sizeof units);
            return 8;
        }
    }
    const unsigned char lead = *at;
    if (lead < 0xC2 || lead > 0xDF || at + 1 == end || (at[1] & 0xC0) != 0x80) {
        return 0;
    }
    *out = static_cast<char16_t>(((lead & 0x1F) << 6) | (at[1] & 0x3F));
    return 2;
}

// Where the decoding of letters left off: `out` null for bytes that are not UTF-8.
struct Decoded {
    const unsigned char* at;
    char16_t* out;
};

// The run of bytes beyond ASCII from `at` through the full decoder: letters
// of three and four bytes, and faults, both rare. ASCII ends every letter, so
// the run decodes as it would within the field. `at` ends past the run.
Decoded DecodeRun(const unsigned char* at, const unsigned char* end, char16_t* out) {
    const unsigned char* const first = at;
    while (at != end && *at >= 0x80) {
        ++at;
    }
    const auto letters = DecodeUtf8(std::string_view(reinterpret_cast<const char*>(first),
                                                     static_cast<std::size_t>(at - first)));
    if (!letters) {
        return {at, nullptr};
    }
    return {at, std::copy(letters->begin(), letters->end(), out)};
}

// The letters from `at` onto `out`, both moved past them; false, with `out`
// where it was, for bytes that are not UTF-8 (`at` then past their run).
inline bool PutLetters(const unsigned char*& at, const unsigned char* end, char16_t*& out) {
    if (const std::size_t taken = PutTwoByteLetters(at, end, out); taken != 0) {
        at += taken;
        out += taken / 2;
        return true;
    }
    const Decoded decoded = DecodeRun(at, end, out);
    at = decoded.at;
    if (decoded.out == nullptr) {
        return false;
    }
    out = decoded.out;
    return true;
}

} // namespace

bool CsvRecordReader::Next(std::vector<CsvField>& fields) {
    fields.clear();
    afterFirst_ = {};
    if (error_ || at_ == bytes_.size()) {
        return false;
    }
    const auto* const bytes = reinterpret_cast<const unsigned char*>(bytes_.data());
    const unsigned char* const end = bytes + bytes_.size();
    const unsigned char* at = bytes + at_;
    char16_t* out = MakeRoom(fields, text_.data(), at_);
    const unsigned char* firstEnd = nullptr;
    std::size_t line = line_;
    const auto fault = [&](BillFileError::Kind kind, std::size_t faultLine) {
        error_ = BillFileError{kind, faultLine, fields.size() + 1};
        return false;
    };
    while (true) {
        const std::size_t fieldLine = line;
        char16_t* first = out;
        const bool quoted = at != end && *at == '"';
        // What of the field's text the writer quotes, but for a FormulaGuard.
        std::uint8_t seen = Plain;
        if (!quoted) {
            while (at != end) {
                const unsigned char c = *at;
                const std::uint8_t byteClass = ByteClasses[c];
                if (byteClass == Plain) {
                    *out++ = c;
                    ++at;
                    continue;
                }
                if (byteClass == NotAscii) {
                    if (!PutLetters(at, end, out)) {
                        return fault(BillFileError::Kind::Encoding, fieldLine);
                    }
                    continue;
                }
                if (byteClass == FieldEnd || (c == '\r' && at + 1 != end && at[1] == '\n')) {
                    break;
                }
                seen |= byteClass; // a CR alone is text of the field, as a tab is
                *out++ = c;
                ++at;
            }
        } else {
            ++at;
            bool wellFormed = true; // told after the quoting, which is checked first
            while (true) {
                if (at == end) {
                    return fault(BillFileError::Kind::Quoting, fieldLine);
                }
                const unsigned char c = *at;
                const std::uint8_t byteClass = ByteClasses[c];
                if (byteClass == Plain) {
                    *out++ = c;
                    ++at;
                    continue;
                }
                if (byteClass == NotAscii) {
                    wellFormed = PutLetters(at, end, out) && wellFormed;
                    continue;
                }
                if (c == '"') {
                    if (at + 1 == end || at[1] != '"') {
                        break;
                    }
                    seen |= Quotable;
                    *out++ = u'"';
                    at += 2;
                    continue;
                }
                // Within quotes ';' and line breaks are text too.
                seen |= byteClass;
                *out++ = c;
                ++at;
                if (c == '\n') {
                    ++line; // a line of the file, within the field
                    const auto firstAt = first - text_.data();
                    out = MakeRoom(fields, out, static_cast<std::size_t>(at - bytes));
                    first = text_.data() + firstAt;
                }
            }
            ++at;
            if (at != end && *at != ';' && *at != '\n' &&
                !(*at == '\r' && at + 1 != end && at[1] == '\n')) {
                return fault(BillFileError::Kind::Quoting, line);
            }
            if (!wellFormed) {
                return fault(BillFileError::Kind::Encoding, fieldLine);
            }
        }
        const bool quotable = seen != Plain;
        std::u16string_view text(first, static_cast<std::size_t>(out - first));
        bool asWritten = quoted == quotable; // no guard, none needed: quoted only for what it holds
        if (out != first && GuardMatters(*first)) {
            const bool guarded = *first == FormulaGuard && NeedsFormulaGuard(text);
            if (guarded) {
                text.remove_prefix(1);
            }
            asWritten = IsFieldAsWritten(text, quoted, guarded, quotable);
        }
        fields.push_back(CsvField{text, fieldLine, asWritten});
        if (firstEnd == nullptr) {
            firstEnd = at;
        }
        if (at == end) {
            line_ = line;
            at_ = bytes_.size();
            afterFirst_ = bytes_.substr(static_cast<std::size_t>(firstEnd - bytes));
            return true;
        }
        if (*at != ';') {
            line_ = line + 1;
            afterFirst_ = bytes_.substr(static_cast<std::size_t>(firstEnd - bytes),
                                        static_cast<std::size_t>(at - firstEnd));
            // A field stops at a CR only before an LF.
            at_ = static_cast<std::size_t>(at - bytes) + (*at == '\r' ? 2 : 1);
            return true;
        }
        ++at;
    }
}

char16_t* CsvRecordReader::MakeRoom(std::vector<CsvField>& fields, char16_t* out,
                                    std::size_t from) {
    const void* lineFeed = std::memchr(bytes_.data() + from, '\n', bytes_.size() - from);
    const std::size_t rest = lineFeed == nullptr
                                 ? bytes_.size() - from
                                 : static_cast<std::size_t>(static_cast<const char*>(lineFeed) -
                                                            (bytes_.data() + from)) +
                                       1;
    const auto used = static_cast<std::size_t>(out - text_.data());
    if (text_.size() - used >= rest) {
        return out;
    }
    std::u16string grown(std::max(used + rest, 2 * text_.size()), u'\0');
    std::copy_n(text_.data(), used, grown.data());
    for (CsvField& field : fields) {
        field.text = {grown.data() + (field.text.data() - text_.data()), field.text.size()};
    }
    text_.swap(grown);
    return text_.data() + used;
}

} // namespace tarven
