/*
 * Reads the installed and the downloaded product lists from INI files, works out which products to
 * offer, and writes installed ones back. read_lists has to run first: it fills Local_Products and
 * Remote_Products, marks what is up to date and copies the rest to Listed_Products.
 * update_local_ini then relies on Local_Products standing in the order of the file's sections.
 * Counts, sizes and totals outside 16 bits, and versions that are not numbers, end in
 * Update_Failure.
 */
#include "updater/update_lists.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/ini.h"
#include "platform/message_box.h"

namespace updater {
namespace {

constexpr char kReadError[] = "Error Reading INI File";
constexpr size_t kMaxValue = 255;

// The leading integer of the text as the desktop's INI reader took it (0 when it
// starts with no digit), or fallback when the key is missing. Wider than 16 bits
// so the caller can refuse what a 16-bit field cannot hold.
int64_t read_list_int(const std::string& file, std::string_view section, std::string_view key,
                      int64_t fallback) {
    const auto value = platform::ini::read_value(file, section, key);
    if (!value) return fallback;
    std::string_view text(*value);
    bool negative = false;
    // The sign is taken off first and applied at the end, so "-12x" gives -12 and a lone "-" gives
    // 0.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) negative = text[0] == '-', text.remove_prefix(1);
    int64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Capping at 2^40 keeps a long run of digits from overflowing, yet stays far above 32767,
        // so to_int16 still refuses it.
        number = std::min<int64_t>(number * 10 + (c - '0'), int64_t{1} << 40);
    }
    return negative ? -number : number;
}

// Throws instead of wrapping: 40000 would otherwise turn into -25536.
int16_t to_int16(int64_t value, const char* failure) {
    if (value > 32767 || value < -32768) throw Update_Failure(failure);
    return static_cast<int16_t>(value);
}

// Sections count from 1, while the product vectors count from 0.
std::string section_of(size_t n) { return "product" + std::to_string(n); }

}  // namespace

std::string read_list_text(const std::string& file, std::string_view section, std::string_view key,
                           const std::string& fallback) {
    const auto value = platform::ini::read_value(file, section, key);
    if (!value) return fallback;
    return value->substr(0, kMaxValue);
}

bool parse_version(std::string_view text, float& version) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    // Comparing end with the end of the text refuses trailing characters: "1.5b" fails, and so
    // does "1e5", since the fixed format stops at the "e". The isfinite test catches "inf" and
    // "nan", which from_chars accepts. On false, version keeps its old value.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    version = value;
    return true;
}

std::string version_text(float version) {
    // Large enough for any finite float in fixed form; the largest has 39 digits before the point.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, version, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::vector<Product_Entry> Product_Lists::read_products(const std::string& file, int16_t count,
                                                        bool remote) const {
    std::vector<Product_Entry> products;
    // An int counter, because an int16_t could not step past a count of 32767 to end the loop.
    for (int n = 1; n <= count; ++n) {
        const std::string section = section_of(n);
        Product_Entry entry;
        entry.name = read_list_text(file, section, "name", "<no name>");
        entry.size = to_int16(read_list_int(file, section, "size", 0), kReadError);
        const std::string version = read_list_text(file, section, "version", remote ? "<no verson>" : "0");
        // A local product may have an empty version and then counts as 0. A downloaded one may
        // not, and if its version is missing the default text fails to parse and ends the read.
        if (!(version.empty() && !remote) && !parse_version(version, entry.version))
            throw Update_Failure(kReadError);
        entry.date = read_list_text(file, section, "date", "<no date>");
        entry.path = read_list_text(file, section, "path", "<no path>");
        products.push_back(std::move(entry));
    }
    return products;
}

void Product_Lists::read_lists() {
    const std::string local = app_folder_ + kLocalList, remote = app_folder_ + kRemoteList;
    if (!std::filesystem::is_regular_file(local))
        throw Update_Failure("updates.ini not found.  Please reinstall software.");
    const int16_t local_count = to_int16(read_list_int(local, "general", "numberofproducts", -1), kReadError);
    const int16_t remote_count = to_int16(read_list_int(remote, "general", "numberofproducts", -1), kReadError);
    // -1 is the fallback for a missing count, so a missing downloaded list ends up here too and
    // gets its own box before the failure.
    if (remote_count == -1) {
        platform::message_boxes().show("Error retrieving updates", kTitle, platform::MessageIcon::Error,
                                       platform::MessageButtons::Ok);
        throw Update_Failure(kReadError);
    }
    if (local_count < 0 || remote_count < 0) throw Update_Failure(kReadError);
    Local_Products = read_products(local, local_count, false);
    Remote_Products = read_products(remote, remote_count, true);
    for (auto& product : Remote_Products) product.up_to_date = false;
    // Names must match exactly, and one installed entry of equal or higher version is enough.
    // Versions compare as decimals: installed 1.5 hides an offered 1.5 but not 1.6, and 1.10
    // equals 1.1.
    for (const auto& installed : Local_Products)
        for (auto& offered : Remote_Products)
            if (offered.name == installed.name && installed.version >= offered.version) offered.up_to_date = true;
    Listed_Products.clear();
    int total = 0;
    for (const auto& offered : Remote_Products) {
        if (offered.up_to_date) continue;
        // A copy, so ticking a product or changing its path later leaves the Remote_Products entry
        // as it was read.
        Listed_Products.push_back(offered);
        total += offered.size;
        // Checked after each addition: two products of 20000 KB make 40000 and fail, though each
        // size fits.
        if (total > 32767 || total < -32768) throw Update_Failure(kReadError);
    }
}

std::vector<Listed_Row> Product_Lists::rows() const {
    std::vector<Listed_Row> result;
    for (const auto& product : Listed_Products)
        result.push_back({product.name, version_text(product.version), std::to_string(product.size) + " KB",
                          product.date});
    return result;
}

void Product_Lists::update_local_ini(const Product_Entry& entry) {
    const std::string local = app_folder_ + kLocalList;
    std::optional<Product_Entry> source;
    // Prefers the downloaded entry, as download_updates may have added a backslash to the path of
    // the listed one. With duplicate names the last one wins.
    for (const auto& product : Remote_Products)
        if (product.name == entry.name) source = product;
    if (!source) source = entry;
    bool found = false;
    for (size_t n = 0; n < Local_Products.size(); ++n) {
        // There is no break after a match, so every local section with this name is brought up to
        // date.
        if (Local_Products[n].name != source->name) continue;
        found = true;
        const std::string section = section_of(n + 1);
        platform::ini::write_value(local, section, "version", version_text(source->version));
        platform::ini::write_value(local, section, "size", std::to_string(source->size));
        platform::ini::write_value(local, section, "date", source->date);
        platform::ini::write_value(local, section, "path", source->path);
    }
    if (found) return;
    // The count is read from the file again, not taken from Local_Products, so several new
    // products in one run get successive numbers. With 3 on file, the first becomes product4 and
    // the next product5.
    const int64_t count = read_list_int(local, "general", "numberofproducts", 0) + 1;
    if (count > 32767) throw Update_Failure("Error Updating INI File");
    platform::ini::write_value(local, "general", "numberofproducts", std::to_string(count));
    const std::string section = section_of(static_cast<size_t>(std::max<int64_t>(count, 0)));
    platform::ini::write_value(local, section, "name", source->name);
    platform::ini::write_value(local, section, "version", version_text(source->version));
    platform::ini::write_value(local, section, "date", source->date);
    platform::ini::write_value(local, section, "size", std::to_string(source->size));
    platform::ini::write_value(local, section, "path", source->path);
}

}  // namespace updater
