// The texts of a bill item in one block of memory.
#include "tarven/bill/item_texts.h"

#include <cstring>
#include <utility>

namespace tarven {

// Lays the texts end to end without separators, then the file fields' bytes. Only the ends are
// stored: lengths 3, 0, 2 give ends 3, 3, 5, and an empty text begins where it ends.
ItemTexts::ItemTexts(std::span<const std::u16string_view, SlotCount> texts,
                     std::string_view fileFields) {
    std::uint32_t end = 0;
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        end += static_cast<std::uint32_t>(texts[slot].size());
        ends_[slot] = end;
    }
    fieldBytes_ = static_cast<std::uint32_t>(fileFields.size());
    // With nothing to hold no block is allocated; each end is 0, so the views are empty over a
    // null pointer.
    if (Units() == 0) {
        return;
    }
    units_ = std::make_unique_for_overwrite<char16_t[]>(Units());
    char16_t* at = units_.get();
    // The library's copy of ranges goes unit by unit.
    for (const std::u16string_view text : texts) {
        if (!text.empty()) {
            std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
            at += text.size();
        }
    }
    if (!fileFields.empty()) {
        std::memcpy(at, fileFields.data(), fileFields.size());
    }
}

ItemTexts::ItemTexts(const ItemTexts& other) : ends_(other.ends_), fieldBytes_(other.fieldBytes_) {
    if (other.units_) {
        // Units() reads ends_ and fieldBytes_, which the initialiser list has already copied. The
        // copy owns its block, so its views do not depend on the other's.
        units_ = std::make_unique_for_overwrite<char16_t[]>(Units());
        std::memcpy(units_.get(), other.units_.get(), Units() * sizeof(char16_t));
    }
}

ItemTexts& ItemTexts::operator=(const ItemTexts& other) {
    // The copy is complete before the move replaces the old block, so a failed allocation leaves
    // this object unchanged.
    if (this != &other) {
        *this = ItemTexts(other);
    }
    return *this;
}

// The ends must be zeroed with the pointer gone, or the source would give non-empty views over
// null. Views taken earlier stay valid, as the block itself does not move.
ItemTexts::ItemTexts(ItemTexts&& other) noexcept
    : units_(std::move(other.units_)), ends_(std::exchange(other.ends_, {})),
      fieldBytes_(std::exchange(other.fieldBytes_, 0)) {}

ItemTexts& ItemTexts::operator=(ItemTexts&& other) noexcept {
    units_ = std::move(other.units_);
    ends_ = std::exchange(other.ends_, {});
    fieldBytes_ = std::exchange(other.fieldBytes_, 0);
    return *this;
}

std::array<std::u16string_view, ItemTexts::SlotCount> ItemTexts::Views() const {
    std::array<std::u16string_view, SlotCount> views;
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        views[slot] = (*this)[slot];
    }
    return views;
}

} // namespace tarven
