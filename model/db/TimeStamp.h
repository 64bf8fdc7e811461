#pragma once

#include <cstdint>
#include <ctime>
#include <type_traits>

namespace nquarex::model::db {

class TimeStamp;

// The operators below take TimeStamp and plain numbers only; an enumeration
// or a class that converts to a number must not reach them.
template<class T>
using EnableIfTimeStampOperand
    = std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, TimeStamp>, int>;

// A date and time as a 64-bit fixed-point count of seconds since
// 1900-01-01 00:00:00 (the layout of the Network Time Protocol's time stamp):
// whole seconds in the high 32 bits, the fraction in units of 2^-32 s in the
// low 32 bits. No time zone is applied: the value holds the wall-clock time
// put into it.
//
// Plain integers (int, unsigned int) stand for 16.16 fixed-point seconds,
// floating values for seconds, 64-bit integers for the raw value itself.
//
// The 32-bit seconds count ends in February 2036. Nothing here wraps past
// it: a calendar setter or now() that would go beyond the last representable
// second clamps to it and logs the fact.
class TimeStamp
{
public:
    TimeStamp() = default;
    TimeStamp(int v) { decode(v); }
    TimeStamp(unsigned int v) { decode(v); }
    TimeStamp(float v) { decode(v); }
    TimeStamp(double v) { decode(v); }
    TimeStamp(long long v) : m_value(static_cast<std::uint64_t>(v)) { }
    TimeStamp(unsigned long long v) : m_value(v) { }
    TimeStamp(unsigned long v) : m_value(v) { }
    TimeStamp(long v) : m_value(static_cast<std::uint64_t>(v)) { }

    void set(const TimeStamp& other) volatile { m_value = other.m_value; }
    void set(float v) volatile;
    void set(double v) volatile;
    void set(const struct tm* t);
    void get(struct tm* t) const;

    // The machine's local date and time.
    static TimeStamp now();

    int year() const;
    void year(int y);
    int month() const;
    void month(int m);
    int day() const;
    void day(int d);
    int hour() const;
    void hour(int h);
    int minute() const;
    void minute(int m);
    int second() const;
    void second(int s);

    int millisecond() const;
    void millisecond(int n);
    int microsecond() const;
    void microsecond(int n);
    int nanosecond() const;
    void nanosecond(int n);

    std::uint64_t nano64() const;
    void nano64(std::uint64_t nanoseconds);
    void nano64(std::uint32_t high, std::uint32_t low);

    std::uint32_t secondsTotal() const { return static_cast<std::uint32_t>(m_value >> 32); }
    void secondsTotal(int s) { secondsTotal(static_cast<unsigned int>(s)); }
    void secondsTotal(unsigned int s);

    int dayOfYear() const;
    int dayOfWeek() const;
    bool isLeapYear() const { return isLeapYear(year()); }
    static bool isLeapYear(int year);
    bool isEmpty() const { return m_value == 0; }

    // The raw 64-bit value.
    std::uint64_t raw() const { return m_value; }

    operator int() const { return static_cast<int>(encodeInt()); }
    operator unsigned int() const { return encodeInt(); }
    operator float() const { return static_cast<float>(encodeDouble()); }
    operator double() const { return encodeDouble(); }

    // The raw value that a plain operand stands for.
    static std::uint64_t toRaw(const TimeStamp& v) { return v.m_value; }
    static std::uint64_t toRaw(int v) { return std::uint64_t(static_cast<std::uint32_t>(v)) << 16; }
    static std::uint64_t toRaw(unsigned int v) { return std::uint64_t(v) << 16; }
    static std::uint64_t toRaw(double v);
    static std::uint64_t toRaw(float v) { return toRaw(static_cast<double>(v)); }
    static std::uint64_t toRaw(long long v) { return static_cast<std::uint64_t>(v); }
    static std::uint64_t toRaw(unsigned long long v) { return v; }
    static std::uint64_t toRaw(long v) { return static_cast<std::uint64_t>(v); }
    static std::uint64_t toRaw(unsigned long v) { return v; }

    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp& operator+=(const T& v) { m_value += toRaw(v); return *this; }
    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp& operator-=(const T& v) { m_value -= toRaw(v); return *this; }
    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp& operator*=(const T& v) { m_value *= toRaw(v); return *this; }
    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp& operator/=(const T& v) { m_value /= toRaw(v); return *this; }
    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp& operator%=(const T& v) { m_value %= toRaw(v); return *this; }

protected:
    template<class T> int compare(const T& v) const
    {
        const std::uint64_t r = toRaw(v);
        return m_value < r ? -1 : (m_value > r ? 1 : 0);
    }
    void decode(int v) { m_value = toRaw(v); }
    void decode(unsigned int v) { m_value = toRaw(v); }
    void decode(float v) { m_value = toRaw(v); }
    void decode(double v) { m_value = toRaw(v); }
    unsigned int encodeInt() const { return static_cast<unsigned int>(m_value >> 16); }
    double encodeDouble() const;

    // Each takes the whole units out of the seconds count into unit (years
    // from 1900, months from 0, days, hours, minutes) and returns the seconds
    // taken out.
    static std::uint32_t secondsAndYear(std::uint32_t& seconds, int& year);
    static std::uint32_t secondsAndMonth(std::uint32_t& seconds, int& month, bool leapYear);
    static std::uint32_t secondsAndDay(std::uint32_t& seconds, int& day);
    static std::uint32_t secondsAndHour(std::uint32_t& seconds, int& hour);
    static std::uint32_t secondsAndMinute(std::uint32_t& seconds, int& minute);

private:
    struct Parts
    {
        int year, month, day, hour, minute, second; // month and day from 1
    };
    Parts split() const;
    // Rebuilds the seconds from the parts, keeping the fraction; clamps with
    // a log line when the date lies past the last representable second.
    void assemble(const Parts& parts, std::uint64_t extraSeconds = 0);

    std::uint64_t m_value = 0;
};

#define NQUAREX_TIMESTAMP_BINARY(op)                                                                         \
    inline TimeStamp operator op(const TimeStamp& a, const TimeStamp& b)                                     \
    {                                                                                                        \
        TimeStamp r(a);                                                                                      \
        r op## = b;                                                                                          \
        return r;                                                                                            \
    }                                                                                                        \
    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp operator op(const TimeStamp& a, const T& b)                                  \
    {                                                                                                        \
        TimeStamp r(a);                                                                                      \
        r op## = b;                                                                                          \
        return r;                                                                                            \
    }                                                                                                        \
    template<class T, EnableIfTimeStampOperand<T> = 0> TimeStamp operator op(const T& a, const TimeStamp& b)                                  \
    {                                                                                                        \
        TimeStamp r(static_cast<unsigned long long>(TimeStamp::toRaw(a)));                                   \
        r op## = b;                                                                                          \
        return r;                                                                                            \
    }
NQUAREX_TIMESTAMP_BINARY(+)
NQUAREX_TIMESTAMP_BINARY(-)
NQUAREX_TIMESTAMP_BINARY(*)
NQUAREX_TIMESTAMP_BINARY(/)
NQUAREX_TIMESTAMP_BINARY(%)
#undef NQUAREX_TIMESTAMP_BINARY

#define NQUAREX_TIMESTAMP_COMPARE(op)                                                                        \
    inline bool operator op(const TimeStamp& a, const TimeStamp& b)                                          \
    {                                                                                                        \
        return TimeStamp::toRaw(a) op TimeStamp::toRaw(b);                                                   \
    }                                                                                                        \
    template<class T, EnableIfTimeStampOperand<T> = 0> bool operator op(const TimeStamp& a, const T& b)                                       \
    {                                                                                                        \
        return TimeStamp::toRaw(a) op TimeStamp::toRaw(b);                                                   \
    }                                                                                                        \
    template<class T, EnableIfTimeStampOperand<T> = 0> bool operator op(const T& a, const TimeStamp& b)                                       \
    {                                                                                                        \
        return TimeStamp::toRaw(a) op TimeStamp::toRaw(b);                                                   \
    }
NQUAREX_TIMESTAMP_COMPARE(==)
NQUAREX_TIMESTAMP_COMPARE(!=)
NQUAREX_TIMESTAMP_COMPARE(<)
NQUAREX_TIMESTAMP_COMPARE(<=)
NQUAREX_TIMESTAMP_COMPARE(>)
NQUAREX_TIMESTAMP_COMPARE(>=)
#undef NQUAREX_TIMESTAMP_COMPARE

} // namespace nquarex::model::db
