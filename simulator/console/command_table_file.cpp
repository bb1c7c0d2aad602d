/*
 * Turns the command table's bytes into records and back. read_table_file fetches the bytes,
 * read_table_bytes walks them with a Text_Reader, and the append functions write the texts in the
 * same order. The format has no separators, so a text read or written out of order shifts
 * everything after it, and both sides must change together.
 */
#include "simulator/console/command_table_file.h"

#include "platform/file_read.h"

namespace command_table {

namespace {

// Holds a view, not a copy: the bytes must outlive the reader. pos_ never passes the end, so the
// size subtractions in read cannot wrap.
class Text_Reader {
public:
    explicit Text_Reader(std::string_view bytes) : bytes_(bytes) {}

    bool at_end() const { return pos_ >= bytes_.size(); }

    // False when the data ends inside the count or inside the text.
    bool read(std::string& out) {
        if (bytes_.size() - pos_ < 2) return false;
        // Made unsigned first, or a byte above 0x7F could widen to a negative value. The low byte
        // leads: 2C 01 is 44 + 256 = 300.
        const auto lo = static_cast<unsigned char>(bytes_[pos_]);
        const auto hi = static_cast<unsigned char>(bytes_[pos_ + 1]);
        const std::size_t length = static_cast<std::size_t>(lo) | (static_cast<std::size_t>(hi) << 8);
        pos_ += 2;
        if (bytes_.size() - pos_ < length) return false;
        out.assign(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

bool read_entry(Text_Reader& in, Command_Word_Entry& entry) {
    return in.read(entry.Marker) && in.read(entry.Keyword) && in.read(entry.Help_Text) &&
           in.read(entry.Argument_Kind) && in.read(entry.Spare_Texts[0]) &&
           in.read(entry.Spare_Texts[1]) && in.read(entry.Spare_Texts[2]);
}

// Eight header texts and 17 slots of seven make 127 reads; on false the record is partly filled
// and must be dropped.
bool read_record(Text_Reader& in, Command_Path_Record& record) {
    for (auto& text : record.Header_Texts) {
        if (!in.read(text)) return false;
    }
    for (int slot = 0; slot <= 16; ++slot) {
        if (!read_entry(in, record.Words[slot])) return false;
    }
    return true;
}

void append_text(std::string& out, std::string_view text) {
    // The 16-bit count ends at 65535, so a text of 70000 bytes keeps its first 65535.
    if (text.size() > 0xFFFF) text = text.substr(0, 0xFFFF);
    out.push_back(static_cast<char>(text.size() & 0xFF));
    out.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
    out.append(text);
}

}  // namespace

Read_Result read_table_bytes(std::string_view bytes) {
    Read_Result result;
    Text_Reader in(bytes);
    while (!in.at_end()) {
        Command_Path_Record record;
        if (!read_record(in, record)) {
            // A cut record would load with made-up empty texts; drop it whole.
            result.truncated = true;
            // The status stays Loaded and the records before the cut are kept.
            result.error = "the last record is cut short by the end of the file and was not loaded";
            break;
        }
        // Tested after the whole record is read, so the position already stands at the next one.
        if (record.Words[1].Marker.empty()) {
            ++result.skipped_records;
            continue;
        }
        // Skipped records do not count, and exactly 32767 valid ones still load; one more empties
        // the result.
        if (static_cast<int>(result.records.size()) == Max_Records) {
            result.status = Read_Status::Too_Many;
            result.records.clear();
            result.error = "more than 32767 valid records";
            return result;
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

Read_Result read_table_file(const std::filesystem::path& file) {
    platform::File_Read read = platform::read_regular_file(file, Max_File_Bytes);
    if (!read) {
        Read_Result result;
        result.status = read.status == platform::File_Read_Status::Missing ? Read_Status::Missing
                                                                           : Read_Status::Unreadable;
        result.error = read.error;
        return result;
    }
    return read_table_bytes(read.bytes);
}

// Writes a record whatever its marker; one with an empty slot 1 marker is skipped when read back.
void append_record_bytes(std::string& out, const Command_Path_Record& record) {
    for (const auto& text : record.Header_Texts) append_text(out, text);
    for (int slot = 0; slot <= 16; ++slot) {
        const Command_Word_Entry& entry = record.Words[slot];
        append_text(out, entry.Marker);
        append_text(out, entry.Keyword);
        append_text(out, entry.Help_Text);
        append_text(out, entry.Argument_Kind);
        for (const auto& spare : entry.Spare_Texts) append_text(out, spare);
    }
}

std::string table_bytes(const std::vector<Command_Path_Record>& records) {
    std::string out;
    for (const auto& record : records) append_record_bytes(out, record);
    return out;
}

}  // namespace command_table
