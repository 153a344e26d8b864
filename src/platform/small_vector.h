#pragma once
// A vector of plain values (numbers, colours, bytes) that keeps up to InlineBytes of elements
// inside itself and only goes to the heap beyond that. Most lists of a document are short (the
// two points of a line, the four corners of a box, a level entry or two), so reading a page
// would otherwise spend most of its time allocating and freeing a few bytes at a time.
//
// It offers the part of std::vector's interface the program uses; elements are always
// trivially copyable, so moving and copying are byte copies.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace plenova::platform {

template <class T, std::size_t InlineBytes = 16>
class SmallVector {
    static_assert(std::is_trivially_copyable_v<T>, "SmallVector holds plain values only");
    static_assert(sizeof(T) <= InlineBytes, "at least one element fits inline");
    static constexpr uint32_t InlineCount = InlineBytes / sizeof(T);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    SmallVector() = default;
    SmallVector(std::size_t n, const T& value) { assign(n, value); }
    SmallVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    SmallVector(const SmallVector& o) { assign(o.begin(), o.end()); }
    SmallVector(SmallVector&& o) noexcept { take(o); }
    ~SmallVector() { release(); }

    SmallVector& operator=(const SmallVector& o) {
        if (this != &o) assign(o.begin(), o.end());
        return *this;
    }
    SmallVector& operator=(SmallVector&& o) noexcept {
        if (this != &o) {
            release();
            take(o);
        }
        return *this;
    }
    SmallVector& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }

    T* data() { return onHeap() ? heap_ : inline_; }
    const T* data() const { return onHeap() ? heap_ : inline_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void clear() { size_ = 0; }
    void reserve(std::size_t n) {
        if (n > capacity_) grow(n);
    }
    // New elements are value-initialised (0), as std::vector does.
    void resize(std::size_t n) {
        if (n > size_) {
            reserve(n);
            std::memset(static_cast<void*>(data() + size_), 0, (n - size_) * sizeof(T));
        }
        size_ = static_cast<uint32_t>(n);
    }
    // Sets the size leaving new elements unset: for callers that write every one of them next.
    void resizeForOverwrite(std::size_t n) {
        reserve(n);
        size_ = static_cast<uint32_t>(n);
    }
    void assign(std::size_t n, const T& value) {
        const T copy = value;  // value may live in this vector
        reserve(n);
        std::fill_n(data(), n, copy);
        size_ = static_cast<uint32_t>(n);
    }
    template <class It>
    void assign(It first, It last) {
        const auto n = static_cast<std::size_t>(std::distance(first, last));
        size_ = 0;
        reserve(n);
        std::copy(first, last, data());
        size_ = static_cast<uint32_t>(n);
    }
    void push_back(const T& value) {
        const T copy = value;  // value may live in this vector
        if (size_ == capacity_) grow(std::size_t(size_) + 1);
        data()[size_++] = copy;
    }

    friend bool operator==(const SmallVector& a, const SmallVector& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const SmallVector& a, const std::vector<T>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    bool onHeap() const { return capacity_ > InlineCount; }
    // Room for at least `needed` elements (twice the present room when that is more).
    void grow(std::size_t needed) {
        if (needed > UINT32_MAX) throw std::length_error("SmallVector too large");
        const std::size_t n =
            std::min<std::size_t>(std::max<std::size_t>(needed, std::size_t(capacity_) * 2),
                                  UINT32_MAX);
        T* heap = static_cast<T*>(std::malloc(n * sizeof(T)));
        if (!heap) throw std::bad_alloc();
        if (size_) std::memcpy(static_cast<void*>(heap), data(), size_ * sizeof(T));
        release();
        heap_ = heap;
        capacity_ = static_cast<uint32_t>(n);
    }
    void release() {
        if (onHeap()) std::free(heap_);
        capacity_ = InlineCount;
    }
    // Takes o's elements, leaving o empty. This vector holds nothing on the heap.
    void take(SmallVector& o) {
        size_ = o.size_;
        capacity_ = o.capacity_;
        if (o.onHeap()) {
            heap_ = o.heap_;
            o.capacity_ = InlineCount;
        } else {
            std::memcpy(static_cast<void*>(inline_), o.inline_, size_ * sizeof(T));
        }
        o.size_ = 0;
    }

    uint32_t size_ = 0;
    uint32_t capacity_ = InlineCount;  // above InlineCount: the elements are on the heap
    union {
        T* heap_ = nullptr;
        T inline_[InlineCount];
    };
};

}  // namespace plenova::platform
