/*
 * Holds the out-of-line half of the binary encoding: emptying the writer's buffer, converting
 * texts in both directions and recording errors. Written bytes gather in buf_ and reach the vector
 * or the sink in order, which is why the buffer is flushed before a large piece goes around it.
 * Reader and writer both keep their first error and ignore later ones.
 */
#include "document/binary_io.h"

namespace plenova::document {

const char* ReadErrorName(ReadError e) {
    switch (e) {
        case ReadError::None:
            return "none";
        case ReadError::Truncated:
            return "truncated";
        case ReadError::BadDimensionCount:
            return "bad dimension count";
        case ReadError::BadCount:
            return "bad element count";
        case ReadError::BadBound:
            return "bad lower bound";
        case ReadError::BadValue:
            return "bad value";
    }
    return "unknown";
}

// Reached from put() when n bytes do not fit behind those already gathered. With 8000 bytes
// waiting, a piece of 500 flushes the 8000 and starts the buffer afresh; a piece of 9000 flushes
// them too but goes to the output unbuffered.
void BinaryWriter::putLarge(const void* p, std::size_t n) {
    flush();
    const auto* b = static_cast<const uint8_t*>(p);
    if (n <= BufSize) {
        std::memcpy(buf_.data(), b, n);
        bufLen_ = n;
    } else if (out_) {
        out_->insert(out_->end(), b, b + n);
    } else {
        sink_->append(b, n);  // straight from the caller's bytes
    }
}

void BinaryWriter::flushBuffer() {
    if (out_) {
        out_->insert(out_->end(), buf_.data(), buf_.data() + bufLen_);
    } else {
        sink_->append(buf_.data(), bufLen_);
    }
    bufLen_ = 0;
}

void BinaryWriter::writeString(const char* name, const std::string& s) {
    const auto* text = reinterpret_cast<const uint8_t*>(s.data());
    if (s.size() <= 0xFFFF && detail::IsAsciiText(text, s.size())) {  // ASCII is the same in CP932
        uint16_t n = static_cast<uint16_t>(s.size());
        put(&n, 2);
        put(text, s.size());
        return;
    }
    const detail::TextCache::Entry* hit = cache_.find(s);
    if (!hit) {
        int replaced = 0;
        std::string converted = codec_.toCp932(s, &replaced);
        hit = &cache_.put(s, std::move(converted), replaced);
    }
    // Added on a cache hit too: a text with one replaced character that is written three times
    // counts 3.
    unencodable_ += hit->replaced;
    const std::string& bytes = hit->to;
    if (bytes.size() > 0xFFFF) {
        if (error_ == WriteError::None) {
            error_ = WriteError::StringTooLong;
            errorField_ = name;
        }
        uint16_t zero = 0;  // keep the stream well-formed; the caller must not use the output
        put(&zero, 2);
        return;
    }
    uint16_t n = static_cast<uint16_t>(bytes.size());
    put(&n, 2);
    put(bytes.data(), bytes.size());
}

bool BinaryReader::seek(std::size_t pos) {
    if (!ok()) return false;
    if (pos > data_.size()) {
        fail(ReadError::Truncated, "seek");
        return false;
    }
    // Drops any outstanding promise: bytes count as checked only up to the new position. The end
    // itself is a valid position.
    pos_ = committed_ = pos;
    return true;
}

void detail::FieldCursor::fail(ReadError e, const char* name) {
    if (failed_) return;
    failed_ = true;
    r_.pos_ = pos_;  // where the error was found, as reading reports it
    r_.fail(e, name);
}

void BinaryReader::fail(ReadError e, const char* field) {
    if (error_ != ReadError::None) return;
    error_ = e;
    errorOffset_ = pos_;
    errorField_ = field ? field : "";
}

// The result is copied out because a later conversion may overwrite the cache entry.
void BinaryReader::convertText(std::string_view cp932, std::string& s) {
    const detail::TextCache::Entry* hit = cache_.find(cp932);
    if (!hit) hit = &cache_.put(cp932, codec_.fromCp932(cp932), 0);
    s = hit->to;
}

}  // namespace plenova::document
