#include "model/db/TimeStamp.h"

#include "housekeeping/ErrorProtocol.h"

#include <QDateTime>

#include <cmath>
#include <cstring>

namespace nquarex::model::db {

namespace {

constexpr std::uint32_t kDay = 86400;
constexpr int kMonthDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

std::uint32_t yearSeconds(int year)
{
    return (TimeStamp::isLeapYear(year) ? 366u : 365u) * kDay;
}

int monthDays(int monthFromZero, bool leap)
{
    return kMonthDays[monthFromZero] + ((monthFromZero == 1 && leap) ? 1 : 0);
}

int clampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

std::uint64_t fraction(std::uint64_t value)
{
    return value & 0xFFFFFFFFull;
}

} // namespace

std::uint64_t TimeStamp::toRaw(double v)
{
    const double a = std::fabs(v);
    const std::uint64_t seconds = static_cast<std::uint64_t>(a) & 0xFFFFFFFFull;
    const double f = std::fabs(std::fmod(v * 4294967296.0, 4294967296.0));
    const std::uint64_t frac = static_cast<std::uint64_t>(f) & 0xFFFFFFFFull;
    return (seconds << 32) | frac;
}

double TimeStamp::encodeDouble() const
{
    return static_cast<double>(m_value >> 32) + static_cast<double>(fraction(m_value)) / 4294967296.0;
}

void TimeStamp::set(float v) volatile
{
    m_value = toRaw(v);
}

void TimeStamp::set(double v) volatile
{
    m_value = toRaw(v);
}

void TimeStamp::set(const struct tm* t)
{
    m_value = 0;
    if (!t)
        return;
    year(t->tm_year + 1900);
    month(t->tm_mon + 1);
    day(t->tm_mday);
    hour(t->tm_hour);
    minute(t->tm_min);
    second(t->tm_sec);
}

void TimeStamp::get(struct tm* t) const
{
    if (!t)
        return;
    std::memset(t, 0, sizeof(*t));
    const Parts p = split();
    t->tm_sec = p.second;
    t->tm_min = p.minute;
    t->tm_hour = p.hour;
    t->tm_mday = p.day;
    t->tm_mon = p.month - 1;
    t->tm_year = p.year - 1900;
    t->tm_wday = dayOfWeek();
    t->tm_yday = dayOfYear();
}

TimeStamp TimeStamp::now()
{
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = current.date();
    const QTime time = current.time();
    TimeStamp stamp;
    stamp.year(date.year());
    stamp.month(date.month());
    stamp.day(date.day());
    stamp.hour(time.hour());
    stamp.minute(time.minute());
    stamp.second(time.second());
    stamp.millisecond(time.msec());
    return stamp;
}

bool TimeStamp::isLeapYear(int year)
{
    return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0));
}

std::uint32_t TimeStamp::secondsAndYear(std::uint32_t& seconds, int& year)
{
    std::uint32_t taken = 0;
    year = 0;
    while (seconds >= yearSeconds(1900 + year)) {
        const std::uint32_t length = yearSeconds(1900 + year);
        seconds -= length;
        taken += length;
        ++year;
    }
    return taken;
}

std::uint32_t TimeStamp::secondsAndMonth(std::uint32_t& seconds, int& month, bool leapYear)
{
    std::uint32_t taken = 0;
    month = 0;
    while (month < 11 && seconds >= std::uint32_t(monthDays(month, leapYear)) * kDay) {
        const std::uint32_t length = std::uint32_t(monthDays(month, leapYear)) * kDay;
        seconds -= length;
        taken += length;
        ++month;
    }
    return taken;
}

std::uint32_t TimeStamp::secondsAndDay(std::uint32_t& seconds, int& day)
{
    day = static_cast<int>(seconds / kDay);
    const std::uint32_t taken = std::uint32_t(day) * kDay;
    seconds -= taken;
    return taken;
}

std::uint32_t TimeStamp::secondsAndHour(std::uint32_t& seconds, int& hour)
{
    hour = static_cast<int>(seconds / 3600);
    const std::uint32_t taken = std::uint32_t(hour) * 3600;
    seconds -= taken;
    return taken;
}

std::uint32_t TimeStamp::secondsAndMinute(std::uint32_t& seconds, int& minute)
{
    minute = static_cast<int>(seconds / 60);
    const std::uint32_t taken = std::uint32_t(minute) * 60;
    seconds -= taken;
    return taken;
}

TimeStamp::Parts TimeStamp::split() const
{
    std::uint32_t s = secondsTotal();
    Parts p {};
    int y = 0, m = 0, d = 0, h = 0, mi = 0;
    secondsAndYear(s, y);
    p.year = 1900 + y;
    secondsAndMonth(s, m, isLeapYear(p.year));
    p.month = m + 1;
    secondsAndDay(s, d);
    p.day = d + 1;
    secondsAndHour(s, h);
    p.hour = h;
    secondsAndMinute(s, mi);
    p.minute = mi;
    p.second = static_cast<int>(s);
    return p;
}

void TimeStamp::assemble(const Parts& p, std::uint64_t extraSeconds)
{
    std::uint64_t total = 0;
    for (int y = 1900; y < p.year; ++y)
        total += yearSeconds(y);
    const bool leap = isLeapYear(p.year);
    for (int m = 0; m < p.month - 1; ++m)
        total += std::uint64_t(monthDays(m, leap)) * kDay;
    total += std::uint64_t(p.day - 1) * kDay + std::uint64_t(p.hour) * 3600 + std::uint64_t(p.minute) * 60
        + std::uint64_t(p.second) + extraSeconds;
    if (total > 0xFFFFFFFFull) {
        // Past the last second of the 32-bit count (February 2036): keep the
        // last representable second instead of wrapping to 1900.
        housekeeping::ErrorProtocol::const_instance().log_message(
            "TimeStamp: date after the last representable second (2036-02-07 06:28:15); clamped");
        total = 0xFFFFFFFFull;
    }
    m_value = (total << 32) | fraction(m_value);
}

int TimeStamp::year() const { return split().year; }
int TimeStamp::month() const { return split().month; }
int TimeStamp::day() const { return split().day; }
int TimeStamp::hour() const { return split().hour; }
int TimeStamp::minute() const { return split().minute; }
int TimeStamp::second() const { return split().second; }

void TimeStamp::year(int y)
{
    if (y < 1900)
        return;
    // Keep the offset within the year in seconds.
    std::uint32_t s = secondsTotal();
    int yearsFrom1900 = 0;
    secondsAndYear(s, yearsFrom1900);
    Parts p { y, 1, 1, 0, 0, 0 };
    assemble(p, s);
}

void TimeStamp::month(int m)
{
    m = clampInt(m, 1, 12);
    std::uint32_t s = secondsTotal();
    int y = 0, oldMonth = 0;
    secondsAndYear(s, y);
    secondsAndMonth(s, oldMonth, isLeapYear(1900 + y));
    Parts p { 1900 + y, m, 1, 0, 0, 0 };
    assemble(p, s);
}

void TimeStamp::day(int d)
{
    d = clampInt(d, 1, 31);
    Parts p = split();
    const std::uint32_t timeOfDay = std::uint32_t(p.hour) * 3600 + std::uint32_t(p.minute) * 60 + std::uint32_t(p.second);
    p.day = 1;
    p.hour = p.minute = p.second = 0;
    assemble(p, std::uint64_t(d - 1) * kDay + timeOfDay);
}

void TimeStamp::hour(int h)
{
    Parts p = split();
    p.hour = clampInt(h, 0, 23);
    assemble(p);
}

void TimeStamp::minute(int m)
{
    Parts p = split();
    p.minute = clampInt(m, 0, 59);
    assemble(p);
}

void TimeStamp::second(int s)
{
    Parts p = split();
    p.second = clampInt(s, 0, 59);
    assemble(p);
}

int TimeStamp::millisecond() const
{
    return static_cast<int>((fraction(m_value) * 1000) >> 32);
}

void TimeStamp::millisecond(int n)
{
    const std::uint64_t f = ((static_cast<std::uint64_t>(static_cast<long long>(n)) % 1000) << 32) / 1000;
    m_value = (m_value & ~0xFFFFFFFFull) | (f & 0xFFFFFFFFull);
}

int TimeStamp::microsecond() const
{
    const std::uint64_t f = fraction(m_value);
    return f == 0 ? 0 : static_cast<int>(((f * 1000000ull) >> 32) + 1);
}

void TimeStamp::microsecond(int n)
{
    std::uint64_t f = 0;
    if (n != 0)
        f = ((static_cast<std::uint64_t>(static_cast<long long>(n)) % 1000000ull) << 32) / 1000000ull;
    m_value = (m_value & ~0xFFFFFFFFull) | (f & 0xFFFFFFFFull);
}

int TimeStamp::nanosecond() const
{
    const std::uint64_t f = fraction(m_value);
    return f == 0 ? 0 : static_cast<int>(((f * 1000000000ull) >> 32) + 1);
}

void TimeStamp::nanosecond(int n)
{
    std::uint64_t f = 0;
    if (n != 0)
        f = ((static_cast<std::uint64_t>(static_cast<long long>(n)) % 1000000000ull) << 32) / 1000000000ull;
    m_value = (m_value & ~0xFFFFFFFFull) | (f & 0xFFFFFFFFull);
}

std::uint64_t TimeStamp::nano64() const
{
    const std::uint64_t f = fraction(m_value);
    return std::uint64_t(secondsTotal()) * 1000000000ull + (f == 0 ? 0 : ((f * 1000000000ull) >> 32) + 1);
}

void TimeStamp::nano64(std::uint64_t n)
{
    const std::uint64_t seconds = (n / 1000000000ull) & 0xFFFFFFFFull;
    const std::uint64_t f = ((n % 1000000000ull) << 32) / 1000000000ull;
    m_value = (seconds << 32) | (f & 0xFFFFFFFFull);
}

void TimeStamp::nano64(std::uint32_t high, std::uint32_t low)
{
    nano64((std::uint64_t(high) << 32) | low);
}

void TimeStamp::secondsTotal(unsigned int s)
{
    m_value = (std::uint64_t(s) << 32) | fraction(m_value);
}

int TimeStamp::dayOfYear() const
{
    const Parts p = split();
    const bool leap = isLeapYear(p.year);
    int days = 0;
    for (int m = 0; m < p.month - 1; ++m)
        days += monthDays(m, leap);
    return days + p.day - 1;
}

int TimeStamp::dayOfWeek() const
{
    const int y = year();
    long long count = 0;
    if (y >= 2000) {
        for (int i = 2000; i < y; ++i)
            count += isLeapYear(i) ? 366 : 365;
        count += dayOfYear();
        static const int table[7] = { 6, 0, 1, 2, 3, 4, 5 };
        return table[count % 7];
    }
    count = (isLeapYear(y) ? 366 : 365) - dayOfYear();
    for (int i = y + 1; i < 2000; ++i)
        count += isLeapYear(i) ? 366 : 365;
    static const int table[7] = { 6, 5, 4, 3, 2, 1, 0 };
    return table[count % 7];
}

} // namespace nquarex::model::db
