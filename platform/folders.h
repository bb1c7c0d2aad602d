#pragma once
// Where the suite keeps its files on disk.
//
// program folder     - the running executable's folder: binaries and the read-only
//                      data they ship (tests may point it elsewhere)
// suite data folder  - $TESSELT_HOME, else $XDG_DATA_HOME/tesselt, else
//                      ~/.local/share/tesselt; everything the programs write and
//                      hand to each other. It is also the programs' "current folder".
// settings file      - $TESSELT_CONFIG/settings.ini, else
//                      $XDG_CONFIG_HOME/tesselt/settings.ini, else
//                      ~/.config/tesselt/settings.ini

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path program_folder();
// Tests and tools run the code from another folder than the shipped data's.
// An empty path returns to the executable's own folder.
void set_program_folder(const std::filesystem::path& folder);

// Created on first use (and again when it was removed meanwhile).
std::filesystem::path suite_data_folder();

// The file itself is not created here; the settings writer does that.
std::filesystem::path settings_path();

// Paths written with "\" in files, settings and texts name the same file with "/".
// Case is kept: file names on disk are case-sensitive.
std::string native_path(std::string path);

}  // namespace platform
