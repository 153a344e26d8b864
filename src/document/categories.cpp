/*
 * Keeps property categories in a list numbered from 1 and moves them to and from a text file.
 * Reading splits a line into category and value, finds the category by name or adds it, and
 * appends the value; this builds a separate list that replaces the caller's only after the file
 * has been gone through. Writing walks the list and formats one line per value, so the quoting and
 * the splitting must change together. The list and its count are separate arguments and have to be
 * updated as a pair.
 */
#include "document/categories.h"

#include <algorithm>
#include <cctype>

#include "document/file_helpers.h"
#include "platform/text_helpers.h"

namespace plenova::document {

namespace {

std::string Trimmed(std::string_view s) {
    return std::string(platform::TrimWhitespace(s));
}

using platform::AsciiUpper;

bool NeedsQuotes(const std::string& s) {
    if (s.empty()) return false;
    if (s.find_first_of(",\"") != std::string::npos) return true;
    // isspace is undefined for negative values, and a plain char holding a byte of Japanese text
    // can be negative, hence the casts.
    return std::isspace(static_cast<unsigned char>(s.front())) ||
           std::isspace(static_cast<unsigned char>(s.back()));
}

std::string Quoted(const std::string& s) {
    if (!NeedsQuotes(s)) return s;
    std::string out = "\"";
    // An inner quote is written twice: a"b becomes "a""b", which ObjPrp_SplitLine turns back into
    // a"b.
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace

void BunruiData::appendName(const std::string& name) {
    // The cast wraps at INT16_MAX, so the count must be below it on entry. Going from 1 to 2
    // values leaves Names at 1..2 and the per-value arrays at 0..2.
    NameNum = static_cast<int16_t>(NameNum + 1);
    Names.redimPreserve(NameNum, 1);
    Names(Names.ubound()) = name;
    ValHide.redimPreserve(NameNum, 0);
    ValYobi1.redimPreserve(NameNum, 0);
    ValYobi2.redimPreserve(NameNum, 0);
    ValYobi3.redimPreserve(NameNum, 0);
}

void Bunrui_MakeDefault(BoundedArray<BunruiData>& list, int16_t& count) {
    BunruiData d;
    d.BunruiName = "分類";
    d.appendName("分類1");
    list.erase();
    list.append(std::move(d));
    count = 1;
}

int16_t Bunrui_Find(const BoundedArray<BunruiData>& list, int16_t count, const std::string& name) {
    // The counter is wider than count: as an int16_t it could not pass a count of 32767 and the
    // loop would not end.
    for (int32_t i = 1; i <= count; ++i) {
        if (list.contains(i) && list(i).BunruiName == name) return i;
    }
    return 0;
}

std::string ObjPrp_FormatLine(const std::string& category, const std::string& value) {
    return Quoted(category) + "," + Quoted(value);
}

std::vector<std::string> ObjPrp_SplitLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // Each round adds one field, so an empty line gives one empty field and the line "a," gives
    // two.
    while (true) {
        // Skip blanks before the field.
        std::size_t start = i;
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string field;
        if (i < n && line[i] == '"') {
            ++i;
            // Commas are plain text in here, and a missing closing quote lets the field run to the
            // end of the line.
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            // Whatever stands between the closing quote and the next comma is dropped.
            while (i < n && line[i] != ',') ++i;
        } else {
            i = start;
            std::size_t comma = line.find(',', i);
            std::size_t end = comma == std::string::npos ? n : comma;
            field = Trimmed(std::string_view(line).substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= n) break;
        ++i;  // the comma
    }
    return fields;
}

bool ObjPrp_FileReadWrite(platform::Ui* ui, const std::string& path, const std::string& mode,
                          int16_t& count, BoundedArray<BunruiData>& list) {
    if (AsciiUpper(Trimmed(mode)) == "I") {
        auto lines = ReadTextFileLines(path);
        if (lines && !lines->empty()) {
            BoundedArray<BunruiData> read;
            int16_t readCount = 0;
            for (std::size_t k = 1; k < lines->size(); ++k) {  // line 0 is the header
                std::string line = Trimmed((*lines)[k]);
                // The first blank line ends the reading, while a line without a category name is
                // only skipped.
                if (line.empty()) break;
                auto fields = ObjPrp_SplitLine(line);
                if (fields.empty() || fields[0].empty()) continue;
                int16_t at = Bunrui_Find(read, readCount, fields[0]);
                if (at == 0) {
                    if (readCount == INT16_MAX) continue;
                    BunruiData d;
                    d.BunruiName = fields[0];
                    read.append(std::move(d));
                    at = ++readCount;
                }
                if (fields.size() < 2 || fields[1].empty()) continue;
                BunruiData& cat = read(at);
                if (cat.NameNum == INT16_MAX) continue;
                bool listed = false;
                for (int32_t j = 1; j <= cat.NameNum; ++j)
                    listed = listed || cat.Names(j) == fields[1];
                if (!listed) cat.appendName(fields[1]);
            }
            list = std::move(read);
            count = readCount;
        }
        // This also covers a file with only a header: the list read is empty and gets the default
        // category.
        if (count <= 0) Bunrui_MakeDefault(list, count);
        return true;
    }

    std::vector<std::string> out{kObjPrpHeader};
    for (int32_t i = 1; i <= count; ++i) {
        if (!list.contains(i)) break;
        const BunruiData& cat = list(i);
        // One line per value: a category without values writes none.
        for (int32_t j = 1; j <= cat.NameNum; ++j) {
            if (!cat.Names.contains(j)) break;
            out.push_back(ObjPrp_FormatLine(cat.BunruiName, cat.Names(j)));
        }
    }
    int err = 0;
    if (!WriteTextFileLines(path, out, &err)) {
        ShowFileOpenError(ui, path, err);
        return false;
    }
    return true;
}

}  // namespace plenova::document
