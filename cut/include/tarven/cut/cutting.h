// TARVEN: mass calculator of rolled steel products.
// Cutting stock bars into pieces: which bars to buy and how to cut each of them.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarven::cut {

// Every length is a whole number of one unit that the caller picks (mm, or
// tenths of a mm when lengths are typed with a decimal); the plan is in the same unit.
using Length = std::int64_t;

struct Piece {
    Length length = 0;
    std::int64_t count = 1;
    std::string name; // how a message names the piece, e.g. «строка 3»; may be empty
};

struct Stock {
    Length length = 0;
    std::optional<std::int64_t> available; // bars in stock; unlimited when empty
    // Price of one bar in the smallest money unit. When every stock has a price the
    // plan is the cheapest; otherwise it is the shortest bought length (with one
    // stock length: the fewest bars).
    std::optional<std::int64_t> price;
};

// A bar holding pieces p1…pn needs p1+…+pn plus one kerf between neighbours; after
// the last piece the saw cuts the rest off, which takes at most one kerf and is not
// made when the last piece ends at the bar's end. So the pieces fit when
// p1+…+pn + kerf·(n−1) ≤ length, and what is left is length − (p1+…+pn) − kerf·n
// when that is positive. An offcut at least shortestOffcut long is usable; any
// shorter rest is scrap, and with shortestOffcut 0 no offcut is kept.
struct Problem {
    std::vector<Piece> pieces;
    std::vector<Stock> stocks;
    Length kerf = 0;
    Length shortestOffcut = 0;
};

// Where the solve is, for a progress display: the best plan's value and the
// bound it is proved against, both in the plan's Objective units.
struct Progress {
    std::int64_t best = 0; // 0 until a first plan exists
    std::int64_t bound = 0;
};

struct Settings {
    std::chrono::milliseconds timeLimit{2000};
    const std::atomic<bool>* cancel = nullptr;     // set by another thread to stop early
    std::function<void(const Progress&)> progress; // called from the solving thread
};

enum class Objective : std::uint8_t {
    Bars,         // one stock length without prices: the number of bars
    BoughtLength, // several stock lengths: the bought length, in the plan's unit
    Price,        // every stock priced: the price of the bought bars
};

struct Bar {
    std::size_t stock = 0;           // index into Problem::stocks
    std::vector<std::size_t> pieces; // indices into Problem::pieces, in cutting order
    Length offcut = 0;               // what is left after the last cut; 0 when nothing is
    bool offcutUsable = false;
};

struct Plan {
    std::vector<Bar> bars;
    std::vector<std::int64_t> barsPerStock; // parallel to Problem::stocks
    Length bought = 0;                      // the stock length of every bar
    Length net = 0;                         // the pieces
    Length usableOffcut = 0;                // the usable offcuts
    Length scrap = 0;        // bought − net − usable offcuts: kerfs and short rests
    double scrapPercent = 0; // scrap / bought × 100
    Objective objective = Objective::Bars;
    std::int64_t value = 0;      // the plan in objective units
    std::int64_t lowerBound = 0; // no plan is better than this
    bool stopped = false;        // the time limit or a cancel ended the search
    bool optimal() const { return value == lowerBound; }
};

enum class CutErrorKind : std::uint8_t {
    BadInput,       // a length or count that is not positive; `piece` or `stock` names it
    PieceTooLong,   // `piece` is longer than every stock length
    NotEnoughStock, // the limited stock cannot hold all pieces
    Cancelled,
};

struct CutError {
    CutErrorKind kind = CutErrorKind::BadInput;
    std::optional<std::size_t> piece;
    std::optional<std::size_t> stock;
    std::string text; // the message for the user, UTF-8
};

using CutOutcome = std::variant<Plan, CutError>;

CutOutcome Solve(const Problem& problem, const Settings& settings = {});

} // namespace tarven::cut
