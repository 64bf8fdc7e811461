#pragma once

#include <string>

// The options base of the import core. Every reader takes its options through
// a reference to this class, and each family of readers derives its own
// options record from it. A derived record tells its kind through className(),
// so a reader handed a base reference can decide whether the object is one of
// its own records (copy it whole) or some other record (copy the base part
// only).
//
// The base part carries one free text, `description`, that the caller may use
// to say where an option set came from (for example the form that filled it).
// The core copies it with the options and never interprets it.
class impBaseOptions
{
public:
    impBaseOptions();
    impBaseOptions(const impBaseOptions& other);
    impBaseOptions& operator=(const impBaseOptions& other);
    // Virtual, so a record held through a base pointer is destroyed whole.
    virtual ~impBaseOptions();

    // The class name of the record, spelled as the class: "impBaseOptions"
    // here; every derived record returns its own.
    virtual const char* className() const;

    std::string description;
};
