// The command-line option descriptors of the utilities and their factories,
// kept in one file so that they register in this order: help first.
#include "utilities/AbstractCommandLineOptionsFactory.h"
#include "utilities/HelpCommandLineOption.h"
#include "utilities/NoRationalReducerCommandLineOption.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::utilities {

const char* HelpCommandLineOption::options() const
{
    return "H|help";
}

const char* NoRationalReducerCommandLineOption::options() const
{
    return " |no-rr";
}

class HelpCommandLineOptionFactory
    : public TConcreteFactory<AbstractCommandLineOptionsFactory, HelpCommandLineOption>
{
public:
    HelpCommandLineOptionFactory()
        : TConcreteFactory("HelpCommandLineOption")
    {
    }
};

class NoRationalReducerCommandLineOptionFactory
    : public TConcreteFactory<AbstractCommandLineOptionsFactory, NoRationalReducerCommandLineOption>
{
public:
    NoRationalReducerCommandLineOptionFactory()
        : TConcreteFactory("NoRationalReducerCommandLineOption")
    {
    }
};

namespace {

const HelpCommandLineOptionFactory s_helpFactory;
const NoRationalReducerCommandLineOptionFactory s_noRationalReducerFactory;

} // namespace

} // namespace nquarex::utilities
