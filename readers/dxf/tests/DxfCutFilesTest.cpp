// Damaged drawings: an empty file, bytes that are no drawing, and a drawing
// cut off at every byte. Each read ends with a result, and a read that fails
// says why in the builder's error string.
#include "readers/dxf/impDxfReader.h"

#include "readers/tests/DxfTestSupport.h"

#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>

using dxftest::DxfRead;

namespace {

std::string fixture(const std::string& name)
{
    std::ifstream in(quarex_test::dataPath(QString::fromStdString("dxf/" + name)).toStdString(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void expectResultOrMessage(const std::string& text, const std::string& what)
{
    SCOPED_TRACE(what);
    DxfRead read;
    read.reader.setUseLayers(true);
    const bool result = read.run(text);
    if (!result)
        EXPECT_NE(read.builder.getErrorString(), "");
    // The objects made are finished: nothing is left open.
    EXPECT_EQ(read.builder.calls.back(), "finishObj");
}

TEST(DxfCutFiles, EmptyAndRandomInputGetAMessage)
{
    expectResultOrMessage("", "empty");
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i) {
        std::string bytes(std::size_t(1 + random() % 2000), '\0');
        for (char& c : bytes)
            c = char(random() % 256);
        expectResultOrMessage(bytes, "random " + std::to_string(i));
    }
}

TEST(DxfCutFiles, DrawingsCutAtEveryByte)
{
    // Every byte of the one, every third of the other (the same shapes of
    // cut, at half the time).
    const std::pair<const char*, std::size_t> drawings[] = {{"drawing-2007-bare-codes.dxf", 1}, {"drawing-r12.dxf", 3}};
    for (const auto& [name, step] : drawings) {
        const std::string whole = fixture(name);
        ASSERT_FALSE(whole.empty()) << name;
        for (std::size_t cut = 0; cut < whole.size(); cut += step)
            expectResultOrMessage(whole.substr(0, cut), std::string(name) + " cut at " + std::to_string(cut));
    }
}

} // namespace
