#include "document/binary_io.h"

namespace plenova::document {

const char* ReadErrorName(ReadError e) {
    switch (e) {
        case ReadError::None: return "none";
        case ReadError::Truncated: return "truncated";
        case ReadError::BadDimensionCount: return "bad dimension count";
        case ReadError::BadCount: return "bad element count";
        case ReadError::BadBound: return "bad lower bound";
        case ReadError::BadValue: return "bad value";
    }
    return "unknown";
}

void BinaryWriter::writeString(const char* name, const std::string& s) {
    std::string bytes = codec_.toCp932(s, &unencodable_);
    if (bytes.size() > 0xFFFF) {
        if (error_ == WriteError::None) {
            error_ = WriteError::StringTooLong;
            errorField_ = name;
        }
        bytes.clear();  // keep the stream well-formed; the caller must not use the output
    }
    uint16_t n = static_cast<uint16_t>(bytes.size());
    writeBytes(&n, 2);
    writeBytes(bytes.data(), bytes.size());
}

bool BinaryReader::seek(std::size_t pos) {
    if (!ok()) return false;
    if (pos > data_.size()) {
        fail(ReadError::Truncated, "seek");
        return false;
    }
    pos_ = pos;
    return true;
}

void BinaryReader::fail(ReadError e, const char* field) {
    if (error_ != ReadError::None) return;
    error_ = e;
    errorOffset_ = pos_;
    errorField_ = field ? field : "";
}

void BinaryReader::readString(const char* name, std::string& s) {
    uint16_t n = 0;
    if (!readBytes(&n, 2, name)) return;
    if (n > remaining()) {
        fail(ReadError::Truncated, name);
        return;
    }
    s = codec_.fromCp932(std::string_view(reinterpret_cast<const char*>(data_.data() + pos_), n));
    pos_ += n;
}

}  // namespace plenova::document
