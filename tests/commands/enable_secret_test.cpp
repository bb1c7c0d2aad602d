// The enable secret on every device kind that keeps one: kept one-way, shown
// as its MD5-crypt text, and that text typed back keeps the same secret.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/enable_secret.h"
#include "simulator/devices/modes.h"
#include "simulator/show/running_config.h"
#include "simulator/show/switch1900_displays.h"
#include "tests/commands/config_files_fixture.h"

namespace commands_test {
namespace {

constexpr char kSecret[] = "Sekr1t";

struct Secret_Kind {
    std::string model;
    // The command that sets a secret typed in the clear, before the secret.
    std::string set_clear;
    // Whether "no enable secret <word>" is a command of the kind.
    bool has_no_form;
};

const std::vector<Secret_Kind> kKinds = {
    {"2501", "enable secret ", true},
    {"3550", "enable secret ", true},
    {"1912", "enable secret level 15 ", false},
};

class Enable_Secret_Test : public Config_Files_Test {
protected:
    static std::string shown(const Device_Record& record) {
        if (record.Device_Type == "Switch1900") return Switch_commands::Build_Switch_Running_Config(record);
        return global::Build_Running_Config(record);
    }

    // The line the device shows for its secret; empty when it shows none.
    static std::string secret_line(const Device_Record& record) {
        for (const std::string& line : text::split_lines(shown(record))) {
            if (line.rfind("enable secret", 0) == 0) return line;
        }
        return {};
    }

    // A factory device of the kind at its privileged prompt.
    frmDocument& factory(const Secret_Kind& kind) {
        frmDocument& window = woken(kind.model);
        typed(window, "enable\n");
        EXPECT_EQ(window.Record.Cli_Mode, global::Mode_Privileged);
        return window;
    }

    static void configure(frmDocument& window, const std::vector<std::string>& lines) {
        typed(window, "configure terminal\n");
        for (const std::string& line : lines) {
            EXPECT_FALSE(holds(typed(window, line + "\n"), "% Invalid input")) << line;
        }
        typed(window, "end\n");
    }

    // Whether the entry, typed at the enable prompt, opens privileged mode.
    // A refused entry is followed by empty ones until the prompt gives up.
    static bool opens(frmDocument& window, const std::string& entry) {
        if (window.Record.Cli_Mode == global::Mode_Privileged) typed(window, "disable\n");
        typed(window, "enable\n");
        if (window.Record.Password_State != 1) return window.Record.Cli_Mode == global::Mode_Privileged;
        typed(window, entry + "\n");
        const bool opened = window.Record.Cli_Mode == global::Mode_Privileged;
        for (int k = 0; k < 5 && window.Record.Password_State == 1; ++k) typed(window, "\n");
        return opened;
    }
};

TEST_F(Enable_Secret_Test, EverySecretFormOnEveryKind) {
    struct Form {
        std::string what;
        // Typed in global configuration mode on a factory device; "{clear}"
        // stands for the kind's clear-secret command, "{shown}" for the line
        // the kind shows for the secret Sekr1t.
        std::vector<std::string> lines;
        // The password that opens privileged mode afterwards; none: no secret.
        std::optional<std::string> secret;
        bool needs_no_form = false;
    };
    const std::vector<Form> forms = {
        {"typed in the clear", {"{clear}Sekr1t"}, kSecret},
        {"the shown line typed back", {"{shown}"}, kSecret},
        {"the shown line over another secret", {"{clear}other", "{shown}"}, kSecret},
        {"an older fixed text", {"{clear}Sekr1t", "enable secret 5 $kqw$2314prt$mvc93xz"}, kSecret},
        {"an older fixed text alone", {"enable secret 5 47K$$5128R$mwq6150TX321"}, std::nullopt},
        {"a malformed text", {"{clear}Sekr1t", "enable secret 5 $1$abcd$short"}, kSecret},
        {"a text of another hash", {"{clear}Sekr1t", "enable secret 5 $5$abcd$2hDGYdE0UrwK2pqoiF6BB1"}, kSecret},
        {"no enable secret with a wrong word", {"{clear}Sekr1t", "no enable secret Sekr1"}, kSecret, true},
        {"no enable secret with the secret", {"{clear}Sekr1t", "no enable secret Sekr1t"}, std::nullopt, true},
    };
    for (const Secret_Kind& kind : kKinds) {
        SCOPED_TRACE(kind.model);
        frmDocument& reference = factory(kind);
        configure(reference, {kind.set_clear + kSecret});
        const std::string shown_line = secret_line(reference.Record);
        const std::string shown_prefix = "enable secret 5 ";
        ASSERT_TRUE(enable_secret::Is_Kept_Text(shown_line.substr(shown_prefix.size()))) << shown_line;
        EXPECT_EQ(shown_line.find(kSecret), std::string::npos);

        for (const Form& form : forms) {
            if (form.needs_no_form && !kind.has_no_form) continue;
            SCOPED_TRACE(form.what);
            frmDocument& device = factory(kind);
            std::vector<std::string> lines;
            for (std::string line : form.lines) {
                if (line == "{shown}") line = shown_line;
                if (line.rfind("{clear}", 0) == 0) line = kind.set_clear + line.substr(7);
                lines.push_back(line);
            }
            configure(device, lines);
            const Device_Record& record = device.Record;
            if (!form.secret) {
                EXPECT_EQ(secret_line(record), "");
                EXPECT_TRUE(opens(device, ""));
                continue;
            }
            EXPECT_EQ(secret_line(record), shown_line);
            for (const std::string& text : {record.Enable_Secret, shown(record), config_files::Save_Form_Text(record),
                                            config_files::Grading_Dump_Text(record)}) {
                EXPECT_EQ(text.find(*form.secret), std::string::npos) << text;
            }
            EXPECT_FALSE(opens(device, "Sekr1"));
            EXPECT_FALSE(opens(device, "sekr1t"));
            EXPECT_TRUE(opens(device, *form.secret));
        }

        // Another secret shows another text.
        frmDocument& other = factory(kind);
        configure(other, {kind.set_clear + "other"});
        EXPECT_NE(secret_line(other.Record), shown_line);
        EXPECT_EQ(secret_line(other.Record).size(), shown_line.size());
    }
}

// Files saved by earlier versions (and lab packages) hold the secret in
// their own forms: in the clear on routers and the 3550, with every
// character code one higher on the 1912. Loaded, each gives that secret,
// kept one-way like a typed one.
TEST_F(Enable_Secret_Test, OlderSavedFormsLoadToTheSameSecret) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2501", "hostname R1\r\nenable secret Sekr1t\r\n!\r\nend\r\n"},
        {"3550", "hostname S1\r\nenable secret Sekr1t\r\n!\r\nend\r\n"},
        {"1912", "hostname S2\r\nenable secret 5 Tfls2u\r\n"},
    };
    for (const auto& [model, saved] : cases) {
        SCOPED_TRACE(model);
        frmDocument& device = woken(model);
        config_files::LoadRouterConfigFromText(device, saved, config_files::Presentation::Quiet,
                                               config_files::Start::Merge);
        EXPECT_EQ(device.Record.Enable_Secret, enable_secret::Kept_Text(kSecret));
        EXPECT_EQ(secret_line(device.Record), "enable secret 5 " + enable_secret::Kept_Text(kSecret));
        // The 1912's saved form leaves it in configuration mode.
        typed(device, "\nend\n");
        EXPECT_FALSE(opens(device, "Tfls2u"));
        EXPECT_TRUE(opens(device, kSecret));
    }
}

}  // namespace
}  // namespace commands_test
