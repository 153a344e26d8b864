// make_catalogue: builds the catalogue file PN_Buhin.Dat from its readable source.
//
//     make_catalogue OUTPUT SOURCE...
//
// Source format (UTF-8, one statement a line, "#" starts a comment outside quotes):
//
//     tower KisyuName="起伏 16t級" JibuX=1200 ...     opens a model: tower, crawler, rough, machine
//       Row JibLength=30000 MaxLoad=16000            a line naming a list field appends a record
//       Base Rect=-2000,-2000,2000,2000              a line naming a nested record fills it
//       TcSize11=2000 TcFlg=0                        bare key=value pairs set fields of the model
//     end                                            closes the model
//
// Keys are the field names of the catalogue records (src/document/catalogue.h). Values: numbers,
// "rgb(r,g,b)" for colours, comma-separated lists for fixed arrays (X=0,100) and point lists
// (X=..., Y=..., 1-based), quoted text where it holds spaces. Extra keys:
//   Rect=x1,y1,x2,y2   appends the rectangle's corners clockwise (Y up) to X and Y:
//                      (x1,y1) (x1,y2) (x2,y2) (x2,y1)
// A prism (Poly) whose X, Y or Z list has a single value repeats it for every point.
// Counts (Num, RowNum, Part1Num, QuadNum, …) are set from the lists; parts start with Alpha 1.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/catalogue.h"

using namespace plenova::document;

namespace {

// Turns statement lines into catalogue records held in memory, then writes them out as one binary
// file. Each line is split into tokens and handed to the one model that is open; visitors passed
// to a record's Fields method match the key against field names, and the field's type decides how
// the text is parsed. Finish checks a record after its line, CheckModel checks a whole model at
// its end line, and only then does the model join its list in the shared Catalogues. A SourceError
// from any depth gains its path and line number in readFile and stops the run in main. Nothing is
// written to disk until all sources have been read and a trial write to memory has succeeded.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
struct IsFloatList : std::false_type {};
template <>
struct IsFloatList<BoundedArray<float>> : std::true_type {};
template <class T>
struct IsRecordList : std::false_type {};
// Float lists do not satisfy Record, so they stay outside this trait; AssignValue takes them as
// values and ApplyRecordLine refuses them as record lines.
template <class T>
requires Record<T>
struct IsRecordList<BoundedArray<T>> : std::true_type {
};
template <class T>
struct IsFixedArray : std::false_type {};
template <class T, std::size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};

// Splits a line into tokens at blanks, keeping quoted text together (quotes removed) and
// dropping everything after a "#" outside quotes.
std::vector<std::string> Tokenize(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    // inQuote tracks an open quote; have tells that a token has begun, even one with no
    // characters, so a bare "" still yields an empty token. Quotes may start mid-token:
    // KisyuName="a b" becomes the single token KisyuName=a b. Comparing single bytes is sound in
    // UTF-8, because the bytes of a multi-byte character never equal an ASCII one.
    bool inQuote = false, have = false;
    for (char ch : line) {
        if (inQuote) {
            if (ch == '"') {
                inQuote = false;
            } else {
                cur += ch;
            }
        } else if (ch == '"') {
            inQuote = true;
            have = true;
        } else if (ch == '#') {
            // The token before a "#" is kept, even when no blank separates them, because the push
            // after the loop still runs.
            break;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            // The carriage return counts as a blank, so files with CRLF line ends read the same
            // where getline leaves it in. Without the have test, runs of blanks would yield empty
            // tokens.
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    if (inQuote) throw SourceError("unclosed quote");
    if (have) out.push_back(cur);
    return out;
}

double Number(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be consumed, so "12x" and an empty string both fail. from_chars ignores
    // the locale, so the decimal sign is a point on every machine, and it takes neither leading
    // blanks nor a plus sign.
    if (ec != std::errc() || p != end) throw SourceError("not a number: \"" + text + "\"");
    return v;
}

std::vector<double> Numbers(const std::string& text) {
    std::vector<double> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // With no comma left, comma is npos and the oversized length is cut to the rest of the
        // text. An empty item, as in "1,,2" or "1,", reaches Number and throws.
        out.push_back(Number(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

template <class T>
T ToScalar(const std::string& text) {
    if constexpr (std::same_as<T, int32_t>) {
        if (text.rfind("rgb(", 0) == 0 && text.back() == ')') {
            // Five characters are dropped: "rgb(" and the closing bracket. For "rgb(255,128,0)",
            // 14 characters long, the 9 from index 4 remain: "255,128,0".
            auto c = Numbers(text.substr(4, text.size() - 5));
            if (c.size() != 3) throw SourceError("rgb() takes three values");
            for (double v : c) {
                if (v < 0 || v > 255) throw SourceError("colour channel outside 0..255");
            }
            // Red takes the lowest byte, then green, then blue: rgb(255,128,0) gives 255 + 256*128
            // + 0 = 33023.
            return static_cast<int32_t>(c[0]) + 256 * static_cast<int32_t>(c[1]) +
                   65536 * static_cast<int32_t>(c[2]);
        }
    }
    double v = Number(text);
    if constexpr (std::is_integral_v<T>) {
        if (v != static_cast<double>(static_cast<int64_t>(v)) ||
            v < static_cast<double>(std::numeric_limits<T>::min()) ||
            v > static_cast<double>(std::numeric_limits<T>::max())) {
            throw SourceError("not a whole number in range: " + text);
        }
    }
    return static_cast<T>(v);
}

// Sets the value field named `key` of a record.
struct AssignValue {
    const std::string& key;
    const std::string& value;
    bool found = false;

    template <class T>
    void operator()(const char* name, T& field) {
        if (found || key != name) return;
        if constexpr (Scalar<T>) {
            field = ToScalar<T>(value);
        } else if constexpr (std::same_as<T, std::string>) {
            field = value;
        } else if constexpr (IsFixedArray<T>::value) {
            auto v = Numbers(value);
            // A fixed array must be given in full; a shorter list is an error and does not leave
            // the other elements as they were.
            if (v.size() != field.size()) {
                throw SourceError(key + " takes " + std::to_string(field.size()) + " values");
            }
            for (std::size_t i = 0; i < v.size(); ++i) {
                field[i] = static_cast<typename T::value_type>(v[i]);
            }
        } else if constexpr (IsFloatList<T>::value) {
            // A repeated key replaces the earlier points, whereas Rect adds to them. So X= written
            // after a Rect on the same record discards that Rect's X corners while its Y corners
            // stay.
            field.erase();
            for (double d : Numbers(value)) field.append(static_cast<float>(d));
        } else {
            // Reached for nested records and record lists, which cannot be written as key=value.
            throw SourceError(key + " is not a value: give it a line of its own");
        }
        found = true;
    }
};

// Finds the X and Y point lists of a record.
struct PointLists {
    BoundedArray<float>* X = nullptr;
    BoundedArray<float>* Y = nullptr;
    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (IsFloatList<T>::value) {
            if (std::string(name) == "X") X = &field;
            if (std::string(name) == "Y") Y = &field;
        }
    }
};

template <class R>
void ApplyPair(R& record, const std::string& token) {
    // Splitting at the first "=" lets the value contain further ones. An empty value is allowed
    // here: it suits a text field, but a number parser refuses it.
    std::size_t eq = token.find('=');
    if (eq == std::string::npos || eq == 0) throw SourceError("expected key=value: " + token);
    std::string key = token.substr(0, eq);
    std::string value = token.substr(eq + 1);
    // Rect is handled before the field lookup because it feeds two lists at once.
    if (key == "Rect") {
        PointLists lists;
        record.Fields(lists);
        if (!lists.X || !lists.Y) throw SourceError("Rect needs a record with X and Y points");
        auto r = Numbers(value);
        if (r.size() != 4) throw SourceError("Rect takes x1,y1,x2,y2");
        const float x1 = static_cast<float>(r[0]), y1 = static_cast<float>(r[1]);
        const float x2 = static_cast<float>(r[2]), y2 = static_cast<float>(r[3]);
        // X and Y grow together, four points per Rect, so several Rects on one record lie end to
        // end: two of them give 8 points.
        for (auto [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}) {
            lists.X->append(x);
            lists.Y->append(y);
        }
        return;
    }
    AssignValue assign{key, value};
    record.Fields(assign);
    if (!assign.found) throw SourceError("no field " + key);
}

int32_t PointCount(const BoundedArray<float>& a) {
    // A list that was never given any points counts as empty; count() is asked only of a sized
    // one.
    return a.isSized() ? a.count() : 0;
}

void Fill(BoundedArray<float>& a, int32_t n) {
    if (PointCount(a) == 1 && n > 1) {
        // The value is copied out before the appends, which may move the list's storage. With one
        // value and n = 4, three copies are added. A list of two or more values is left alone, for
        // the caller to reject if its length is wrong.
        float v = a(a.lbound());
        for (int32_t i = 1; i < n; ++i) a.append(v);
    }
}

// Checks and completes a record after its line.
template <class R>
void Finish(R&) {}

void Finish(BuhinPolygonData& p) {
    // The longest list sets the point count. X and Y of 4 values with Z=0 gives n = 4, and Z
    // becomes 0,0,0,0; X of 4 with Y of 3 stays unequal and fails the test below.
    int32_t n = std::max({PointCount(p.X), PointCount(p.Y), PointCount(p.Z)});
    Fill(p.X, n);
    Fill(p.Y, n);
    Fill(p.Z, n);
    if (n < 3 || PointCount(p.X) != n || PointCount(p.Y) != n || PointCount(p.Z) != n) {
        throw SourceError("a prism needs X, Y and Z of one length, at least 3 points");
    }
}

void Finish(BuhinOutlineData& o) {
    if (PointCount(o.X) < 3 || PointCount(o.X) != PointCount(o.Y)) {
        throw SourceError("an outline needs X and Y of one length, at least 3 points");
    }
    if (o.RotNo < 1 || o.RotNo > 3) throw SourceError("an outline needs RotNo 1, 2 or 3");
}

// Syu selects which lists matter and how long they must be. Lists a case does not test are passed
// through unchecked, such as Z for Syu 1 and 10.
void Finish(CranePartData& p) {
    const int32_t n = PointCount(p.X);
    switch (p.Syu) {
        case 1:
            if (n < 2 || PointCount(p.Y) < 1) throw SourceError("Syu 1 needs X1,X2 and Y values");
            break;
        case 2:
            if (n < 3 || PointCount(p.Z) != n || PointCount(p.Y) < 2) {
                throw SourceError("Syu 2 needs a profile X, Z of one length and Y1,Y2");
            }
            break;
        case 3:
        case 10:
            if (n < 3 || PointCount(p.Y) != n || (p.Syu == 3 && PointCount(p.Z) < 2)) {
                throw SourceError("Syu 3 and 10 need a polygon X, Y (and Z1,Z2 for 3)");
            }
            break;
        default:
            throw SourceError("Syu must be 1, 2, 3 or 10");
    }
}

// Shared by the part types below. The range is narrower than for outlines, which also take 3.
template <class R>
void RequireRotNo(const R& r) {
    if (r.RotNo != 1 && r.RotNo != 2) throw SourceError("a part needs RotNo 1 or 2");
}
void Finish(BuhinArmData& a) {
    RequireRotNo(a);
}
void Finish(BuhinWheelData& w) {
    RequireRotNo(w);
}
void Finish(BuhinCrawlerData& c) {
    RequireRotNo(c);
}
void Finish(BuhinConeData& c) {
    RequireRotNo(c);
}
void Finish(BuhinPipeData& p) {
    RequireRotNo(p);
}

// Applies a line that names a record field of the model: appends to a list or fills a nested
// record.
struct ApplyRecordLine {
    const std::string& key;
    const std::vector<std::string>& tokens;  // the pairs after the key
    bool found = false;

    template <class R>
    void apply(R& r) {
        for (const auto& t : tokens) ApplyPair(r, t);
        Finish(r);
    }

    template <class T>
    void operator()(const char* name, T& field) {
        if (found || key != name) return;
        if constexpr (IsRecordList<T>::value) {
            // The record is built and checked on its own before it is appended, so a list never
            // receives one that failed Finish.
            typename T::value_type rec{};
            apply(rec);
            field.append(std::move(rec));
            found = true;
        } else if constexpr (Record<T>) {
            // A nested record is filled in place, so a second line with the same name adds to what
            // the first one set. Finish runs after each line, so the record must already be
            // complete after the first.
            for (const auto& t : tokens) ApplyPair(field, t);
            Finish(field);
            found = true;
        } else {
            throw SourceError(key + " is a value: write " + key + "=...");
        }
    }
};

template <class M>
void ApplyModelLine(M& model, const std::vector<std::string>& tokens) {
    // The first token decides for the whole line. After a pair, each later token must be a pair
    // too; after a bare name, the pairs belong to that record and not to the model.
    if (tokens[0].find('=') != std::string::npos) {
        for (const auto& t : tokens) ApplyPair(model, t);
        return;
    }
    std::vector<std::string> rest(tokens.begin() + 1, tokens.end());
    ApplyRecordLine line{tokens[0], rest};
    model.Fields(line);
    if (!line.found) throw SourceError("no list or record " + tokens[0]);
}

void CheckModel(const TCraneSpec& t) {
    if (t.RowNum < 1) throw SourceError("a tower crane needs at least one Row");
    // An empty Base passes, since 0 % 4 is 0. Each Rect brings 4 points, so 8 is accepted and 6 is
    // not.
    if (PointCount(t.Base.X) % 4 != 0 || PointCount(t.Base.X) != PointCount(t.Base.Y)) {
        throw SourceError("Base holds whole quadrilaterals of X and Y");
    }
}
void CheckModel(const KCraneSpec& k) {
    // Syu 0 stands for a Body that was never given; Finish accepts no such value for a crane part.
    if (k.Body.Syu == 0) throw SourceError("a crawler crane needs its Body");
}
void CheckModel(const RCraneSpec& r) {
    if (r.Body.Syu == 0) throw SourceError("a rough-terrain crane needs its Body");
    if (r.AxleNum < 1) throw SourceError("a rough-terrain crane needs its axles");
}
void CheckModel(const BuhinData& b) {
    if (b.SyuName.empty()) throw SourceError("a machine needs its SyuName");
    if (b.OutlineNum < 1) throw SourceError("a machine needs a plan outline");
}

// Keeps the state that lasts from line to line: which kind of model is open and the model being
// filled. One reader serves all source files, so duplicate names are found across files as well.
class SourceReader {
  public:
    explicit SourceReader(Catalogues& out) : out_(out) {}

    void readFile(const std::string& path) {
        std::ifstream in(path);
        if (!in) throw SourceError(path + ": cannot open");
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            try {
                readLine(line);
            } catch (const SourceError& e) {
                throw SourceError(path + ":" + std::to_string(lineNo) + ": " + e.what());
            }
        }
        // A model cannot run on into the next file.
        if (open_ != Open::None) throw SourceError(path + ": the last model has no \"end\"");
    }

  private:
    enum class Open { None, Tower, Crawler, Rough, Machine };

    void readLine(const std::string& line) {
        auto tokens = Tokenize(line);
        if (tokens.empty()) return;
        const std::string& head = tokens[0];
        if (open_ == Open::None) {
            std::vector<std::string> pairs(tokens.begin() + 1, tokens.end());
            if (head == "tower") {
                open_ = Open::Tower;
                // The slot is reset because the previous tower was moved out of it at its end line
                // and its content cannot be relied on. The other three kinds do the same.
                tower_ = {};
                for (auto& p : pairs) ApplyPair(tower_, p);
            } else if (head == "crawler") {
                open_ = Open::Crawler;
                crawler_ = {};
                for (auto& p : pairs) ApplyPair(crawler_, p);
            } else if (head == "rough") {
                open_ = Open::Rough;
                rough_ = {};
                for (auto& p : pairs) ApplyPair(rough_, p);
            } else if (head == "machine") {
                open_ = Open::Machine;
                machine_ = {};
                for (auto& p : pairs) ApplyPair(machine_, p);
            } else {
                throw SourceError("expected tower, crawler, rough or machine, not " + head);
            }
            return;
        }
        if (head == "end") {
            if (tokens.size() != 1) throw SourceError("nothing may follow end");
            close();
            return;
        }
        // While a model is open, a line such as "tower" is not an opening: it is looked up as a
        // field of the open model. A forgotten end therefore normally shows up at the next model's
        // first line.
        switch (open_) {
            case Open::Tower:
                ApplyModelLine(tower_, tokens);
                break;
            case Open::Crawler:
                ApplyModelLine(crawler_, tokens);
                break;
            case Open::Rough:
                ApplyModelLine(rough_, tokens);
                break;
            case Open::Machine:
                ApplyModelLine(machine_, tokens);
                break;
            case Open::None:
                break;
        }
    }

    // Completes a model and moves it into its list. Afterwards the model is spent, and readLine
    // must reset it before it is used again.
    template <class M>
    void add(M& model, BoundedArray<M>& list) {
        if (model.KisyuName.empty()) throw SourceError("a model needs its KisyuName");
        // Counts come before CheckModel, which tests RowNum, AxleNum and OutlineNum.
        Catalogue_SetCounts(model);
        CheckModel(model);
        // Names are compared by their key, so two spellings that share one key clash. Only the
        // list of the same kind is searched: a tower and a machine may bear the same name.
        const std::string key = Catalogue_ModelKey(model.KisyuName);
        for (const auto& m : list) {
            if (Catalogue_ModelKey(m.KisyuName) == key) {
                throw SourceError("a second model named " + model.KisyuName);
            }
        }
        list.append(std::move(model));
    }

    void close() {
        switch (open_) {
            case Open::Tower:
                add(tower_, out_.TCraneList);
                break;
            case Open::Crawler:
                add(crawler_, out_.KCraneList);
                break;
            case Open::Rough:
                add(rough_, out_.RCraneList);
                break;
            case Open::Machine:
                add(machine_, out_.BuhinList);
                break;
            case Open::None:
                break;
        }
        // Reached only if add succeeded; its exceptions leave the model open, but they also end
        // the run in main.
        open_ = Open::None;
    }

    // The Catalogues object belongs to the caller and must outlive the reader.
    Catalogues& out_;
    Open open_ = Open::None;
    TCraneSpec tower_;
    KCraneSpec crawler_;
    RCraneSpec rough_;
    BuhinData machine_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_catalogue OUTPUT SOURCE...\n";
        // Exit status 2 marks wrong usage, 1 a failure in the sources or in writing.
        return 2;
    }
    Catalogues catalogues;
    try {
        SourceReader reader(catalogues);
        for (int i = 2; i < argc; ++i) reader.readFile(argv[i]);
    } catch (const SourceError& e) {
        std::cerr << "make_catalogue: " << e.what() << "\n";
        return 1;
    }
    // Sets the totals, such as BuhinNum, that the closing message prints, so it must follow the
    // last file read.
    Catalogue_SetCounts(catalogues);

    // Every text must survive the file's code page.
    std::vector<uint8_t> bytes;
    // The trial goes to memory, so a name that cannot be encoded stops the run before the output
    // file is touched. Unencodable text is counted apart from ok(), hence both tests.
    BinaryWriter probe(bytes);
    WriteCatalogues(probe, catalogues);
    if (!probe.ok() || probe.unencodable() > 0) {
        std::cerr << "make_catalogue: a name cannot be written in the file's code page\n";
        return 1;
    }
    std::string error;
    if (!Buhin_FileWrite(catalogues, argv[1], &error)) {
        std::cerr << "make_catalogue: " << error << "\n";
        return 1;
    }
    std::cout << "make_catalogue: " << argv[1] << ": " << catalogues.BuhinNum << " machines, "
              << catalogues.TCraneNum << " tower, " << catalogues.KCraneNum << " crawler, "
              << catalogues.RCraneNum << " rough-terrain cranes\n";
    return 0;
}
