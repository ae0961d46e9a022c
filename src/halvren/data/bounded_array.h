#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace halvren {

// A fixed-size array with the declared bounds of the record it belongs to (Lo..Hi inclusive), so that
// code indexes it as the records are numbered. An index outside the bounds throws instead of reading
// past the end.
template <class T, int Lo, int Hi>
class BoundedArray
{
public:
    static_assert(Hi >= Lo);
    static constexpr int kLower = Lo;
    static constexpr int kUpper = Hi;
    static constexpr int kSize = Hi - Lo + 1;

    T& operator[](int i) { return items_[Offset(i)]; }
    const T& operator[](int i) const { return items_[Offset(i)]; }
    T& operator()(int i) { return items_[Offset(i)]; }
    const T& operator()(int i) const { return items_[Offset(i)]; }

    static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }
    void Fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const BoundedArray&) const = default;

private:
    static std::size_t Offset(int i)
    {
        if (!InRange(i)) {
            throw std::out_of_range("subscript out of range");
        }
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, kSize> items_{};
};

// A list numbered from 1 to Count(), as the catalogue readers return them.
template <class T>
class OneBasedList
{
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    void Clear() { items_.clear(); }
    void Reserve(int n) { items_.reserve(static_cast<std::size_t>(n)); }
    void Append(const T& value) { items_.push_back(value); }

    T& operator[](int i) { return items_.at(Offset(i)); }
    const T& operator[](int i) const { return items_.at(Offset(i)); }
    bool InRange(int i) const { return i >= 1 && i <= Count(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBasedList&) const = default;

private:
    std::size_t Offset(int i) const
    {
        if (!InRange(i)) {
            throw std::out_of_range("subscript out of range");
        }
        return static_cast<std::size_t>(i - 1);
    }
    std::vector<T> items_;
};

}  // namespace halvren
