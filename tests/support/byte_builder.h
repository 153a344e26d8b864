#pragma once
// Writes file fixtures byte by byte from the record tables, independently of the program's
// serialisers, so that a fault shared by the program's reader and writer still shows.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::testing {

class ByteBuilder {
public:
    ByteBuilder& u8(uint8_t v);
    ByteBuilder& i16(int16_t v);
    ByteBuilder& i32(int32_t v);
    ByteBuilder& f32(float v);
    ByteBuilder& f64(double v);
    // A string field: 16-bit byte count and the bytes as given (already CP932).
    ByteBuilder& rawString(std::string_view cp932);
    // A string field from UTF-8 text (converted to CP932 with iconv in the test).
    ByteBuilder& str(std::string_view utf8);
    ByteBuilder& bytes(std::initializer_list<uint8_t> b);
    ByteBuilder& bytes(const std::vector<uint8_t>& b);
    ByteBuilder& zeros(std::size_t n);
    // An array header: dimension count, then (count, lower) pairs as given (last dimension first).
    ByteBuilder& arrayHeader(std::initializer_list<std::pair<int32_t, int32_t>> countLowerPairs);
    ByteBuilder& emptyArray() { return i16(0); }

    std::size_t size() const { return data_.size(); }
    const std::vector<uint8_t>& data() const { return data_; }
    std::vector<uint8_t>& data() { return data_; }
    void patchI32(std::size_t pos, int32_t v);

private:
    std::vector<uint8_t> data_;
};

}  // namespace plenova::testing
