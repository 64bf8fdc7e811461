#include "model/tests/ModelTestSupport.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ErrorProtocol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace mdl_test {

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string logText()
{
    return readFile(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name());
}

// The error protocol names its log file after the product, as in the viewer.
class ProductEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
};

const auto* const s_environment = ::testing::AddGlobalTestEnvironment(new ProductEnvironment);

} // namespace

LogWatch::LogWatch()
{
    mark();
}

void LogWatch::mark()
{
    m_start = logText().size();
}

std::string LogWatch::added() const
{
    const std::string all = logText();
    return all.size() > m_start ? all.substr(m_start) : std::string();
}

bool LogWatch::contains(const std::string& text) const
{
    return added().find(text) != std::string::npos;
}

int LogWatch::count(const std::string& text) const
{
    const std::string all = added();
    int n = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size()))
        ++n;
    return n;
}

} // namespace mdl_test
