#pragma once

#include <string>
#include <vector>

namespace nquarex::import {

// Asks the user which importer to use when several could read a file.
// Implementations are registered with AbstractImportSelectionInterfaceFactory.
class AbstractImportSelectionInterface
{
public:
    // Gives the candidate importers and the flag to set when the user
    // cancels; the flag must outlive the interface.
    virtual void init(const std::vector<std::string>& importers, bool& cancelled) = 0;
    // The chosen importer as an index into the candidates, or -1.
    virtual int importer() const = 0;
    virtual ~AbstractImportSelectionInterface();

protected:
    AbstractImportSelectionInterface();
    AbstractImportSelectionInterface(const AbstractImportSelectionInterface&) = default;
    AbstractImportSelectionInterface& operator=(const AbstractImportSelectionInterface&) = default;
};

} // namespace nquarex::import
