#pragma once
// The number of bytes a value's encoding takes, found without encoding it: what a writer needs
// to place several encodings side by side before writing them (on several threads).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "document/binary_io.h"

namespace plenova::document {

// A visitor over a record's fields adding up the bytes BinaryWriter writes for them. Texts that
// are not ASCII are measured in CP932; the last few measurements are kept, as the writer keeps
// its conversions.
class EncodedSizer {
  public:
    std::size_t total() const { return total_; }
    // A text did not fit its 16-bit count: the writer refuses it, so the total means nothing.
    bool tooLong() const { return tooLong_; }

    template <class T>
    void add(const T& value) {
        (*this)("", const_cast<T&>(value));
    }

    template <class T>
    void operator()(const char*, T& field) {
        if constexpr (Scalar<T>) {
            total_ += sizeof(T);
        } else if constexpr (std::same_as<T, std::string>) {
            total_ += 2 + textLength(field);
        } else if constexpr (TextField<T>) {
            total_ += 2 + textLength(std::string(field.text()));
        } else if constexpr (detail::IsStdArray<T>::value) {
            for (auto& e : field) (*this)("", e);
        } else if constexpr (detail::IsBoundedArray<T>::value) {
            total_ += 2;
            if (!field.isSized()) return;
            total_ += 8 * T::rank;
            using E = typename T::value_type;
            if constexpr (Scalar<E>) {
                total_ += field.elements().size() * sizeof(E);
            } else {
                for (auto& e : field.elements()) (*this)("", e);
            }
        } else {
            static_assert(Record<T>, "field type has no encoding");
            field.Fields(*this);
        }
    }

  private:
    std::size_t textLength(const std::string& s);

    std::size_t total_ = 0;
    bool tooLong_ = false;
    platform::TextCodec codec_;
    detail::TextCache cache_;
};

// The size of a value's encoding; nothing when a text in it is too long to be written.
template <class T>
std::optional<std::size_t> EncodedSize(const T& value) {
    EncodedSizer sizer;
    sizer.add(value);
    if (sizer.tooLong()) return std::nullopt;
    return sizer.total();
}

}  // namespace plenova::document
