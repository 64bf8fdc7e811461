#pragma once

#include <string>

// Small shared helpers: case-blind comparison and cutting of texts read from
// files, the boolean comparisons, nice axis numbers and ranges, rounding to
// a multiple, AutoCAD colours and the user's login name. None keeps state;
// all may run on any thread.
namespace nquarex::utilities {

// Equal without regard to the case of ASCII letters; other bytes compare as
// they are.
bool nocase_string_compare(const std::string& a, const std::string& b);
bool nocase_string_compare(const std::string& a, const char* b);
bool nocase_string_compare(const char* a, const std::string& b);

// Cuts the text at its first line feed, then at its first carriage return.
void remove_end_of_line(std::string& text);
// Cuts the text at its first single quote.
void remove_single_quote(std::string& text);

bool exclusive_or(bool a, bool b);
bool exclusive_nor(bool a, bool b);

// 1, 2, 5 or 10 times a power of ten near x: the nearest such value with
// rounding, the next one up without. Positive values below 1e-10 give 1e-10
// and small negative ones -1e-10; 0 and other negative values give 0.
double nice_number(double x, bool rounding);
// Widens minimum and maximum in place to multiples of a nice step that gives
// about the number of ticks (at least 2), pushing a bound that already lies
// on the step out by one step; returns the step. Equal bounds stay and give 1.
double create_sensible_min_max(double& minimum, double& maximum, int ticks);
// The value rounded away from zero to a multiple of step; the value itself
// when step or value is 0.
double nearest_rounded_number(double value, double step);

// The colour of an AutoCAD colour index (taken modulo 255, 0 as 1), each
// component from 0 to 1.
void autocad_to_rgb(unsigned int index, float& red, float& green, float& blue);

// The login name of the current user; empty when the system cannot tell it.
std::string user_name();

} // namespace nquarex::utilities
