#pragma once

// A written Office package read back: its parts held in memory and its XML
// parts queried with XPath on prefixed names ("w:tbl", "p:sld"). Test
// programs that use it link varir_test_package.

#include "libs/report/OoxmlPackage.h"

#include <filesystem>
#include <string>

namespace testing_support {

class WrittenPackage {
public:
    explicit WrittenPackage(const std::filesystem::path& path) : parts_(report::OoxmlParts::Read(path.string())) {}
    pugi::xpath_node_set Select(const std::string& part, const char* xpath)
    {
        return parts_.Xml(part).select_nodes(xpath);
    }
    size_t Count(const std::string& part, const char* xpath) { return Select(part, xpath).size(); }
    std::string Text(const std::string& part, const char* xpath)
    {
        return parts_.Xml(part).select_node(xpath).node().text().get();
    }
    report::OoxmlParts& Parts() { return parts_; }

private:
    report::OoxmlParts parts_;
};

} // namespace testing_support
