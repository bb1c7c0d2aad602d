#pragma once
// The updater's product lists: "updates.ini" (installed products, in the program
// folder) and "updates.temp.ini" (the maker's list as downloaded), the offer rule
// and the recording of an installed product.
//
// Every failure is thrown as Update_Failure with the text the error routine shows;
// the window catches it and hands it to raise_update_error.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

inline constexpr char kTitle[] = "Tesselt Updates";
inline constexpr char kLocalList[] = "updates.ini";
inline constexpr char kRemoteList[] = "updates.temp.ini";

struct Update_Failure : std::runtime_error {
    explicit Update_Failure(const std::string& message) : std::runtime_error(message) {}
};

struct Product_Entry {
    std::string name;
    float version = 0;
    int16_t size = 0;  // KB
    std::string date;
    std::string path;
    bool up_to_date = false;
    bool selected = false;
};

// A text value of at most 255 characters; fallback when the file, section or key
// is missing.
std::string read_list_text(const std::string& file, std::string_view section, std::string_view key,
                           const std::string& fallback);

// Versions use "." whatever the locale; the whole text must be a number.
bool parse_version(std::string_view text, float& version);
// The shortest decimal text that reads back as the same number ("1.5", "2").
std::string version_text(float version);

// One grid row of an offered product.
struct Listed_Row {
    std::string name, version, size, date;
};

class Product_Lists {
public:
    // app_folder ends with "/".
    explicit Product_Lists(std::string app_folder) : app_folder_(std::move(app_folder)) {}
    // Reads both lists and fills Listed_Products with what is offered; shows the
    // "Error retrieving updates" box before failing on a list without a count.
    void read_lists();
    // Records the product in the local list with the downloaded list's values.
    void update_local_ini(const Product_Entry& entry);

    std::vector<Product_Entry> Local_Products, Remote_Products, Listed_Products;
    std::vector<Listed_Row> rows() const;
    const std::string& app_folder() const { return app_folder_; }

private:
    std::vector<Product_Entry> read_products(const std::string& file, int16_t count, bool remote) const;
    std::string app_folder_;
};

}  // namespace updater
