/*
 * Supplies what the updater tests need to run without outside servers, open windows or stored
 * keys. ensure_application() has to come before Qt objects that need the event loop. Test_Key
 * signs what a test serves and yields the public half for the code that checks it, while
 * package_bytes() builds the body a server would deliver. Scripted_Client and Recording_View
 * implement the updater's interfaces and keep the calls in public members for a test to read.
 */
#pragma once
// Shared by the updater tests: a key pair made at run time, a scripted HTTP
// client, package bytes and a program folder with its local list.
#include <openssl/evp.h>

#include <QByteArray>
#include <QCoreApplication>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "package/lab_package.h"
#include "updater/http_client.h"
#include "updater/update_run.h"

namespace updater_test {

inline void ensure_application() {
    if (QCoreApplication::instance()) return;
    // Qt keeps a reference to argc and uses argv for the life of the application, so both are
    // static. The object is not deleted and lasts until the process ends; a second call finds it
    // and returns.
    static int argc = 1;
    static char name[] = "updater_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

class Test_Key {
public:
    Test_Key() {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        // The init call must come before the generation, which allocates the key because key_
        // starts as null. The context is needed only here; the key lives until the destructor.
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &key_);
        EVP_PKEY_CTX_free(context);
    }
    ~Test_Key() { EVP_PKEY_free(key_); }
    std::string public_base64() const {
        // A raw Ed25519 public key has 32 bytes, which make 44 characters in Base64. size goes in
        // as the room available and comes back as the length written.
        unsigned char raw[32];
        size_t size = sizeof raw;
        EVP_PKEY_get_raw_public_key(key_, raw, &size);
        return QByteArray(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(size)).toBase64().toStdString();
    }
    std::string sign(const std::string& data) const {
        unsigned char signature[64];
        size_t size = sizeof signature;
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        // No digest is named because Ed25519 does its own hashing. It also takes the message in a
        // single call, not in pieces.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_);
        EVP_DigestSign(context, signature, &size, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        EVP_MD_CTX_free(context);
        // The signature is raw bytes and may contain zeros, so the length is given.
        return std::string(reinterpret_cast<const char*>(signature), size);
    }

private:
    EVP_PKEY* key_ = nullptr;
};

// Serves bodies by address; a missing address fails.
class Scripted_Client : public updater::Http_Client {
public:
    std::map<std::string, std::string> bodies;
    std::vector<std::string> requested;
    updater::Proxy_Settings proxy;
    // Runs before a chunk is handed out, so a test can step in during a transfer. It may stay
    // empty.
    std::function<void()> on_chunk;

    void set_proxy(const updater::Proxy_Settings& settings) override { proxy = settings; }
    std::optional<std::string> open_url(const std::string& url) override {
        requested.push_back(url);
        const auto found = bodies.find(url);
        if (found == bodies.end()) return std::nullopt;
        return found->second;
    }
    // Returns true even for an unknown address. The failure shows later, as no Content-Length and
    // an empty first chunk.
    bool execute_get(const std::string& url) override {
        requested.push_back(url);
        const auto found = bodies.find(url);
        current_ = found == bodies.end() ? std::nullopt : std::optional<std::string>(found->second);
        offset_ = 0;
        return true;
    }
    // Requests are complete at once, so a loop that polls this ends without waiting.
    bool still_executing() override { return false; }
    void wait() override {}
    std::optional<std::string> get_header(const std::string& name) override {
        if (!current_ || name != "Content-Length") return std::nullopt;
        return std::to_string(current_->size());
    }
    std::string get_chunk(size_t max) override {
        if (on_chunk) on_chunk();
        if (!current_) return {};
        // With 10 bytes and a max of 4 the chunks are 4, 4, 2 and then empty, which marks the end.
        // The offset never passes the size, so substr does not throw.
        const std::string chunk = current_->substr(offset_, max);
        offset_ += chunk.size();
        return chunk;
    }

private:
    std::optional<std::string> current_;
    size_t offset_ = 0;
};

// Records what the run shows.
struct Recording_View : updater::Run_View {
    std::vector<std::string> percents, captions, rates;
    void percent(const std::string& text) override { percents.push_back(text); }
    void frame_caption(const std::string& text) override { captions.push_back(text); }
    void rate(const std::string& text) override { rates.push_back(text); }
};

// No window of the suite is open.
struct No_Windows : updater::Presence {
    std::vector<std::string> titles() override { return {}; }
    bool post(const std::string&, const std::string&) override { return false; }
};

// The HE3 stream of a record holding the given entries.
inline std::string package_bytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    labpackage::Lab_Package record;
    for (const auto& [name, content] : entries) {
        record.File_Names.push_back(name);
        record.File_Contents.push_back(content);
    }
    const std::string plain = labpackage::write_record(record);
    codec::Byte_Buffer buffer(plain.begin(), plain.end());
    codec::clsHuffman huffman;
    // Encodes in place: buffer goes in as the plain record and comes out as the packed stream.
    huffman.EncodeByte(buffer, static_cast<int32_t>(buffer.size()));
    return std::string(buffer.begin(), buffer.end());
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps line ends and zero bytes as given. An older file is replaced, but the
    // folder must exist. The stream closes on return, so the next reader sees the whole text.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace updater_test
