#include "utilities/AbstractCommandLineOptionsFactory.h"
#include "utilities/OptArgvIter.h"
#include "utilities/Options.h"

#include <gtest/gtest.h>

#include <stdexcept>

using nquarex::utilities::AbstractCommandLineOptionsFactory;

TEST(CommandLineOptions, HelpAndNoReducerAreRegisteredInThisOrder)
{
    EXPECT_EQ(AbstractCommandLineOptionsFactory::products(),
        (std::vector<std::string> {"HelpCommandLineOption", "NoRationalReducerCommandLineOption"}));
    const auto managed = AbstractCommandLineOptionsFactory::create();
    EXPECT_STREQ(managed->options(), "H|help");
    // An unmanaged object of its own hands out the same text, by the same
    // pointer, which outlives the object.
    std::unique_ptr<nquarex::utilities::AbstractCommandLineOptions> help(
        AbstractCommandLineOptionsFactory::create_unmanaged("HelpCommandLineOption"));
    ASSERT_NE(help, nullptr);
    EXPECT_NE(static_cast<const void*>(help.get()), static_cast<const void*>(&*managed));
    const char* text = help->options();
    EXPECT_EQ(text, managed->options());
    help.reset();
    EXPECT_STREQ(text, "H|help");
}

TEST(CommandLineOptions, NoReducerSpecMatchesOnlyItsLongOption)
{
    const auto option = AbstractCommandLineOptionsFactory::create("NoRationalReducerCommandLineOption");
    ASSERT_STREQ(option->options(), " |no-rr");

    const char* const specs[] = {"H|help", option->options(), nullptr};
    nquarex::utilities::Options parser("prog", specs);
    parser.ctrls(parser.ctrls() | nquarex::utilities::Options::no_kind_guessing);
    const char* arguments[] = {"--no-rr", "--no-", "-n", nullptr};
    nquarex::utilities::OptArgvIter source(arguments);
    const char* value = nullptr;
    EXPECT_EQ(parser(source, value), ' ');
    EXPECT_EQ(parser(source, value), ' ');
    EXPECT_EQ(parser(source, value), nquarex::utilities::Options::bad_short_option);
}

TEST(CommandLineOptions, UnknownKeyNamesTheRegistry)
{
    try {
        AbstractCommandLineOptionsFactory::create("VerboseCommandLineOption");
        FAIL() << "an unregistered option was created";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
            "Abstract factory 'AbstractCommandLineOptionsFactory' does not have the required "
            "product name 'VerboseCommandLineOption' registered. Please contact Kestrane with a "
            "bug-report");
    }
}
