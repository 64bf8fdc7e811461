#pragma once

#include <functional>
#include <map>
#include <string>

class impGeoBuilder;
class impOptions;

// What the readers of this library share besides their line source
// (impLineReader): the reading entry, the way a file's objects are started,
// nested and finished on the builder, and the form of the messages for the
// user. README.md beside this file describes the whole frame; in short:
//
// Objects on the builder. Handles are the ints that the builder's new
// operations return. A reader starts the file's top group (startTopGroup,
// named after the file's base name), optionally one sub-group per distinct
// name (enterNamedGroup, kept in an ordered map from name to handle), and
// its objects inside the right group: with the group current, newLine() or
// another new operation, then name, colour and sets, then the vertices.
// Before the next object it finishes the previous one (finishUnlessCurrent).
// At the end it finishes the sub-groups in name order and then the top group
// (finishGroups). The builder decides what a group, a handle and the current
// object mean.
//
// Messages. Texts for the user go into the builder's error string
// (impGeoBuilder::addToErrorString), made with fileMessage or lineMessage so
// that each names the file; diagnostics for the developer go to the standard
// error stream, one line each, and never change a result.
namespace impReaderFrame {

// The entry that most readers' readWithCancel runs: remembers the builder's
// current object, runs the reader's file routine, makes the remembered
// object current again and calls finishObj() (also after a failure or a
// cancel), and returns the routine's result.
bool runEntry(impGeoBuilder& builder, const std::function<bool()>& routine);

// Starts the object that options.mode asks for and returns the builder's
// handle: mode 1 newVertexCloud(), 2 newGroup(), 3 newTriSurface(); any
// other mode returns -1 without a builder call. The readers that offer a
// member newGroup(options, builder) forward to it.
int newGroup(const impOptions& options, impGeoBuilder& builder);

// The file's top group: newGroup(), then setName(name, true). Returns the
// group's handle.
int startTopGroup(impGeoBuilder& builder, const std::string& name);

// Finishes the object under construction (finishObj()) when the builder's
// current object is not `group`, the group the reader started it from.
void finishUnlessCurrent(impGeoBuilder& builder, int group);

// Makes the sub-group of `name` current and returns its handle. The first
// time a name comes: setCurrentObject(topGroup), newGroup(),
// setName(name, true), and the handle is stored under the name. Later:
// setCurrentObject(stored handle).
int enterNamedGroup(
    impGeoBuilder& builder, std::map<std::string, int>& groups, int topGroup, const std::string& name);

// The end of a reading: for every sub-group in name order
// setCurrentObject(handle) and finishObj(), then the same for the top group.
void finishGroups(impGeoBuilder& builder, const std::map<std::string, int>& groups, int topGroup);

// A message for the user about a file: "\"name.ext\": text", the file named
// without its folders.
std::string fileMessage(const std::string& path, const std::string& text);
// The same about one line of it: "\"name.ext\", line 12: text".
std::string lineMessage(const std::string& path, int line, const std::string& text);

} // namespace impReaderFrame
