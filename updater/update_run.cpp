/*
 * Carries out an update run: fetches the product list, asks for open programs to be closed,
 * downloads the chosen packages, unpacks them and records them. get_updates_ini must come first,
 * because it sets the addresses in Run_Context and writes the list that Product_Lists reads before
 * download_updates can work on the selection. List and packages are checked against an Ed25519 key
 * before their contents are used. Failed steps throw Update_Failure, whose text raise_update_error
 * shows before it ends the program. The remaining functions work out proxy settings, totals, times
 * and texts.
 */
#include "updater/update_run.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "package/lab_package.h"
#include "platform/desktop_opener.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_path.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "platform/window_presence.h"
#include "updater/codec/he3_codec.h"

namespace updater {
namespace fs = std::filesystem;
namespace {

constexpr char kDownloadError[] = "Error Downloading Updates";
constexpr char kListError[] = "Could not retrieve update list";
constexpr int64_t kMaxPackage = int64_t{1} << 30;  // everything is held in memory

// A function-local static, so the hook exists before its first use. The default ends the process
// at once, without running destructors or atexit handlers.
std::function<void()>& exit_hook() {
    static std::function<void()> hook = [] { std::_Exit(1); };
    return hook;
}

// Changes ASCII letters only, whatever the locale; the bytes of UTF-8 characters stay as they are.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool holds(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::string one_decimal(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

class Window_Presence final : public Presence {
public:
    std::vector<std::string> titles() override { return platform::window_presence::list_titles(); }
    bool post(const std::string& title, const std::string& word) override {
        return platform::window_presence::post(title, word);
    }
};

// What the list's transfer ended with, as the user is told; a cancelled one is
// no failure to report.
std::string transfer_failure(Transfer_End end) {
    switch (end) {
        // Leaves by its own exception, so the Update_Failure that the caller is about to build
        // never comes into being.
        case Transfer_End::Cancelled: throw Update_Cancelled{};
        case Transfer_End::Too_Large:
            return std::string(kListError) + ": the server sent more than " +
                   std::to_string(Max_Open_Url_Bytes / 1024) + " KB, far more than an update list";
        case Transfer_End::Stalled:
            return std::string(kListError) + ": the server sent nothing for " + std::to_string(Idle_Limit_Ms / 1000) +
                   " seconds";
        case Transfer_End::Timed_Out:
            return std::string(kListError) + ": the server did not send it within " +
                   std::to_string(Open_Url_Deadline_Ms / 1000) + " seconds";
        case Transfer_End::Complete:
        case Transfer_End::Failed: break;
    }
    return kListError;
}

void write_downloaded(const std::string& target, const std::string& bytes) {
    if (!platform::write_file_replacing(target, bytes)) throw Update_Failure(kDownloadError);
}

}  // namespace

// Expects a raw 32-byte Ed25519 key in base64 and a raw 64-byte signature. Malformed base64 or a
// wrong length gives false, just like a signature that does not match.
bool verify_signature(const std::string& public_key_base64, std::string_view data, std::string_view signature) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(public_key_base64),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32 || signature.size() != 64) return false;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(decoded.decoded.constData()), 32);
    if (!key) return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes internally, so no digest is named and the data goes in with a single call.
    // OpenSSL can report errors as negative values, which is why the results are compared with 1
    // and not tested for truth. A null context stops the chain early, and both free calls below
    // accept null.
    bool good = context && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                                 reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return good;
}

std::string public_key_setting() { return platform::GetSetting(kTitle, "Settings", "PublicKey", ""); }

Presence& default_presence() {
    static Window_Presence presence;
    return presence;
}

// Needs a program word together with "ardenhall", or "strovan" together with "tesselt", in any
// letter case. "Drillbook - Ardenhall" matches and "Drillbook" alone does not. A title that also
// holds both "microsoft" and "explorer" is left out, so a file or web window showing such a name
// is not asked to close.
bool is_suite_title(const std::string& title) {
    const std::string text = lower(title);
    const bool program = holds(text, "topocraft") || holds(text, "drillbook") || holds(text, "strovan");
    const bool suite = (program && holds(text, "ardenhall")) || (holds(text, "strovan") && holds(text, "tesselt"));
    return suite && !(holds(text, "microsoft") && holds(text, "explorer"));
}

// Brings each matching window up before asking about it, and stops at the first answer other than
// Yes. Programs already told to quit by then are not brought back.
bool close_running_programs(Presence& presence) {
    for (const std::string& title : presence.titles()) {
        if (!is_suite_title(title)) continue;
        if (!presence.post(title, "show")) continue;  // gone meanwhile
        const auto answer = platform::message_boxes().show(
            title + "\r\n\r\nThis application must be shut down before updates can continue.\r\nWould you like to close it now?",
            title, platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
        if (answer != platform::MessageResult::Yes) return false;
        presence.post(title, "quit");
    }
    return true;
}

void set_exit_hook(std::function<void()> hook) { exit_hook() = std::move(hook); }

// Does not return normally. Answering Yes opens the manual page, any other answer shows its
// address, and both ways lead to the exit hook.
void raise_update_error(const std::string& message, const std::string& manual_url) {
    const auto answer = platform::message_boxes().show(
        "An error has occurred before updates could be installed:\r\n" + message +
            "\r\nWould you like to manually download the updates?",
        kTitle, platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
    if (answer == platform::MessageResult::Yes) {
        platform::desktop_opener().open_web(manual_url);
    } else {
        platform::message_boxes().show(
            "Tesselt Updates has not completed updating your files.\r\nPlease run Updates again or download the "
            "manual updates from\r\n" + manual_url,
            kTitle, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
    exit_hook()();
    // Reached only when a replaced hook returns; the throw keeps the caller from carrying on with
    // a failed run.
    throw Update_Aborted{};
}

// Each index adds one field to those before it: 0 enables none, 1 the first, 2 the second as well,
// 3 all three. An index outside 0 to 3 leaves fields untouched.
bool proxy_fields(int index, Proxy_Fields& fields) {
    if (index < 0 || index > 3) return false;
    fields = {index >= 1, index >= 2, index >= 3};
    return true;
}

// Uses the same index steps as proxy_fields, so text left in a field that the index does not cover
// is ignored. Index 0 or an unknown one returns the default settings. With "proxy" and "8080" the
// result is "proxy:8080", and an empty port drops the colon.
Proxy_Settings proxy_settings(int index, const std::string& address, const std::string& port,
                              const std::string& user, const std::string& password) {
    Proxy_Settings settings;
    if (index < 1 || index > 3) return settings;
    settings.named = true;
    settings.proxy = port.empty() ? address : address + ":" + port;
    if (index >= 2) settings.user = user;
    if (index >= 3) settings.password = password;
    return settings;
}

Estimate estimate(int total_kb, float rate_kb) {
    const float quotient = static_cast<float>(total_kb) / rate_kb;
    // Rounds before choosing the unit, so 59.96 seconds becomes 60.0 and shows as "1.0 Min", never
    // as "60.0 Sec". snprintf and strtof follow the same locale, so the decimal mark survives the
    // round trip.
    const float seconds = std::strtof(one_decimal(quotient).c_str(), nullptr);
    if (seconds >= 60) return {one_decimal(seconds / 60), "Min"};
    return {one_decimal(seconds), "Sec"};
}

// Selects the whole list and returns its size in KB, the starting total for later calls of toggle.
int tick_all(std::vector<Product_Entry>& listed) {
    int total = 0;
    for (auto& product : listed) {
        product.selected = true;
        total += product.size;
        if (total > 32767 || total < -32768) throw Update_Failure("Error Reading INI File");
    }
    return total;
}

// Returns the new total, which the caller has to keep and pass in next time. From 500, ticking a
// 120 KB product gives 620 and unticking it gives 500 again.
int toggle(std::vector<Product_Entry>& listed, size_t index, int total) {
    if (index >= listed.size()) throw Update_Failure("Error Selecting Update");
    Product_Entry& product = listed[index];
    product.selected = !product.selected;
    total += product.selected ? product.size : -product.size;
    if (total > 32767 || total < -32768) throw Update_Failure("Error Selecting Update");
    return total;
}

// Takes bytes per second and uses decimal units: 999 gives "0.0 KB/Sec", 12345 gives "12 KB/Sec"
// and 2500000 gives "2.5 MB/Sec".
std::string rate_text(float r) {
    if (r < 1000) return "0.0 KB/Sec";
    if (r < 1e6f) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(r) / 1000);
        return std::string(buffer) + " KB/Sec";
    }
    if (r < 1e9f) return one_decimal(static_cast<double>(r) / 1e6) + " MB/Sec";
    return one_decimal(static_cast<double>(r) / 1e9) + " GB/Sec";
}

std::string percent_encode(std::string_view name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: isalnum is undefined for negative values, and the shift below
    // must yield an index from 0 to 15. A space, 0x20, becomes "%20", and a slash is encoded too,
    // so the name stays one segment of the address.
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void get_updates_ini(Run_Context& context) {
    Run_View fallback;
    // Without a view the calls go to a plain Run_View, so the steps below need no null checks.
    Run_View& view = context.view ? *context.view : fallback;
    view.connecting("Please wait, retrieving updates...");
    const std::string local = context.app_folder + kLocalList;
    // File names are appended directly to this value, so it has to end with its own separator.
    context.update_url = read_list_text(local, "general", "url", "<no url>");
    context.manual_url =
        read_list_text(local, "general", "manualurl", "https://www.tesselt.example/updates/manual.htm");
    // Without the maker's key nothing could be trusted: say so before fetching anything.
    if (context.public_key.empty()) {
        throw Update_Failure(std::string(kListError) +
                             ": no public key is configured to check it (PublicKey in [Tesselt Updates/Settings] of " +
                             platform::settings_path().string() + ")");
    }
    const auto list = context.client->open_url(context.update_url + kLocalList);
    if (!list) throw Update_Failure(transfer_failure(context.client->last_end()));
    const auto signature = context.client->open_url(context.update_url + kLocalList + ".sig");
    if (!signature) throw Update_Failure(transfer_failure(context.client->last_end()));
    // Checks the bytes held in memory, and these same bytes are written below. The list therefore
    // reaches the disk only after its signature has matched.
    if (!verify_signature(context.public_key, *list, *signature)) {
        throw Update_Failure(std::string(kListError) + ": its signature does not match the configured public key");
    }
    const std::string temp = context.app_folder + kRemoteList;
    std::error_code error;
    // Removes the list of an earlier run first, so a failed write cannot leave it behind to be
    // read as new. The error is ignored because usually there is no such file.
    fs::remove(temp, error);
    if (!platform::write_file_replacing(temp, *list)) throw Update_Failure(kListError);
}

// Works in two passes: the first downloads and checks every chosen package, the second decodes,
// unpacks and records them. A failed download or signature therefore stops the run before any
// installed file is replaced.
void download_updates(Run_Context& context, Product_Lists& lists) {
    Run_View fallback;
    Run_View& view = context.view ? *context.view : fallback;
    // Points into Listed_Products, so that vector must not be refilled or resized until the run is
    // over.
    std::vector<Product_Entry*> chosen;
    for (auto& product : lists.Listed_Products)
        if (product.selected) chosen.push_back(&product);
    if (chosen.empty()) throw Update_Failure("No updates were selected from the list");
    if (!close_running_programs(context.presence ? *context.presence : default_presence()))
        throw Update_Failure("Cannot complete updates while other Tesselt applications are running");

    struct Place {
        std::string folder, base;
    };
    std::vector<Place> places;
    for (Product_Entry* product : chosen) {
        // The list writes paths with backslashes. An empty path stays empty and means the program
        // folder itself.
        if (!product->path.empty() && product->path.back() != '\\') product->path += '\\';
        // Path and name come from the list and become parts of local file names, so they are
        // checked before a folder is made or a file written for this product.
        if (!stays_inside(product->path) || !platform::is_bare_name(product->name))
            throw Update_Failure(kDownloadError);
        fs::path folder(context.app_folder);
        if (!product->path.empty()) {
            const auto joined = platform::join_under(context.app_folder, product->path);
            if (!joined) throw Update_Failure(kDownloadError);
            folder = *joined;
            std::error_code error;
            // create_directory makes a single level, so a path whose parent folder is missing
            // fails here.
            if (!fs::is_directory(folder, error) && !fs::create_directory(folder, error))
                throw Update_Failure(kDownloadError);
        }
        std::string folder_text = folder.string();
        if (folder_text.back() != '/') folder_text += '/';
        const Place place{folder_text, folder_text + product->name};
        places.push_back(place);

        const std::string address = context.update_url + percent_encode(product->name) + ".cmp";
        if (!context.client->execute_get(address)) throw Update_Failure(kDownloadError);
        while (context.client->still_executing()) view.pump(), context.client->wait();
        const auto header = context.client->get_header("Content-Length");
        if (!header) throw Update_Failure(kDownloadError);
        char* end = nullptr;
        const long long announced = std::strtoll(header->c_str(), &end, 10);
        // The end pointer refuses trailing text such as "12 KB". A number too large for strtoll
        // comes back as its maximum and fails the size limit. Zero is allowed: the loop below,
        // which divides by the length, is then skipped.
        if (header->empty() || *end != '\0' || announced < 0 || announced > kMaxPackage)
            throw Update_Failure(kDownloadError);
        const int64_t length = announced;
        int64_t remaining = length;
        std::string body;
        float elapsed = 0;
        // Counts seconds in steps of 0.1, one for each 100 ms tick. Without a timer service it
        // stays 0 and no rate is shown.
        int timer = context.timers ? context.timers->start(100, [&elapsed] { elapsed += 0.1f; }) : 0;
        while (remaining != 0) {
            view.file_name(product->name);
            // p is the percentage still to come, taken before the next chunk is read. For 2500
            // bytes the chunks are 1024, 1024 and 452, and the display shows 0%, 41% and 82%.
            const long p = std::lround(static_cast<double>(remaining) / static_cast<double>(length) * 100);
            if (elapsed > 0) view.rate(rate_text(static_cast<float>(length - remaining) / elapsed));
            view.percent(std::to_string(100 - p) + "%");
            view.progress(static_cast<int>(100 - p));
            const size_t want = remaining > 1024 ? 1024 : static_cast<size_t>(remaining);
            // Falls by the size asked for, not by what arrived, so the number of rounds is fixed
            // by the length. A body that came up short is left for the signature check to refuse.
            remaining -= static_cast<int64_t>(want);
            body += context.client->get_chunk(want);
            view.pump();
        }
        if (context.timers) context.timers->stop(timer);
        write_downloaded(place.base + ".cmp", body);
        // Nothing of the run is decoded or unpacked unless the maker signed it.
        const auto signature = context.client->open_url(context.update_url + percent_encode(product->name) + ".cmp.sig");
        // The signature covers the compressed bytes as received. If it is missing or does not
        // match, the file just written is removed before the run fails.
        if (!signature || !verify_signature(context.public_key, body, *signature)) {
            std::error_code error;
            fs::remove(place.base + ".cmp", error);
            throw Update_Failure(kDownloadError);
        }
    }

    bool updater_replaced = false;
    for (size_t i = 0; i < chosen.size(); ++i) {
        const Place& place = places[i];
        view.file_name(chosen[i]->name);
        view.hide_rate();
        view.frame_caption("Decompression Status");
        const std::string cmp = place.base + ".cmp", pck = place.base + ".pck";
        try {
            codec::clsHuffman huffman(codec::Decode_Flavour::Updater);
            huffman.Progress = [&view](int16_t p) {
                view.percent(std::to_string(p) + "%");
                view.progress(p);
                view.pump();
            };
            huffman.DecodeFile(cmp, pck);
        } catch (const codec::Codec_Error&) {
            throw Update_Failure("Error Decompressing " + pck);
        }
        view.frame_caption("Unpacking Files");
        // The call has to stand left of the "||". The other way round, once one package had
        // replaced the updater, the rest would no longer be unpacked.
        updater_replaced = unpack_files(place.folder, pck, view) || updater_replaced;
        std::error_code error;
        // The shared error value is not looked at, so a leftover work file does not fail a product
        // that is already unpacked.
        fs::remove(cmp, error);
        fs::remove(pck, error);
        // Recorded product by product, so if a later one fails, those already unpacked keep their
        // new versions in the local list.
        lists.update_local_ini(*chosen[i]);
    }
    std::error_code error;
    fs::remove(context.app_folder + kRemoteList, error);
    // Removing a file that does not exist sets no error, so only a real failure to delete ends up
    // here.
    if (error) throw Update_Failure(kDownloadError);
    platform::message_boxes().show("Files have been updated", kTitle, platform::MessageIcon::Information,
                                   platform::MessageButtons::Ok);
    // Comes last, when the files are in place and recorded, and only if some package reported that
    // it replaced the updater.
    if (updater_replaced) platform::process_starter().start(context.app_folder + "swapin", {}, context.app_folder);
}

}  // namespace updater
