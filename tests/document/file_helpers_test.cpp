/*
 * Exercises the file helpers against real files in temporary folders: opening by mode, finding and
 * splitting paths, replacing a file in one step, text encodings, the file dialogs and the recent
 * files menu. A fake user interface replays queued answers and logs what would have been shown.
 * The tests of the atomic writer follow one sequence: construct it, write pieces and patch them,
 * then commit. They look at the target and count the folder's entries along the way, because the
 * old file has to stay whole until the commit and no temporary file may remain afterwards.
 */
#include "document/file_helpers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "document/document_file.h"
#include "document/temp_folder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using plenova::testing::FakeUi;
using plenova::testing::TempFolder;

namespace {

// Reads in binary mode, so that line ends and encoded characters come back byte for byte. A file
// that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FileOpenNo, OpensByTheFirstLetterOfTheTrimmedModeAndRefusesUnknownModes) {
    TempFolder dir;
    std::string path = dir.path() + "/a.bin";
    FakeUi ui;

    // The letter is accepted in either case and reported in upper case by mode().
    auto out = File_OpenNo(&ui, path, "o");
    ASSERT_TRUE(out);
    EXPECT_EQ(out.mode(), 'O');
    std::fputs("abc", out.get());
    EXPECT_TRUE(out.close());

    // Blanks around the mode are trimmed. Binary access opens the existing file without cutting
    // it, so the three bytes written before are still there to be read.
    auto bin = File_OpenNo(&ui, path, " b ");
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin.mode(), 'B');
    // The fourth byte stays zero and ends the string for the comparison below.
    char buf[4] = {};
    EXPECT_EQ(std::fread(buf, 1, 3, bin.get()), 3u);
    EXPECT_STREQ(buf, "abc");
    bin.close();

    // Just the first letter counts, so the whole word works like "A" and the text goes to the end
    // of the file.
    auto app = File_OpenNo(&ui, path, "Append");
    ASSERT_TRUE(app);
    std::fputs("d", app.get());
    // The text may still sit in the stream's buffer, so the file has to be closed before it is
    // read back by its path.
    app.close();
    EXPECT_EQ(Slurp(path), "abcd");

    // An unknown or empty mode gives an empty handle without a message, even though reporting is
    // on by default.
    EXPECT_FALSE(File_OpenNo(&ui, path, "X"));
    EXPECT_FALSE(File_OpenNo(&ui, path, ""));
    EXPECT_TRUE(ui.log.empty());

    // Binary access creates a missing file, as random access does.
    auto created = File_OpenNo(&ui, dir.path() + "/new.bin", "R", 16);
    ASSERT_TRUE(created);
    EXPECT_EQ(created.recordLength(), 16);
    EXPECT_TRUE(File_Exists(dir.path() + "/new.bin"));
}

TEST(FileOpenNo, ReportsAFailureOnlyWhenAsked) {
    TempFolder dir;
    FakeUi ui;
    std::string missing = dir.path() + "/none.txt";
    // The last argument turns the message off. The empty handle is then the sole sign of the
    // failure.
    EXPECT_FALSE(File_OpenNo(&ui, missing, "I", 0, false));
    EXPECT_TRUE(ui.log.empty());

    EXPECT_FALSE(File_OpenNo(&ui, missing, "I"));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + missing + ")");
    EXPECT_EQ(ui.log[0].text, "File not found");

    // The system reports the same error for a missing file and a missing folder, so the two
    // messages depend on the helper telling the cases apart itself.
    std::string noFolder = dir.path() + "/nofolder/x.txt";
    EXPECT_FALSE(File_OpenNo(&ui, noFolder, "O"));
    EXPECT_EQ(ui.log.back().text, "Path not found");
}

TEST(FileHelpers, ExistenceTests) {
    TempFolder dir;
    std::string f = dir.path() + "/x";
    // The unnamed stream is closed at the end of the statement, so the byte is in the file before
    // the checks run.
    std::ofstream(f) << "1";
    EXPECT_TRUE(File_Exists(f));
    // This form answers with -1 for yes and 0 for no. A comparison with 1 would fail for a file
    // that exists.
    EXPECT_EQ(File_ExistsSw(f), -1);
    EXPECT_EQ(File_ExistsSw(dir.path()), 0);  // a folder is not a file
    EXPECT_FALSE(File_Exists(""));
    EXPECT_TRUE(Folder_Exists(dir.path()));
    EXPECT_FALSE(Folder_Exists(f));
}

// A file of a Windows-made folder found whatever the letter case of its name: the name as
// asked when it is there so, else the first spelling in name order; never a folder.
TEST(FileHelpers, FilesFoundWithoutRegardToLetterCase) {
    TempFolder dir;
    const std::string d = dir.path();
    // tv5.inp and TV5.INP must exist side by side, which needs a file system that tells letter
    // cases apart.
    for (const char* f : {"FERROXA.INP", "tv5.inp", "TV5.INP", "Hw5.Inp", "b.lst", "B.LST"})
        std::ofstream(d + "/" + f) << "1";
    std::filesystem::create_directory(d + "/LISTS");
    const struct {
        const char* asked;
        // "b.LST" matches neither spelling exactly. Upper-case letters sort before lower-case
        // ones, so B.LST is found rather than b.lst. "ferroxa.in" finds nothing because the whole
        // name has to match, not just its beginning.
        const char* found;  // "" none
    } cases[] = {
        {"ferroxa.inp", "FERROXA.INP"},
        {"tv5.inp", "tv5.inp"},
        {"TV5.INP", "TV5.INP"},
        {"HW5.inp", "Hw5.Inp"},
        {"b.LST", "B.LST"},
        {"tv4.inp", ""},
        {"lists", ""},  // a folder is not a file
        {"ferroxa.in", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFileNoCase(d, c.asked), *c.found ? d + "/" + c.found : "") << c.asked;
    // A folder that does not exist gives the same empty answer as a folder without a match.
    EXPECT_EQ(FindFileNoCase(d + "/gone", "ferroxa.inp"), "");
}

TEST(FileHelpers, PathsSplitAtEitherSeparatorAndKeepTheirCase) {
    struct Case {
        std::string path, folder, name, pathFolder, ext;
    };
    // The last separator of either sort splits the path, and the last dot of the name starts the
    // extension. A dot in a folder name, as in u.d, does not count. A separator at the very start
    // leaves an empty folder, and blanks alone are kept as a name.
    const Case cases[] = {
        {"C:\\data\\plan\\a.ZVQ", "C:\\data\\plan", "a.ZVQ", "C:\\data\\plan", "ZVQ"},
        {"/home/u/Plan.v2.zvq", "/home/u", "Plan.v2.zvq", "/home/u", "zvq"},
        {"mixed\\dir/file", "mixed\\dir", "file", "mixed\\dir", ""},
        {"file.txt", "", "file.txt", "", "txt"},
        {"\\root.txt", "", "root.txt", "", "txt"},
        {"   ", "", "   ", "", ""},
        {"/home/u.d/noext", "/home/u.d", "noext", "/home/u.d", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Split_PathFile returns the folder and hands the file name back through this second
        // argument.
        std::string name;
        EXPECT_EQ(Split_PathFile(c.path, name), c.folder);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(Get_PathFolder(c.path), c.pathFolder);
        EXPECT_EQ(Get_PathExtension(c.path), c.ext);
    }
    EXPECT_EQ(ToLocalPath("sub\\dir\\a.jpg"), "sub/dir/a.jpg");
}

TEST(FileHelpers, AtomicWriteReplacesTheFileOrLeavesItUntouched) {
    TempFolder dir;
    std::string path = dir.path() + "/doc.ZVQ";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);

    std::vector<uint8_t> bytes{'n', 'e', 'w'};
    // Permissions were set to 0640 above. The new content goes into another file first, so that
    // mode has to be carried over deliberately.
    ASSERT_TRUE(WriteFileAtomic(path, bytes));
    EXPECT_EQ(Slurp(path), "new");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // permissions of the replaced file kept
    // One entry means that the temporary file has become the target and nothing else is left in
    // the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // The reason for a failure is handed out as a system error number, here ENOENT for the missing
    // folder.
    int err = 0;
    EXPECT_FALSE(WriteFileAtomic(dir.path() + "/missing/doc.ZVQ", bytes, &err));
    EXPECT_EQ(err, ENOENT);

    {
        plenova::testing::ReadOnlyFolder readOnly(dir.path());
        // A user such as root can write in spite of the permission bits. The refusal is checked
        // just where the folder really refuses.
        if (readOnly.active()) {
            EXPECT_FALSE(WriteFileAtomic(path, std::vector<uint8_t>{'x'}, &err));
            EXPECT_NE(err, 0);
        }
    }
    // Both failed writes must leave the content of the last successful one and no extra entry.
    EXPECT_EQ(Slurp(path), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

namespace {

// Counts what lies directly in the folder, including hidden names and links, but not the contents
// of subfolders.
std::size_t EntriesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Bytes that differ from piece to piece, so that a piece written to the wrong place shows.
std::vector<uint8_t> Piece(std::size_t n, int seed) {
    std::vector<uint8_t> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>((i * 7 + seed * 31) % 251);
    return p;
}

}  // namespace

TEST(AtomicFileWriter, PiecesAndPatchesEndUpAsIfWrittenInMemory) {
    constexpr std::size_t K = AtomicFileWriter::kBufferSize;
    // The offset is ignored for plain writes, which go to the end of what has been written so far.
    struct Op {
        bool patch;          // writeAt instead of write
        std::size_t offset;  // of a patch
        std::size_t n;
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    std::vector<Op> manySmall;
    // These 600 pieces make 600000 bytes. Flushes fall at 262000 and 524000, which leaves the last
    // 76000 bytes in the buffer.
    for (int i = 0; i < 600; ++i) manySmall.push_back({false, 0, 1000});
    // 262 pieces fill the buffer: the file grows by 262000 bytes at a time.
    manySmall.push_back({true, 0, 404});      // long since in the file
    // Bytes 261992 to 262007 straddle the first flush at 262000. The next patch straddles 524000
    // in the same way, and the last one ends exactly at byte 600000.
    manySmall.push_back({true, 261992, 16});  // across two flushes
    manySmall.push_back({true, 523992, 16});  // across the file and the buffer
    manySmall.push_back({true, 599990, 10});  // still buffered
    // In the case of K - 1 and 2 bytes, the second piece does not fit, so the file holds K - 1
    // bytes and the buffer 2. The patch from K - 5 with 6 bytes has to be divided between them.
    // "nothing" must still replace the old file, with an empty one.
    const Case cases[] = {
        {"nothing", {}},
        {"all in the buffer", {{false, 0, 100}, {true, 0, 4}, {true, 96, 4}}},
        {"small pieces across the buffer", manySmall},
        {"pieces of the buffer's size and larger",
         {{false, 0, 10}, {false, 0, K}, {false, 0, K + 1}, {false, 0, 3}, {true, 5, 20}}},
        {"a patch across the file and the buffer",
         {{false, 0, K - 1}, {false, 0, 2}, {true, K - 5, 6}}},
        {"a large first piece", {{false, 0, 1 << 20}, {true, 0, 404}, {false, 0, 7}}},
        {"a patch of the whole file", {{false, 0, 3000}, {false, 0, K}, {true, 0, K + 3000}}},
    };
    TempFolder dir;
    const std::string path = dir.file("doc.ZVQ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path) << "old";
        // The expected content is built by applying the same operations to plain memory. The file
        // has to match it however the writer divides the pieces.
        std::vector<uint8_t> model;
        {
            AtomicFileWriter file(path);
            int seed = 0;
            for (const Op& op : c.ops) {
                const auto bytes = Piece(op.n, ++seed);
                if (op.patch) {
                    file.writeAt(op.offset, bytes.data(), bytes.size());
                    std::copy(bytes.begin(), bytes.end(), model.begin() + op.offset);
                } else {
                    file.write(bytes.data(), bytes.size());
                    model.insert(model.end(), bytes.begin(), bytes.end());
                }
                // The size covers bytes still in the buffer, so it must agree after each step and
                // not just after a flush.
                ASSERT_EQ(file.size(), model.size());
            }
            EXPECT_EQ(Slurp(path), "old");  // nothing replaced before the commit
            ASSERT_TRUE(file.commit()) << file.error();
            // Writing after the commit is an error in the calling code, so it throws instead of
            // being recorded like a failed write.
            EXPECT_THROW(file.write("x", 1), std::logic_error);
        }
        const std::string written = Slurp(path);
        // Compared as a truth value so that a failure prints the two sizes instead of more than a
        // million bytes.
        EXPECT_TRUE(written == std::string(model.begin(), model.end()))
            << written.size() << " bytes against " << model.size();
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
}

TEST(AtomicFileWriter, PatchesOnlyWhatWasWritten) {
    TempFolder dir;
    AtomicFileWriter file(dir.file("a"));
    const auto bytes = Piece(10, 1);
    // Six bytes exist. A patch of 4 at offset 3 would end at 7, and one at offset 7 starts past
    // the end even though it is empty; both throw. Offset 2 with 4 bytes ends at exactly 6.
    file.write(bytes.data(), 6);
    EXPECT_THROW(file.writeAt(3, bytes.data(), 4), std::logic_error);
    EXPECT_THROW(file.writeAt(7, bytes.data(), 0), std::logic_error);
    file.writeAt(2, bytes.data(), 4);  // up to the end is fine
    // The two refused patches did not put the writer into its failed state.
    EXPECT_TRUE(file.ok());
}

TEST(AtomicFileWriter, AWriterDroppedUncommittedLeavesTheOldFile) {
    TempFolder dir;
    const std::string path = dir.file("doc.ZVQ");
    std::ofstream(path) << "old";
    {
        AtomicFileWriter file(path);
        // Three times the buffer size makes sure that data has reached the temporary file before
        // the writer is dropped.
        const auto big = Piece(AtomicFileWriter::kBufferSize * 3, 1);
        file.write(big.data(), big.size());
        // The temporary file lies in the target's folder because a file can be renamed into place
        // just within one file system.
        EXPECT_EQ(EntriesIn(dir.path()), 2u);  // the temporary file beside the target
    }
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicFileWriter, LeftoversOfKilledWritesGoAtTheNextWriteOrReadingOfTheirTarget) {
    TempFolder dir;
    const std::string path = dir.file("site.ZVQ");
    auto leave = [&](const std::string& name) { std::ofstream(dir.file(name)) << "partial"; };
    // Not ours: other targets, other name shapes, a link, a write in progress.
    const std::vector<std::string> foreign = {
        ".site.ZVQ.tmp1234567", ".site.ZVQ.tmpabc", ".site.ZVQ.tmp",   ".other.ZVQ.tmp5",
        "site.ZVQ.tmp5",        ".site.ZVQ.tmp12x", ".site.ZVQ.tmp77", ".site.ZVQ.tmp42"};
    for (const auto& name : foreign) leave(name);
    // The name ending in 77 was just created as a plain file by the loop. It is replaced by a
    // link, so that its name fits and its type is what has to protect it.
    std::filesystem::remove(dir.file(".site.ZVQ.tmp77"));
    std::filesystem::create_symlink(dir.file(".other.ZVQ.tmp5"), dir.file(".site.ZVQ.tmp77"));
    int busy = ::open(dir.file(".site.ZVQ.tmp42").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    // This lock belongs to the open descriptor, not to the process. A second opening of the file
    // in this same program therefore meets it as another program would.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    struct Case {
        const char* how;
        // Returns true when the action ended as expected, which for the reading case means that
        // the document was refused.
        std::function<bool()> act;
    };
    // The cases build on one another: the second writes "new" into the target, and the third
    // relies on finding that text there. Removing alone also reports how many files it took away.
    const Case cases[] = {
        {"removing alone", [&] { return RemoveInterruptedWrites(path) == 2; }},
        {"writing the target", [&] { return WriteFileAtomic(path, "new", 3); }},
        {"reading the document", [&] {
             Document doc;
             return !DataFile_ReadWrite("I", path, doc, {}).ok();  // "new" is no document
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The leftovers are laid down again for each case, since the one before has cleared them.
        leave(".site.ZVQ.tmp123");
        leave(".site.ZVQ.tmp9");
        EXPECT_TRUE(c.act());
        EXPECT_FALSE(std::filesystem::exists(dir.file(".site.ZVQ.tmp123")));
        EXPECT_FALSE(std::filesystem::exists(dir.file(".site.ZVQ.tmp9")));
        // The status is taken of the link itself, so the check holds for the link entry and does
        // not depend on its target.
        for (const auto& name : foreign)
            EXPECT_TRUE(std::filesystem::symlink_status(dir.file(name)).type() !=
                        std::filesystem::file_type::not_found)
                << name;
    }
    ::close(busy);

    // Once nobody holds 42, the next write clears it; its own temporary file, held while it
    // is written, survives another clearing.
    AtomicFileWriter slow(path);
    EXPECT_FALSE(std::filesystem::exists(dir.file(".site.ZVQ.tmp42")));
    slow.write("slow", 4);
    leave(".site.ZVQ.tmp5");
    // The count is 1, for the leftover ending in 5. The writer's own file has a fitting name too,
    // and its lock is what keeps it.
    EXPECT_EQ(RemoveInterruptedWrites(path), 1);
    EXPECT_TRUE(slow.commit());
    EXPECT_EQ(Slurp(path), "slow");
}

TEST(AtomicFileWriter, APathThatCannotBeWrittenFailsAtOnceAndCreatesNothing) {
    TempFolder dir;
    std::filesystem::create_directory(dir.file("folder"));
    struct Case {
        const char* name;
        std::string path;
        int err;
    };
    // A path that ends in a separator names a folder, so it fails like the folder case. These
    // errors are known at construction and not first at the commit.
    const Case cases[] = {
        {"empty path", "", ENOENT},
        {"missing folder", dir.file("gone/doc.ZVQ"), ENOENT},
        {"a folder", dir.file("folder"), EISDIR},
        {"no file name", dir.path() + "/", EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AtomicFileWriter file(c.path);
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(file.error(), c.err);
        // Writes to a failed writer are accepted and still counted, so a caller can write
        // everything and ask once at the end. The size is 3, which also keeps the patch at offset
        // 0 within range.
        file.write("abc", 3);
        file.writeAt(0, "x", 1);
        EXPECT_EQ(file.size(), 3u);
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), c.err);
        // The one entry is the folder made above; no temporary file was created for a target that
        // cannot be written.
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
}

TEST(AtomicFileWriter, TheFirstWriteFailureIsKeptAndTheOldFileStays) {
    constexpr std::size_t K = AtomicFileWriter::kBufferSize;
    TempFolder dir;
    const std::string path = dir.file("doc.ZVQ");
    std::ofstream(path) << "old";
    // A piece of the buffer's size goes straight through, then 300 small ones fill the
    // buffer once (the file grows to K + 262000 bytes) and leave 38020 bytes for commit().
    struct Case {
        const char* name;
        // With K / 2 the first large piece already fails. With K + 1000 that piece fits, and the
        // flush of 262000 bytes behind it does not. With K + 262010 both fit, and the remaining
        // 38020 bytes fail in commit().
        std::size_t limit;  // where the file stops growing
        bool failsBeforeCommit;
    };
    const Case cases[] = {
        {"in a piece written straight through", K / 2, true},
        {"at a flush of the buffer", K + 1000, true},
        {"at the flush in commit()", K + 262000 + 10, false},
    };
    const auto big = Piece(K, 1), small = Piece(1000, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AtomicFileWriter file(path);
        // The limit starts after the writer has opened its temporary file and ends with lift() or
        // with this object.
        plenova::testing::FileSizeLimit limit(c.limit);
        if (!limit.active()) GTEST_SKIP() << "no file size limit here";
        file.write(big.data(), big.size());
        for (int i = 0; i < 300; ++i) file.write(small.data(), small.size());
        // 300 * 1000 + 20 - 262000 = 38020 bytes are left in the buffer for the commit.
        file.write(big.data(), 20);
        EXPECT_EQ(file.ok(), !c.failsBeforeCommit);
        if (!file.ok()) {
            // Room again, but nothing more goes into the file after the failure.
            limit.lift();
            file.write(big.data(), big.size());
            file.writeAt(0, small.data(), small.size());
            // The entry other than the target is the temporary file. Had the writer gone on after
            // the failure, the file would have grown past the limit with a gap in its content.
            for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
                if (e.path() != path) {
                    EXPECT_LE(e.file_size(), c.limit) << e.path();
                }
            }
        }
        EXPECT_FALSE(file.commit());
        // The first error is kept. Even where the limit has been lifted before the commit, the
        // later calls do not replace or clear it.
        EXPECT_EQ(file.error(), EFBIG);
        limit.lift();
        EXPECT_EQ(Slurp(path), "old");
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
}

TEST(AtomicFileWriter, TheTemporaryFileRefusedByAReadOnlyFolderGoesWithTheWriter) {
    TempFolder dir;
    const std::string path = dir.file("doc.ZVQ");
    std::ofstream(path) << "old";
    {
        // Declared before the read-only guard and therefore destroyed after it. The order matters,
        // because the destructor can delete the temporary file just once the folder accepts
        // changes again.
        AtomicFileWriter file(path);
        file.write("new", 3);
        plenova::testing::ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.active()) GTEST_SKIP() << "this file system lets us write anyway";
        // Putting the new file in the target's place changes the folder, which the folder now
        // refuses, although the data itself was written.
        EXPECT_FALSE(file.commit());
    }  // the folder is writable again before the writer goes
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// One rule for symbolic links, whichever form of the writer is used: the link is followed,
// the file it names is replaced in its own folder with its permissions, and the link stays.
TEST(FileHelpers, AtomicWritesFollowSymbolicLinksAndReplaceTheirTargetInItsFolder) {
    struct Case {
        const char* what;
        // A common signature lets the three ways of writing run through the same steps and be held
        // to the same results.
        std::function<bool(const std::string& path)> write;
    };
    const Case cases[] = {
        {"WriteFileAtomic",
         [](const std::string& p) {
             return WriteFileAtomic(p, std::vector<uint8_t>{'n', 'e', 'w'});
         }},
        {"WriteFileAtomically",
         [](const std::string& p) { return plenova::platform::WriteFileAtomically(p, "new"); }},
        {"AtomicFileWriter",
         [](const std::string& p) {
             AtomicFileWriter file(p);
             file.write("ne", 2);
             file.write("w", 1);
             return file.commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        std::filesystem::create_directory(dir.file("real"));
        const std::string target = dir.file("real/doc.ZVQ");
        const std::string link = dir.file("doc.ZVQ");
        const std::string chain = dir.file("chain.ZVQ");
        std::ofstream(target) << "old";
        ::chmod(target.c_str(), 0604);
        // A relative target is resolved from the folder of the link. Resolved from the working
        // folder, it would name a different place.
        std::filesystem::create_symlink("real/doc.ZVQ", link);  // relative to the link
        std::filesystem::create_symlink(link, chain);

        // The write goes through two links, from chain to link to the real file. Following one
        // step would replace the second link with a plain file.
        ASSERT_TRUE(c.write(chain));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_TRUE(std::filesystem::is_symlink(chain));
        EXPECT_EQ(Slurp(target), "new");
        struct stat st {};
        ::stat(target.c_str(), &st);
        // 0604 is an unlikely default for a new file, so finding it shows that the old permissions
        // were carried over.
        EXPECT_EQ(st.st_mode & 0777, 0604u);
        EXPECT_EQ(EntriesIn(dir.path()), 3u);  // "real" and the two links: no temporary left
        // The temporary file belongs in "real", next to the file being replaced, so that folder
        // has to be checked as well as the one with the links.
        EXPECT_EQ(EntriesIn(dir.file("real")), 1u);

        // A link to a file not yet there creates that file.
        const std::string dangling = dir.file("new.ZVQ");
        // The link can be followed although its target does not exist, so the new file must appear
        // in "real" and not in place of the link.
        std::filesystem::create_symlink("real/new.ZVQ", dangling);
        ASSERT_TRUE(c.write(dangling));
        EXPECT_TRUE(std::filesystem::is_symlink(dangling));
        EXPECT_EQ(Slurp(dir.file("real/new.ZVQ")), "new");
    }
}

TEST(FileHelpers, TextFilesReadUtf8OrCp932AndWriteUtf8WithCrLf) {
    TempFolder dir;
    std::string path = dir.path() + "/t.txt";
    // Each line gets its line end, the last one too. Reading the file back must not turn that
    // final line end into an extra empty line.
    ASSERT_TRUE(WriteTextFileLines(path, {"辞書名", "a,b"}));
    EXPECT_EQ(Slurp(path), "辞書名\r\na,b\r\n");
    auto lines = ReadTextFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"辞書名", "a,b"}));

    // "分類" in CP932, LF only, no final line break.
    std::ofstream(path, std::ios::binary) << "\x95\xaa\x97\xde\nx";
    lines = ReadTextFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"分類", "x"}));

    // The three bytes in front are the UTF-8 byte order mark. They must not end up in the first
    // line, where they would spoil a comparison with "ok".
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFok\r\n";
    EXPECT_EQ(*ReadTextFileLines(path), std::vector<std::string>{"ok"});
    // A missing file gives no result at all, which keeps it apart from an empty list of lines.
    EXPECT_FALSE(ReadTextFileLines(dir.path() + "/none"));
}

TEST(FileDialogs, SaveAsProposesTheNameWithoutItsExtensionAndKeepsTheChosenPath) {
    FakeUi ui;
    // The answer is queued before the call, because the fake dialog takes it at the moment it
    // would open.
    ui.fileAnswers.push_back(std::string("/work/Plans/Site.v2"));
    // The name goes in as the current full path and comes out as the chosen one. Just the last
    // extension is removed for the proposal, so "My.Plan" keeps its dot.
    std::string name = "/old/place/My.Plan.ZVQ";
    std::string folder = "/old/place";
    ASSERT_TRUE(CmDlg_SaveAs(ui, "Plenova", name, folder));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].kind, "save");
    EXPECT_EQ(ui.log[0].title, "名前を付けて保存");
    EXPECT_EQ(ui.log[0].text, "My.Plan");
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].initialDir, "/old/place");
    EXPECT_EQ(ui.saveRequests[0].defaultSuffix, "ZVQ");
    // Kept as chosen: no upper-casing; "v2" counts as the extension the user typed.
    EXPECT_EQ(name, "/work/Plans/Site.v2");
    EXPECT_EQ(folder, "/work/Plans");

    ui.fileAnswers.push_back(std::string("/work/Plans/site"));
    ASSERT_TRUE(CmDlg_SaveAs(ui, "Plenova", name, folder));
    // This path has no extension, so the default one is added. The earlier "Site.v2" already had
    // one and stayed as it was.
    EXPECT_EQ(name, "/work/Plans/site.ZVQ");

    // An empty answer stands for a cancelled dialog. The call returns false and the name keeps its
    // last value.
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(CmDlg_SaveAs(ui, "Plenova", name, folder));
    EXPECT_EQ(name, "/work/Plans/site.ZVQ");

    EXPECT_EQ(DocumentFileFilter("Plenova").description, "Plenova(*.ZVQ)");
}

TEST(FileDialogs, OpenPicture) {
    FakeUi ui;
    // The path starts filled in and no answer is queued, so the dialog counts as cancelled. The
    // path comes back empty, whereas a cancelled save leaves its name alone.
    std::string path = "keep", folder;
    EXPECT_FALSE(CmDlg_OpenPicture(ui, path, folder));
    EXPECT_EQ(path, "");
    EXPECT_EQ(ui.log[0].title, "画像ファイル開く");
    // No proposed name; the picture files by their usual endings.
    ASSERT_EQ(ui.openRequests.size(), 1u);
    EXPECT_EQ(ui.openRequests[0].initialName, "");
    ASSERT_EQ(ui.openRequests[0].filters.size(), 1u);
    EXPECT_EQ(ui.openRequests[0].filters[0].description,
              "画像ファイル(*.JPG;*.BMP;*.WMF;*.EMF;*.GIF)");
    // The list also takes *.JPEG, which the description does not mention.
    EXPECT_EQ(ui.openRequests[0].filters[0].patterns,
              (std::vector<std::string>{"*.BMP", "*.JPG", "*.JPEG", "*.WMF", "*.EMF", "*.GIF"}));
    ui.fileAnswers.push_back(std::string("/pics/Photo.jpg"));
    ASSERT_TRUE(CmDlg_OpenPicture(ui, path, folder));
    EXPECT_EQ(path, "/pics/Photo.jpg");
    EXPECT_EQ(folder, "/pics");
}

TEST(RecentFiles, NewestFirstWithoutDuplicatesAndAtMostTen) {
    TempFolder dir;
    // The files are really created, because a path that does not exist is not taken into the menu,
    // as the first call below shows.
    auto make = [&](int i) {
        std::string p = dir.path() + "/doc" + std::to_string(i) + ".ZVQ";
        std::ofstream(p) << i;
        return p;
    };
    RecentFileMenu menu;
    Set_MruFileMenu(menu, dir.path() + "/missing.ZVQ", true);
    EXPECT_TRUE(menu.toolPaths.empty());

    std::vector<std::string> paths;
    // Twelve documents pass through a menu of ten, so the first two drop out: the newest is
    // paths[11] and the oldest left is paths[2].
    for (int i = 1; i <= 12; ++i) {
        paths.push_back(make(i));
        Set_MruFileMenu(menu, paths.back(), true);
    }
    ASSERT_EQ(menu.toolPaths.size(), 10u);
    EXPECT_EQ(menu.toolPaths.front(), paths[11]);
    EXPECT_EQ(menu.toolPaths.back(), paths[2]);
    EXPECT_EQ(menu.RecentFileNum(), 10);

    // Reopening a listed document moves it to the top.
    Set_MruFileMenu(menu, paths[5], false);
    EXPECT_EQ(menu.toolPaths.front(), paths[5]);
    EXPECT_EQ(std::count(menu.toolPaths.begin(), menu.toolPaths.end(), paths[5]), 1);
    EXPECT_EQ(menu.toolPaths[1], paths[11]);
    EXPECT_EQ(menu.RecentFiles.front(), paths[11]);  // not stored
    // The names count from 01 with two digits, while the index starts at 0.
    EXPECT_EQ(RecentFileMenu::ToolName(0), "Data01");
    EXPECT_EQ(RecentFileMenu::ToolName(9), "Data10");
    // The number after & is the position from 1. It serves as the entry's access key.
    EXPECT_EQ(menu.toolCaption(0), "&1 " + Get_MruCaption(paths[5]));
}

TEST(RecentFiles, CaptionsAreShortened) {
    // The folder stands in brackets with a blank before the closing one.
    EXPECT_EQ(Get_MruCaption("C:\\d\\a.ZVQ"), "a.ZVQ (C:\\d )");
    EXPECT_EQ(Get_MruCaption("/home/user/plan.ZVQ"), "plan.ZVQ (/home/user )");
    EXPECT_EQ(Get_MruCaption("a.ZVQ"), "a.ZVQ");
    // 41 letters and the ending make 45 characters. The name is cut to its first 40 with three
    // dots after them, and here the ending goes with the cut part.
    std::string name45 = std::string(41, 'n') + ".ZVQ";
    EXPECT_EQ(Get_MruCaption(name45), std::string(40, 'n') + "...");
    EXPECT_EQ(Get_MruCaption("/f/" + name45), std::string(40, 'n') + "... (/f )");
    // Long folders are cut at 52 characters; characters, not bytes, are counted.
    std::string folder = "/" + std::string(60, 'x');
    EXPECT_EQ(Get_MruCaption(folder + "/計画.ZVQ"), "計画.ZVQ (/" + std::string(43, 'x') + " ... )");
    // A name of 61 characters without a folder is cut at the same 40, and no brackets are added.
    std::string longName(60, 'k');
    EXPECT_EQ(Get_MruCaption(longName + "z"), std::string(40, 'k') + "...");
}
