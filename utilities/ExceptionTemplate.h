#pragma once

#include "utilities/Exception.h"

namespace nquarex {

// Makes a distinct exception kind without new code: Base is Exception or
// another instance of this template, Tag an empty struct of the library
// (nesting instances gives finer kinds). Catch clauses can select by kind
// while every such exception is still caught as Exception.
//
//     struct HousekeepingTag {};
//     using HousekeepingException = ExceptionTemplate<Exception, HousekeepingTag>;
template<class Base, class Tag>
class ExceptionTemplate : public Base
{
public:
    ExceptionTemplate(unsigned number, std::string text, const char* file, unsigned line)
        : Base(number, std::move(text), file, line)
    {
    }
    ExceptionTemplate(unsigned number, const QString& text, const char* file, unsigned line)
        : Base(number, text, file, line)
    {
    }
    ExceptionTemplate(unsigned number, const char* text, const char* file, unsigned line)
        : Base(number, text, file, line)
    {
    }
    ExceptionTemplate(const ExceptionTemplate& other) = default;
    ExceptionTemplate& operator=(const ExceptionTemplate& other) = default;
    ~ExceptionTemplate() override = default;

    void log_information(std::ostream& out) const override { Base::log_information(out); }
};

// The kind with which a catch of anything wraps an error of unknown kind.
struct UnknownExceptionTag
{
};
using UnknownException = ExceptionTemplate<Exception, UnknownExceptionTag>;

} // namespace nquarex
