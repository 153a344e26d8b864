#pragma once
// Arrays with the bounds the file format keeps: each dimension has a lower bound and an element
// count (object lists are 1-based, level and picture lists 0-based, scaffold tables 2-D and a
// ground tile's pixels 3-D). An array that was never sized (or was erased) is distinct from a
// sized one, also from one sized to zero elements: the file writes the two apart.
//
// Elements are stored with the first index varying fastest, as the file stores them.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/small_vector.h"

namespace plenova::platform {

struct ArrayDim {
    int32_t lower = 0;
    int32_t count = 0;
    int32_t upper() const { return static_cast<int32_t>(int64_t(lower) + count - 1); }
    bool operator==(const ArrayDim&) const = default;
};

template <class T, int Rank = 1>
class BoundedArray {
    static_assert(Rank >= 1 && Rank <= 3, "arrays have one to three dimensions");

public:
    using value_type = T;
    // Lists of plain numbers keep their first few elements inline (see SmallVector); lists of
    // records and strings are ordinary vectors.
    using Storage = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 8,
                                       SmallVector<T>, std::vector<T>>;
    static constexpr int rank = Rank;

    BoundedArray() = default;

    // A 1-D array lower..upper (upper < lower gives a sized array of no elements).
    static BoundedArray withBounds(int32_t lower, int32_t upper)
        requires(Rank == 1)
    {
        BoundedArray a;
        a.redim(lower, upper);
        return a;
    }

    // Never sized, or erased.
    bool isSized() const { return sized_; }
    // No elements (never sized or sized to none).
    bool empty() const { return data_.empty(); }

    void erase() {
        sized_ = false;
        dims_ = {};
        data_.clear();
    }

    // Re-dimensions, clearing every element to T{} (like ReDim).
    void redim(int32_t lower, int32_t upper)
        requires(Rank == 1)
    {
        reshape({ArrayDim{lower, CountOf(lower, upper)}});
    }
    void redim(int32_t l1, int32_t u1, int32_t l2, int32_t u2)
        requires(Rank == 2)
    {
        reshape({ArrayDim{l1, CountOf(l1, u1)}, ArrayDim{l2, CountOf(l2, u2)}});
    }
    void redim(int32_t l1, int32_t u1, int32_t l2, int32_t u2, int32_t l3, int32_t u3)
        requires(Rank == 3)
    {
        reshape({ArrayDim{l1, CountOf(l1, u1)}, ArrayDim{l2, CountOf(l2, u2)},
                 ArrayDim{l3, CountOf(l3, u3)}});
    }

    // Changes the upper bound of a 1-D array keeping its elements (like ReDim Preserve).
    // An array that was never sized gets lower bound `lowerIfNew`.
    void redimPreserve(int32_t upper, int32_t lowerIfNew = 1)
        requires(Rank == 1)
    {
        int32_t lower = sized_ ? dims_[0].lower : lowerIfNew;
        int32_t count = CountOf(lower, upper);
        data_.resize(static_cast<std::size_t>(count));
        dims_[0] = ArrayDim{lower, count};
        sized_ = true;
    }

    // Appends one element at upper + 1 (a never-sized array starts at `lowerIfNew`).
    T& append(T value = T{}, int32_t lowerIfNew = 1)
        requires(Rank == 1)
    {
        if (!sized_) {
            dims_[0] = ArrayDim{lowerIfNew, 0};
            sized_ = true;
        }
        data_.push_back(std::move(value));
        dims_[0].count += 1;
        return data_.back();
    }

    // General re-dimension; the reader uses it with the stored bounds.
    void reshape(const std::array<ArrayDim, Rank>& dims) {
        const std::size_t total = TotalOf(dims);
        dims_ = dims;
        data_.clear();
        data_.resize(total);  // every element value-initialised in place
        sized_ = true;
    }
    // Re-dimensions a list of plain values leaving the elements unset, for a caller that
    // writes every one of them next (the reader copying stored bytes).
    void reshapeForOverwrite(const std::array<ArrayDim, Rank>& dims)
        requires std::same_as<Storage, SmallVector<T>>
    {
        const std::size_t total = TotalOf(dims);
        dims_ = dims;
        data_.resizeForOverwrite(total);
        sized_ = true;
    }

    const std::array<ArrayDim, Rank>& dims() const { return dims_; }
    int32_t lbound(int dim = 1) const { return dims_.at(dim - 1).lower; }
    int32_t ubound(int dim = 1) const { return dims_.at(dim - 1).upper(); }
    int32_t count(int dim = 1) const { return dims_.at(dim - 1).count; }
    std::size_t size() const { return data_.size(); }

    bool contains(int32_t i) const
        requires(Rank == 1)
    {
        return InDim(0, i);
    }
    bool contains(int32_t i, int32_t j) const
        requires(Rank == 2)
    {
        return InDim(0, i) && InDim(1, j);
    }
    bool contains(int32_t i, int32_t j, int32_t k) const
        requires(Rank == 3)
    {
        return InDim(0, i) && InDim(1, j) && InDim(2, k);
    }

    // Checked element access: an index outside the bounds throws std::out_of_range.
    T& operator()(int32_t i)
        requires(Rank == 1)
    {
        return data_[Offset(i)];
    }
    const T& operator()(int32_t i) const
        requires(Rank == 1)
    {
        return data_[Offset(i)];
    }
    T& operator()(int32_t i, int32_t j)
        requires(Rank == 2)
    {
        return data_[Offset(i, j)];
    }
    const T& operator()(int32_t i, int32_t j) const
        requires(Rank == 2)
    {
        return data_[Offset(i, j)];
    }
    T& operator()(int32_t i, int32_t j, int32_t k)
        requires(Rank == 3)
    {
        return data_[Offset(i, j, k)];
    }
    const T& operator()(int32_t i, int32_t j, int32_t k) const
        requires(Rank == 3)
    {
        return data_[Offset(i, j, k)];
    }

    // Elements in storage order (first index fastest).
    Storage& elements() { return data_; }
    const Storage& elements() const { return data_; }
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    bool operator==(const BoundedArray& o) const {
        return sized_ == o.sized_ && (!sized_ || (dims_ == o.dims_ && data_ == o.data_));
    }

private:
    static std::size_t TotalOf(const std::array<ArrayDim, Rank>& dims) {
        std::size_t total = 1;
        for (const auto& d : dims) {
            if (d.count < 0) throw std::length_error("negative array count");
            total *= static_cast<std::size_t>(d.count);
        }
        return total;
    }
    static int32_t CountOf(int32_t lower, int32_t upper) {
        int64_t n = int64_t(upper) - lower + 1;
        if (n < 0) n = 0;
        if (n > INT32_MAX) throw std::length_error("array too large");
        return static_cast<int32_t>(n);
    }
    bool InDim(int d, int32_t i) const {
        return sized_ && i >= dims_[d].lower && int64_t(i) - dims_[d].lower < dims_[d].count;
    }
    std::size_t Index(int d, int32_t i) const {
        if (!InDim(d, i)) {
            throw std::out_of_range("index " + std::to_string(i) + " outside the array bounds");
        }
        return static_cast<std::size_t>(int64_t(i) - dims_[d].lower);
    }
    std::size_t Offset(int32_t i) const { return Index(0, i); }
    std::size_t Offset(int32_t i, int32_t j) const {
        return Index(0, i) + Index(1, j) * static_cast<std::size_t>(dims_[0].count);
    }
    std::size_t Offset(int32_t i, int32_t j, int32_t k) const {
        return Index(0, i) + static_cast<std::size_t>(dims_[0].count) *
                                 (Index(1, j) + Index(2, k) * static_cast<std::size_t>(dims_[1].count));
    }

    bool sized_ = false;
    std::array<ArrayDim, Rank> dims_{};
    Storage data_;
};

template <class T>
using Array2 = BoundedArray<T, 2>;
template <class T>
using Array3 = BoundedArray<T, 3>;

}  // namespace plenova::platform
