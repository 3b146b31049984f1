// The texts of a bill item in one block of memory, so that a list of many
// items is a few allocations per item rather than one per text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tarven {

// Each text is a view as long as the texts live; after the texts come the
// item's fields of the bill's file as UTF-8, which saving copies.
class ItemTexts {
public:
    // The inputs first, in the order of Input, then the item's own texts.
    enum Slot : std::uint8_t {
        FirstInput = 0,
        Product = 8,
        SteelGrade,
        Element,
        ElementMass,
        TotalMass,
        Price,
        Cost,
        Surface,
    };
    static constexpr std::size_t SlotCount = Surface + 1;

    ItemTexts() = default;
    ItemTexts(std::span<const std::u16string_view, SlotCount> texts, std::string_view fileFields);
    ItemTexts(const ItemTexts& other);
    ItemTexts& operator=(const ItemTexts& other);
    // What is moved from holds no texts.
    ItemTexts(ItemTexts&& other) noexcept;
    ItemTexts& operator=(ItemTexts&& other) noexcept;

    std::u16string_view operator[](std::size_t slot) const {
        const std::uint32_t begin = slot == 0 ? 0 : ends_[slot - 1];
        return {units_.get() + begin, ends_[slot] - begin};
    }
    std::string_view fileFields() const {
        return {reinterpret_cast<const char*>(units_.get() + ends_.back()), fieldBytes_};
    }

    // Every text as a view, to make texts that differ in a few of them.
    std::array<std::u16string_view, SlotCount> Views() const;

private:
    // The units the texts take, and the fields' bytes two to a unit.
    std::size_t Units() const { return ends_.back() + (fieldBytes_ + 1) / 2; }

    std::unique_ptr<char16_t[]> units_;
    std::array<std::uint32_t, SlotCount> ends_{};
    std::uint32_t fieldBytes_ = 0;
};

} // namespace tarven
