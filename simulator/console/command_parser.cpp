/*
 * Keeps one parser in a function-local static and builds it from the table file when a caller
 * finds none there. Command_Parser hands out a reference to it, and Install_Command_Parser swaps
 * the owner underneath.
 */
#include "simulator/console/command_parser.h"

#include <utility>

#include "platform/folders.h"
#include "platform/message_box.h"

namespace {

std::unique_ptr<Parser_Class>& shared_parser() {
    static std::unique_ptr<Parser_Class> parser;
    return parser;
}

}  // namespace

std::filesystem::path Command_Table_Path() {
    return platform::program_folder() / std::filesystem::path(std::string(command_table::File_Name));
}

Parser_Class& Command_Parser() {
    std::unique_ptr<Parser_Class>& parser = shared_parser();
    if (!parser) {
        parser = std::make_unique<Parser_Class>(Command_Table_Path());
        // Without its table every console refuses every line; the user must know why.
        if (!parser->load_problem().empty())
            platform::message_boxes().show(Command_Table_Problem_Text + parser->load_problem(),
                                           Command_Table_Problem_Title, platform::MessageIcon::Error,
                                           platform::MessageButtons::Ok);
    }
    return *parser;
}

// The old parser now belongs to the caller, so references from earlier Command_Parser calls dangle
// once the returned pointer is destroyed.
std::unique_ptr<Parser_Class> Install_Command_Parser(std::unique_ptr<Parser_Class> parser) {
    std::unique_ptr<Parser_Class> previous = std::move(shared_parser());
    shared_parser() = std::move(parser);
    return previous;
}
