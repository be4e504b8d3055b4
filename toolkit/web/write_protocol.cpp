// Run by the build: writes the page's constants (protocol.js, the library
// object RoseProtocol) from protocol.h, and refuses a dom.js that names a
// constant protocol.h does not define, which would reach the page as
// undefined and fail silently.
//   write_protocol OUTPUT DOM_JS
#include "toolkit/web/protocol.h"

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace rose;
using namespace rose::web;

using Groups = std::map<std::string, std::map<std::string, int>>;

template <typename... E> Groups protocolGroups() {
    Groups groups;
    (
        [&groups] {
            auto &names = groups[std::string(Protocol<E>::group)];
            for (const ProtocolName &entry : Protocol<E>::names)
                names[std::string(entry.name)] = entry.value;
        }(),
        ...);
    return groups;
}

std::string pageConstants(const Groups &groups) {
    std::ostringstream out;
    out << "// Written by the build from toolkit/web/protocol.h: change that, not this.\n"
        << "mergeInto(LibraryManager.library, {\n"
        << "    $RoseProtocol: {\n";
    for (const auto &[group, names] : groups) {
        out << "        " << group << ": {\n";
        for (const auto &[name, value] : names)
            out << "            " << name << ": " << value << ",\n";
        out << "        },\n";
    }
    out << "    },\n"
        << "});\n";
    return out.str();
}

// The constants `page` names that the protocol lacks, one per line. The page
// names each in full (RoseProtocol.Group.Name), so that all are checked here.
std::string unknownNames(const Groups &groups, const std::string &page) {
    std::set<std::string> unknown;
    const std::regex use(R"(RoseProtocol\.(\w+)(?:\.(\w+))?)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), use);
         it != std::sregex_iterator(); ++it) {
        const auto group = groups.find((*it)[1]);
        if (group == groups.end() || !(*it)[2].matched || !group->second.contains((*it)[2]))
            unknown.insert(it->str());
    }
    std::string lines;
    for (const std::string &name : unknown)
        lines += "  " + name + "\n";
    return lines;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: write_protocol OUTPUT DOM_JS\n";
        return 2;
    }
    const Groups groups =
        protocolGroups<KeyName, FocusedKind, KeyAction, ElementKind, EventKind, EventField>();
    std::ifstream pageFile(argv[2]);
    std::ostringstream page;
    page << pageFile.rdbuf();
    if (!pageFile) {
        std::cerr << "write_protocol: cannot read " << argv[2] << "\n";
        return 1;
    }
    const std::string unknown = unknownNames(groups, page.str());
    if (!unknown.empty()) {
        std::cerr << argv[2] << " names constants that toolkit/web/protocol.h does not define:\n"
                  << unknown;
        return 1;
    }
    std::ofstream out(argv[1]);
    out << pageConstants(groups);
    if (!out) {
        std::cerr << "write_protocol: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
