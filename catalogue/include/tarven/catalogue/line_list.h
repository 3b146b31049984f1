// Line-list files: the one format of the reference data tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarven {

// Texts are UTF-16, as the window delivers them.
using Text = std::u16string;

// One entry of a LineList: a view of the list's text, valid while the list
// lives, that becomes a Text of its own wherever one is asked for.
class LineEntry : public std::u16string_view {
public:
    using std::u16string_view::basic_string_view;
    LineEntry(std::u16string_view text) : std::u16string_view(text) {}
    operator Text() const { return Text(*this); }
};

// An allocator that leaves the characters of a grown buffer unset: a list's
// text is written whole by the decoding right after, and setting its
// megabytes to zero first would cost as much as reading the file.
template <typename T> struct UnsetAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UnsetAllocator<U>; };
    UnsetAllocator() = default;
    template <typename U> UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// The text of a LineList's entries, one after another.
using LineText = std::vector<char16_t, UnsetAllocator<char16_t>>;

// The entries of one data file; entry k (counted from 1) is element k - 1.
// All entries are stretches of one text, so that a list of 32,767 lines is
// two allocations, not one for each entry.
class LineList {
public:
    // Where an entry lies in the text; a file of MaxFileBytes fits in 32 bits.
    struct Bounds {
        std::uint32_t begin;
        std::uint32_t end;
    };
    using BoundsList = std::vector<Bounds, UnsetAllocator<Bounds>>;

    LineList() = default;
    LineList(std::initializer_list<std::u16string_view> entries);
    template <std::input_iterator It> LineList(It first, It last) {
        for (; first != last; ++first)
            push_back(*first);
    }
    LineList(LineText text, BoundsList entries);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void push_back(std::u16string_view entry);
    LineEntry operator[](std::size_t k) const {
        return LineEntry(text_.data() + entries_[k].begin, entries_[k].end - entries_[k].begin);
    }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = LineEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = LineEntry;

        const_iterator() = default;
        const_iterator(const LineList* list, std::size_t k) : list_(list), k_(k) {}
        LineEntry operator*() const { return (*list_)[k_]; }
        LineEntry operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
        const_iterator& operator+=(difference_type n) {
            k_ = static_cast<std::size_t>(static_cast<difference_type>(k_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            return static_cast<difference_type>(a.k_) - static_cast<difference_type>(b.k_);
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.k_ == b.k_; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.k_ <=> b.k_; }

    private:
        const LineList* list_ = nullptr;
        std::size_t k_ = 0;
    };
    using iterator = const_iterator;
    using value_type = LineEntry;

    LineEntry at(std::size_t k) const {
        if (k >= size())
            throw std::out_of_range("LineList::at");
        return (*this)[k];
    }
    LineEntry front() const { return (*this)[0]; }
    LineEntry back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const LineList& a, const LineList& b);

private:
    LineText text_;
    BoundsList entries_;
};

// The largest number of lines a data file may have (16-bit line counter).
inline constexpr int MaxLines = 32767;

// The largest data file read, in bytes: 32,767 lines of 512 bytes each, where
// entries are names and numbers of a few dozen characters. A larger file is
// no catalogue, and is refused before it is read.
inline constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} << 20;

// Why a catalogue read gave no data. The window turns it into a message.
struct CatalogueError {
    enum class Kind {
        Missing,      // no such file
        Unreadable,   // exists but is no regular file, or cannot be opened or read
        TooLarge,     // more than MaxFileBytes bytes
        TooManyLines, // more than MaxLines lines
        NoSuchLine,   // a mass file without the line of the picked size
        OutOfStep,    // a names file and its mass file of different line counts
        Empty,        // a head or names file without a line: nothing to pick
    };
    Kind kind;
    std::filesystem::path path; // full path of the file; for OutOfStep the names file
    int line = 0;               // for NoSuchLine: the line that was asked for
    // For OutOfStep: the mass file, and the lines of either file.
    std::filesystem::path massPath{};
    int nameLines = 0;
    int massLines = 0;
};

using ListResult = std::variant<LineList, CatalogueError>;

// The full path of a catalogue file: the program directory followed by a
// relative path such as "\DATA\06ARM\AI.txt". Backslashes become the host's
// separator; a component missing as spelled matches an entry of its directory
// that is equal ignoring letter case (ASCII and Cyrillic), the exact spelling
// first, then the first in sorted order.
std::filesystem::path DataPath(const std::filesystem::path& programDir,
                               std::string_view relativePath);

// The same path exactly as spelled, with no case matching: where the tools
// that write the tree put a file, and where a check expects it.
std::filesystem::path SpelledDataPath(const std::filesystem::path& programDir,
                                      std::string_view relativePath);

// Reads the whole Windows-1251 file that DataPath locates. Only a regular file
// is read (a link's target, links followed); anything else is Unreadable,
// and a file beyond MaxFileBytes is TooLarge, unread. The file is closed
// again before the call returns; nothing is cached.
ListResult ReadLineList(const std::filesystem::path& programDir, std::string_view relativePath);

} // namespace tarven
