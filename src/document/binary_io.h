#pragma once
// The one binary encoding of every file of the program: records field by field in declaration
// order, little-endian, no padding; strings as a 16-bit byte count and CP932 bytes; dynamic
// arrays as a 16-bit dimension count, then per dimension (last first) a 32-bit element count and
// a 32-bit lower bound, then the elements with the first index fastest; fixed arrays and nested
// records inline.
//
// A record declares its fields once:
//
//     struct LevelData {
//         std::string Name; float Height = 0;
//         template <class V> void Fields(V& v) { v("Name", Name); v("Height", Height); }
//     };
//
// and BinaryWriter / BinaryReader / MinEncodedSize walk that declaration. The reader never
// trusts the bytes: every count, bound and length is checked against what remains, and a
// record that does not fit is refused with a typed error and never handed back half filled.

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/bounded_array.h"
#include "platform/text_codec.h"

namespace plenova::document {

using platform::ArrayDim;
using platform::BoundedArray;

namespace detail {
struct NullVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};
template <class T>
struct IsBoundedArray : std::false_type {};
template <class T, int R>
struct IsBoundedArray<BoundedArray<T, R>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
// The last few conversions of non-ASCII text (font names and names repeat from record to
// record, and each conversion through iconv costs far more than a comparison).
struct TextCache {
    struct Entry {
        std::string from;
        std::string to;
        int replaced = 0;
    };
    std::array<Entry, 4> entries;
    std::size_t next = 0;

    const Entry* find(std::string_view from) const {
        for (const auto& e : entries) {
            if (!e.from.empty() && e.from == from) return &e;
        }
        return nullptr;
    }
    const Entry& put(std::string_view from, std::string to, int replaced) {
        Entry& e = entries[next];
        next = (next + 1) % entries.size();
        e.from.assign(from);
        e.to = std::move(to);
        e.replaced = replaced;
        return e;
    }
};
}  // namespace detail

template <class T>
concept Record = requires(T& t, detail::NullVisitor& v) { t.Fields(v); };

template <class T>
concept Scalar = std::same_as<T, uint8_t> || std::same_as<T, int16_t> ||
                 std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, double>;

// Smallest number of bytes the encoding of a T can take (strings and arrays empty).
template <class T>
std::size_t MinEncodedSize();

namespace detail {
struct SizeProbe {
    std::size_t total = 0;
    template <class T>
    void operator()(const char*, T&) {
        total += MinEncodedSize<T>();
    }
};
}  // namespace detail

template <class T>
std::size_t MinEncodedSize() {
    if constexpr (Scalar<T>) {
        return sizeof(T);
    } else if constexpr (std::same_as<T, std::string>) {
        return 2;
    } else if constexpr (detail::IsBoundedArray<T>::value) {
        return 2;
    } else if constexpr (detail::IsStdArray<T>::value) {
        return std::tuple_size_v<T> * MinEncodedSize<typename T::value_type>();
    } else {
        static_assert(Record<T>, "field type has no encoding");
        static const std::size_t size = [] {
            detail::SizeProbe probe;
            T probeRecord{};
            probeRecord.Fields(probe);
            return probe.total;
        }();
        return size;
    }
}

enum class WriteError {
    None,
    StringTooLong,  // more than 65535 bytes in CP932
};

class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<uint8_t>& out) : out_(out) {}
    ~BinaryWriter() {
        try {
            flush();  // only left over when a write was cut short by an exception
        } catch (...) {
        }
    }
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    bool ok() const { return error_ == WriteError::None; }
    WriteError error() const { return error_; }
    const std::string& errorField() const { return errorField_; }
    // Characters written as "?" because CP932 cannot hold them.
    int unencodable() const { return unencodable_; }
    // 0-based position of the next byte.
    std::size_t position() const { return out_.size() + bufLen_; }

    template <class T>
    void write(const T& value) {
        (*this)("", const_cast<T&>(value));
    }

    // Appends raw bytes. Small pieces gather in a buffer that reaches `out` at the end of
    // every outermost call, so `out` holds everything written once a call returns.
    void writeBytes(const void* p, std::size_t n) {
        put(p, n);
        if (depth_ == 0) flush();
    }
    // Overwrites a 32-bit value already written at 0-based position `pos`.
    void patchInt32(std::size_t pos, int32_t value) {
        flush();
        std::memcpy(out_.data() + pos, &value, 4);
    }

    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (Scalar<T>) {
            put(&field, sizeof(T));  // the platforms we build for are little-endian
            if (depth_ == 0) flush();
        } else {
            ++depth_;
            if constexpr (std::same_as<T, std::string>) {
                writeString(name, field);
            } else if constexpr (detail::IsStdArray<T>::value) {
                for (auto& e : field) (*this)(name, e);
            } else if constexpr (detail::IsBoundedArray<T>::value) {
                writeArray(name, field);
            } else {
                static_assert(Record<T>, "field type has no encoding");
                field.Fields(*this);
            }
            if (--depth_ == 0) flush();
        }
    }

private:
    void writeString(const char* name, const std::string& s);

    template <class T, int R>
    void writeArray(const char* name, BoundedArray<T, R>& a) {
        if (!a.isSized()) {
            const int16_t zero = 0;
            put(&zero, 2);
            return;
        }
        uint8_t header[2 + 8 * R];
        const int16_t rank = R;
        std::memcpy(header, &rank, 2);
        for (int d = R - 1, at = 2; d >= 0; --d, at += 8) {
            const int32_t count = a.dims()[d].count;
            const int32_t lower = a.dims()[d].lower;
            std::memcpy(header + at, &count, 4);
            std::memcpy(header + at + 4, &lower, 4);
        }
        put(header, sizeof(header));
        if constexpr (Scalar<T>) {
            put(a.elements().data(), a.elements().size() * sizeof(T));
        } else {
            for (auto& e : a.elements()) (*this)(name, e);
        }
    }

    [[gnu::always_inline]] void put(const void* p, std::size_t n) {
        if (n <= BufSize - bufLen_) {
            std::memcpy(buf_.data() + bufLen_, p, n);
            bufLen_ += n;
        } else {
            putLarge(p, n);
        }
    }
    void putLarge(const void* p, std::size_t n);
    void flush() {
        if (bufLen_ != 0) flushBuffer();
    }
    void flushBuffer();

    static constexpr std::size_t BufSize = 8192;
    std::vector<uint8_t>& out_;
    std::array<uint8_t, BufSize> buf_;
    std::size_t bufLen_ = 0;
    int depth_ = 0;
    platform::TextCodec codec_;
    detail::TextCache cache_;
    WriteError error_ = WriteError::None;
    std::string errorField_;
    int unencodable_ = 0;
};

enum class ReadError {
    None,
    Truncated,          // the bytes end inside a field
    BadDimensionCount,  // an array's dimension count is not 0 and not the field's
    BadCount,           // an element count is negative or more than the remaining bytes hold
    BadBound,           // lower bound + count runs past the 32-bit range
    BadValue,           // a value the field cannot hold (set by the file readers)
};

const char* ReadErrorName(ReadError e);

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

    bool ok() const { return error_ == ReadError::None; }
    ReadError error() const { return error_; }
    // 0-based position where the first error was found, and the field being read.
    std::size_t errorOffset() const { return errorOffset_; }
    const std::string& errorField() const { return errorField_; }

    std::size_t position() const { return pos_; }
    std::size_t size() const { return data_.size(); }
    std::size_t remaining() const { return data_.size() - pos_; }
    // Moves to a 0-based position; a position past the end is an error.
    bool seek(std::size_t pos);
    void fail(ReadError e, const char* field);

    // Reads a whole value. On failure `out` is left untouched.
    template <class T>
    bool read(T& out) {
        if (!ok()) return false;
        T tmp{};
        if constexpr (Record<T>) {
            tmp.Fields(*this);  // already cleared
        } else {
            (*this)("", tmp);
        }
        if (!ok()) return false;
        out = std::move(tmp);
        return true;
    }

    bool readBytes(void* p, std::size_t n, const char* field) {
        if (!ok()) return false;
        if (n > remaining()) {
            fail(ReadError::Truncated, field);
            return false;
        }
        if (n) std::memcpy(p, data_.data() + pos_, n);
        pos_ += n;
        return true;
    }

    template <class T>
    void operator()(const char* name, T& field) {
        if (!ok()) return;
        if constexpr (Scalar<T>) {
            take(field, name);
        } else if constexpr (std::same_as<T, std::string>) {
            readString(name, field);
        } else if constexpr (detail::IsStdArray<T>::value) {
            for (auto& e : field) (*this)(name, e);
        } else if constexpr (detail::IsBoundedArray<T>::value) {
            readArray(name, field);
        } else {
            static_assert(Record<T>, "field type has no encoding");
            field = T{};
            field.Fields(*this);
        }
    }

private:
    void readString(const char* name, std::string& s);

    template <class T>
    [[gnu::always_inline]] bool take(T& value, const char* name) {
        if (sizeof(T) <= data_.size() - pos_) {
            std::memcpy(&value, data_.data() + pos_, sizeof(T));
            pos_ += sizeof(T);
            return true;
        }
        fail(ReadError::Truncated, name);
        return false;
    }

    template <class T, int R>
    void readArray(const char* name, BoundedArray<T, R>& a) {
        a.erase();
        int16_t rank = 0;
        if (!take(rank, name)) return;
        if (rank == 0) return;
        if (rank != R) {
            fail(ReadError::BadDimensionCount, name);
            return;
        }
        std::array<ArrayDim, R> dims{};
        uint64_t total = 1;
        for (int d = R - 1; d >= 0; --d) {
            int32_t count = 0, lower = 0;
            if (!take(count, name) || !take(lower, name)) return;
            if (count < 0) {
                fail(ReadError::BadCount, name);
                return;
            }
            if (int64_t(lower) + count - 1 > INT32_MAX) {
                fail(ReadError::BadBound, name);
                return;
            }
            dims[d] = ArrayDim{lower, count};
            total *= static_cast<uint64_t>(count);
            if (total > remaining()) {  // every element takes at least one byte
                fail(ReadError::BadCount, name);
                return;
            }
        }
        const uint64_t minSize = MinEncodedSize<T>();
        if (minSize > 0 && total * minSize > remaining()) {
            fail(ReadError::BadCount, name);
            return;
        }
        a.reshape(dims);
        if constexpr (Scalar<T>) {
            readBytes(a.elements().data(), a.elements().size() * sizeof(T), name);
        } else if constexpr (Record<T>) {
            // The elements are fresh records already: read their fields in place.
            for (auto& e : a.elements()) {
                e.Fields(*this);
                if (!ok()) break;
            }
        } else {
            for (auto& e : a.elements()) {
                if constexpr (Record<T>) {
                    e.Fields(*this);  // fresh from reshape: nothing to clear
                } else {
                    (*this)(name, e);
                }
                if (!ok()) break;
            }
        }
        if (!ok()) a.erase();
    }

    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    platform::TextCodec codec_;
    detail::TextCache cache_;
    ReadError error_ = ReadError::None;
    std::size_t errorOffset_ = 0;
    std::string errorField_;
};

// Encodes one value on its own (tests, in-memory copies, snapshots).
template <class T>
std::vector<uint8_t> EncodeValue(const T& value) {
    std::vector<uint8_t> out;
    BinaryWriter w(out);
    w.write(value);
    return out;
}

}  // namespace plenova::document
