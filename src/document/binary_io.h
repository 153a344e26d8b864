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
#include <stdexcept>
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

// A field held in memory as something else and stored as a text (an object kind as its code):
// writers store text(), readers hand the text they read to setText().
template <class T>
concept TextField = requires(T& t, const T& c, std::string_view s) {
    { c.text() } -> std::convertible_to<std::string_view>;
    t.setText(s);
};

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
    } else if constexpr (std::same_as<T, std::string> || TextField<T>) {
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

// Where a BinaryWriter that streams its output sends the bytes (a file being written, for
// one). It gets them in pieces of up to the writer's buffer size, and each large array in one
// piece straight from the array's elements.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Takes the next n bytes.
    virtual void append(const uint8_t* p, std::size_t n) = 0;
    // Number of bytes taken so far.
    virtual std::size_t size() const = 0;
};

// Writes into a vector, appending to what it holds, or streams into a ByteSink. Either way the
// output holds everything written once an outermost call returns, and position() counts the
// bytes the output held before the writer started.
class BinaryWriter {
public:
    // Pieces up to this size gather in the writer's buffer; larger ones go to the output whole.
    static constexpr std::size_t BufSize = 8192;

    explicit BinaryWriter(std::vector<uint8_t>& out) : out_(&out) {}
    explicit BinaryWriter(ByteSink& sink) : sink_(&sink) {}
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
    std::size_t position() const { return (out_ ? out_->size() : sink_->size()) + bufLen_; }

    template <class T>
    void write(const T& value) {
        (*this)("", const_cast<T&>(value));
    }

    // Appends raw bytes. Small pieces gather in a buffer that reaches the output at the end of
    // every outermost call, so the output holds everything written once a call returns.
    void writeBytes(const void* p, std::size_t n) {
        put(p, n);
        if (depth_ == 0) flush();
    }
    // Overwrites a 32-bit value already written at 0-based position `pos`. Only a writer into a
    // vector can: bytes handed to a sink are gone, and patching them is a logic_error.
    void patchInt32(std::size_t pos, int32_t value) {
        if (!out_) throw std::logic_error("BinaryWriter: a sink's bytes cannot be patched");
        flush();
        std::memcpy(out_->data() + pos, &value, 4);
    }

    // True when the output is a sink rather than a vector.
    bool streaming() const { return sink_ != nullptr; }
    // Appends n bytes to a vector output and returns them for the caller to fill: encodings made
    // apart (on other threads) and placed side by side. Empty when streaming into a sink.
    std::span<uint8_t> appendRegion(std::size_t n) {
        if (!out_) return {};
        flush();
        const std::size_t at = out_->size();
        out_->resize(at + n);
        return {out_->data() + at, n};
    }
    // Counts characters written as "?" by the writers that filled such a region.
    void addUnencodable(int n) { unencodable_ += n; }

    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (Scalar<T>) {
            put(&field, sizeof(T));  // the platforms we build for are little-endian
            if (depth_ == 0) flush();
        } else {
            ++depth_;
            if constexpr (std::same_as<T, std::string>) {
                writeString(name, field);
            } else if constexpr (TextField<T>) {
                writeString(name, std::string(field.text()));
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

    // Exactly one of the two is set.
    std::vector<uint8_t>* out_ = nullptr;
    ByteSink* sink_ = nullptr;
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

class BinaryReader;

namespace detail {
// The position of a walk through a record that BinaryReader has promised (see
// BinaryReader::promise), held apart from the reader so that the compiler can keep it in a
// register: the walk is a chain of dependent loads. finish() hands it back.
class FieldCursor {
public:
    explicit FieldCursor(BinaryReader& r);
    bool ok() const { return !failed_; }
    // Hands the position back to the reader (nothing to hand back after a failure: the reader
    // holds the error then).
    void finish();

protected:
    template <class T>
    [[gnu::always_inline]] T next() {
        T value;
        std::memcpy(&value, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }
    // Checks that n more bytes are present and owes them to the fields being walked.
    [[gnu::always_inline]] bool promise(uint64_t n, ReadError e, const char* name) {
        if (n <= size_ - committed_) {
            committed_ += n;
            return true;
        }
        fail(e, name);
        return false;
    }
    void fail(ReadError e, const char* name);

    // Reads an array's dimensions and promises the smallest encoding of its elements. False
    // when the array was never sized or the header is refused (the error is set then).
    template <class T, int R>
    [[gnu::always_inline]] bool arrayHeader(const char* name, std::array<ArrayDim, R>& dims,
                                            uint64_t& total);

    BinaryReader& r_;
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_;
    std::size_t committed_;
    bool failed_;
};
}  // namespace detail

// Walks the fields of values whose smallest encoding the BinaryReader has already found in the
// bytes: fixed-size fields are copied without further checks, and only strings and arrays check
// the bytes they add beyond that smallest size. Records get one of these as their visitor when
// they are read.
class RecordReader : public detail::FieldCursor {
public:
    using FieldCursor::FieldCursor;

    template <class T>
    [[gnu::always_inline]] inline void operator()(const char* name, T& field);

private:
    [[gnu::always_inline]] inline void readString(const char* name, std::string& s);
    template <class T, int R>
    [[gnu::always_inline]] inline void readArray(const char* name, BoundedArray<T, R>& a);
};

// Walks the encoding of values like RecordReader, with the same checks, keeping nothing.
class RecordSkipper : public detail::FieldCursor {
public:
    using FieldCursor::FieldCursor;

    template <class T>
    [[gnu::always_inline]] inline void operator()(const char* name, T& field);

private:
    template <class T, int R>
    [[gnu::always_inline]] inline void skipArray(const char* name);
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

    // All the bytes being read.
    std::span<const uint8_t> bytes() const { return data_; }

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
        if (!walk<RecordReader>(tmp, "")) return false;
        out = std::move(tmp);
        return true;
    }

    // Moves past one encoded value with the same checks as read(), keeping nothing.
    template <class T>
    bool skip() {
        if (!ok()) return false;
        T shape{};  // only gives the visitor the field types; never written
        return walk<RecordSkipper>(shape, "");
    }

    bool readBytes(void* p, std::size_t n, const char* field) {
        if (!ok() || !promise(n, ReadError::Truncated, field)) return false;
        if (n) std::memcpy(p, data_.data() + pos_, n);
        pos_ += n;
        return true;
    }

    // Reads one field on its own (a record is cleared first).
    template <class T>
    void operator()(const char* name, T& field) {
        if (ok()) walk<RecordReader>(field, name, true);
    }

private:
    friend class detail::FieldCursor;
    friend class RecordReader;

    // Promises a value's smallest encoding, then walks its fields with a Visitor (RecordReader
    // or RecordSkipper); a record is cleared first when asked, once its bytes are known to be
    // there. False when the bytes refuse it.
    template <class Visitor, class T>
    bool walk(T& value, const char* name, bool clearRecord = false) {
        if (!promise(MinEncodedSize<T>(), ReadError::Truncated, name)) return false;
        Visitor fields(*this);
        if constexpr (Record<T>) {
            if (clearRecord) value = T{};
            value.Fields(fields);
        } else {
            fields(name, value);
        }
        fields.finish();
        return ok();
    }

    // Bytes from pos_ up to committed_ are known to be present and are owed to fields that are
    // being read; everything a RecordReader copies without a check lies in that range.
    // Promising n more bytes checks that they are present too.
    bool promise(uint64_t n, ReadError e, const char* name) {
        if (n <= data_.size() - committed_) {
            committed_ += n;
            return true;
        }
        fail(e, name);
        return false;
    }

    // Text that is not ASCII, converted from CP932 (the last few conversions are kept).
    void convertText(std::string_view cp932, std::string& s);

    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    std::size_t committed_ = 0;
    platform::TextCodec codec_;
    detail::TextCache cache_;
    ReadError error_ = ReadError::None;
    std::size_t errorOffset_ = 0;
    std::string errorField_;
};

namespace detail {

inline FieldCursor::FieldCursor(BinaryReader& r)
    : r_(r),
      data_(r.data_.data()),
      size_(r.data_.size()),
      pos_(r.pos_),
      committed_(r.committed_),
      failed_(!r.ok()) {}

inline void FieldCursor::finish() {
    if (failed_) return;
    r_.pos_ = pos_;
    r_.committed_ = committed_;
}

template <class T, int R>
inline bool FieldCursor::arrayHeader(const char* name, std::array<ArrayDim, R>& dims,
                                     uint64_t& total) {
    if (failed_) return false;
    const int16_t rank = next<int16_t>();
    if (rank == 0) return false;
    if (rank != R) {
        fail(ReadError::BadDimensionCount, name);
        return false;
    }
    if (!promise(8 * R, ReadError::Truncated, name)) return false;
    bool none = false;
    for (int d = R - 1; d >= 0; --d) {
        const int32_t count = next<int32_t>();
        const int32_t lower = next<int32_t>();
        if (count < 0) {
            fail(ReadError::BadCount, name);
            return false;
        }
        if (int64_t(lower) + count - 1 > INT32_MAX) {
            fail(ReadError::BadBound, name);
            return false;
        }
        dims[d] = ArrayDim{lower, count};
        none = none || count == 0;
    }
    // The element count is taken once every dimension is known: a dimension of no elements
    // anywhere makes the array empty however large the others are (the writer writes such
    // arrays, e.g. a bay table of no lifts over five spans). Checking the product dimension by
    // dimension refused those before it met the empty one.
    total = 0;
    if (!none) {
        total = 1;
        for (int d = R - 1; d >= 0; --d) {
            total *= static_cast<uint64_t>(dims[d].count);
            if (total > size_ - committed_) {  // every element takes at least one byte
                fail(ReadError::BadCount, name);
                return false;
            }
        }
    }
    return promise(total * MinEncodedSize<T>(), ReadError::BadCount, name);
}

inline bool IsAsciiText(const uint8_t* p, std::size_t n) {
    uint8_t any = 0;
    for (std::size_t i = 0; i < n; ++i) any |= p[i];
    return any < 0x80;
}

}  // namespace detail

template <class T>
inline void RecordReader::operator()(const char* name, T& field) {
    if constexpr (Scalar<T>) {
        field = next<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        readString(name, field);
    } else if constexpr (TextField<T>) {
        std::string text;
        readString(name, text);
        if (!failed_) field.setText(text);
    } else if constexpr (detail::IsStdArray<T>::value) {
        for (auto& e : field) (*this)(name, e);
    } else if constexpr (detail::IsBoundedArray<T>::value) {
        readArray(name, field);
    } else {
        static_assert(Record<T>, "field type has no encoding");
        field.Fields(*this);  // part of a record read fresh: nothing to clear
    }
}

inline void RecordReader::readString(const char* name, std::string& s) {
    if (failed_) return;
    const uint16_t n = next<uint16_t>();
    if (!promise(n, ReadError::Truncated, name)) return;
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    if (detail::IsAsciiText(p, n)) {  // ASCII reads as itself
        s.assign(reinterpret_cast<const char*>(p), n);
    } else {
        r_.convertText(std::string_view(reinterpret_cast<const char*>(p), n), s);
    }
}

template <class T, int R>
inline void RecordReader::readArray(const char* name, BoundedArray<T, R>& a) {
    a.erase();
    std::array<ArrayDim, R> dims{};
    uint64_t total = 0;
    if (!arrayHeader<T, R>(name, dims, total)) return;
    if constexpr (Scalar<T>) {
        a.reshapeForOverwrite(dims);  // every element is copied from the bytes below
        const std::size_t n = a.elements().size() * sizeof(T);
        if (n) std::memcpy(a.elements().data(), data_ + pos_, n);
        pos_ += n;
    } else {
        a.reshape(dims);  // fresh elements: records need no clearing before their fields
        for (auto& e : a.elements()) {
            if constexpr (Record<T>) {
                e.Fields(*this);
            } else {
                (*this)(name, e);
            }
            if (failed_) break;
        }
    }
    if (failed_) a.erase();
}

template <class T>
inline void RecordSkipper::operator()(const char* name, T& field) {
    if constexpr (Scalar<T>) {
        pos_ += sizeof(T);
    } else if constexpr (std::same_as<T, std::string> || TextField<T>) {
        if (failed_) return;
        const uint16_t n = next<uint16_t>();
        if (promise(n, ReadError::Truncated, name)) pos_ += n;
    } else if constexpr (detail::IsStdArray<T>::value) {
        for (auto& e : field) (*this)(name, e);
    } else if constexpr (detail::IsBoundedArray<T>::value) {
        skipArray<typename T::value_type, T::rank>(name);
    } else {
        static_assert(Record<T>, "field type has no encoding");
        field.Fields(*this);
    }
}

template <class T, int R>
inline void RecordSkipper::skipArray(const char* name) {
    std::array<ArrayDim, R> dims{};
    uint64_t total = 0;
    if (!arrayHeader<T, R>(name, dims, total)) return;
    if constexpr (Scalar<T>) {
        pos_ += total * sizeof(T);
    } else {
        T shape{};
        for (uint64_t i = 0; i < total && !failed_; ++i) {
            if constexpr (Record<T>) {
                shape.Fields(*this);
            } else {
                (*this)(name, shape);
            }
        }
    }
}

// Encodes one value on its own (tests, in-memory copies, snapshots).
template <class T>
std::vector<uint8_t> EncodeValue(const T& value) {
    std::vector<uint8_t> out;
    BinaryWriter w(out);
    w.write(value);
    return out;
}

}  // namespace plenova::document
