#pragma once

#include <QString>

#include <string>

// Small text helpers of the import framework for the readers and importers.
// None keeps state; all may run on any thread.
namespace nquarex::import {

// "*.*": the key that stands for no importer in the filter table.
std::string all_files_extension();
// Removes every double quote.
void strip_all_quotes(std::string& text);
// Removes every blank (code 32) after the first character: a blank in the
// first place stays, and tabs and other white space stay too. A text of
// fewer than two characters is unchanged.
void strip_all_white_space(std::string& text);
// Reduces a path to the name of its last component without the extension:
// the text after the platform's last directory separator, up to the last
// "." after it. A text without separator stays unchanged.
void strip_file_name(std::string& text);
// Remove the blanks, tabs, line feeds, vertical tabs, form feeds and
// carriage returns at the start or at the end.
void trim_left(std::string& text);
void trim_right(std::string& text);

// The local path of a file: a file URL (beginning with "file:") turned into
// its path, any other text taken as a path already and returned unchanged.
// Files reach the import framework in both forms.
QString local_path(const std::string& url_or_path);

} // namespace nquarex::import
