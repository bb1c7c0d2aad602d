#pragma once
// WAN cards and slot modules: the catalogue's option lists as display texts, and
// the user's choices back into the interface counts of the router being added.
//
// Catalogue item: a count digit and a lower-case type letter ("1s"); a module of
// two kinds joins two items with ":" ("1e:1s"). Display item: "1 Serial",
// "1 Ethernet and 1 Serial". Module text of one slot (the slot dialog, the
// topology reader): slot digit, "," or "/", then "1Ethernet" or
// "1Ethernet:1Serial".

#include <string>
#include <string_view>
#include <vector>

#include "designer/core/design.h"

namespace designer {

// Where a failure of the routines below is logged.
struct Log_Place {
    std::string category = "Action";
    std::string location = "Add RTR";
};

// "1s" -> "1 Serial"; anything else (upper-case letters too) unchanged.
std::string translate_option_item(std::string_view item);

// The items of an option list: at most max_items, the last possible one taking
// the whole rest. False when an item before the last has no comma after it.
bool split_option_list(std::string_view list, int max_items, bool stop_when_empty, std::vector<std::string>& items);

// The template's Wan_Options in display form, four positions joined by commas
// ("1 Serial,2 Ethernet,,"), then the model's page. False (logged, nothing
// changed) for a list that cannot be split.
bool Describe_Wan_Router(Design& design, const Log_Place& place = {"OPEN", "CSVFILE"});
// The template's Slot_Options in display form, every item followed by a comma.
bool Describe_Slot_Router(Design& design, const Log_Place& place = {"OPEN", "CSVFILE"});

// Adds the ports of the two chosen WAN cards to the template's counts (they stay
// raised until the next lookup) and copies them to the current router. A card
// that would take a count past its port table is a logged failure and adds nothing.
bool Apply_Wan_Options(Design& design, const std::string& first, const std::string& second,
                       const Log_Place& place = {});

// Fills slots 0 to the template's Slot_Count - 1 of the current router from the
// module texts (indexed by slot), then sizes their port lists. A slot whose text
// is one of the dialog's non-module choices (language texts 82, 83) is skipped.
// A malformed text, a count past the slot's port table or more than four slots
// is a logged failure; that slot is left as it was.
bool Apply_Slot_Options(Design& design, const std::vector<std::string>& module_texts, const Log_Place& place = {});

void Size_Slot_Port_Arrays(Design& design);

}  // namespace designer
