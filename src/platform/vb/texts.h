#pragma once

#include "platform/vb/vb_error.h"

#include <QString>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace platform {

// An array whose first item has index 1, as the programs number their lists; a bad index raises 9.
template <typename T>
class OneBasedArray {
public:
    OneBasedArray() = default;
    explicit OneBasedArray(std::vector<T> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    T& operator()(int index) { return items_[Checked(index)]; }
    const T& operator()(int index) const { return items_[Checked(index)]; }
    void Append(T item) { items_.push_back(std::move(item)); }
    void Resize(int count) { items_.resize(static_cast<std::size_t>(std::max(count, 0))); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }

private:
    std::size_t Checked(int index) const
    {
        if (index < 1 || index > Count())
            RaiseVbError(kErrSubscript);
        return static_cast<std::size_t>(index - 1);
    }

    std::vector<T> items_;
};

// The parts of a text between separators, first part at index 1; an empty text gives no part, an empty
// separator the whole text as one part.
OneBasedArray<QString> SplitText(const QString& text, const QString& separator);

// Every occurrence of `find` replaced, compared exactly; an empty `find` leaves the text as it is.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement);

// Indexes 1..n ordered so that values(index(i)) ascend; equal values keep their order.
template <typename T>
OneBasedArray<int> SortIndexByValues(const OneBasedArray<T>& values)
{
    std::vector<int> index(static_cast<std::size_t>(values.Count()));
    std::iota(index.begin(), index.end(), 1);
    std::stable_sort(index.begin(), index.end(), [&values](int a, int b) { return values(a) < values(b); });
    return OneBasedArray<int>(std::move(index));
}

}  // namespace platform
