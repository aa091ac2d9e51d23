#pragma once

#include <concepts>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

[[noreturn]] void RaiseBadIndex(long long index, std::size_t size);

/// `std::vector<bool>` has no elements to point at, which reflection needs.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

/// A vector that content fills: an index out of range raises a `Fault`.
template <class T>
class List : public ListStorage<T> {
public:
    using ListStorage<T>::ListStorage;

    T& operator[](std::integral auto index) { return this->at(Checked(index)); }
    const T& operator[](std::integral auto index) const { return this->at(Checked(index)); }

    int Count() const { return static_cast<int>(this->size()); }

private:
    std::size_t Checked(std::integral auto index) const {
        if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, this->size())) {
            RaiseBadIndex(static_cast<long long>(index), this->size());
        }
        return static_cast<std::size_t>(index);
    }
};

}  // namespace engine
