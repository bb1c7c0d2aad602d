/*
 * Checks the lab package from its byte layout up to files on disk. A record holds two parallel
 * lists, names and contents, with an empty slot 0 in the packages built here, so entries count
 * from 1. The tests fill a record from source files, turn it into bytes and read it back, both in
 * memory and through an encoded .lab file, and then unpack it into a folder. Malformed bytes,
 * unreadable files and names that lead out of the folder are fed in as well, to pin down which
 * error each gives and what is left on disk.
 */
#include "package/lab_package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "package/package_writer.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/test_support.h"

namespace {

namespace fs = std::filesystem;
using labpackage::Lab_Package;

// Turns byte values in hex, separated by blanks, into raw bytes, zeros included: "FF 00" gives two
// characters. Reading stops at the first word that is not hex.
std::string hex(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (unsigned value; in >> std::hex >> value;) out += static_cast<char>(value);
    return out;
}

// Builds a string field in its short form: a two-byte length, low byte first, then the characters.
// The high byte is fixed at 0, so this helper suits texts of up to 255 characters.
std::string counted(const std::string& s) { return std::string{static_cast<char>(s.size()), '\0'} + s; }

class LabPackage : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    // Message boxes are scripted so that a test can inspect what would be shown. The pointer must
    // be cleared in TearDown, as boxes dies with the fixture.
    void SetUp() override { platform::set_message_boxes(&boxes); }
    void TearDown() override { platform::set_message_boxes(nullptr); }

    // Writes in binary mode so that line ends and lengths reach the package unchanged, and returns
    // the full path that Add_File_To_Package takes.
    std::string file(const std::string& name, const std::string& content) {
        const fs::path path = folders.home() / "src" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    static Lab_Package::Never_Dimensioned none() { return {}; }
};

TEST_F(LabPackage, WritesTheRecordLayout) {
    Lab_Package record;
    labpackage::Add_File_To_Package(record, file("Kitwright.ini", "[General]\r\n"), false);
    labpackage::Add_File_To_Package(record, file("guide.pdf", "%PDF"), false);
    labpackage::Add_File_To_Package(record, file("net.top", "top"), false);
    // The count is 4 for three files because slot 0 is stored too; the final 00 00 of this head is
    // its empty name. A 00 00 for the reserved list parts the names from the contents, whose head
    // again ends with the empty slot 0.
    const std::string expected = hex("00 00 01 00 04 00 00 00 00 00 00 00 00 00") + counted("Kitwright.ini") +
                                 counted("guide.pdf") + counted("net.top") + hex("00 00") +
                                 hex("01 00 04 00 00 00 00 00 00 00 00 00") + counted("[General]\r\n") +
                                 counted("%PDF") + counted("top");
    EXPECT_EQ(labpackage::write_record(record), expected);
    const Lab_Package back = labpackage::read_record(expected);
    EXPECT_EQ(back.entry_count(), 3u);
    EXPECT_EQ(back.File_Names, record.File_Names);
    EXPECT_EQ(back.File_Contents, record.File_Contents);
}

TEST_F(LabPackage, LongContentsTakeTheLongFormAndRoundTrip) {
    std::string big(70000, 'x');
    // Every seventh byte is overwritten with values from 0 to 250, so zeros and bytes above 127
    // have to survive the round trip as well.
    for (size_t k = 0; k < big.size(); k += 7) big[k] = static_cast<char>(k % 251);
    Lab_Package record;
    labpackage::Add_File_To_Package(record, file("Kitwright.ini", "i"), false);
    labpackage::Add_File_To_Package(record, file("net.top", big), false);
    const std::string bytes = labpackage::write_record(record);
    // FF FF announces a four-byte length, low byte first: 70000 is hex 11170, hence 70 11 01 00.
    EXPECT_NE(bytes.find(hex("FF FF 70 11 01 00") + big), std::string::npos);
    // The 61 bytes are 12 for the first head, 2 + 15 + 9 for the names, 2 for the reserved list,
    // 10 for the contents head, 2 + 3 for slot 0 and "i", and 6 for the long length.
    EXPECT_EQ(bytes.size(), 61u + 70000u);
    // Exactly 65535 takes the long form too; 65534 does not.
    for (size_t size : {65534u, 65535u}) {
        Lab_Package edge;
        // A new record already has its empty slot 0, so this pair lands in slot 1.
        edge.File_Names.push_back("a.txt");
        edge.File_Contents.push_back(std::string(size, 'e'));
        const std::string edge_bytes = labpackage::write_record(edge);
        // The parts before the content's length add up to 35. With 65534 characters the total is
        // 35 + 2 + 65534 = 65571; with 65535 the length takes 6 bytes and the total is 65576. A
        // short length of 65535 would read as the FF FF mark.
        EXPECT_EQ(edge_bytes.size(), 2u + 10 + 2 + 7 + 2 + 10 + 2 + (size == 65535u ? 6 : 2) + size);
        EXPECT_EQ(labpackage::read_record(edge_bytes).File_Contents[1].size(), size);
    }

    std::vector<int16_t> progress;
    const std::string lab = (folders.home() / "tab.lab").string();
    labpackage::write_package_file(record, lab, [&](int16_t p) { progress.push_back(p); });
    EXPECT_EQ(progress.back(), 100);
    const Lab_Package back = labpackage::read_package_file(lab, nullptr, codec::Decode_Flavour::Specific);
    EXPECT_EQ(back.File_Contents, record.File_Contents);
    // A successful read removes the decoded .pck beside the lab. What remains in the home folder
    // is src, made by file(), and tab.lab.
    EXPECT_FALSE(fs::exists(lab + ".pck"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folders.home()), fs::directory_iterator()), 2);
}

TEST_F(LabPackage, NameOnlyEntriesTakeTheEarlierContent) {
    Lab_Package record;
    const std::string guide = file("guide.pdf", "the guide"), manual = file("Manual.pdf", "M");
    labpackage::Add_File_To_Package(record, file("Kitwright.ini", "i"), false);
    for (const std::string& path : {guide, file("lab1.top", "t1"), guide, file("lab2.top", "t2"), manual,
                                    file("manual.pdf", "m"), file("empty.txt", "")}) {
        // The flag is worked out before each add. The second guide.pdf is already in the record,
        // so its name is stored again with empty content.
        labpackage::Add_File_To_Package(record, path, labpackage::Package_Has_File(record, path));
    }
    const Lab_Package back = labpackage::read_record(labpackage::write_record(record));
    const std::vector<std::string> names{"", "Kitwright.ini", "guide.pdf", "lab1.top", "guide.pdf",
                                         "lab2.top", "Manual.pdf", "manual.pdf", "empty.txt"};
    EXPECT_EQ(back.File_Names, names);
    EXPECT_EQ(back.content(4), "");
    // Slot 4 is the repeated guide.pdf, and its content is found at slot 2. Slot 7 keeps its own
    // "m", since names differing in case are different files. Slot 8 is really empty and has no
    // earlier namesake to borrow from.
    EXPECT_EQ(labpackage::entry_content(back, 4), "the guide");
    EXPECT_EQ(labpackage::entry_content(back, 7), "m");
    EXPECT_EQ(labpackage::entry_content(back, 8), "");
    EXPECT_FALSE(labpackage::Package_Has_File(back, ""));
    // Just the last part of a path is compared, with the backslash taken as a separator on any
    // platform.
    EXPECT_TRUE(labpackage::Package_Has_File(back, "C:\\labs\\Manual.pdf"));
    EXPECT_FALSE(labpackage::Package_Has_File(back, "MANUAL.PDF"));
}

TEST_F(LabPackage, LoadingSetsAndUnreadableFiles) {
    const std::string set = file("lab1.nwc", "Number of Devices =2\r\n");
    Lab_Package record;
    // No .nwcl file exists on disk: the content comes from lab1.nwc, while the entry keeps the
    // .nwcl name.
    labpackage::Add_File_To_Package(record, set.substr(0, set.size() - 4) + ".nwcl", false);
    labpackage::Add_File_To_Package(record, "", false);
    const std::string missing = (folders.home() / "src" / "gone.top").string();
    // An unreadable file still takes a slot with empty content, so the two lists stay in step, and
    // one message reports it. The empty path above adds no slot and shows nothing.
    labpackage::Add_File_To_Package(record, missing, false);
    EXPECT_EQ(record.File_Names, (std::vector<std::string>{"", "lab1.nwcl", "gone.top"}));
    EXPECT_EQ(record.File_Contents, (std::vector<std::string>{"", "Number of Devices =2\r\n", ""}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, missing + ": the file could not be read.");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);

    const std::pair<std::string, std::string> names[] = {
        {"C:\\labs\\guide.pdf", "guide.pdf"}, {"guide.pdf", "guide.pdf"}, {"/home/u/a b.top", "a b.top"},
        {"dir\\", ""},
    };
    for (const auto& [path, name] : names) EXPECT_EQ(labpackage::File_Name_From_Path(path), name);
}

TEST_F(LabPackage, ReaderRefusesMalformedRecords) {
    const std::string head = hex("00 00 01 00 02 00 00 00 00 00 00 00");
    const std::string names = counted("") + counted("a.txt");
    const std::string contents_head = hex("01 00 02 00 00 00 00 00 00 00");
    const std::string contents = counted("") + counted("x");
    const std::string good = head + names + hex("00 00") + contents_head + contents;
    // The unaltered record must be accepted first; otherwise the refusals below could come from a
    // mistake in the pieces they are built from.
    ASSERT_EQ(labpackage::read_record(good).entry_count(), 1u);

    // Each case breaks one rule of the good record. Slots must match in number and in start: three
    // contents for two names fail, and so do two contents numbered from 1 when the names are
    // numbered from 0. A huge count is refused by comparing it with the bytes left.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file ends inside a field"},
        {good.substr(0, good.size() - 1), "a length runs past the end"},
        {good + "!", "bytes follow the end of the record"},
        {hex("00 00 02 00") + good.substr(4), "the names are not one list"},
        {hex("00 00 01 00 FF FF FF FF 00 00 00 00") + names, "a count does not fit the bytes left"},
        {hex("00 00 01 00 02 00 00 00 05 00 00 00") + names, "an entry slot is missing"},
        {head + names + hex("01 00") + contents_head + contents, "the reserved list is dimensioned"},
        {head + names + hex("00 00 00 00"), "the contents are not one list"},
        {head + names + hex("00 00 01 00 03 00 00 00 00 00 00 00") + contents + counted(""),
         "a content slot is missing"},
        {head + names + hex("00 00 01 00 02 00 00 00 01 00 00 00") + contents, "a content slot is missing"},
        {hex("FF FF 10 00 00 00"), "a length runs past the end"},
        {head + counted("") + hex("FF FF"), "the file ends inside a field"},
    };
    for (const auto& [bytes, reason] : cases) {
        try {
            labpackage::read_record(bytes);
            ADD_FAILURE() << reason;
        } catch (const labpackage::Package_Error& error) {
            EXPECT_EQ(error.number, labpackage::kInvalidPackage);
            EXPECT_EQ(error.description, "The package is invalid: " + reason + ".");
        }
    }
}

TEST_F(LabPackage, RecordsStartingAtSlotOneAreTakenAsStored) {
    // The last four bytes of each head give the first slot, here 1. Both stored strings are then
    // entries, whereas a count of 2 starting at 0 means one entry. Writing keeps that start, so
    // the bytes come back identical.
    const std::string bytes = hex("00 00 01 00 02 00 00 00 01 00 00 00") + counted("a.txt") + counted("b.txt") +
                              hex("00 00 01 00 02 00 00 00 01 00 00 00") + counted("A") + counted("B");
    const Lab_Package record = labpackage::read_record(bytes);
    ASSERT_EQ(record.entry_count(), 2u);
    EXPECT_EQ(record.name(1), "a.txt");
    EXPECT_EQ(record.content(2), "B");
    EXPECT_EQ(labpackage::write_record(record), bytes);
}

TEST_F(LabPackage, ReadingRuleKinds) {
    using labpackage::Entry_Kind;
    // The last extension decides, whatever its case: "x.pdf.bak" is Other, and so is "pdf", which
    // has no dot. Kinds other than Other count as entries.
    const std::pair<std::string, Entry_Kind> cases[] = {
        {"guide.PDF", Entry_Kind::Document}, {"a.doc", Entry_Kind::Document},  {"r.Txt", Entry_Kind::Document},
        {"p.bmp", Entry_Kind::Picture},      {"p.JPG", Entry_Kind::Picture},   {"p.gif", Entry_Kind::Picture},
        {"p.wmf", Entry_Kind::Picture},      {"n.top", Entry_Kind::Topology},  {"lab1.NWC", Entry_Kind::Grading_Set},
        {"lab1.nwcl", Entry_Kind::Loading_Set}, {"lab11.rtr", Entry_Kind::Other}, {"Kitwright.ini", Entry_Kind::Other},
        {"pdf", Entry_Kind::Other},          {"x.pdf.bak", Entry_Kind::Other},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(labpackage::entry_kind(name), kind) << name;
        EXPECT_EQ(labpackage::is_counted_entry(name), kind != Entry_Kind::Other) << name;
    }
}

TEST_F(LabPackage, FailedReadsKeepTheDecodedFile) {
    const std::string lab = (folders.home() / "bad.lab").string();
    // This file gets through decoding but holds a cut-off record, so the .pck is kept, unlike
    // after a successful read.
    std::ofstream(lab, std::ios::binary) << hex("48 45 30 0D 00 00 01");
    try {
        labpackage::read_package_file(lab, nullptr, codec::Decode_Flavour::Specific);
        ADD_FAILURE();
    } catch (const labpackage::Package_Error& error) {
        EXPECT_EQ(error.description, "The package is invalid: the file ends inside a field.");
    }
    EXPECT_TRUE(fs::exists(lab + ".pck"));
    // Here the decoding itself fails, which surfaces as a Codec_Error and not as a Package_Error;
    // callers have to expect both.
    std::ofstream(lab, std::ios::binary) << "HE1\r";
    try {
        labpackage::read_package_file(lab, nullptr, codec::Decode_Flavour::Updater);
        ADD_FAILURE();
    } catch (const codec::Codec_Error& error) {
        EXPECT_EQ(error.description, "Error Decoding File");
    }
}

TEST_F(LabPackage, UnpackWritesUnderTheFolderOnly) {
    Lab_Package record;
    // The order matters: three files are written before the refused name, the empty name is passed
    // over, and z.txt shows that unpacking stops at the refusal. Files already written stay.
    for (const std::string name : {"sub\\ok.txt", "", "Updates.exe", "bin\\updates.exe", "..\\evil.txt", "z.txt"}) {
        record.File_Names.push_back(name);
        record.File_Contents.push_back("content of " + name);
    }
    const fs::path folder = folders.home() / "product";
    fs::create_directories(folder);
    std::ofstream(folder / "Updates.exe.new") << "an older, longer file";
    const labpackage::Unpack_Result result = labpackage::unpack_package(record, folder.string());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.refused_name, "..\\evil.txt");
    EXPECT_EQ(result.written, 3u);
    EXPECT_TRUE(result.updater_replaced);
    EXPECT_EQ(platform::read_whole_file(folder / "sub" / "ok.txt"), "content of sub\\ok.txt");
    EXPECT_EQ(platform::read_whole_file(folder / "Updates.exe.new"), "content of Updates.exe");
    EXPECT_TRUE(fs::exists(folder / "bin" / "updates.exe"));
    EXPECT_FALSE(fs::exists(folder / "z.txt"));
    EXPECT_FALSE(fs::exists(folders.home() / "evil.txt"));
    EXPECT_EQ(result.error, "The package names a file that may not be written: ..\\evil.txt");

    Lab_Package nul;
    // The explicit length of 4 is needed because the text would otherwise end at the zero byte.
    // refused_name keeps the raw bytes, while the message spells control characters out as \x00
    // and \x1F.
    nul.File_Names.push_back(std::string("a\0b\x1f", 4));
    nul.File_Contents.push_back("x");
    const labpackage::Unpack_Result refused = labpackage::unpack_package(nul, folder.string());
    EXPECT_EQ(refused.refused_name, std::string("a\0b\x1f", 4));
    EXPECT_EQ(refused.error, "The package names a file that may not be written: a\\x00b\\x1F");
}

}  // namespace
