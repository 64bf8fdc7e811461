#pragma once

#include <exception>
#include <iosfwd>
#include <string>

namespace rkx::rkUtils::rkMath {

// Root of the exceptions through which the base maths and geometry code
// reports invalid input (wrong sizes, bad indices, invalid orientations).
// Each carries one message, built at the throw site; Print writes a short
// report headed by the class name.
class MathException : public std::exception
{
public:
    explicit MathException(const std::string& message = std::string());
    // Kept for throw sites that pass a code, file and line; only the message is used.
    MathException(int code, const std::string& message, const char* file, int line);
    MathException(const MathException&) = default;
    MathException& operator=(const MathException&) = default;
    ~MathException() override;

    const char* what() const noexcept override;
    std::string ExceptionThrown() const { return m_message; }
    // Four lines: the class's header, "{", "exception: " + message, "}".
    virtual void Print(std::ostream& os) const;

protected:
    void printAs(std::ostream& os, const char* header) const;

private:
    std::string m_message;
};

#define RK_MATH_EXCEPTION(Name)                                                                              \
    class Name : public MathException                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        explicit Name(const std::string& message = std::string())                                            \
            : MathException(message)                                                                         \
        {                                                                                                    \
        }                                                                                                    \
        void Print(std::ostream& os) const override { printAs(os, #Name); }                                  \
    };

RK_MATH_EXCEPTION(DivisionByZeroException)
RK_MATH_EXCEPTION(EmptyQueueException)
RK_MATH_EXCEPTION(EmptyStackException)
RK_MATH_EXCEPTION(FileException)
RK_MATH_EXCEPTION(InvalidArgumentException)
RK_MATH_EXCEPTION(InvalidIndexException)
RK_MATH_EXCEPTION(InvalidMethodException)
RK_MATH_EXCEPTION(InvalidObjectException)
RK_MATH_EXCEPTION(MemoryException)

#undef RK_MATH_EXCEPTION

} // namespace rkx::rkUtils::rkMath
