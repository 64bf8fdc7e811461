// The choice of an importer on the console.

#include "import/AbstractImportSelectionInterfaceFactory.h"
#include "import/ConsoleImportSelectionInterface.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace nquarex::import;

namespace {

const std::string prompt = "File Type not recognised.\n Select a number from the list, or \"0\" to Cancel\n";
const std::string list = "Number : 1\tDXF\nNumber : 2\tRKX\nNumber : 3\tVBL\n";

struct Dialogue
{
    explicit Dialogue(const std::string& answers, std::vector<std::string> importers = {"DXF", "RKX", "VBL"})
        : in(answers)
        , selection(in, out)
    {
        selection.init(importers, cancelled);
    }

    std::istringstream in;
    std::ostringstream out;
    ConsoleImportSelectionInterface selection;
    bool cancelled = false;
};

TEST(ConsoleImportSelection, TakesTheNumberedImporter)
{
    Dialogue dialogue("2\n");
    EXPECT_EQ(dialogue.selection.importer(), 1);
    EXPECT_FALSE(dialogue.cancelled);
    EXPECT_EQ(dialogue.out.str(), prompt + list);
}

TEST(ConsoleImportSelection, CancelsOnZero)
{
    Dialogue dialogue("0\n");
    EXPECT_EQ(dialogue.selection.importer(), -1);
    EXPECT_TRUE(dialogue.cancelled);
}

TEST(ConsoleImportSelection, AsksAgainAfterANumberOutOfRange)
{
    Dialogue dialogue("7\n3\n");
    EXPECT_EQ(dialogue.selection.importer(), 2);
    EXPECT_EQ(dialogue.out.str(), prompt + list + "Sorry your response was not recognised...\n" + prompt);

    Dialogue negative("-1\n1\n");
    EXPECT_EQ(negative.selection.importer(), 0);
}

TEST(ConsoleImportSelection, AsksNothingOfASingleImporter)
{
    Dialogue dialogue("2\n", {"DXF"});
    EXPECT_EQ(dialogue.out.str(), "");
    EXPECT_EQ(dialogue.in.tellg(), 0) << "nothing read";
    EXPECT_EQ(dialogue.selection.importer(), -1);
    EXPECT_FALSE(dialogue.cancelled);
}

TEST(ConsoleImportSelection, EndsAsCancelledWhenTheInputEndsOrIsNoNumber)
{
    for (const std::string answers : {"", "abc\n", "9\n"}) {
        Dialogue dialogue(answers);
        EXPECT_EQ(dialogue.selection.importer(), -1) << answers;
        EXPECT_TRUE(dialogue.cancelled) << answers;
    }
}

TEST(ConsoleImportSelection, IsRegisteredByNameNotAsDefault)
{
    EXPECT_EQ(AbstractImportSelectionInterfaceFactory::products(),
        std::vector<std::string> {"ConsoleImportSelectionInterface"});
    std::unique_ptr<AbstractImportSelectionInterface> made(
        AbstractImportSelectionInterfaceFactory::create_unmanaged("ConsoleImportSelectionInterface"));
    EXPECT_TRUE(dynamic_cast<ConsoleImportSelectionInterface*>(made.get()));
    EXPECT_EQ(made->importer(), -1);
    EXPECT_THROW(AbstractImportSelectionInterfaceFactory::create("Dialog"), std::runtime_error);
}

} // namespace
