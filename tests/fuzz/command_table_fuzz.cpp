// Command table bytes as the program loads them, then a few lines parsed
// against whatever table came out.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulator/console/command_table_file.h"
#include "simulator/console/parser_class.h"
#include "tests/fuzz/fuzz_support.h"

// Reads the input as a command table. When the read is Loaded and not truncated, the records are
// turned back into bytes and read again, and any difference traps. Whatever records came out then
// go to a parser that is given five fixed lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::private_folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    command_table::Read_Result read = command_table::read_table_bytes(bytes);
    if (!read.truncated && read.status == command_table::Read_Status::Loaded &&
        command_table::read_table_bytes(command_table::table_bytes(read.records)).records != read.records)
        __builtin_trap();
    // Moving the records out has to wait until the comparison above is finished with them.
    Parser_Class parser(std::move(read.records));
    for (const char* line : {"router usermode show version", "router privmode configure terminal",
                             "router globmode interface serial 0", "router usermode ?", "router privmode sh ?"})
        parser.Parse_Commands(line);
    return 0;
}
