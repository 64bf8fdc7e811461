#include "utilities/Exception.h"

namespace nquarex {

namespace {

std::string fileText(const char* file)
{
    return file ? std::string(file) : std::string();
}

} // namespace

Exception::Exception(unsigned number, std::string text, const char* file, unsigned line)
{
    m_trail.push_front(Entry {number, std::move(text), fileText(file), line});
}

Exception::Exception(unsigned number, const QString& text, const char* file, unsigned line)
    : Exception(number, text.toStdString(), file, line)
{
}

Exception::Exception(unsigned number, const char* text, const char* file, unsigned line)
    : Exception(number, text ? std::string(text) : std::string(), file, line)
{
}

Exception::Exception(const Exception& other) = default;

Exception& Exception::operator=(const Exception& other) = default;

Exception::~Exception() = default;

void Exception::log_information(std::ostream& out) const
{
    for (auto it = m_trail.rbegin(); it != m_trail.rend(); ++it) {
        out << "Number : " << it->number << std::endl;
        out << "Text   : " << it->text << std::endl;
        out << "File   : " << it->file << std::endl;
        out << "Line   : " << it->line << std::endl;
        out << std::string(40, '=') << '\n';
    }
}

const char* Exception::what() const
{
    return root().text.c_str();
}

unsigned Exception::number() const
{
    return root().number;
}

const std::string& Exception::message() const
{
    return root().text;
}

const std::string& Exception::file_name() const
{
    return root().file;
}

unsigned Exception::line_number() const
{
    return root().line;
}

void Exception::caught_here(const char* file, unsigned line)
{
    m_trail.push_front(Entry {0, "Caught here", fileText(file), line});
}

void Exception::catch_and_transfer(const Exception& other)
{
    // Copy first: other may be this exception itself.
    const std::deque<Entry> entries = other.m_trail;
    m_trail.insert(m_trail.end(), entries.begin(), entries.end());
}

std::ostream& operator<<(std::ostream& out, const Exception& exception)
{
    exception.log_information(out);
    return out;
}

} // namespace nquarex
