#include "utilities/Options.h"
#include "utilities/ObjectException.h"
#include "utilities/OptArgvIter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using nquarex::utilities::OptArgvIter;
using nquarex::utilities::Options;

namespace {

const char* const helpSpecs[] = {"H|help", " |no-rr", nullptr};

struct Step
{
    int result;
    std::string value; // "<null>" for a null value

    bool operator==(const Step& other) const { return result == other.result && value == other.value; }
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << "{" << step.result << ", " << step.value << "}";
}

// Parses until the end of options, at most ten steps.
std::vector<Step> parse(Options& options, std::vector<const char*> arguments)
{
    arguments.push_back(nullptr);
    OptArgvIter source(arguments.data());
    std::vector<Step> steps;
    for (int i = 0; i < 10; ++i) {
        const char* value = nullptr;
        const int result = options(source, value);
        steps.push_back(Step {result, value ? value : "<null>"});
        if (result == Options::end_of_options)
            break;
    }
    return steps;
}

std::vector<Step> parse(
    std::vector<const char*> arguments, const char* const* specs = helpSpecs, unsigned extraControls = 0)
{
    Options options("/usr/bin/prog", specs);
    options.ctrls(options.ctrls() | extraControls);
    return parse(options, std::move(arguments));
}

const std::string null = "<null>";

} // namespace

TEST(Options, ShortAndLongFormsOfTheSameOption)
{
    const std::vector<Step> help {{'H', null}, {Options::end_of_options, null}};
    EXPECT_EQ(parse({"--help"}), help);
    EXPECT_EQ(parse({"-H"}), help);
    EXPECT_EQ(parse({"--HELP"}), help);
    EXPECT_EQ(parse({"--he"}), help);
    // No short option h: retried as an abbreviation of help.
    EXPECT_EQ(parse({"-h"}), help);
    EXPECT_EQ(
        parse({"-h"}, helpSpecs, Options::no_kind_guessing).front(), (Step {Options::bad_short_option, "h"}));
    EXPECT_EQ(parse({"-h"}, helpSpecs, Options::fold_short_case), help);
}

TEST(Options, LongOnlyOptionAnswersWithItsBlank)
{
    EXPECT_EQ(parse({"--no"}).front(), (Step {' ', null}));
    EXPECT_EQ(parse({"--no-rr=1"}).front(), (Step {' ', "1"}));

    Options loud("prog", helpSpecs);
    loud.ctrls(0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(parse(loud, {"--no-rr=1"}).front(), (Step {' ', "1"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prog: option --no-rr does NOT take an argument.\n");
}

TEST(Options, PositionalArgumentsEndTheOptionsOrAreReturned)
{
    Options options("prog", helpSpecs);
    const char* arguments[] = {"file", nullptr};
    OptArgvIter source(arguments);
    const char* value = nullptr;
    EXPECT_EQ(options(source, value), Options::end_of_options);
    EXPECT_STREQ(source.curr(), "file");

    options.ctrls(options.ctrls() | Options::return_positionals);
    EXPECT_EQ(options(source, value), Options::positional_argument);
    EXPECT_STREQ(value, "file");
    EXPECT_EQ(source.curr(), nullptr);

    EXPECT_EQ(parse({""}, helpSpecs, Options::return_positionals).front(),
        (Step {Options::positional_argument, ""}));
}

TEST(Options, DoubleDashEndsTheOptions)
{
    Options options("prog", helpSpecs);
    const char* arguments[] = {"--", "-H", nullptr};
    OptArgvIter source(arguments);
    const char* value = nullptr;
    EXPECT_EQ(options(source, value), Options::end_of_options);
    EXPECT_EQ(options.explicit_endopts(), 1);
    EXPECT_STREQ(source.curr(), "-H");

    EXPECT_EQ(parse({"a", "--", "-H"}, helpSpecs, Options::return_positionals),
        (std::vector<Step> {{Options::positional_argument, "a"}, {Options::positional_argument, "-H"},
            {Options::end_of_options, null}}));
}

TEST(Options, LoneDashIsABadShortOptionAndTheNextArgumentFollows)
{
    EXPECT_EQ(parse({"-", "-H"}),
        (std::vector<Step> {{Options::bad_short_option, ""}, {'H', null}, {Options::end_of_options, null}}));
}

TEST(Options, ClustersAndValuesOfShortOptions)
{
    const char* const specs[] = {"a|", "b|", "o:", nullptr};
    EXPECT_EQ(parse({"-abofile"}, specs),
        (std::vector<Step> {{'a', null}, {'b', null}, {'o', "file"}, {Options::end_of_options, null}}));
    // A required value takes the next argument whatever it looks like.
    EXPECT_EQ(parse({"-o", "-a"}, specs).front(), (Step {'o', "-a"}));
    EXPECT_EQ(parse({"-o"}, specs).front(), (Step {'o', null}));

    const char* const optional[] = {"a|", "b|", "o?", nullptr};
    EXPECT_EQ(parse({"-o", "-a"}, optional),
        (std::vector<Step> {{'o', null}, {'a', null}, {Options::end_of_options, null}}));
    EXPECT_EQ(parse({"-o", "value"}, optional).front(), (Step {'o', "value"}));

    Options loud("prog", specs);
    loud.ctrls(0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(parse(loud, {"-x"}).front(), (Step {Options::bad_short_option, "x"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prog: unknown option -x.\n");
    ::testing::internal::CaptureStderr();
    parse(loud, {"-o"});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prog: argument required for -o option.\n");
}

TEST(Options, LongMatchesPreferExactAndRefuseAmbiguity)
{
    const char* const exact[] = {"v|verbose", "w|verb", nullptr};
    EXPECT_EQ(parse({"--verb"}, exact).front(), (Step {'w', null}));

    const char* const ambiguous[] = {"v|verbose", "x|verbatim", "w|verb", nullptr};
    EXPECT_EQ(parse({"--verb"}, ambiguous).front(), (Step {Options::ambiguous_long_option, "verb"}));

    // The value's name makes count only an abbreviation of the first spec.
    const char* const named[] = {"k:count <n>", "d|counter", nullptr};
    EXPECT_EQ(parse({"--count"}, named).front(), (Step {Options::ambiguous_long_option, "count"}));
    EXPECT_EQ(parse({"--count=3"}, named).front(), (Step {Options::ambiguous_long_option, "count=3"}));
    EXPECT_EQ(parse({"-k", "3"}, named).front(), (Step {'k', "3"}));

    Options loud("prog", ambiguous);
    loud.ctrls(0);
    ::testing::internal::CaptureStderr();
    parse(loud, {"--verb"});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prog: ambiguous option --verb.\n");
    ::testing::internal::CaptureStderr();
    parse(loud, {"--zzz"});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prog: unknown option --zzz.\n");
}

TEST(Options, LongValuesComeAfterASeparatorOrAsTheNextArgument)
{
    const char* const specs[] = {"c:count <n>", "l*list", nullptr};
    EXPECT_EQ(parse({"--count=4"}, specs).front(), (Step {'c', "4"}));
    EXPECT_EQ(parse({"--count:4"}, specs).front(), (Step {'c', "4"}));
    EXPECT_EQ(parse({"--count", "4"}, specs).front(), (Step {'c', "4"}));
    EXPECT_EQ(parse({"--list", "--count=1"}, specs),
        (std::vector<Step> {{'l', null}, {'c', "1"}, {Options::end_of_options, null}}));

    Options loud("prog", specs);
    loud.ctrls(0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(parse(loud, {"--count"}).front(), (Step {'c', null}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prog: argument required for --count option.\n");
}

TEST(Options, PlusAndSingleDashControls)
{
    const char* const specs[] = {"l+list", "x|extra", nullptr};
    EXPECT_EQ(parse({"+extra"}, specs, Options::plus_introduces_long).front(), (Step {'x', null}));
    EXPECT_EQ(parse({"-extra"}, specs, Options::long_options_only).front(), (Step {'x', null}));
    // Further values of a list option after "+" while only short options count.
    EXPECT_EQ(parse({"-l", "a", "+b"}, specs, Options::plus_introduces_long | Options::short_options_only),
        (std::vector<Step> {{'l', "a"}, {'l', "+b"}, {Options::end_of_options, null}}));
}

TEST(Options, InvalidSpecTableIsRefused)
{
    const char* const specs[] = {"H|help", "q!", "-", nullptr};
    ::testing::internal::CaptureStderr();
    try {
        Options options("prog", specs);
        FAIL() << "an invalid spec table is accepted";
    } catch (const nquarex::InvalidArgumentException& e) {
        EXPECT_EQ(e.number(), 127u);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
        "prog: bad option specifier \"q!\".\n"
        "\t2nd character must be in the set \"|?:*+\".\n"
        "prog: empty option specifier.\n"
        "\tmust be at least 1 character long.\n");
}

TEST(Options, UsageLineListsTheVisibleOptions)
{
    const char* const specs[] = {"H|help", " |no-rr", "-x|secret", nullptr};
    Options options("/bin/prog", specs);
    EXPECT_STREQ(options.name(), "prog");
    std::ostringstream out;
    options.usage(out, "files");
    EXPECT_EQ(out.str(), "usage: prog [-H|--help] [--no-rr] files\n");

    const char* const kinds[] = {"k:count <n>", "l*list", "x+", "o?", nullptr};
    std::ostringstream kindsOut;
    Options("p", kinds).usage(kindsOut, "");
    EXPECT_EQ(kindsOut.str(),
        "usage: p [-k|--count <n>] [-l|--list [<value> ...]] [-x <value> ...]\n"
        "         [-o [<value>]] \n");

    std::ostringstream shortOut;
    Options shortOnly("p", kinds);
    shortOnly.ctrls(Options::short_options_only);
    shortOnly.usage(shortOut, "");
    EXPECT_EQ(shortOut.str(), "usage: p [-k <n>] [-l [<value> ...]] [-x <value> ...] [-o [<value>]] \n");

    std::ostringstream longOut;
    Options longOnly("p", kinds);
    longOnly.ctrls(Options::long_options_only | Options::no_kind_guessing);
    longOnly.usage(longOut, "");
    EXPECT_EQ(longOut.str(), "usage: p [-count <n>] [-list [<value> ...]]   \n");
}

TEST(Options, UsageLineWrapsBeforeColumnEighty)
{
    // Entries may end in column 79; the first one only in column 78.
    const std::string long60(60, 'a');
    const std::string first = "a|" + long60;
    const char* const firstSpecs[] = {first.c_str(), nullptr};
    std::ostringstream firstOut;
    Options("prog", firstSpecs).usage(firstOut, "files");
    EXPECT_EQ(firstOut.str(), "usage: prog\n            [-a|--" + long60 + "]\n            files\n");

    const std::string long48(48, 'b');
    const std::string second = "b|" + long48;
    const char* const secondSpecs[] = {"H|help", second.c_str(), nullptr};
    std::ostringstream secondOut;
    Options("prog", secondSpecs).usage(secondOut, "files");
    EXPECT_EQ(secondOut.str(), "usage: prog [-H|--help] [-b|--" + long48 + "]\n            files\n");
}
