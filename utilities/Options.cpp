#include "utilities/Options.h"

#include "utilities/ObjectException.h"

#include <cctype>
#include <cstring>
#include <iostream>
#include <string>

namespace nquarex::utilities {

namespace {

// An option spec without its hidden marker.
const char* stripped(const char* spec)
{
    return *spec == '-' ? spec + 1 : spec;
}

bool isHidden(const char* spec)
{
    return *spec == '-';
}

bool isShort(const char* s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    return c != '\0' && !std::isspace(c) && std::isprint(c);
}

int optionCharacter(const char* s)
{
    return static_cast<unsigned char>(s[0]);
}

char kindOf(const char* s)
{
    return s[0] ? s[1] : '\0';
}

bool takesValue(char kind)
{
    return kind != '\0' && std::strchr("?:*+", kind) != nullptr;
}

bool isRequired(char kind)
{
    return kind == ':' || kind == '+';
}

bool isOptional(char kind)
{
    return kind == '?' || kind == '*';
}

bool isList(char kind)
{
    return kind == '*' || kind == '+';
}

const char* longText(const char* s)
{
    if (!s[0] || !s[1] || !s[2] || std::isspace(static_cast<unsigned char>(s[2])))
        return nullptr;
    return s + 2;
}

// The long keyword: the long text up to its first blank.
std::string keyword(const char* s)
{
    const char* text = longText(s);
    if (!text)
        return std::string();
    return std::string(text, std::strcspn(text, " "));
}

// The value's name; null when an option spec gives none.
const char* valueName(const char* s)
{
    const char* text = longText(s);
    const char* blank = text ? std::strchr(text, ' ') : (s[0] ? std::strchr(s + 1, ' ') : nullptr);
    if (!blank)
        return nullptr;
    while (*blank == ' ')
        ++blank;
    return *blank ? blank : nullptr;
}

enum class Match
{
    None,
    Partial,
    Exact
};

// Compares an option spec's long text with the typed text, ignoring letter case,
// over at most length characters when length is above 0. The typed text
// ends at its NUL or a blank.
Match compareKeyword(const char* spec, const char* typed, int length)
{
    const bool typedEmpty = *typed == '\0' || *typed == ' ';
    if (*spec == '\0' && typedEmpty)
        return Match::Exact;
    if (*spec == '\0' || typedEmpty)
        return Match::None;
    int i = 0;
    for (; (length <= 0 || i < length) && typed[i] != '\0' && typed[i] != ' '; ++i) {
        if (std::tolower(static_cast<unsigned char>(spec[i]))
            != std::tolower(static_cast<unsigned char>(typed[i])))
            return Match::None;
    }
    return spec[i] == '\0' ? Match::Exact : Match::Partial;
}

bool looksLikeOption(const char* argument, bool plusIntroducesLong)
{
    return *argument == '-' || (plusIntroducesLong && *argument == '+');
}

} // namespace

Options::Options(const char* name, const char* const optv[])
    : m_optv(optv)
    , m_name(name ? name : "")
{
    if (const char* slash = std::strrchr(m_name, '/'))
        m_name = slash + 1;
    ctrls(silent);
    if (!check_syntax()) {
        throw InvalidArgumentException(
            127, std::string("Invalid option specifiers of ") + m_name, __FILE__, __LINE__);
    }
}

Options::~Options() = default;

bool Options::check_syntax() const
{
    if (!m_optv || !*m_optv)
        return true;
    bool valid = true;
    for (const char* const* spec = m_optv; *spec; ++spec) {
        const char* s = stripped(*spec);
        if (*s == '\0') {
            std::cerr << m_name << ": empty option specifier." << std::endl;
            std::cerr << "\tmust be at least 1 character long." << std::endl;
            valid = false;
        } else if (s[1] != '\0' && !std::strchr("|?:*+", s[1])) {
            std::cerr << m_name << ": bad option specifier \"" << s << "\"." << std::endl;
            std::cerr << "\t2nd character must be in the set \"|?:*+\"." << std::endl;
            valid = false;
        }
    }
    return valid;
}

void Options::reset()
{
    m_nextchar = nullptr;
    m_listopt = nullptr;
}

const char* Options::long_prefix() const
{
    return has(long_options_only) ? "-" : "--";
}

const char* Options::match_opt(char option, int ignoreCase) const
{
    for (const char* const* spec = m_optv; spec && *spec; ++spec) {
        const char* s = stripped(*spec);
        if (!isShort(s))
            continue;
        if (s[0] == option
            || (ignoreCase
                && std::tolower(static_cast<unsigned char>(s[0]))
                    == std::tolower(static_cast<unsigned char>(option))))
            return *spec;
    }
    return nullptr;
}

const char* Options::match_longopt(const char* text, int length, int& ambiguous) const
{
    ambiguous = 0;
    const char* partial = nullptr;
    for (const char* const* spec = m_optv; spec && *spec; ++spec) {
        const char* longOption = longText(stripped(*spec));
        if (!longOption)
            continue;
        const Match match = compareKeyword(longOption, text, length);
        if (match == Match::Exact)
            return *spec;
        if (match == Match::Partial) {
            // A second abbreviation ends the search, even before an exact match.
            if (partial) {
                ambiguous = 1;
                return nullptr;
            }
            partial = *spec;
        }
    }
    return partial;
}

bool Options::take_next_argument(OptIter& iter, const char* spec, const char*& value)
{
    const char kind = kindOf(stripped(spec));
    const char* next = iter.curr();
    if (!next || !(isRequired(kind) || !looksLikeOption(next, has(plus_introduces_long))))
        return false;
    value = next;
    iter.next();
    if (isList(kind))
        m_listopt = spec;
    return true;
}

int Options::operator()(OptIter& iter, const char*& value)
{
    if (!has(return_positionals))
        set_explicit_end(false);
    if (m_nextchar && *m_nextchar)
        return parse_opt(iter, value);

    for (;;) {
        const char* argument = iter.curr();
        if (!argument) {
            m_listopt = nullptr;
            return end_of_options;
        }
        if (!explicit_endopts() && std::strcmp(argument, "--") == 0) {
            iter.next();
            set_explicit_end(true);
            m_listopt = nullptr;
            if (!has(return_positionals))
                return end_of_options;
            continue;
        }

        const bool plus = has(plus_introduces_long);
        if (explicit_endopts() || *argument == '\0' || !looksLikeOption(argument, plus)) {
            if (!has(return_positionals))
                return end_of_options;
            value = argument;
            iter.next();
            return positional_argument;
        }

        iter.next();
        if (!has(short_options_only)) {
            if (argument[0] == '-' && argument[1] == '-') {
                m_nextchar = argument + 2;
                return parse_longopt(iter, value);
            }
            if (argument[0] == '+' && plus) {
                m_nextchar = argument + 1;
                return parse_longopt(iter, value);
            }
        }
        if (argument[0] == '-') {
            m_nextchar = argument + 1;
            return has(long_options_only) ? parse_longopt(iter, value) : parse_opt(iter, value);
        }
        // "+" while both plus_introduces_long and short_options_only are set:
        // another value of the last list option.
        value = argument;
        return m_listopt ? optionCharacter(stripped(m_listopt)) : end_of_options;
    }
}

int Options::parse_opt(OptIter& iter, const char*& value)
{
    m_listopt = nullptr;
    if (!m_optv || !*m_optv)
        return end_of_options;

    const char* start = m_nextchar;
    const char option = *start;
    if (option != '\0')
        ++m_nextchar;

    if (const char* spec = match_opt(option, has(fold_short_case))) {
        const char* s = stripped(spec);
        const char kind = kindOf(s);
        if (!takesValue(kind)) {
            value = nullptr;
            return optionCharacter(s);
        }
        if (*m_nextchar) {
            value = m_nextchar;
            m_nextchar = nullptr;
            if (isList(kind))
                m_listopt = spec;
            return optionCharacter(s);
        }
        if (take_next_argument(iter, spec, value))
            return optionCharacter(s);
        value = nullptr;
        if (isRequired(kind) && !has(silent))
            std::cerr << m_name << ": argument required for -" << s[0] << " option." << std::endl;
        return optionCharacter(s);
    }

    if (!has(no_kind_guessing)) {
        const unsigned saved = ctrls();
        const char* after = m_nextchar;
        ctrls(saved | silent | no_kind_guessing);
        m_nextchar = start;
        const int result = parse_longopt(iter, value);
        ctrls(saved);
        if (result > 0)
            return result;
        m_nextchar = after;
    }
    if (!has(silent))
        std::cerr << m_name << ": unknown option -" << option << "." << std::endl;
    value = start;
    return bad_short_option;
}

int Options::parse_longopt(OptIter& iter, const char*& value)
{
    m_listopt = nullptr;
    if (!m_optv || !*m_optv)
        return end_of_options;

    const char* text = m_nextchar;
    const char* separator = std::strpbrk(text, ":=");
    const char* given = separator ? separator + 1 : nullptr;
    const int length = separator ? static_cast<int>(separator - text) : 0;

    int ambiguous = 0;
    if (const char* spec = match_longopt(text, length, ambiguous)) {
        const char* s = stripped(spec);
        const char kind = kindOf(s);
        if (takesValue(kind)) {
            bool found = false;
            if (given) {
                value = given;
                found = true;
                if (isList(kind))
                    m_listopt = spec;
            } else {
                found = take_next_argument(iter, spec, value);
            }
            m_nextchar = nullptr;
            if (found)
                return optionCharacter(s);
            value = nullptr;
            if (isRequired(kind) && !has(silent)) {
                std::cerr << m_name << ": argument required for " << long_prefix() << keyword(s) << " option."
                          << std::endl;
            }
            return optionCharacter(s);
        }
        if (given && !has(silent)) {
            std::cerr << m_name << ": option " << long_prefix() << longText(s)
                      << " does NOT take an argument." << std::endl;
        }
        value = given;
        m_nextchar = nullptr;
        return optionCharacter(s);
    }

    if (!ambiguous && !has(no_kind_guessing)) {
        const unsigned saved = ctrls();
        ctrls(saved | silent | no_kind_guessing);
        m_nextchar = text;
        const int result = parse_opt(iter, value);
        ctrls(saved);
        if (result > 0)
            return result;
    }
    if (!has(silent)) {
        std::cerr << m_name << ": " << (ambiguous ? "ambiguous" : "unknown") << " option " << long_prefix()
                  << text << "." << std::endl;
    }
    value = text;
    m_nextchar = nullptr;
    return ambiguous ? ambiguous_long_option : bad_long_option;
}

void Options::usage(std::ostream& out, const char* positionals) const
{
    if (!m_optv || !*m_optv)
        return;

    const int nameLength = static_cast<int>(std::strlen(m_name));
    const int margin = nameLength + 8;
    int column = nameLength + 7;
    out << "usage: " << m_name;

    const auto write = [&](const std::string& entry, int limit) {
        const int length = static_cast<int>(entry.size());
        if (column + 1 + length > limit) {
            out << '\n' << std::string(static_cast<std::size_t>(margin), ' ');
            column = margin;
        } else {
            out << ' ';
            ++column;
        }
        out << entry;
        column += length;
    };

    const bool shortOnly = has(short_options_only);
    const bool longOnly = has(long_options_only);
    const bool noGuessing = has(no_kind_guessing);
    for (const char* const* spec = m_optv; *spec; ++spec) {
        if (isHidden(*spec))
            continue;
        const char* s = stripped(*spec);
        bool hasShort = isShort(s);
        const std::string longOption = keyword(s);
        bool hasLong = !longOption.empty();
        if (shortOnly && (hasShort || noGuessing))
            hasLong = false;
        if (longOnly && (hasLong || noGuessing))
            hasShort = false;

        std::string entry;
        if (hasShort || hasLong) {
            entry = "[";
            if (hasShort)
                entry += std::string("-") + s[0];
            if (hasShort && hasLong)
                entry += "|";
            if (hasLong)
                entry += ((shortOnly || longOnly) ? "-" : "--") + longOption;
            const char kind = kindOf(s);
            if (takesValue(kind)) {
                const char* name = valueName(s);
                entry += " ";
                if (isOptional(kind))
                    entry += "[";
                entry += name ? name : "<value>";
                if (isList(kind))
                    entry += " ...";
                if (isOptional(kind))
                    entry += "]";
            }
            entry += "]";
        }
        write(entry, spec == m_optv ? 78 : 79);
    }
    write(positionals ? positionals : "", 79);
    out << std::endl;
}

} // namespace nquarex::utilities
