/*
 * Turns the bytes of a topology into typed records plus a list of problems, and goes on past a bad
 * value. The text is first parsed into an IniDocument; a short-lived Reader then takes the counts
 * of [General], reads the numbered sections they call for and ends with the background keys, all
 * into one TopologyFile. The counts come first because they decide which sections are asked for.
 * Values pass through get(), which applies the ReadOptions cuts, before a parser sees them. The
 * lookups at the end map section numbers, which start at 1, onto vectors that start at 0.
 */
#include "topology/topology_file.h"

#include <algorithm>
#include "platform/file_read.h"
#include "platform/text.h"

namespace topology {
namespace {

// A topology of every device and connector the readers allow (about 1,600
// sections) stays far below this; anything larger is not a topology and is not
// read into memory, so no file can hold the program up for long.

class Reader {
public:
    // Both arguments are held by reference and must outlive the Reader; read_topology_text uses it
    // as a temporary within one statement.
    Reader(TopologyFile& file, const ReadOptions& options) : file_(file), options_(options) {}

    void run() {
        // The parser's notes go in ahead of the reader's own findings, so the list follows the
        // steps of reading and is not sorted by line.
        for (const Problem& note : file_.document.notes()) file_.problems.push_back(note);
        read_general();
        int routers = bounded(file_.General.NumberOfRouters, Max_Routers, "NumberOfRouters");
        int switches = bounded(file_.General.NumberOfSwitches, Max_Switches, "NumberOfSwitches");
        int pcs = bounded(file_.General.NumberOfPCs, Max_PCs, "NumberOfPCs");
        int connectors = bounded(file_.General.NumberOfConnectors, Max_Connectors, "NumberOfConnectors");
        // Sections are large (a connector holds its whole DLCI table): no regrowth.
        file_.Routers.reserve(static_cast<std::size_t>(routers));
        file_.Switches.reserve(static_cast<std::size_t>(switches));
        file_.PCs.reserve(static_cast<std::size_t>(pcs));
        file_.Connectors.reserve(static_cast<std::size_t>(connectors));
        // A record is added for each number even when its section is absent, so index n - 1 holds
        // section n. Leaving absent ones out would shift what router(n) and the other lookups
        // return.
        for (int n = 1; n <= routers; ++n) file_.Routers.push_back(read_router(n));
        for (int n = 1; n <= switches; ++n) file_.Switches.push_back(read_switch(n));
        for (int n = 1; n <= pcs; ++n) file_.PCs.push_back(read_pc(n));
        for (int i = 1; i <= connectors; ++i) file_.Connectors.push_back(read_connector(i));
        read_colors();
        note_unread_sections(routers, switches, pcs, connectors);
    }

private:
    TopologyFile& file_;
    const ReadOptions& options_;

    // A value as the program's reader sees it: cut at a NUL and at the length
    // limit, trimmed again after the cut.
    std::string get(const std::string& section, std::string_view key) const {
        // A missing key and an empty value both come back as empty text; callers that must tell
        // them apart ask find_entry themselves, as position() and read_cloud() do.
        const IniEntry* e = file_.document.find_entry(section, key);
        if (!e) return {};
        std::string v = e->value;
        if (std::size_t nul = v.find('\0'); nul != std::string::npos) v.resize(nul);
        if (v.size() > options_.value_limit) v.resize(options_.value_limit);
        v = text::trim_blanks(v);
        // This test comes after the cuts and sees only what was kept: with the simulator's limit
        // of 49, a backslash at character 60 is already gone and the value survives, while one at
        // character 10 empties it.
        if (options_.backslash_empties && v.find('\\') != std::string::npos) v.clear();
        return v;
    }

    // Falls back from the key to its section's header and then to 0, so a missing key is reported
    // at the header line and a missing section without a line.
    int line_of(const std::string& section, std::string_view key) const {
        if (const IniEntry* e = file_.document.find_entry(section, key)) return e->line;
        if (const IniSection* s = file_.document.find_section(section)) return s->line;
        return 0;
    }

    void problem(const std::string& section, std::string_view key, const std::string& message) {
        file_.problems.push_back(make_problem(section, std::string(key), line_of(section, key), message));
    }

    template <class T>
    void report(const std::string& section, std::string_view key, const Parsed<T>& parsed) {
        // Errors are noted whether or not a value was parsed as well; the caller looks at the
        // value separately.
        for (const std::string& e : parsed.errors) problem(section, key, e);
    }

    // A count without a usable value becomes 0, so no section of that kind is read while the other
    // kinds still are.
    int16_t count(const std::string& section, std::string_view key) {
        Parsed<int16_t> p = parse_count(get(section, key));
        report(section, key, p);
        return p.value.value_or(0);
    }

    // A position (N or D form) that the designer needs in every device section.
    std::optional<int16_t> position(const std::string& section, std::string_view key) {
        // Checked before parsing so that an absent key gets its own message; both an absent and a
        // malformed position end as nullopt, which keeps them apart from a real 0.
        if (!file_.document.find_entry(section, key)) {
            problem(section, key, "missing; the designer needs a position");
            return std::nullopt;
        }
        Parsed<int16_t> p = parse_whole(get(section, key));
        report(section, key, p);
        return p.value;
    }

    int16_t port_count(const std::string& section, std::string_view key) {
        Parsed<int16_t> p = parse_port_count(get(section, key));
        report(section, key, p);
        return p.value.value_or(0);
    }

    // Needs r.Series to be filled in already, since is_slot_router() compares it. A value in the
    // wrong form is noted but still returned as parsed.
    PortValue port_value(const RouterSection& r, const std::string& section, std::string_view key) {
        Parsed<PortValue> p = parse_port_value(get(section, key));
        report(section, key, p);
        PortValue v = p.value.value_or(PortValue{});
        // A plain count of 0 on a slot router passes without a note, because it names no ports
        // that could be lost.
        if (r.is_slot_router() && !v.slot_list && v.count > 0)
            problem(section, key,
                    "a plain count on a slot router (series " + in_quotes(r.Series) +
                        "); the designer reads its ports from slot/count items only");
        else if (!r.is_slot_router() && v.slot_list)
            problem(section, key,
                    "slot/count items on a fixed router (series " + in_quotes(r.Series) +
                        "); the designer reads a plain count there");
        return v;
    }

    void read_general() {
        // There is no early return: the lookups below find nothing in a missing section and the
        // counts stay usable.
        if (!file_.document.has_section("General"))
            problem("General", "", "section missing; the file names no devices and no connectors");
        file_.General.NumberOfRouters = count("General", "NumberOfRouters");
        file_.General.NumberOfSwitches = count("General", "NumberOfSwitches");
        file_.General.NumberOfPCs = count("General", "NumberOfPCs");
        file_.General.NumberOfConnectors = count("General", "NumberOfConnectors");
    }

    // With a limit of 201, a count of -3 gives 0, 201 passes and 250 gives 201. The result only
    // steers how many sections are read; General keeps the 250 as written, and device_count()
    // works from that.
    int bounded(int16_t value, int limit, std::string_view key) {
        if (value < 0) {
            problem("General", key, "a count of " + std::to_string(value) + " is below 0; no section is read");
            return 0;
        }
        if (value > limit) {
            problem("General", key,
                    "a count of " + std::to_string(value) + " is above the limit of " +
                        std::to_string(limit) + "; sections 1 to " + std::to_string(limit) +
                        " are read");
            return limit;
        }
        return value;
    }

    // The count passed in is the one from General, not the bounded one, so the message shows the
    // number the file holds.
    bool open_section(const std::string& section, std::string_view count_key, int count) {
        if (file_.document.has_section(section)) return true;
        problem(section, "",
                "section missing although " + std::string(count_key) + " is " + std::to_string(count));
        return false;
    }

    // The keys routers and switches share, in the order their problems are noted;
    // the Series is read before the ports, which a router's port reader checks against.
    template <class Section, class ReadPort>
    void read_device_keys(Section& d, const std::string& s, ReadPort read_port) {
        // The port reader returns a PortValue for a router and an int16_t for a switch, so the
        // same assignments serve both records. A field added here must exist in both.
        d.Hostname = get(s, "Hostname");
        d.Devicename = get(s, "Devicename");
        d.Series = get(s, "Series");
        d.Model = get(s, "Model");
        d.Ethernet = read_port("Ethernet");
        d.FastEthernet = read_port("FastEthernet");
        d.GigabitEthernet = read_port("GigabitEthernet");
        d.Token = read_port("Token");
        d.Serial = read_port("Serial");
        d.Bri = read_port("Bri");
        d.xpos = position(s, "xpos");
        d.ypos = position(s, "ypos");
    }

    RouterSection read_router(int n) {
        RouterSection r;
        r.number = n;
        std::string s = section_name(DeviceKind::Router, n);
        // An absent section returns at once with its number set, present false and the other
        // fields at their defaults.
        r.present = open_section(s, "NumberOfRouters", file_.General.NumberOfRouters);
        if (!r.present) return r;
        // The lambda holds r by reference, so port_value sees the Series that read_device_keys
        // stored just before the first port key.
        read_device_keys(r, s, [&](std::string_view key) { return port_value(r, s, key); });
        Parsed<std::vector<DceItem>> dce = parse_dce_list(get(s, "DCE"));
        report(s, "DCE", dce);
        r.DCE = dce.value.value_or(std::vector<DceItem>{});
        std::string pri = get(s, "PRI");
        // PRI is optional: an absent or empty one never reaches the parser, so it stays 0 without
        // a problem.
        if (!pri.empty()) {
            Parsed<int16_t> p = parse_whole(pri);
            report(s, "PRI", p);
            r.PRI = p.value.value_or(0);
        }
        return r;
    }

    SwitchSection read_switch(int n) {
        SwitchSection w;
        w.number = n;
        std::string s = section_name(DeviceKind::Switch, n);
        w.present = open_section(s, "NumberOfSwitches", file_.General.NumberOfSwitches);
        if (!w.present) return w;
        // Switch ports are plain counts whatever the Series, so nothing is checked against it
        // here.
        read_device_keys(w, s, [&](std::string_view key) { return port_count(s, key); });
        return w;
    }

    PcSection read_pc(int n) {
        PcSection p;
        p.number = n;
        std::string s = section_name(DeviceKind::PC, n);
        p.present = open_section(s, "NumberOfPCs", file_.General.NumberOfPCs);
        if (!p.present) return p;
        p.Name = get(s, "Name");
        p.Devicename = get(s, "Devicename");
        p.xpos = position(s, "xpos");
        p.ypos = position(s, "ypos");
        return p;
    }

    // k picks both the keys and the place in dev: k = 2 reads "dev2name" and "dev2interface" into
    // c.dev[2].
    void read_end(ConnectorSection& c, const std::string& s, int k, bool required) {
        std::string name_key = "dev" + std::to_string(k) + "name";
        std::string interface_key = "dev" + std::to_string(k) + "interface";
        ConnectorEnd& end = c.dev[k];
        end.name = get(s, name_key);
        end.interface_text = get(s, interface_key);
        // The texts are stored before this test, so an end that is not required keeps what the
        // file gives and only the complaints are skipped.
        if (!required) return;
        if (end.name.empty()) problem(s, name_key, "no device named for this end");
        if (end.interface_text.empty()) problem(s, interface_key, "no interface named for this end");
    }

    void read_cloud(ConnectorSection& c, const std::string& s) {
        if (!file_.document.find_entry(s, "NumOfDevices")) {
            problem(s, "NumOfDevices", "missing; a cloud needs its member count");
        } else {
            Parsed<int16_t> m = parse_whole(get(s, "NumOfDevices"));
            report(s, "NumOfDevices", m);
            // Stored as parsed, without clamping: a count of 12 stays 12 and is noted below, while
            // member_count() answers 8.
            c.NumOfDevices = m.value;
            if (m.value && *m.value < 0)
                problem(s, "NumOfDevices", "a member count of " + std::to_string(*m.value) + " is below 0");
            else if (m.value && *m.value > Max_Cloud_Members)
                problem(s, "NumOfDevices",
                        "a cloud of " + std::to_string(*m.value) + " members; only members 1 to " +
                            std::to_string(Max_Cloud_Members) + " have DLCI rows and are read");
        }
        c.xpos = position(s, "xpos");
        c.ypos = position(s, "ypos");
        // Must come after NumOfDevices is set, since member_count() is worked out from it; without
        // a value it is 0 and no ends are read.
        int members = c.member_count();
        for (int k = 1; k <= members; ++k) read_end(c, s, k, true);
        // Tries all eight rows whatever the member count. In a cloud of 3, a Line5 that exists is
        // read, but a missing Line5 is not noted, whereas a missing Line2 is.
        for (int r = 1; r <= Max_Cloud_Members; ++r) {
            std::string key = "Line" + std::to_string(r);
            if (!file_.document.find_entry(s, key)) {
                if (r <= members) problem(s, key, "missing; member " + std::to_string(r) + " has no DLCI row");
                continue;
            }
            Parsed<DlciRow> row = parse_dlci_row(get(s, key));
            report(s, key, row);
            // A rejected row is left out whole, and its Line_Read stays false.
            if (!row.value) continue;
            // The parsed row counts columns from 0 and the table from 1, hence the shift.
            for (int col = 1; col <= Dlci_Columns; ++col)
                c.DLCI[r][col] = (*row.value)[static_cast<std::size_t>(col - 1)];
            c.Line_Read[r] = true;
        }
    }

    ConnectorSection read_connector(int i) {
        ConnectorSection c;
        c.number = i;
        std::string s = connector_section_name(i);
        c.present = open_section(s, "NumberOfConnectors", file_.General.NumberOfConnectors);
        if (!c.present) return c;
        c.connectortype = get(s, "connectortype");
        // The key is found in any case, but its value is compared exactly:
        // "ConnectorType=FrameRelay" makes a cloud, while "framerelay" gives None.
        c.kind = connector_kind(c.connectortype);
        c.caption = get(s, "caption");
        if (c.kind == ConnectorKind::None) {
            problem(s, "connectortype",
                    c.connectortype.empty()
                        ? std::string("missing; the connector makes no link")
                        : in_quotes(c.connectortype) +
                              " is none of Ethernet, Serial, BRI, ISDN, FrameRelay; the connector makes no link");
        }
        // A cloud leaves here, so the ToolTip and ISDN keys further down are read for other
        // connectors only.
        if (c.kind == ConnectorKind::FrameRelay) {
            read_cloud(c, s);
            return c;
        }
        // For kind None is_link() is false, so empty ends add nothing to the problem already noted
        // above.
        read_end(c, s, 1, c.is_link());
        read_end(c, s, 2, c.is_link());
        c.ToolTip = get(s, "ToolTip");
        c.IsdnSwitchType = get(s, "IsdnSwitchType");
        c.Dev1Dial1 = get(s, "Dev1Dial1");
        c.Dev1Spid1 = get(s, "Dev1Spid1");
        c.Dev1Spid2 = get(s, "Dev1Spid2");
        c.Dev2Dial1 = get(s, "Dev2Dial1");
        c.Dev2Spid1 = get(s, "Dev2Spid1");
        c.Dev2Spid2 = get(s, "Dev2Spid2");
        return c;
    }

    void read_colors() {
        file_.Colors.BG_Image = get("Colors", "BG Image");
        std::string color = get("Colors", "BG Color");
        // An absent color skips the parser and stays nullopt without a problem, so it remains
        // distinct from a color of 0.
        if (!color.empty()) {
            Parsed<int32_t> p = parse_whole_long(color);
            report("Colors", "BG Color", p);
            file_.Colors.BG_Color = p.value;
        }
        file_.ColorCode_Name = get("ColorCode", "Name");
        file_.BackGroundImage_Path = get("BackGroundImage", "Path");
    }

    // Device and connector sections that no reader will look at: numbered past
    // the count, or numbered in another way than the readers ask ("Router01").
    void note_unread_sections(int routers, int switches, int pcs, int connectors) {
        struct Kind {
            std::string_view prefix;
            int read;
            std::string_view count_key;
        };
        const Kind kinds[] = {{"Router", routers, "NumberOfRouters"},
                              {"Switch", switches, "NumberOfSwitches"},
                              {"PC", pcs, "NumberOfPCs"},
                              {"Connector", connectors, "NumberOfConnectors"}};
        // Compares against the bounded counts, so sections past a limit are noted too: with
        // NumberOfRouters at 250, [Router202] is reported as beyond the 201 read.
        for (const IniSection& section : file_.document.sections()) {
            for (const Kind& kind : kinds) {
                std::string_view name = section.name;
                // At least one character must follow the prefix, so a section named just "Router"
                // is passed over.
                if (name.size() <= kind.prefix.size() ||
                    !text::equals_ignore_case(name.substr(0, kind.prefix.size()), kind.prefix))
                    continue;
                std::string_view digits = name.substr(kind.prefix.size());
                if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                    continue;
                std::string message;
                // Four digits cover the largest limit, 601, and keep std::stoi below from
                // overflowing.
                if (digits.size() > 4) {
                    message = "section number out of any reader's range; not read";
                } else {
                    int n = std::stoi(std::string(digits));
                    // Writing the number back exposes padding: "01" becomes 1, then "1", which
                    // differs. A lone "0" comes back unchanged and is caught by n < 1 instead.
                    if (std::to_string(n) != digits)
                        message = "the number is written with leading zeros; not read";
                    else if (n < 1 || n > kind.read)
                        message = "lies beyond " + std::string(kind.count_key) + " (" +
                                  std::to_string(kind.read) + " read); not read";
                }
                if (!message.empty())
                    file_.problems.push_back(make_problem(section.name, "", section.line, message));
            }
        }
    }
};

}  // namespace

// Matches whole words with case; BRI and ISDN share one kind, so code that must know which was
// written has to look at connectortype.
ConnectorKind connector_kind(std::string_view connectortype) {
    if (connectortype == "Ethernet") return ConnectorKind::Ethernet;
    if (connectortype == "Serial") return ConnectorKind::Serial;
    if (connectortype == "BRI" || connectortype == "ISDN") return ConnectorKind::Isdn;
    if (connectortype == "FrameRelay") return ConnectorKind::FrameRelay;
    return ConnectorKind::None;
}

int ConnectorSection::member_count() const {
    if (!NumOfDevices) return 0;
    // The explicit int lets the int16_t count and the int limit meet in one call; -2 gives 0, 5
    // gives 5 and 12 gives 8.
    return std::clamp<int>(*NumOfDevices, 0, Max_Cloud_Members);
}

// The pointer leads into the vector and is valid only while that vector is neither changed nor
// destroyed. A record that is found may still have present false.
const RouterSection* TopologyFile::router(int n) const {
    return n >= 1 && n <= static_cast<int>(Routers.size()) ? &Routers[static_cast<std::size_t>(n - 1)] : nullptr;
}

const SwitchSection* TopologyFile::switch_section(int n) const {
    return n >= 1 && n <= static_cast<int>(Switches.size()) ? &Switches[static_cast<std::size_t>(n - 1)] : nullptr;
}

const PcSection* TopologyFile::pc(int n) const {
    return n >= 1 && n <= static_cast<int>(PCs.size()) ? &PCs[static_cast<std::size_t>(n - 1)] : nullptr;
}

const ConnectorSection* TopologyFile::connector(int i) const {
    return i >= 1 && i <= static_cast<int>(Connectors.size()) ? &Connectors[static_cast<std::size_t>(i - 1)]
                                                               : nullptr;
}

int TopologyFile::device_count() const {
    // Each count is held at 0 before adding, so -2, 3 and 4 give 7 and not 5. These are the counts
    // as written, which may exceed the number of records read.
    return std::max<int>(General.NumberOfRouters, 0) + std::max<int>(General.NumberOfSwitches, 0) +
           std::max<int>(General.NumberOfPCs, 0);
}

TopologyFile read_topology_text(std::string_view bytes, const ReadOptions& options) {
    TopologyFile file;
    file.file_read = true;
    file.document = IniDocument::parse(bytes);
    // What no writer of topologies leaves: a NUL byte, and a last line
    // without its line end (a file cut off while it was copied or written).
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        const std::string_view before = bytes.substr(0, nul);
        const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        file.problems.push_back(make_problem("", "", line, "the file holds a NUL byte; it is no text file"));
    }
    // A lone CR counts as a line end here, and a text of nothing but blanks is not called cut off.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r' &&
        bytes.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        file.problems.push_back(make_problem("", "", 0, "the last line has no line end: the file is cut off"));
    }
    // Runs last, so the problems about the file as a whole stand ahead of those about sections and
    // keys.
    Reader(file, options).run();
    return file;
}

TopologyFile read_topology_file(const std::string& path, const ReadOptions& options) {
    platform::File_Read read = platform::read_regular_file(path, Max_Topology_Bytes);
    // On failure a fresh TopologyFile is returned, whose file_read is still false; the message for
    // a file that is too large is used alone, the others get the path in front.
    if (!read) {
        TopologyFile file;
        file.problems.push_back(make_problem("", "", 0,
                                             read.status == platform::File_Read_Status::Too_Large
                                                 ? read.error
                                                 : "cannot open " + in_quotes(path) + ": " + read.error));
        return file;
    }
    return read_topology_text(read.bytes, options);
}

}  // namespace topology
