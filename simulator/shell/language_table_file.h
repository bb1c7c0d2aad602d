#pragma once
// The record layout lives with the platform now, shared with the designer.

#include "platform/language_table_file.h"

namespace shell {

using langfile::append_language_record;
using langfile::language_record_fields;
using langfile::language_record_limit;
using langfile::LanguageRecord;
using langfile::LanguageRecordRead;
using langfile::read_language_records;

}  // namespace shell
