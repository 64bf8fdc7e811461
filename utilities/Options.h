#pragma once

#include "utilities/OptIter.h"

#include <ostream>

namespace nquarex::utilities {

// A parser of command-line style options declared by a table of spec
// strings, ended by a null pointer, which the caller keeps alive and
// unchanged. Each spec reads:
//   - an optional leading "-": hidden, left out of the usage text;
//   - the option character, a short option unless it is blank or not
//     printable (" |no-rr" has no short form); it is what a match returns;
//   - the value kind: "|" none, "?" optional, ":" required, "*" optional and
//     "+" required value of a list option; nothing: no value, no long option;
//   - the long keyword, then after blanks the value's name for the usage text.
// "k:count <n>" declares -k and --count with a required value named <n>.
//
// Short options may be clustered ("-abofile"); long options may be
// abbreviated while unambiguous and ignore letter case. One option is parsed
// per call; errors are results, never exceptions, and messages go to the
// standard error stream unless the control silent is set (it is at start).
// A parser and its source are used by one thread at a time.
class Options
{
public:
    enum OptCtrl : unsigned
    {
        fold_short_case = 0x01, // short options ignore letter case
        silent = 0x02, // no messages while parsing
        plus_introduces_long = 0x04, // "+" starts a long option
        short_options_only = 0x08, // "--" does not start a long option
        long_options_only = 0x10, // "-" starts a long option
        no_kind_guessing = 0x20, // no retry as the other kind of option
        return_positionals = 0x40 // positional arguments are returned
    };

    enum OptRC : int
    {
        end_of_options = 0,
        bad_short_option = -1,
        bad_long_option = -2,
        ambiguous_long_option = -3,
        positional_argument = -4
    };

    // The command name is kept from its last "/" on. An invalid spec (empty,
    // or a value kind outside "|?:*+") is reported on the standard error
    // stream, whatever the controls, and raises InvalidArgumentException with
    // the number 127, the exit code of a program stopped by it.
    Options(const char* name, const char* const optv[]);
    Options(const Options&) = default;
    Options& operator=(const Options&) = default;
    virtual ~Options();

    // One parse step: the option character of the matched spec, or an OptRC.
    // value receives the option's value, the offending text of a bad option,
    // the positional argument, or null.
    int operator()(OptIter& iter, const char*& value);

    // "usage: ", the name, the visible specs and the positionals text,
    // wrapped before column 80.
    void usage(std::ostream& out, const char* positionals) const;

    unsigned ctrls() const { return (m_flags >> 1) & 0x7F; }
    void ctrls(unsigned controls) { m_flags = (m_flags & 1u) | ((controls & 0x7Fu) << 1); }
    // 1 when the last end of options came from an argument "--".
    int explicit_endopts() const { return static_cast<int>(m_flags & 1u); }
    const char* name() const { return m_name; }
    // Forgets the place in the current argument and the last list option.
    void reset();

private:
    bool check_syntax() const;
    const char* match_opt(char option, int ignoreCase) const;
    const char* match_longopt(const char* text, int length, int& ambiguous) const;
    int parse_opt(OptIter& iter, const char*& value);
    int parse_longopt(OptIter& iter, const char*& value);

    // Takes the next argument as the value of spec when it may be one.
    bool take_next_argument(OptIter& iter, const char* spec, const char*& value);
    void set_explicit_end(bool set) { m_flags = set ? (m_flags | 1u) : (m_flags & ~1u); }
    bool has(unsigned control) const { return (ctrls() & control) != 0; }
    const char* long_prefix() const;

    unsigned m_flags = 0; // bit 0: explicit end; bits 1 to 7: the controls
    const char* const* m_optv;
    const char* m_nextchar = nullptr;
    const char* m_listopt = nullptr;
    const char* m_name;
};

} // namespace nquarex::utilities
