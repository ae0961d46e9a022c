#pragma once

#include "platform/vb/texts.h"
#include "platform/vb/vb_error.h"

#include <array>
#include <cstddef>

namespace platform {

// A fixed-size array with the declared bounds of the record it belongs to (Lo..Hi inclusive), so that
// code indexes it as the records are numbered. An index outside the bounds throws instead of reading
// past the end (error 9).
template <class T, int Lo, int Hi>
class BoundedArray {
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
            RaiseVbError(kErrSubscript);
        }
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, kSize> items_{};
};

// A list numbered from 1, as the catalogue readers return them; list(i) and list[i] alike, a bad index
// raises 9.
template <class T>
class OneBasedList : public OneBasedArray<T> {
public:
    using OneBasedArray<T>::OneBasedArray;
    T& operator[](int i) { return (*this)(i); }
    const T& operator[](int i) const { return (*this)(i); }
    bool InRange(int i) const { return i >= 1 && i <= this->Count(); }
};

}  // namespace platform
